"""The island's floor and shore, and the sea round it."""
from scenegen import node
from level.layout import (BEACH_SOUTH, BOUNDARY_NORTH, BOUNDARY_SOUTH, BOUNDARY_X, GROUND,
                          LAND_EAST, LAND_SOUTH, LAND_WEST, PONDS, SEA_EAST, SEA_NORTH,
                          SEA_SOUTH, SEA_WEST, SHORELINE, WATER, pond, pond_span)
from level.palette import GRASS, SAND
from level.shapes import barrier, between, block, mesh

SEA_DEPTH = 4            # the sea's water boxes reach down to -4
SURFACE_HEIGHT = -0.08   # the waves, a little under the water's top
SURFACE_TILE = 22        # a "Grid" plane (10 m) scaled 2.2, drawn with cells of 0.69 m
SURFACE_TILES = 12       # a side: 12 x 12 tiles cover the sea and the view past it from
                         # anywhere a swimmer reaches (a tall phone sees 50 m ahead), less those
                         # wholly under the land, so the camera culls what it cannot see
SURFACE_REACH = SURFACE_TILE * SURFACE_TILES / 2
# The floor runs on past the surface's edge as far as a glancing look (12 degrees down, the
# tallest phone's top edge) travels through the water down to it: where it ended under the
# surface, the sky showed through the water in a lighter band across the far sea.
FLOOR_REACH = SURFACE_REACH + 30
WATER_COLOR = (0.1, 0.64, 0.78, 0.74)
SEA_FLOOR = (0.06, 0.26, 0.42, 1)
# Under the water line things turn to this colour with depth, wholly from the first shelf down
# (and at the ponds' beds), so the sea seen from above is one smooth gradient from the shore.
UNDERWATER_COLOR = (0.22, 0.46, 0.5, 1)
UNDERWATER_DEPTH = 1.2
BOUNDARY_HEIGHT = (-4, 3)

# The sand under the water, stepping down from the beach: name, centre, size, colour.
SHORE = (("BeachSlope", (0, -0.8, 19.45), (56, 0.5, 7.086), (0.9, 0.76, 0.52, 1), (8.931, 0, 0)),
         ("Shelf", (0, -2.6, -5.5), (70, 2.8, 63), (0.8, 0.78, 0.6, 1), None),
         ("Drop", (0, -3.25, -5.5), (80, 2.5, 73), (0.45, 0.6, 0.58, 1), None),
         ("Deep", (0, -4, -5.5), (92, 2, 85), (0.22, 0.42, 0.5, 1), None))


def slab(name, x, z, color=GRASS):
    """Walkable land, two metres deep, its top at 0."""
    return between(name, x, (-2, 0), z, color, layer=GROUND, solid=True)


def land_row(z, names, ponds=()):
    """The floor across the island between z[0] and z[1], cut where the ponds go down."""
    edges = [LAND_WEST, *(e for p in ponds for e in pond_span(p)[0]), LAND_EAST]
    return [slab(name, (edges[2 * i], edges[2 * i + 1]), z) for i, name in enumerate(names)]


def island():
    pond1, pond2, pond3, pond4 = (pond("Pond%d" % n) for n in (1, 2, 3, 4))
    garden_row, pond_row = pond_span(pond3)[1], pond_span(pond1)[1]
    shore = [block(name, centre, size, color, rotation=rotation)
             for name, centre, size, color, rotation in SHORE]
    return node("Island", children=[
        *land_row((LAND_SOUTH, garden_row[0]), ["South"]),
        *land_row(garden_row, ["WestOfPond3", "Middle", "EastOfPond4"], [pond3, pond4]),
        *land_row((garden_row[1], pond_row[0]), ["Plaza"]),
        *land_row(pond_row, ["WestOfPond1", "BetweenPonds", "EastOfPond2"], [pond1, pond2]),
        *land_row((pond_row[1], BEACH_SOUTH), ["North"]),
        slab("Beach", (LAND_WEST, LAND_EAST), (BEACH_SOUTH, SHORELINE), SAND),
        node("Shore", children=shore)])


def water(name, x, z):
    return between(name, x, (-SEA_DEPTH, 0), z, tag="Water", layer=WATER, solid=True)


def under_land(x, z):
    """Whether the tile centred at (x, z) lies wholly under the island's floor, over no pond:
    the ponds have no surface of their own, they show the sea's."""
    half = SURFACE_TILE / 2
    tile_x, tile_z = (x - half, x + half), (z - half, z + half)
    def overlaps(a, b):
        return a[0] < b[1] and b[0] < a[1]
    over_pond = any(overlaps(tile_x, px) and overlaps(tile_z, pz)
                    for px, pz in map(pond_span, PONDS))
    return (LAND_WEST <= tile_x[0] and tile_x[1] <= LAND_EAST and
            LAND_SOUTH <= tile_z[0] and tile_z[1] <= SHORELINE and not over_pond)


def surface():
    first = SURFACE_TILE / 2 - SURFACE_REACH
    centres = [first + SURFACE_TILE * i for i in range(SURFACE_TILES)]
    tiles = [node("Tile%d" % (i * SURFACE_TILES + j + 1),
                  mesh("Grid", WATER_COLOR, "Water"),
                  position=(x, 0, z), scale=(SURFACE_TILE / 10, 1, SURFACE_TILE / 10))
             for i, x in enumerate(centres) for j, z in enumerate(centres)
             if not under_land(x, z)]
    return node("Surface", position=(0, SURFACE_HEIGHT, 0), children=tiles)


def boundary():
    x, y, z = (-BOUNDARY_X, BOUNDARY_X), BOUNDARY_HEIGHT, (BOUNDARY_SOUTH, BOUNDARY_NORTH)
    return node("Boundary", children=[
        barrier("North", x, y, (BOUNDARY_NORTH, BOUNDARY_NORTH + 1)),
        barrier("South", x, y, (BOUNDARY_SOUTH - 1, BOUNDARY_SOUTH)),
        barrier("West", (-BOUNDARY_X - 1, -BOUNDARY_X), y, z),
        barrier("East", (BOUNDARY_X, BOUNDARY_X + 1), y, z)])


def sea():
    sea_x, land_z = (SEA_WEST, SEA_EAST), (LAND_SOUTH, SHORELINE)
    return node("Sea", children=[
        water("WaterNorth", sea_x, (SHORELINE, SEA_NORTH)),
        water("WaterSouth", sea_x, (SEA_SOUTH, LAND_SOUTH)),
        water("WaterWest", (SEA_WEST, LAND_WEST), land_z),
        water("WaterEast", (LAND_EAST, SEA_EAST), land_z),
        surface(),
        between("Floor", (-FLOOR_REACH, FLOOR_REACH), (-SEA_DEPTH - 2, -SEA_DEPTH),
                (-FLOOR_REACH, FLOOR_REACH), SEA_FLOOR),
        boundary()])
