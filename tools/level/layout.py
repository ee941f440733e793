"""The island's numbers that more than one area lines up with, as docs/LEVEL.md gives them.
Metres; +X east, +Z north, Y up. An area's own places (the kitchen's stations, the seats, the
queue, the pier's deck...) are named at the top of its module."""
from collections import namedtuple

# Layers ("Heights and layers"): the ground test sees WATER and GROUND, navigation avoids
# OBSTACLE. Every land and water top is at height 0.
WATER = 4
GROUND = 6
OBSTACLE = 7

# The land, x -28..28 and z -30..16; its north strip is the beach, open to the sea between
# the rocks (x -22..22), behind a hedge at z 8.
LAND_WEST, LAND_EAST = -28, 28
LAND_SOUTH = -30
SHORELINE = 16
BEACH_SOUTH = 8
OPEN_SHORE = 22

# The sea round it, and the walls out in it that keep a swimmer near.
SEA_WEST, SEA_EAST, SEA_SOUTH, SEA_NORTH = -80, 80, -90, 90
BOUNDARY_X, BOUNDARY_SOUTH, BOUNDARY_NORTH = 70, -70, 80

PLAYER_START = (0, 0, -3)     # the plaza, facing +Z
CUSTOMER_SPAWN = (8, 0, -29)  # outside the entrance: customers come and go here

# The restaurant's low walls, with the kitchen's back door and the customers' entrance.
RESTAURANT_WEST, RESTAURANT_EAST = -13, 13
RESTAURANT_SOUTH, RESTAURANT_NORTH = -26, -6
WALL = 0.4  # thickness
BACK_DOOR = (-2, 2)  # x, in the north wall
ENTRANCE = (6, 10)   # x, in the south wall

# Gates: passages out of the plaza, from one end to the other (x, z). Each holds a locked door:
# a hedge until its show level, a closed door from then on, open from its required level. A
# pond behind a gate opens with it, when its fish's station can be bought.
Gate = namedtuple("Gate", "name start end show_level required_level")
GATES = (Gate("BeachGate", (-2, BEACH_SOUTH), (2, BEACH_SOUTH), 1, 1),
         Gate("WestGate", (RESTAURANT_WEST, -1), (RESTAURANT_WEST, 3), 1, 2),
         Gate("EastGate", (RESTAURANT_EAST, -1), (RESTAURANT_EAST, 3), 2, 3))

# Ponds: holes in the island floor filled with water. Fish keep a metre off every bank; the
# spawner's levels are when its fish appear and when they can be caught.
Pond = namedtuple("Pond", "name x z width depth fish spawn_level unlock_level spawn_radius")
PONDS = (Pond("Pond1", -7, 1, 8, 6, "Fish_Sardine", 1, 1, 2.0),
         Pond("Pond2", 7, 1, 8, 6, "Fish_Mackerel", 1, 2, 2.0),
         Pond("Pond3", -21, -10, 8, 8, "Fish_Snapper", 2, 3, 2.5),
         Pond("Pond4", 21, -10, 8, 8, "Fish_Tuna", 3, 4, 2.5))
POND_MARGIN = 1
SEA_AREA = (-4, 26), (16, 10)  # a fish area of open sea by the pier: centre, size

# The rarer fish, a few at a time, in the water of a pond or the sea area (`place`), beside the
# fish there; levels and radius as a pond's.
RareSpawn = namedtuple("RareSpawn", "place fish count spawn_level unlock_level spawn_radius")
RARE_SPAWNS = (RareSpawn("SeaArea", "Fish_Swordfish", 3, 4, 5, 4.0),
               RareSpawn("Pond3", "Fish_Pufferfish", 2, 5, 6, 2.0))


def pond(name):
    return next(p for p in PONDS if p.name == name)


def pond_span(p):
    """The water's x and z spans."""
    return (p.x - p.width / 2, p.x + p.width / 2), (p.z - p.depth / 2, p.z + p.depth / 2)
