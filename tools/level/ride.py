"""The flamingo ride: the flamingo (template level1/Flamingo), the stations where it is boarded
and left (template level1/FlamingoStation: a boarding zone with its bar and lock sign, and the
"FlemingoStation" dock in the water where a rider lifts the finger), and the area `FarShore`:
a sandy islet across the sea with the second station, and the ride's walls, which keep a rider
on the sea (active only while riding). The first station stands on the pier's landing
(pier.py), where the flamingo waits.

The ride's numbers are the designer's: the level it opens at, the time on the zone, the extra
catches, the speed."""
from level.greenery import Palm
from scenegen import component, instance, node, override
from level.layout import GROUND, OBSTACLE
from level.palette import SAND, WOOD
from level.progression import (WHITE, board, facing_camera, image, label, lock_sign, rect,
                               standing_zone)
from level.props import palm, rock
from level.shapes import block, between

RIDE_LEVEL = 4    # the level the flamingo can be ridden from
BOARD_WAIT = 1.5  # seconds on a boarding zone before the flamingo comes
EXTRA_CATCHES = 2  # more fish caught at once while riding
ZONE = 1.8         # the boarding zone's side
DOCK = (4, 3, 4)   # the "FlemingoStation" collider's size
FLAMINGO_PINK = (1, 0.5, 0.64, 1)
ZONE_PINK = (1, 0.55, 0.7, 0.5)
SIT_POINT = (0, 0, -0.2)  # where the rider's feet go, the flamingo's feet on the water
# The lock sign below the ride's level stands over the RIDE board, clear of its word as the
# camera sees them (lower, it hid the word but for the edges of its letters).
LOCK_HEIGHT = 3.9

# The far shore: an islet north-west across the sea (x, z spans), its top a quarter metre over
# the water (above the waves, within a step, so a swimmer walks out onto it); its station on
# the south-east corner, the dock south of it in the water, facing the pier.
FAR_SHORE = ((-24, -8), (47, 57))
FAR_SHORE_TOP = 0.25
FAR_STATION = (-11, 49)
FAR_DOCK = (-11, 0, 44.5)
# The ride's walls: along the beach west and east of the pier, and round the islet, this far
# out from the sand.
SHORE_WALL_Z = 16.8
BEACH_ENDS = (-23, 23)
PIER_GAP = (12.2, 15.8)
WALL_OUT = 0.8
WALL_SPAN = (-1, 2)  # heights
WALL_THICKNESS = 0.4

ISLET_PALMS = (Palm(-19, 53, 40, 6, -8, 3.8, 1.9, (0, 62, 118, 181, 243, 299), "LDLDLD"),
               Palm(-14.5, 55, 200, 9, -10, 4.3, 2.1, (12, 70, 131, 190, 250, 311), "DLDLDL"))
ISLET_ROCKS = (((-22.5, 0, 48.5), (0, 30, 0), (1.6, 0.9, 1.3)),
               ((-9.2, 0, 56), (0, 110, 0), (1.2, 0.7, 1.1)))


def flamingo_template():
    """Faces +z with its feet at its origin, on the water: a body on long legs, an S of a neck,
    wings that flap while it is ridden. Its trigger finds the docks."""
    path = "Flamingo"

    def part(name, mesh, position, children=()):
        return node(name, component("MeshRenderer", mesh=mesh, materials=[{"color": list(WHITE)}],
                                    castShadows=True),
                    position=position, children=children)

    return node(
        path,
        component("KinematicBody"),
        component("SphereCollider", isTrigger=True, center=[0, 0.7, 0], radius=0.8),
        component("SimpleTrigger"),
        component("AnimationPlayer", clips=["flamingo/Flamingo@Upndown",
                                            "flamingo/Flamingo@RunningWings"],
                  clip="", playAutomatically=False),
        component("Outline", outlineWidth=0, outlineColor=[1, 1, 1, 1]),
        component("Flamingo_Ridable", trigger=path, sitPoint=path + "/SitPoint", anim=path,
                  flamingoExtraCatchLimit="FlamingoExtraCatchLimit", playerInventory="Backpack",
                  extraCatchLimit=EXTRA_CATCHES, outline=path, walls=None),
        children=[
            node("SitPoint", position=SIT_POINT),
            part("Body", "Flamingo_Body", (0, 0.78, 0), children=[
                part("Neck", "Flamingo_Neck", (0, 0.12, 0.5)),
                part("WingL", "Flamingo_WingL", (-0.3, 0.08, 0.12)),
                part("WingR", "Flamingo_WingR", (0.3, 0.08, 0.12))]),
            part("LegL", "Flamingo_Leg", (-0.13, 0.8, -0.05)),
            part("LegR", "Flamingo_Leg", (0.13, 0.8, -0.05))])


def station_template():
    """A boarding zone (its root, on the floor it stands on) with the bar that fills round it,
    a sign, the lock sign for a player below the level, and the dock."""
    path = "FlamingoStation"
    return node(
        path,
        component("BoxCollider", isTrigger=True, center=[0, 1, 0], size=[ZONE, 2, ZONE]),
        component("SimpleTrigger"),
        component("FelamingoStation", ridingTrigger=path, flemingo=None, flamingoSitPoint=None,
                  progressBar=path + "/Floor/Board/Fill", flamingo=None,
                  levelLock=path + "/Sign/Lock", requiedLevel=RIDE_LEVEL,
                  waitduration=BOARD_WAIT),
        children=[
            *standing_zone(ZONE, ZONE_PINK),
            # The post ends behind the board: at the board's centre its top poked through
            # the tilted face as a brown mark in RIDE.
            block("Post", (0, 1.05, 1.05), (0.1, 2.1, 0.1), WOOD),
            board("Board", (190, 110),
                  node("Back", image(FLAMINGO_PINK, "RoundedRect", type="Sliced", sliceSize=30),
                       rect((190, 110))),
                  node("Words", rect((170, 90)), label("RIDE", 44)),
                  position=(0, 2.2, 1.05), rotation=facing_camera(0)),
            board("Sign", (140, 140), lock_sign("Lock", path + "/Sign/Lock", level_shown=False),
                  position=(0, LOCK_HEIGHT, 1.05), rotation=facing_camera(0)),
            node("Dock", component("BoxCollider", isTrigger=True, center=[0, DOCK[1] / 2, 0],
                                   size=list(DOCK)),
                 tag="FlemingoStation")])


def station(name, zone, dock):
    """A copy of the station template whose zone stands at `zone` (x, y, z) and its dock at
    `dock`, both in the area's space."""
    offset = tuple(round(d - z, 3) for d, z in zip(dock, zone))
    return instance("level1/FlamingoStation", name, zone,
                    overrides=[override("Dock", position=offset)])


def wall(name, x, z):
    return between(name, x, WALL_SPAN, z, layer=OBSTACLE, solid=True)


def ride_walls():
    """Off the beach on both sides of the pier, and round the islet."""
    t = WALL_THICKNESS / 2
    (west, east), (south, north) = FAR_SHORE
    w, e, s, n = west - WALL_OUT, east + WALL_OUT, south - WALL_OUT, north + WALL_OUT
    shore = (SHORE_WALL_Z - t, SHORE_WALL_Z + t)
    return node("RideWalls", active=False, children=[
        wall("BeachWest", (BEACH_ENDS[0], PIER_GAP[0]), shore),
        wall("BeachEast", (PIER_GAP[1], BEACH_ENDS[1]), shore),
        wall("IsletSouth", (w, e), (s - t, s + t)),
        wall("IsletNorth", (w, e), (n - t, n + t)),
        wall("IsletWest", (w - t, w + t), (s, n)),
        wall("IsletEast", (e - t, e + t), (s, n))])


def far_shore():
    x, z = FAR_SHORE
    zone = (FAR_STATION[0], FAR_SHORE_TOP, FAR_STATION[1])
    return node("FarShore", children=[
        between("Islet", x, (-1.2, FAR_SHORE_TOP), z, SAND, layer=GROUND, solid=True),
        *(palm("Palm%d" % (i + 1), shape) for i, shape in enumerate(ISLET_PALMS)),
        *(rock("Rock%d" % (i + 1), *row) for i, row in enumerate(ISLET_ROCKS)),
        station("Station", zone, FAR_DOCK),
        ride_walls()])


TEMPLATES = (flamingo_template, station_template)
