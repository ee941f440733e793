"""The restaurant: low walls round a floor, the kitchen's six stations along its back wall, the
serving rail's loop, the seats along the rail, the cashier with its queue, the money pile and
the upgrade stand. Customers walk it on the navigation grid of its root.

The stations, seats and queue places are templates of their own (level1/Station, level1/Seat,
level1/QueuePlace): what each of them gets later goes into its template, and what differs
from one to the next into the overrides written here."""
from scenegen import component, instance, node
from level.layout import (ENTRANCE, BACK_DOOR, LAND_SOUTH, OBSTACLE, RESTAURANT_EAST,
                          RESTAURANT_NORTH, RESTAURANT_SOUTH, RESTAURANT_WEST, WALL)
from level.palette import CORAL, CREAM, OAK, PLANK, SLATE, TEAL
from level.props import pad, post
from level.shapes import along, between, block

# The kitchen: a station every 3 m, its counter on one line; the chefs stand behind it facing
# the rail (-Z) and throw onto the kitchen run; each station's pay pad is in front of it.
STATION_XS = (-7.5, -4.5, -1.5, 1.5, 4.5, 7.5)
COUNTER_Z = -12.2
CHEF_Z = -13.3
PAD_Z = -10.2

# The serving rail: a loop of two straights joined by half circles round its ends; plates ride
# its centre line at the top of the belt.
RAIL_Z = -16
RAIL_HALF = 8       # the straights run x -8..8
RAIL_RADIUS = 1.5   # of the ends, round (+-8, -16)
KITCHEN_RUN_Z = RAIL_Z + RAIL_RADIUS  # -14.5
SEAT_RUN_Z = RAIL_Z - RAIL_RADIUS     # -17.5
RAIL_TOP = 0.85
BELT = 1            # the belt's width
TABLE_TOP = 0.84

# Seats: stools along the seat run facing the rail (+Z), and one at each end; customers eat at
# the rail's edge in front of them and leave tips on the floor behind.
SEAT_XS = (-7, -5, -3, -1, 1, 3, 5, 7)
SEAT_Z = -19.2
END_SEATS = ((-10.8, RAIL_Z, 90), (10.8, RAIL_Z, -90))  # x, z, facing +X / -X
TIP_AREA = (0, 0, -20.5)

# The cashier: customers queue west of it facing +X, front first; the player stands in its zone.
CASHIER = (10.5, -22)
CASHIER_ZONE = (12, -22), (1.6, 2)  # centre, size
QUEUE_FRONT_X, QUEUE_STEP, QUEUE_PLACES, QUEUE_Z = 9.2, 1.2, 6, -22
MONEY_PILE = (11.8, 0, -24.5)    # beside the entrance, inside
UPGRADE_STAND = (-11, 0, -8.5)   # the kitchen's west corner

HALL = (0.95, 0.84, 0.66, 1)
TILES = (0.72, 0.82, 0.88, 1)
GROUT = (0.6, 0.7, 0.76, 1)
STEEL = (0.74, 0.8, 0.86, 1)
SPOT = (0.6, 0.7, 0.78, 1)
MONEY_MAT = (0.45, 0.78, 0.45, 1)
WALL_HEIGHT = 1
FLOOR_INSET = WALL / 2  # the tiles and boards start at the walls' inner faces
TILE = 1.2
KITCHEN_TILES_DEEP = 6  # rows of tiles from the back wall
BOARD_SPACING = 2


# ---- the places with a template of their own

def station_template():
    return node("Station", children=[
        block("Spot", (0, 0.04, -0.2), (2.4, 0.01, 2.2), SPOT),
        pad("Pad", 0, PAD_Z - COUNTER_Z)])


def seat_template():
    return node("Seat", children=[
        block("Stool", (0, 0.25, 0), (0.7, 0.25, 0.7), CORAL, "Cylinder"),
        block("Cushion", (0, 0.52, 0), (0.75, 0.05, 0.75), CREAM, "Cylinder")])


def queue_place_template():
    return node("QueuePlace", children=[
        block("Dot", (0, 0.035, 0), (0.5, 0.01, 0.5), OAK, "Cylinder")])


TEMPLATES = (station_template, seat_template, queue_place_template)


# ---- the area

def floor():
    west, east = RESTAURANT_WEST + FLOOR_INSET, RESTAURANT_EAST - FLOOR_INSET
    kitchen_north = RESTAURANT_NORTH - FLOOR_INSET
    kitchen_south = kitchen_north - KITCHEN_TILES_DEEP * TILE
    kitchen_z = (kitchen_south + kitchen_north) / 2
    hall_south = RESTAURANT_SOUTH + FLOOR_INSET
    board_z = (hall_south + kitchen_south) / 2
    boards = int((east - west) // BOARD_SPACING) + 1
    grout_x = int((east - west) // TILE)
    return node("Floor", children=[
        between("Hall", (RESTAURANT_WEST, RESTAURANT_EAST), (-0.1, 0.02),
                (RESTAURANT_SOUTH, RESTAURANT_NORTH), HALL),
        between("KitchenTiles", (west, east), (-0.1, 0.03), (kitchen_south, kitchen_north), TILES),
        *(block("Board%d" % (i + 1), (BOARD_SPACING * (i - (boards - 1) / 2), -0.038, board_z),
                (0.08, 0.125, kitchen_south - hall_south), OAK) for i in range(boards)),
        *(block("GroutX%d" % k, (west + TILE * k, -0.033, kitchen_z),
                (0.06, 0.135, KITCHEN_TILES_DEEP * TILE), GROUT) for k in range(1, grout_x + 1)),
        *(block("GroutZ%d" % k, (0, -0.033, kitchen_south + TILE * k), (east - west, 0.135, 0.06),
                GROUT) for k in range(1, KITCHEN_TILES_DEEP))])


def wall(name, x, z):
    """A low wall (see shapes.along) with a coloured cap a little wider than it."""
    cap = (1.08, 0.12, 1.25) if isinstance(x, tuple) else (1.25, 0.12, 1.08)
    x, z = along(x, z, WALL)
    return between(name, x, (0, WALL_HEIGHT), z, CREAM, layer=OBSTACLE, solid=True,
                   children=[block("Cap", (0, 0.56, 0), cap, CORAL)])


def walls():
    sides = (RESTAURANT_SOUTH, RESTAURANT_NORTH)
    corners = [(x, z) for z in (RESTAURANT_NORTH, RESTAURANT_SOUTH)
               for x in (RESTAURANT_WEST, RESTAURANT_EAST)]
    gaps = [(x, RESTAURANT_NORTH) for x in BACK_DOOR] + [(x, RESTAURANT_SOUTH) for x in ENTRANCE]
    middles = [(x, sum(sides) / 2) for x in (RESTAURANT_WEST, RESTAURANT_EAST)]
    return node("Walls", children=[
        wall("West", RESTAURANT_WEST, sides),
        wall("East", RESTAURANT_EAST, sides),
        wall("NorthWest", (RESTAURANT_WEST, BACK_DOOR[0]), RESTAURANT_NORTH),
        wall("NorthEast", (BACK_DOOR[1], RESTAURANT_EAST), RESTAURANT_NORTH),
        wall("SouthWest", (RESTAURANT_WEST, ENTRANCE[0]), RESTAURANT_SOUTH),
        wall("SouthEast", (ENTRANCE[1], RESTAURANT_EAST), RESTAURANT_SOUTH),
        *(post("Post%d" % (i + 1), x, z) for i, (x, z) in enumerate(corners + gaps + middles))])


def rail():
    outer, inner, length = RAIL_RADIUS + BELT / 2, RAIL_RADIUS - BELT / 2, 2 * RAIL_HALF

    def ends(name, y, height, radius, color):
        return [block(name + side, (sign * RAIL_HALF, y, RAIL_Z), (2 * radius, height, 2 * radius),
                      color, "Cylinder") for side, sign in (("West", -1), ("East", 1))]

    return node("Rail", children=[
        block("Table", (0, TABLE_TOP / 2, RAIL_Z), (length, TABLE_TOP, 2 * outer), STEEL),
        *ends("End", TABLE_TOP / 2, TABLE_TOP / 2, outer, STEEL),
        block("BeltNorth", (0, RAIL_TOP, KITCHEN_RUN_Z), (length, 0.04, BELT), SLATE),
        block("BeltSouth", (0, RAIL_TOP, SEAT_RUN_Z), (length, 0.04, BELT), SLATE),
        *ends("Belt", RAIL_TOP, 0.02, outer, SLATE),
        block("Inside", (0, 0.88, RAIL_Z), (length, 0.05, 2 * inner), CORAL),
        *ends("Inside", 0.88, 0.025, inner, CORAL),
        block("Blocker", (0, 0.45, RAIL_Z), (2 * (RAIL_HALF + outer), 0.9, 2 * outer),
              layer=OBSTACLE, solid=True)])


def kitchen():
    return node("Kitchen", children=[
        instance("level1/Station", "Station%d" % (i + 1), (x, 0, COUNTER_Z))
        for i, x in enumerate(STATION_XS)])


def seats():
    places = [(x, SEAT_Z, 0) for x in SEAT_XS] + list(END_SEATS)
    return node("Seats", children=[
        *(instance("level1/Seat", "Seat%d" % (i + 1), (x, 0, z),
                   (0, facing, 0) if facing else None)  # the template faces +Z
          for i, (x, z, facing) in enumerate(places)),
        node("TipArea", position=TIP_AREA)])


def cashier():
    x, z = CASHIER
    (zone_x, zone_z), zone_size = CASHIER_ZONE
    return node("Cashier", position=(x, 0, z), children=[
        block("Counter", (0, 0.5, 0), (1, 1, 2.2), PLANK, layer=OBSTACLE, solid=True,
              children=[block("Top", (0, 0.53, 0), (1.2, 0.06, 1.08), TEAL)]),
        block("Till", (0.1, 1.2, 0.4), (0.5, 0.35, 0.45), SLATE),
        pad("Zone", zone_x - x, zone_z - z, zone_size),
        *(instance("level1/QueuePlace", "Queue%d" % (i + 1),
                   (QUEUE_FRONT_X - QUEUE_STEP * i - x, 0, QUEUE_Z - z), (0, 90, 0))
          for i in range(QUEUE_PLACES))])


def restaurant():
    navigation = component("NavMeshSurface", center=[0, 0, (LAND_SOUTH + RESTAURANT_NORTH) / 2],
                           size=[RESTAURANT_EAST - RESTAURANT_WEST, RESTAURANT_NORTH - LAND_SOUTH],
                           obstacleMask=1 << OBSTACLE, agentRadius=0.35, agentHeight=1.8)
    return node("Restaurant", navigation, children=[
        floor(), walls(), rail(), kitchen(), seats(), cashier(),
        node("MoneyPile", position=MONEY_PILE, children=[
            block("Mat", (0, 0.035, 0), (1.8, 0.01, 1.8), MONEY_MAT)]),
        node("UpgradeStand", position=UPGRADE_STAND, children=[pad("Mat", 0, 0, (1.8, 1.8))]),
        block("SignBoard", (7.5, 0.55, -6.25), (4.4, 0.6, 0.06), TEAL),
        node("Sign", component("TextMesh", text="Shoreline Kitchen", characterSize=0.36,
                               color=[1, 1, 1, 1], anchor="MiddleCenter"),
             position=(7.5, 0.55, -6.3))])
