"""The serving rail and the seats along it. The rail is a loop of two straights joined by half
circles round its ends: its plates ride the loop's centre line on the belt, one after another
at an even spacing, past the chefs on the kitchen run and the seats on the seat run. They are
moved by the rail's animator, whose one clip (clips/rail/PlateLoop, written here) carries every
plate once round the loop; its speed follows the animator's "RotationSpeed". A ledge along the
outside of the belt is where the chefs cut and the customers put their dishes down.

The seats are level1/Seat copies: stools along the seat run facing the rail, one at each end,
each with where its customer sits and where its dish stands."""
import math

from menu import CATALOGUE
from scenegen import component, instance, node
from level.layout import OBSTACLE
from level.palette import CORAL, CREAM, SLATE
from level.shapes import block

RAIL_Z = -16
RAIL_HALF = 8       # the straights run x -8..8
RAIL_RADIUS = 1.5   # of the ends, round (+-8, -16)
KITCHEN_RUN_Z = RAIL_Z + RAIL_RADIUS  # -14.5: plates run east here, past the chefs
SEAT_RUN_Z = RAIL_Z - RAIL_RADIUS     # -17.5: and west here, past the seats
RAIL_TOP = 0.85
BELT = 1            # the belt's width
LEDGE = 0.4         # the table's rim outside the belt
TABLE_TOP = 0.84
RAIL_NAME = "Level1Rail"  # the key of the stored count of plates with food
PLATES = 16
PLATE_SPEED = 1.5   # metres a second at "RotationSpeed" 1
BEND_STEPS = 12     # straight pieces of each half circle in the clip
STEEL = (0.74, 0.8, 0.86, 1)

# Seats: stools along the seat run facing the rail (+Z), and one at each end facing it; each
# customer's dish stands on the ledge EAT_REACH ahead, tips land on the floor behind.
SEAT_XS = (-7, -5, -3, -1, 1, 3, 5, 7)
SEAT_Z = -19.2
EAT_REACH = 1.0
END_SEATS = ((-11.2, RAIL_Z, 90), (11.2, RAIL_Z, -90))  # x, z, facing +X / -X
SEAT_TOP = 0.55
TIP_AREA = (0, 0, -20.5)
TIP_AREA_SIZE = (14, 1, 1.2)  # the floor behind the seats where tips land (its x and z scale)


def loop_length():
    return 4 * RAIL_HALF + 2 * math.pi * RAIL_RADIUS


def along_loop(s):
    """Where the centre line is `s` metres round the loop from the kitchen run's west end, and
    which way a plate there heads (degrees about y, unwound: +90 at the start, +450 a lap on)."""
    straight, bend = 2 * RAIL_HALF, math.pi * RAIL_RADIUS
    s %= loop_length()
    if s < straight:
        return (-RAIL_HALF + s, KITCHEN_RUN_Z), 90
    s -= straight
    if s < bend:
        a = s / RAIL_RADIUS
        return (RAIL_HALF + RAIL_RADIUS * math.sin(a), RAIL_Z + RAIL_RADIUS * math.cos(a)), \
            90 + math.degrees(a)
    s -= bend
    if s < straight:
        return (RAIL_HALF - s, SEAT_RUN_Z), 270
    s -= straight
    a = s / RAIL_RADIUS
    return (-RAIL_HALF - RAIL_RADIUS * math.sin(a), RAIL_Z - RAIL_RADIUS * math.cos(a)), \
        270 + math.degrees(a)


def corners():
    """The distances round the loop where its pieces meet: the straights' ends and the steps
    of the half circles."""
    straight, step = 2 * RAIL_HALF, math.pi * RAIL_RADIUS / BEND_STEPS
    first_bend = [straight + step * i for i in range(BEND_STEPS)]
    second_bend = [2 * straight + math.pi * RAIL_RADIUS + step * i for i in range(BEND_STEPS)]
    return [0] + first_bend + [straight + math.pi * RAIL_RADIUS] + second_bend


def plate_start(i):
    return i * loop_length() / PLATES


def heading(d):
    """Where the centre line is `d` metres on from the loop's start, and which way a plate
    there heads, unwound: each lap adds a turn."""
    length = loop_length()
    place, yaw = along_loop(d % length)
    return place, yaw + 360 * (d // length)


def plate_track(i):
    """Plate i's keys, at every corner of the loop: it starts where it stands in the scene and
    is back there, a turn further, after a lap."""
    length, start = loop_length(), plate_start(i)
    ahead = [0.0]
    for d in sorted((c - start) % length for c in corners()):
        if d - ahead[-1] > 1e-4 and length - d > 1e-4:
            ahead.append(d)
    xs, zs, yaws = [], [], []
    for d in ahead + [length]:
        (x, z), yaw = heading(start + d)
        t = d / PLATE_SPEED
        xs.append([t, x])
        zs.append([t, z])
        yaws.append([t, yaw])
    return {"position": {"x": xs, "z": zs}, "rotation": {"y": yaws}}


def plate_loop_clip():
    return {"length": loop_length() / PLATE_SPEED, "loop": True,
            "tracks": {"Plate%d" % (i + 1): plate_track(i) for i in range(PLATES)}}


CLIPS = {"rail/PlateLoop": plate_loop_clip}


def rail(root, chef):
    """The rail table, its belt, its plates and its RailManager; `root`: the area's path, where
    the seats are; `chef`: the path of the chef whose dishes fill the plates again after a
    restart."""
    outer, inner, length = RAIL_RADIUS + BELT / 2 + LEDGE, RAIL_RADIUS - BELT / 2, 2 * RAIL_HALF
    belt_outer = RAIL_RADIUS + BELT / 2

    def ends(name, y, height, radius, color):
        return [block(name + side, (sign * RAIL_HALF, y, RAIL_Z), (2 * radius, height, 2 * radius),
                      color, "Cylinder") for side, sign in (("West", -1), ("East", 1))]

    plates = []
    for i in range(PLATES):
        (x, z), yaw = heading(plate_start(i))
        plates.append(instance("kitchen/Plate", "Plate%d" % (i + 1), (x, RAIL_TOP, z),
                               (0, yaw, 0)))
    here = root + "/Rail"
    manager = component(
        "RailManager", railName=RAIL_NAME,
        chairs=[root + "/Seats/Seat%d" % (i + 1) for i in range(len(SEAT_XS) + len(END_SEATS))],
        tipArea=root + "/Seats/TipArea",
        emptyPlates=[here + "/Plates/Plate%d" % (i + 1) for i in range(PLATES)],
        _chefCount=1, chef=chef, fishProvider=CATALOGUE)
    return node("Rail", manager, children=[
        block("Table", (0, TABLE_TOP / 2, RAIL_Z), (length, TABLE_TOP, 2 * outer), STEEL),
        *ends("End", TABLE_TOP / 2, TABLE_TOP / 2, outer, STEEL),
        block("BeltNorth", (0, RAIL_TOP, KITCHEN_RUN_Z), (length, 0.04, BELT), SLATE),
        block("BeltSouth", (0, RAIL_TOP, SEAT_RUN_Z), (length, 0.04, BELT), SLATE),
        *ends("Belt", RAIL_TOP, 0.02, belt_outer, SLATE),
        block("Inside", (0, 0.88, RAIL_Z), (length, 0.05, 2 * inner), CORAL),
        *ends("Inside", 0.88, 0.025, inner, CORAL),
        block("Blocker", (0, 0.45, RAIL_Z), (2 * (RAIL_HALF + outer), 0.9, 2 * outer),
              layer=OBSTACLE, solid=True),
        node("Plates", component("Animator", controller="rail"), children=plates)])


def seat_template():
    return node("Seat", component("RailChiar", sitPoint="Seat/SitPoint", eatPoint="Seat/EatPoint"),
                children=[
                    block("Stool", (0, 0.25, 0), (0.7, 0.25, 0.7), CORAL, "Cylinder"),
                    block("Cushion", (0, 0.52, 0), (0.75, 0.05, 0.75), CREAM, "Cylinder"),
                    node("SitPoint", position=(0, SEAT_TOP, 0)),
                    node("EatPoint", position=(0, TABLE_TOP + 0.01, EAT_REACH))])


def seats():
    places = [(x, SEAT_Z, 0) for x in SEAT_XS] + list(END_SEATS)
    return node("Seats", children=[
        *(instance("level1/Seat", "Seat%d" % (i + 1), (x, 0, z),
                   (0, facing, 0) if facing else None)  # the template faces +Z
          for i, (x, z, facing) in enumerate(places)),
        node("TipArea", position=TIP_AREA, scale=TIP_AREA_SIZE)])
