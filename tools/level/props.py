"""Props: the small things the areas place again and again, one template each under
templates/props/. Beside each template is the function that places a copy of it; a copy
overrides only what differs from the template (its place, its colours, a palm's shape)."""
import math

from scenegen import component, instance, node, override
from level.layout import OBSTACLE
from level.palette import CORAL, CREAM, LEAF, LEAF_DARK, PAD, STONE, TEAL, WOOD
from level.shapes import block, mesh

TRUNK = (0.62, 0.44, 0.26, 1)
NUTS = (0.5, 0.34, 0.2, 1)
LILY = (0.3, 0.62, 0.3, 1)
APRICOT = (0.98, 0.6, 0.45, 1)
FLOWER_LEAVES = (0.46, 0.74, 0.34, 1)
PINK = (0.98, 0.42, 0.5, 1)
YELLOW = (1, 0.82, 0.3, 1)
LILAC = (0.7, 0.5, 0.95, 1)
WHITE = (0.96, 0.96, 0.96, 1)
TERRACOTTA = (0.85, 0.5, 0.32, 1)
LAMP_GLOW = (1, 0.92, 0.6, 1)
GATE_GLOW = (1, 0.9, 0.55, 1)


def recolor(path, color):
    """An override that paints a copy's mesh (`path` inside it; none for its root)."""
    return override(path, "MeshRenderer", {"materials": [{"color": color}]})


def recolored(path, color, default):
    return [recolor(path, color)] if color != default else []


# ---- palm: a leaning trunk with a crown of six leaves, and a block round it that stops walkers

LEAVES = 6
LEAF_SPREAD = 360 / LEAVES


def palm_template():
    def leaf(i):
        return node("Leaf%d" % (i + 1), rotation=(0, i * LEAF_SPREAD, 0), children=[
            block("Blade", (0, -0.2, 1.1), (0.9, 0.12, 2.4), LEAF_DARK, "Sphere",
                  rotation=(20, 0, 0))])

    crown = node("Crown", position=(0, 4, 0), children=[
        *(leaf(i) for i in range(LEAVES)),
        block("Nuts", (0, -0.25, 0), (0.55, 0.4, 0.55), NUTS, "Sphere")])
    return node("Palm", component("SeeThroughProp"), children=[
        node("Stem", children=[
            block("Trunk", (0, 2, 0), (0.32, 2, 0.32), TRUNK, "Cylinder"), crown]),
        block("Block", (0, 1, 0), (0.5, 2, 0.5), layer=OBSTACLE, solid=True)])


def palm(name, shape):
    """A copy shaped by a row of greenery.PALMS: the stem's lean, the crown's height and tilt
    back, the trunk's half length, each leaf's turn and shade ("L" light, "D" dark)."""
    overrides = [override("Stem", rotation=(shape.lean, 0, 0)),
                 override("Stem/Trunk", position=(0, shape.trunk, 0),
                          scale=(0.32, shape.trunk, 0.32)),
                 override("Stem/Crown", position=(0, shape.height, 0),
                          rotation=(shape.tilt, 0, 0))]
    for i, (turn, shade) in enumerate(zip(shape.leaves, shape.shades)):
        leaf = "Stem/Crown/Leaf%d" % (i + 1)
        overrides.append(override(leaf, rotation=(0, turn, 0)))
        overrides += recolored(leaf + "/Blade", LEAF if shade == "L" else LEAF_DARK, LEAF_DARK)
    return instance("props/Palm", name, (shape.x, 0, shape.z), (0, shape.yaw, 0),
                    overrides=overrides)


# ---- the round things: bushes, rocks and stones, lily pads, shells

def bush_template():
    return block("Bush", None, (1.4, 0.9, 1.2), LEAF, "Sphere")


def bush(name, x, z, yaw, size, color):
    """`size` scales the whole bush, and its height with it: it stays a little sunk."""
    return instance("props/Bush", name, (x, 0.35 * size, z), (0, yaw, 0),
                    (1.4 * size, 0.9 * size, 1.2 * size), recolored(None, color, LEAF))


def rock_template():
    return block("Rock", None, None, STONE, "Sphere")


def rock(name, position, rotation, scale, color=STONE):
    return instance("props/Rock", name, position, rotation, scale, recolored(None, color, STONE))


def lily_template():
    return block("Lily", None, (0.9, 0.01, 0.9), LILY, "Cylinder")


def lily(name, x, z, yaw):
    return instance("props/Lily", name, (x, -0.004, z), (0, yaw, 0))


def shell_template():
    return block("Shell", None, (0.3, 0.08, 0.25), APRICOT, "Sphere")


def shell(name, x, z, yaw, color):
    return instance("props/Shell", name, (x, 0.03, z), (0, yaw, 0),
                    overrides=recolored(None, color, APRICOT))


# ---- beach umbrella with its towel, potted plant, lamp, flower bed

def umbrella_template():
    return node("Umbrella", component("SeeThroughProp"), children=[
        block("Pole", (0, 1.1, 0), (0.08, 1.1, 0.08), CREAM, "Cylinder"),
        block("Canopy", (0, 2.3, 0), (2.8, 0.5, 2.8), CORAL, "Cone"),
        block("Towel", (1.3, 0.03, 0.4), (0.9, 0.02, 1.8), CORAL, rotation=(0, 20, 0))])


def umbrella(name, x, z, yaw, color):
    return instance("props/Umbrella", name, (x, 0, z), (0, yaw, 0),
                    overrides=recolored("Canopy", color, CORAL) + recolored("Towel", color, CORAL))


def potted_plant_template():
    return node("PottedPlant", children=[
        block("Pot", (0, 0.3, 0), (0.7, 0.3, 0.7), TERRACOTTA, "Cylinder", layer=OBSTACLE,
              solid=True),
        block("Plant", (0, 0.95, 0), (1, 0.9, 1), LEAF, "Sphere")])


def potted_plant(name, x, z):
    return instance("props/PottedPlant", name, (x, 0, z))


def lamp_template():
    return node("Lamp", children=[
        block("Pole", (0, 0.75, 0), (0.22, 0.75, 0.22), WOOD, "Cylinder", layer=OBSTACLE,
              solid=True),
        block("Cap", (0, 1.52, 0), (0.42, 0.06, 0.42), WOOD, "Cylinder"),
        node("Light", mesh("Sphere", LAMP_GLOW, "Unlit"), position=(0, 1.72, 0),
             scale=(0.4, 0.4, 0.4))])


def lamp(name, x, z):
    return instance("props/Lamp", name, (x, 0, z))


FLOWERS = 7
FLOWER_HEIGHT = 0.12
FLOWER_COLORS = (PINK, YELLOW, LILAC, WHITE)


def flower_bed_template():
    """A round bed of leaves; its flowers stand in a ring round one in the middle."""
    turns = [math.radians(60 * i) for i in range(FLOWERS - 1)]
    ring = [(0, 0)] + [(0.5 * math.cos(t), 0.5 * math.sin(t)) for t in turns]
    return node("FlowerBed", children=[
        block("Leaves", (0, 0.02, 0), (2.2, 0.02, 2.2), FLOWER_LEAVES, "Cylinder"),
        *(block("Flower%d" % (i + 1), (x, FLOWER_HEIGHT, z), (0.22, 0.22, 0.22),
                FLOWER_COLORS[i % len(FLOWER_COLORS)], "Sphere")
          for i, (x, z) in enumerate(ring))])


def flower_bed(name, x, z, flowers):
    """`flowers`: (x, z, colour) of each flower, from the bed's centre."""
    return instance("props/FlowerBed", name, (x, 0, z), overrides=[
        override("Flower%d" % (i + 1), "MeshRenderer", {"materials": [{"color": color}]},
                 position=(fx, FLOWER_HEIGHT, fz))
        for i, (fx, fz, color) in enumerate(flowers)])


# ---- posts and piles: the restaurant's wall posts, the gates' lamp posts, the pier's wood

def post_template():
    return block("Post", (0, 1.3, 0), (0.55, 2.6, 0.55), TEAL, layer=OBSTACLE, solid=True,
                 children=[block("Top", (0, 0.538, 0), (1.3, 0.077, 1.3), CREAM)])


def post(name, x, z):
    return instance("props/Post", name, (x, 1.3, z))


GATE_POST = 0.5  # its width: a passage's posts stand just outside it


def gate_post_template():
    return block("GatePost", (0, 0.9, 0), (GATE_POST, 1.8, GATE_POST), WOOD, layer=OBSTACLE,
                 solid=True, children=[
                     node("Lamp", mesh("Sphere", GATE_GLOW, "Unlit"), position=(0, 0.6, 0),
                          scale=(1.2, 0.25, 1.2))])


def gate_post(name, x, z):
    return instance("props/GatePost", name, (x, 0.9, z))


# A railing's post; the railing (pier.railing) runs its bars and its wall from post to post.
RAIL_HEIGHT = 1.0  # its top above what it stands on
RAIL_POST = 0.12   # across


def rail_post_template():
    return node("RailPost", children=[
        block("Post", (0, RAIL_HEIGHT / 2, 0), (RAIL_POST, RAIL_HEIGHT / 2, RAIL_POST), WOOD,
              "Cylinder"),
        block("Cap", (0, RAIL_HEIGHT + 0.02, 0), (RAIL_POST * 1.4, 0.02, RAIL_POST * 1.4), CREAM,
              "Cylinder")])


def rail_post(name, x, y, z):
    return instance("props/RailPost", name, (x, y, z))


def pile_template():
    return block("Pile", None, (0.35, 2.05, 0.35), WOOD, "Cylinder")


def pile(name, x, z):
    """A pile from the sea floor up under a deck, whose underside is at 0.9."""
    return instance("props/Pile", name, (x, -1.15, z))


# ---- pads: where the player stands to buy, pay or collect

PAD_SIZE = 2


def pad_template():
    return block("Pad", (0, 0.04, 0), (PAD_SIZE, 0.01, PAD_SIZE), PAD)


def pad(name, x, z, size=(PAD_SIZE, PAD_SIZE)):
    """`size`: width along x, depth along z."""
    scale = None if size == (PAD_SIZE, PAD_SIZE) else (size[0], 0.01, size[1])
    return instance("props/Pad", name, (x, 0.04, z), scale=scale)


TEMPLATES = (palm_template, bush_template, rock_template, lily_template, shell_template,
             umbrella_template, potted_plant_template, lamp_template, flower_bed_template,
             post_template, gate_post_template, rail_post_template,
             pile_template, pad_template)
