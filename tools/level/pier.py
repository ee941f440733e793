"""The pier: a ramp up from the beach to a deck over the sea, the flamingo's landing beside it,
a second ramp up to the diving platform and its board, planks, bollards and piles."""
import math

from scenegen import instance, node
from level.layout import GROUND
from level.palette import PLANK, WOOD
from level.props import bollard, pile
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
THICKNESS = 0.3           # of the deck's boards

# The flamingo's station: a landing west of the deck; the flamingo waits in the water at its
# spot, where its "FlemingoStation" collider goes, and brings the walls of its ride.
LANDING = ((9.5, 12.5), (22, 26))  # x, z
BOARDING_ZONE = (11, 24)
FLAMINGO_SPOT = (7.5, 0, 24)
FLAMINGO_STATION = (4, 3, 4)  # the collider's size, when the flamingo comes

SEAM_SPACING = 0.8
PILE_SPACING, PILE_START = 3, 0.4  # pairs under the deck and platform, from z 16.4
LANDING_PILES = ((9.7, 22.4), (11.7, 22.4), (9.7, 25.6), (11.7, 25.6))
INSET = 0.2  # bollards and the deck's first piles stand this far in from its corners
BOARDING = (1, 0.55, 0.7, 0.6)


def mm(value):
    return round(value, 3)


def ramp(name, z, top):
    """A sloping board whose top runs from top[0] at z[0] up to top[1] at z[1]."""
    run, rise = z[1] - z[0], top[1] - top[0]
    angle = math.atan2(rise, run)
    centre = (PIER_X, mm((top[0] + top[1]) / 2 - THICKNESS / 2 * math.cos(angle)),
              mm((z[0] + z[1]) / 2 + THICKNESS / 2 * math.sin(angle)))
    return block(name, centre, (PIER_WIDTH, THICKNESS, mm(math.hypot(run, rise))), PLANK,
                 rotation=(-mm(math.degrees(angle)), 0, 0), layer=GROUND, solid=True)


def deck(name, x, z, top):
    return between(name, x, (top - THICKNESS, top), z, PLANK, layer=GROUND, solid=True)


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


def bollards():
    west, east = PIER_SPAN[0] + INSET, PIER_SPAN[1] - INSET
    south, north = DECK[0] + INSET, DECK[1] - INSET
    (landing_west, _), (landing_south, landing_north) = LANDING
    places = [(west, south), (east, south), (west, north), (east, north),
              (east, (DECK[0] + DECK[1]) / 2),
              (landing_west + INSET, landing_north - INSET),
              (landing_west + INSET, landing_south + INSET)]
    return node("Bollards", children=[bollard("Bollard%d" % (i + 1), x, DECK_TOP + 0.3, z)
                                      for i, (x, z) in enumerate(places)])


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
            block("BoardingZone", (BOARDING_ZONE[0], DECK_TOP + 0.01, BOARDING_ZONE[1]),
                  (2.2, 0.01, 2.2), BOARDING, "Cylinder"),
            node("FlamingoSpot", position=FLAMINGO_SPOT)]),
        node("Platform", children=[
            ramp("Ramp", PLATFORM_RAMP, (DECK_TOP, PLATFORM_TOP)),
            deck("Top", PIER_SPAN, PLATFORM, PLATFORM_TOP)]),
        instance("DiveBoard", "DiveBoard", DIVE_BOARD),
        planks(), bollards(), piles()])
