"""The pier: a ramp up from the beach to a deck over the sea, the flamingo's landing beside it,
a second ramp up to the diving platform and its board, planks, railings and piles.
The railings keep a walker on the boards: the only way off into the sea is the diving board."""
import math

from scenegen import instance, node
from level.layout import GROUND, OBSTACLE
from level.palette import PLANK, WOOD
from level.props import RAIL_HEIGHT, pile, rail_post
from level.ride import station
from level.shapes import between, block

PIER_X, PIER_WIDTH = 14, 3
PIER_SPAN = (PIER_X - PIER_WIDTH / 2, PIER_X + PIER_WIDTH / 2)  # x 12.5..15.5
RAMP = (10, 16)           # z: from the beach up to the deck
DECK = (16, 30)
DECK_TOP = 1.2
PLATFORM_RAMP = (30, 34)  # z: from the deck up to the platform
PLATFORM = (34, 36)
PLATFORM_TOP = 2.0        # high enough for a dive at 30 frames a second too
DIVE_BOARD = (PIER_X, PLATFORM_TOP, 36)  # faces +Z; a dive from its tip lands in open sea
BOARD_HALF_WIDTH = 0.55  # as the DiveBoard template's plank has it
THICKNESS = 0.3           # of the deck's boards
RAMP_TUCK = 0.3           # how far a ramp's foot runs on under what it stands on

# The flamingo's station: a landing west of the deck with the boarding zone; the flamingo
# waits in the water at its spot, facing out to sea, where the station's dock is (ride.py).
LANDING = ((9.5, 12.5), (22, 26))  # x, z
BOARDING_ZONE = (11, 24)
FLAMINGO_SPOT = (7.5, 0, 24)
FLAMINGO_YAW = -60

SEAM_SPACING = 0.8
PILE_SPACING, PILE_START = 3, 0.4  # pairs under the deck and platform, from z 16.4
LANDING_PILES = ((9.7, 22.4), (11.7, 22.4), (9.7, 25.6), (11.7, 25.6))
INSET = 0.2  # railings and the deck's first piles stand this far in from its edges
RAIL_SPACING = 2  # at most this far between a railing's posts
RAIL_BAR = 0.07   # the bars' thickness
RAIL_WALL = 0.2   # the unseen wall along a railing that a walker keeps to
RAIL_FLARE = 0.3  # how far out and back the railings splay at the ramp's foot


# The tag of boards underfoot: footsteps on them sound of wood.
WOOD_TAG = "Wood"


def mm(value):
    return round(value, 3)


def ramp(name, z, top):
    """A sloping board whose top runs from top[0] at z[0] up to top[1] at z[1]. It is as deep
    as it rises, down to the level of its foot, so its sides are solid wood from what it stands
    on: low at the foot, where a walker steps onto it from the side, a wall further up. Its
    foot runs on under what it stands on (RAMP_TUCK), so no seam at the foot lets a ground test
    through to the sea."""
    run, rise = z[1] - z[0], top[1] - top[0]
    angle = math.atan2(rise, run)
    depth = max(THICKNESS, rise * math.cos(angle))
    length = math.hypot(run, rise) + RAMP_TUCK
    back = RAMP_TUCK / 2  # the middle of the top moves this far down the slope
    centre = (PIER_X,
              mm((top[0] + top[1]) / 2 - back * math.sin(angle) - depth / 2 * math.cos(angle)),
              mm((z[0] + z[1]) / 2 - back * math.cos(angle) + depth / 2 * math.sin(angle)))
    return block(name, centre, (PIER_WIDTH, mm(depth), mm(length)), PLANK,
                 rotation=(-mm(math.degrees(angle)), 0, 0), layer=GROUND, solid=True, tag=WOOD_TAG)


def deck(name, x, z, top):
    return between(name, x, (top - THICKNESS, top), z, PLANK, layer=GROUND, solid=True,
                   tag=WOOD_TAG)


def planks():
    west, east = PIER_SPAN
    length = DECK[1] - DECK[0]
    seams = int(length / SEAM_SPACING)
    middle = (DECK[0] + DECK[1]) / 2
    return node("Planks", children=[
        *(block("Seam%d" % (i + 1), (PIER_X, DECK_TOP + 0.008, DECK[0] + SEAM_SPACING * (i + 0.5)),
                (PIER_WIDTH, 0.015, 0.06), WOOD) for i in range(seams)),
        block("Edge1", (west + 0.1, 1.24, middle), (0.2, 0.08, length), WOOD),
        block("Edge2", (east - 0.1, 1.24, middle), (0.2, 0.08, length), WOOD)])


def railing(name, start, end, posted):
    """A railing from `start` to `end`, each (x, height it stands on, z): posts at most
    RAIL_SPACING apart (but none where `posted` has one already: railings meet on a shared
    post), a hand rail on top and a middle rail, and an unseen wall from the lower end's boards
    to above the hand rail, which a walker slides along."""
    (x0, y0, z0), (x1, y1, z1) = start, end
    across = math.hypot(x1 - x0, z1 - z0)
    yaw = mm(math.degrees(math.atan2(x1 - x0, z1 - z0)))
    pitch = -mm(math.degrees(math.atan2(y1 - y0, across)))
    length = mm(math.hypot(across, y1 - y0))
    posts = max(1, math.ceil(across / RAIL_SPACING - 1e-9))

    def at(share, lift):
        return (mm(x0 + (x1 - x0) * share), mm(y0 + (y1 - y0) * share + lift),
                mm(z0 + (z1 - z0) * share))

    def bar(bar_name, lift):
        return block(bar_name, at(0.5, lift), (RAIL_BAR, RAIL_BAR, length), WOOD,
                     rotation=(pitch, yaw, 0))

    places = [at(i / posts, 0) for i in range(posts + 1)]
    places = [p for p in places if p not in posted]
    posted.update(places)
    low, high = min(y0, y1), max(y0, y1) + RAIL_HEIGHT
    return node(name, children=[
        *(rail_post("Post%d" % (i + 1), *p) for i, p in enumerate(places)),
        bar("HandRail", RAIL_HEIGHT - RAIL_BAR / 2), bar("MiddleRail", RAIL_HEIGHT / 2),
        block("Wall", ((x0 + x1) / 2, (low + high) / 2, (z0 + z1) / 2),
              (RAIL_WALL, mm(high - low), mm(across)), rotation=(0, yaw, 0), layer=OBSTACLE,
              solid=True)])


def railings():
    """Along both sides of the ramp, the deck, the platform's ramp and the platform, and round
    the landing; the landing's west edge faces the flamingo's spot. At the ramp's foot they
    flare out on the sand, so a walker heading north a little beside the ramp is led onto it;
    on the platform they turn in to the diving board, the one way off it."""
    west, east = PIER_SPAN[0] + INSET, PIER_SPAN[1] - INSET
    end = PLATFORM[1] - INSET
    funnel = end - (east - PIER_X - BOARD_HALF_WIDTH - RAIL_WALL)  # 45 degrees in to the board
    (landing_west, _), (landing_south, landing_north) = LANDING
    landing_west += INSET
    landing_south += INSET
    landing_north -= INSET
    climb, top = PLATFORM_RAMP, PLATFORM_TOP

    foot = RAMP[0] + INSET
    foot_top = DECK_TOP * INSET / (RAMP[1] - RAMP[0])

    def side(x, outward, lengths):
        """One side of the pier from the flare at the ramp's foot to the platform's north end."""
        flare = (x + outward * RAIL_FLARE, 0, foot - RAIL_FLARE)
        board = (PIER_X + outward * (BOARD_HALF_WIDTH + RAIL_WALL), top, end)
        return [(flare, (x, foot_top, foot)), ((x, foot_top, foot), (x, DECK_TOP, DECK[0]))] + [
            ((x, DECK_TOP, a), (x, DECK_TOP, b)) for a, b in lengths] + [
            ((x, DECK_TOP, climb[0]), (x, top, climb[1])), ((x, top, climb[1]), (x, top, funnel)),
            ((x, top, funnel), board)]

    runs = (side(east, 1, [(DECK[0], climb[0])]) +
            side(west, -1, [(DECK[0], landing_south), (landing_north, climb[0])]) + [
                ((west, DECK_TOP, landing_south), (landing_west, DECK_TOP, landing_south)),
                ((landing_west, DECK_TOP, landing_south), (landing_west, DECK_TOP, landing_north)),
                ((landing_west, DECK_TOP, landing_north), (west, DECK_TOP, landing_north))])
    posted = set()
    return node("Railings", children=[railing("Railing%d" % (i + 1), *run, posted)
                                      for i, run in enumerate(runs)])


def piles():
    """Pairs under the deck and the platform, then the landing's four; the landing's are named
    from 1 again."""
    west, east = PIER_SPAN[0] + INSET, PIER_SPAN[1] - INSET
    rows = int((PLATFORM[1] - DECK[0] - PILE_START) // PILE_SPACING) + 1
    deck_piles = [(x, DECK[0] + PILE_START + PILE_SPACING * i)
                  for i in range(rows) for x in (west, east)]
    return node("Piles", children=[
        *(pile("Pile%d" % (i + 1), x, z) for i, (x, z) in enumerate(deck_piles)),
        *(pile("Pile%d" % (i + 1), x, z) for i, (x, z) in enumerate(LANDING_PILES))])


def pier():
    landing_x, landing_z = LANDING
    return node("Pier", children=[
        ramp("Ramp", RAMP, (0, DECK_TOP)),
        deck("Deck", PIER_SPAN, DECK, DECK_TOP),
        node("FlamingoLanding", children=[
            deck("Landing", landing_x, landing_z, DECK_TOP),
            station("BoardingZone", (BOARDING_ZONE[0], DECK_TOP, BOARDING_ZONE[1]),
                    FLAMINGO_SPOT),
            instance("level1/Flamingo", "Flamingo", FLAMINGO_SPOT, (0, FLAMINGO_YAW, 0))]),
        node("Platform", children=[
            ramp("Ramp", PLATFORM_RAMP, (DECK_TOP, PLATFORM_TOP)),
            deck("Top", PIER_SPAN, PLATFORM, PLATFORM_TOP)]),
        instance("DiveBoard", "DiveBoard", DIVE_BOARD),
        planks(), railings(), piles()])
