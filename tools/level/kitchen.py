"""The kitchen: six chef stations in a row along the back of the restaurant, the chefs facing
the rail. A station is one template (level1/Station) that holds its looks: `Unlocked`, the
working station (its cook, the crate its fish pile up on, the cutting board on the rail's
ledge, the throw point over the belt and the delivery zone marked on the floor where the
player walks up); `Locked`, the closed stall with its pay pad in front (level1/StationSlot);
and `Preview`, the closed stall with the level it needs, shown below that level. Its `Shop`
(a ChefStationManager) shows the one that holds. The first station is open from the start and
has no shop; the next three cook the menu's kinds in level order and are bought on their pads;
the last two are special chef stations (level1/RareFishStation, the same looks round a special
chef), bought on their pads too, for the rarer kinds: their `Unlocked` has the special chef,
its crate and board, the sign of the fish turning on its post while it cooks, the EMPTY sign
over the crate and the level sign over the delivery zone."""
import math

from menu import CATALOGUE, DISHES_PER_FISH, KINDS, RARE_KINDS, dish, live_fish
from scenegen import component, instance, node, override
from level import progression
from level.layout import OBSTACLE
from level.palette import CORAL, CREAM, TEAL
from level.rail import KITCHEN_RUN_Z, RAIL_TOP, TABLE_TOP
from level.shapes import block, mesh

# The stations every 3 m; each station's own places are offsets from its origin.
STATION_XS = (-7.5, -4.5, -1.5, 1.5, 4.5, 7.5)
STATION_Z = -12.2
PAD_Z = -10.2                  # the delivery zone, or the pay pad of a locked station
CHEF = (-0.35, -0.9)           # x, z from the origin: z -13.1, facing the rail (-Z)
CRATE = (0.75, -0.5)           # where the fish pile up, beside the chef
CRATE_TOP = 0.5
BOARD_Z = -13.8                # the cutting board, on the rail's kitchen ledge
PILE_CAPACITY = 6
ZONE = (2.2, 1.6, 1.8)         # the delivery zone's trigger: width, height, depth
MAT = (2.2, 1.8)               # its mark on the floor
ARROW_HEIGHT = 1.35            # over the crate's top, clear of a pile of five

MAT_COLOR = (0.16, 0.56, 0.62, 1)
MAT_EDGE = (0.98, 0.95, 0.89, 1)
ICON_GHOST = (1, 1, 1, 0.55)
SHUTTER = (0.9, 0.86, 0.78, 1)

STATION = "Station"  # the templates' roots, as their own paths begin
SPECIAL_STATION = "RareFishStation"
SIGN_POST = (-1.1, -0.4)  # x, z from the origin: the turning sign of a special station
SIGN_HEIGHT = 2.7
SIGN_SCALE = 0.55         # of the live fish's model
EMPTY_SIGN_HEIGHT = 2.1   # over the crate
# The EMPTY sign stands this far toward the camera from the crate's bobbing arrow, which it
# would otherwise cut through (a red half of the cone showed in its bubble); seen along the
# camera's look it stays where it was on the screen.
EMPTY_SIGN_OUT = 0.4


def flat_sprite(name, sprite, position, size, color=(1, 1, 1, 1)):
    """A picture lying face up on what is under it, its top toward +Z."""
    return node(name, component("SpriteRenderer", sprite=sprite, color=list(color),
                                size=[size, size]),
                position=position, rotation=(90, 0, 0))


def delivery_zone(z):
    """Where the player hands over fish: a trigger over a mat with the station's fish on it
    and a chevron toward the station."""
    width, height, depth = ZONE
    return node("DeliveryZone",
                component("BoxCollider", isTrigger=True, center=[0, height / 2, 0],
                          size=[width, height, depth]),
                component("SimpleTrigger"), position=(0, 0, z), children=[
                    block("Edge", (0, 0.03, 0), (MAT[0] + 0.2, 0.01, MAT[1] + 0.2), MAT_EDGE),
                    block("Mat", (0, 0.04, 0), (MAT[0], 0.01, MAT[1]), MAT_COLOR),
                    flat_sprite("Icon", "Icon_Sardine", (0, 0.05, 0.15), 1.0),
                    node("Chevron", component("SpriteRenderer", sprite="Chevron",
                                              color=list(MAT_EDGE), size=[0.6, 0.6]),
                         position=(0, 0.05, -0.65), rotation=(90, 90, 0))])


def pile(root=STATION):
    """The crate the fish wait on; an outline of the fish on the ice while there is none, an
    arrow bobbing over it while there is room."""
    x, z = CRATE
    arrow = node("Arrow", component("AnimationPlayer", clips=["kitchen/ArrowBob"],
                                    clip="kitchen/ArrowBob"), children=[
        block("Point", (0, ARROW_HEIGHT, 0), (0.36, 0.45, 0.36), CORAL, "Cone",
              rotation=(180, 0, 0))])
    stack = root + "/Unlocked/Crate/Pile"
    return node("Crate", mesh("FishCrate", (1, 1, 1, 1)), position=(x, 0, z), children=[
        block("Block", (0, 0.25, 0), (0.8, 0.5, 0.66), layer=OBSTACLE, solid=True),
        node("Pile", component("StackPivot", stackCount=PILE_CAPACITY,
                               outLineImage=stack + "/Outline", pointerArrow=stack + "/Arrow"),
             position=(0, CRATE_TOP, 0), children=[
                 flat_sprite("Outline", "Icon_Sardine", (0, 0.01, 0), 0.6, ICON_GHOST), arrow])])


def unlocked():
    chef_x, chef_z = CHEF
    here = STATION + "/Unlocked"
    cook = instance("kitchen/Chef", "Chef", (chef_x, 0, chef_z), (0, 180, 0), overrides=[
        override(None, "Chef", {"trigger": here + "/DeliveryZone", "stackPivot": here + "/Crate/Pile",
                                "cuttingTable": here + "/Board/FishSpot",
                                "plateThrowPoint": here + "/ThrowPoint"})])
    return node("Unlocked", active=False, children=[
        cook, pile(),
        node("Board", mesh("CuttingBoard", (1, 1, 1, 1)),
             position=(chef_x, TABLE_TOP + 0.005, BOARD_Z - STATION_Z), children=[
                 node("FishSpot", position=(0, 0.005, 0))]),
        node("ThrowPoint", position=(chef_x, RAIL_TOP, KITCHEN_RUN_Z - STATION_Z)),
        delivery_zone(PAD_Z - STATION_Z)])


def station_slot_template():
    """A station not yet bought: a stall closed under a striped cover, a lock on its front, and
    its pay pad (`Pad`, off until a station's shop sells it), where the delivery zone will be."""
    stripes = [block("Stripe%d" % (i + 1), (0, 1.02 + 0.16 * i, -0.99), (2.32, 0.07, 0.02), TEAL)
               for i in range(4)]
    return node("StationSlot", children=[
        block("Counter", (0, 0.45, -0.6), (2.4, 0.9, 0.8), CREAM, layer=OBSTACLE, solid=True,
              children=[block("Cap", (0, 0.53, 0), (1.04, 0.06, 1.06), CORAL)]),
        block("Cover", (0, 1.25, -0.6), (2.3, 0.66, 0.76), SHUTTER),
        *stripes,
        block("Roof", (0, 1.62, -0.6), (2.5, 0.08, 0.95), CORAL),
        node("Lock", component("SpriteRenderer", sprite="FishLock", size=[0.5, 0.5]),
             position=(0, 1.2, -1.02)),
        progression.pay_pad("Pad", (0, 0, PAD_Z - STATION_Z), active=False)])


def board_fish(name, position, scale, rotation=None, active=True):
    """A model of the station's fish (the station gives the meshes), lying or standing as
    `rotation` turns it."""
    fish = "Fish_Sardine"
    return node(name, mesh(fish + "_Body", (1, 1, 1, 1)), active=active, position=position,
                rotation=rotation, scale=(scale,) * 3, children=[
                    node("Tail", mesh(fish + "_Tail", (1, 1, 1, 1)), position=(0, 0, -0.4))])


def special_unlocked():
    """The special chef at work: the cook, its crate and board (the fish lies on it while
    dishes are made of it), the sign of the fish turning on its post while it cooks, an EMPTY
    sign over the crate while it has no fish, and the level sign over the delivery zone."""
    chef_x, chef_z = CHEF
    crate_x, crate_z = CRATE
    post_x, post_z = SIGN_POST
    pitch = math.radians(progression.CAMERA_PITCH)
    here = SPECIAL_STATION + "/Unlocked"
    cook = instance("kitchen/RareFishChef", "Chef", (chef_x, 0, chef_z), (0, 180, 0), overrides=[
        override(None, "SpeshialChef", {
            "trigger": here + "/DeliveryZone", "stackPivot": here + "/Crate/Pile",
            "chefRoomAnim": here + "/Post/Room", "lockedBylevel": here + "/LevelSign/Lock",
            "cuttingFishGrapghics": here + "/Board/Fish", "EmptySign": here + "/EmptySign"})])
    empty = progression.board(
        "EmptySign", (110, 110),
        node("Back", progression.image(progression.WHITE, "Circle"), progression.rect((90, 90), (0, 12))),
        node("Fish", progression.image(progression.WHITE, "Icon_Sardine"), progression.rect((76, 76), (0, 12))),
        node("Words", progression.image(progression.WHITE, "RoundedRect"),
             progression.rect((104, 32), (0, -46)), children=[
                 node("Text", progression.rect((104, 32)),
                      progression.label("EMPTY", 24, progression.INK))]),
        position=(crate_x, EMPTY_SIGN_HEIGHT + EMPTY_SIGN_OUT * math.sin(pitch),
                  crate_z - EMPTY_SIGN_OUT * math.cos(pitch)),
        rotation=progression.facing_camera(0),
        active=False)
    level = progression.board(
        "LevelSign", (140, 140), progression.lock_sign("Lock", here + "/LevelSign/Lock",
                                                         level_shown=False),
        position=(0, 2.2, PAD_Z - STATION_Z), rotation=progression.facing_camera(0))
    post = node("Post", position=(post_x, 0, post_z), children=[
        block("Pole", (0, SIGN_HEIGHT / 2, 0), (0.12, SIGN_HEIGHT / 2, 0.12), CREAM, "Cylinder"),
        block("Foot", (0, 0.1, 0), (0.5, 0.1, 0.5), TEAL, "Cylinder"),
        node("Room", component("AnimationPlayer", clips=["kitchen/Rotation"], clip="",
                               playAutomatically=False),
             position=(0, SIGN_HEIGHT, 0), children=[
                 block("Disc", (0, -0.05, 0), (0.9, 0.03, 0.9), CORAL, "Cylinder"),
                 board_fish("Fish", (0, 0.4, 0), SIGN_SCALE, rotation=(0, 90, 0))])])
    return node("Unlocked", active=False, children=[
        cook, pile(SPECIAL_STATION), post, empty, level,
        node("Board", mesh("CuttingBoard", (1, 1, 1, 1)),
             position=(chef_x, TABLE_TOP + 0.005, BOARD_Z - STATION_Z), children=[
                 board_fish("Fish", (0, 0.12, 0), 0.3, rotation=(0, 90, 90), active=False)]),
        delivery_zone(PAD_Z - STATION_Z)])


def station_looks(root, working):
    """A station template named `root` round its working look `working`."""
    shop = root + "/Shop"
    return node(root, *progression.station_shop_clips(), children=[
        progression.station_shop("Shop", root),
        progression.station_preview("Preview", root),
        instance("level1/StationSlot", "Locked", active=False, overrides=[
            override("Pad", "ChefStationUnlocker", {"stationManager": shop}, active=True)]),
        working, progression.unlock_burst("Burst")])


def station_template():
    return station_looks(STATION, unlocked())


def special_station_template():
    return station_looks(SPECIAL_STATION, special_unlocked())


TEMPLATES = (station_slot_template, station_template, special_station_template)


def station(index, x, kind, rail):
    """A station cooking `kind` for the rail at path `rail`; the first is open, the others are
    sold on their pads at the kind's station price from the level before the kind's."""
    name = "Station%d" % (index + 1)
    chef = {"collectionFish": live_fish(kind), "foodItems": [dish(kind)], "rail": rail,
            "fishProvider": CATALOGUE}
    icon = {"sprite": "Icon_" + kind.name}
    overrides = [override("Unlocked/Chef", "Chef", chef),
                 override("Unlocked/Crate/Pile/Outline", "SpriteRenderer", icon),
                 override("Unlocked/DeliveryZone/Icon", "SpriteRenderer", icon)]
    if kind.station:
        overrides += progression.sold(name, kind.level - 1, kind.station, kind.name)
    else:
        overrides += [override("Shop", active=False), override("Preview", active=False),
                      override("Unlocked", active=True)]
    return instance("level1/Station", name, (x, 0, STATION_Z), overrides=overrides)


def special_station(index, x, kind, rail):
    """A special chef station cooking `kind` for the rail at path `rail`, DISHES_PER_FISH of
    it from each fish; sold on its pad from the level before the kind's, open at the kind's."""
    name = "Station%d" % (index + 1)
    fish = live_fish(kind)
    chef = {"collectionFish": fish, "foodItems": [dish(kind)], "rail": rail,
            "fishProvider": CATALOGUE, "requiredLevel": kind.level,
            "foodPerFish": DISHES_PER_FISH[kind.name]}
    icon = {"sprite": "Icon_" + kind.name}
    tail = (0, 0, kind.tail)
    overrides = [override("Unlocked/Chef", "SpeshialChef", chef),
                 override("Unlocked/Crate/Pile/Outline", "SpriteRenderer", icon),
                 override("Unlocked/DeliveryZone/Icon", "SpriteRenderer", icon),
                 override("Unlocked/EmptySign/Fish", "UIImage", icon)]
    for model in ("Unlocked/Post/Room/Fish", "Unlocked/Board/Fish"):
        overrides += [override(model, "MeshRenderer", {"mesh": fish + "_Body"}),
                      override(model + "/Tail", "MeshRenderer", {"mesh": fish + "_Tail"},
                               position=tail)]
    overrides += progression.sold(name, kind.level - 1, kind.station, kind.name)
    return instance("level1/RareFishStation", name, (x, 0, STATION_Z), overrides=overrides)


def kitchen(rail):
    """The stations, the first cooking the first kind, the special ones after them the rarer
    kinds; `rail`: the path of the rail they serve."""
    cooked = [station(i, x, kind, rail) for i, (x, kind) in enumerate(zip(STATION_XS, KINDS))]
    special = [special_station(len(KINDS) + i, x, kind, rail)
               for i, (x, kind) in enumerate(zip(STATION_XS[len(KINDS):], RARE_KINDS))]
    return node("Kitchen", children=cooked + special)


def first_chef(root):
    """The path of the open station's chef, under the area `root`."""
    return root + "/Kitchen/Station1/Unlocked/Chef"
