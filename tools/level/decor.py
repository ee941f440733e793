"""Decoration: the beach's umbrellas and shells, the paths, and the props round the plaza and
the restaurant (potted plants, lamps, flower beds)."""
from scenegen import node
from level.layout import (BEACH_SOUTH, ENTRANCE, LAND_SOUTH, RESTAURANT_EAST, RESTAURANT_NORTH,
                          RESTAURANT_SOUTH, RESTAURANT_WEST)
from level.palette import CORAL, SUNNY, TEAL
from level.props import (APRICOT, LILAC, PINK, WHITE, YELLOW, flower_bed, lamp, potted_plant,
                         shell, umbrella)
from level.shapes import block, mid

PATH_HEIGHT, PATH_THICKNESS = -0.043, 0.115
PATH = (0.95, 0.85, 0.66, 1)
ROSE = (0.95, 0.5, 0.55, 1)
PEARL = (1, 0.85, 0.75, 1)

# Umbrellas on the beach: x, z, turn, colour of the canopy and its towel.
UMBRELLAS = (
    (-14, 11.5, 60.161, CORAL),
    (-6, 12, 80.452, SUNNY),
    (6.5, 11, 70.927, TEAL),
    (20, 11, 75.492, CORAL),
)

# Shells on the sand: x, z, turn, colour.
SHELLS = (
    (-6.513, 12.461, 33.871, APRICOT),
    (-12.405, 14.463, 175.074, ROSE),
    (2.822, 10.991, 153.342, PEARL),
    (18.753, 13.873, 346.849, ROSE),
    (-10.332, 9.716, 358.061, APRICOT),
    (-5.116, 9.657, 200.657, APRICOT),
    (18.783, 14.687, 310.669, APRICOT),
    (5.873, 14.756, 345.347, ROSE),
    (-10.198, 12.718, 32.322, ROSE),
    (17.677, 12.387, 161.404, APRICOT),
    (-14.291, 15.005, 79.82, ROSE),
    (-19.377, 10.958, 21.34, PEARL),
    (2.219, 9.658, 92.845, APRICOT),
)

POTTED_PLANTS = ((-12.2, -6.9), (12.2, -6.9), (-12.2, -25.1), (5.2, -25.1))  # in the corners
LAMPS = ((-2.3, -1), (2.3, -1), (-2.3, 5), (2.3, 5), (4.6, -28.6), (11.4, -28.6))

# Flower beds: x, z, and each flower's x, z from the bed's centre and its colour.
FLOWER_BEDS = (
    (-16, 1, ((0.203, 0.59, PINK), (-0.021, -0.394, PINK), (-0.224, -0.08, YELLOW),
              (0.197, -0.377, PINK), (-0.811, 0.081, LILAC), (0.003, 0.148, PINK),
              (0.154, 0.244, LILAC))),
    (16, 1, ((-0.385, -0.651, WHITE), (-0.803, 0.406, PINK), (0.137, 0.294, PINK),
             (0.041, 0.005, WHITE), (0.03, -0.079, LILAC), (-0.804, 0.079, PINK),
             (0.086, 0.364, YELLOW))),
    (-9, 6.5, ((-0.409, 0.659, WHITE), (-0.38, 0.589, YELLOW), (-0.065, 0.301, WHITE),
               (-0.702, -0.247, WHITE), (-0.272, 0.351, WHITE), (-0.244, -0.005, WHITE),
               (0.582, -0.094, PINK))),
    (9, 6.5, ((-0.139, 0.249, WHITE), (0.609, 0.629, PINK), (0.008, -0.035, LILAC),
              (-0.043, -0.013, WHITE), (0.032, 0.026, LILAC), (-0.46, -0.373, LILAC),
              (-0.42, -0.377, PINK))),
    (-20, -26, ((0.141, 0.584, LILAC), (-0.111, -0.111, YELLOW), (0.258, -0.279, PINK),
                (0.505, -0.305, WHITE), (0.086, -0.09, WHITE), (-0.215, -0.088, WHITE),
                (0.012, 0.028, PINK))),
    (20, -26, ((-0.523, 0.244, PINK), (-0.47, 0.007, PINK), (0.055, -0.375, LILAC),
               (-0.012, 0.004, LILAC), (-0.744, -0.496, YELLOW), (-0.367, 0.058, PINK),
               (0.369, 0.211, YELLOW))),
    (-2, -28, ((-0.269, -0.274, PINK), (-0.044, -0.1, PINK), (0.022, 0.107, LILAC),
               (0.643, 0.072, YELLOW), (-0.638, 0.205, PINK), (-0.447, 0.503, YELLOW),
               (-0.01, -0.075, LILAC))),
    (-9, -28.3, ((-0.813, 0.207, WHITE), (0.04, -0.025, PINK), (0.013, 0.001, PINK),
                 (-0.215, 0.181, YELLOW), (0.724, -0.2, PINK), (-0.345, 0.781, LILAC),
                 (-0.147, 0.028, PINK))),
    (24, 6, ((-0.379, 0.44, LILAC), (-0.693, 0.102, LILAC), (0.664, -0.242, WHITE),
             (-0.014, 0.053, WHITE), (0.444, -0.479, PINK), (0.263, -0.473, WHITE),
             (-0.758, -0.444, YELLOW))),
    (-24, 6, ((-0.44, 0.432, YELLOW), (0.089, -0.239, PINK), (-0.105, 0.217, YELLOW),
              (-0.629, -0.379, PINK), (-0.03, 0.123, YELLOW), (-0.114, 0.758, LILAC),
              (-0.044, 0.063, LILAC))),
    (-22, -2, ((0.052, -0.173, YELLOW), (-0.019, 0.048, LILAC), (-0.181, 0.04, WHITE),
               (-0.007, -0.004, LILAC), (-0.076, 0.02, WHITE), (0.029, -0.208, WHITE),
               (0.352, -0.311, LILAC))),
    (22, -2, ((-0.182, -0.007, YELLOW), (0.058, 0.152, WHITE), (-0.33, 0.386, LILAC),
              (0.141, -0.758, YELLOW), (0.862, 0.248, WHITE), (0.223, -0.25, LILAC),
              (0.032, -0.137, PINK))),
)


def beach_things():
    return node("BeachThings", children=[umbrella("Umbrella%d" % (i + 1), *row)
                                         for i, row in enumerate(UMBRELLAS)])


def path(name, x, z):
    (cx, width), (cz, depth) = mid(x), mid(z)
    return block(name, (cx, PATH_HEIGHT, cz), (width, PATH_THICKNESS, depth), PATH)


def paths():
    """From the kitchen's back door to the beach gate, across the plaza to the side gates, and
    the yard before the entrance."""
    plaza = (-3.2, 3.2)
    return node("Paths", children=[
        path("ToBeach", (-1.6, 1.6), (RESTAURANT_NORTH, BEACH_SOUTH)),
        path("Crossing", (RESTAURANT_WEST, RESTAURANT_EAST), (-5.6, -3.2)),
        path("ToWest", (RESTAURANT_WEST, RESTAURANT_WEST + 2), plaza),
        path("ToEast", (RESTAURANT_EAST - 2, RESTAURANT_EAST), plaza),
        path("Yard", (ENTRANCE[0] - 1, ENTRANCE[1] + 1), (LAND_SOUTH, RESTAURANT_SOUTH))])


def props():
    return node("Props", children=[
        *(potted_plant("Pot%d" % (i + 1), x, z) for i, (x, z) in enumerate(POTTED_PLANTS)),
        *(lamp("Lamp%d" % (i + 1), x, z) for i, (x, z) in enumerate(LAMPS)),
        *(flower_bed("Flowers%d" % (i + 1), x, z, flowers)
          for i, (x, z, flowers) in enumerate(FLOWER_BEDS))])


def shells():
    return node("Shells", children=[shell("Shell%d" % (i + 1), *row)
                                    for i, row in enumerate(SHELLS)])
