"""What the player's level and money open: the pay pads that sell a station, the parts that
sell a chef station of the kitchen's (its shop, its preview below its level, its burst), the
gates, the upgrade stand, and the coin that flies onto a pad. The pad, the gate, the stand and
the coin are templates under level1/; the areas place copies and override what differs
(prices, levels, which fish).

Prices, levels and the stand's time are the designer's numbers: the constants below, the
stations' prices in tools/menu.py and the gates' levels in layout.GATES, not code."""
from scenegen import component, instance, node, override
from level.layout import OBSTACLE
from level.palette import CREAM, HEDGE, SLATE, SUNNY, TEAL, WOOD
from level.props import PAD_SIZE, recolor
from level.shapes import block

GOLD = (1, 0.8, 0.2, 1)
GOLD_DARK = (0.86, 0.62, 0.12, 1)
WHITE = (1, 1, 1, 1)
INK = (0.13, 0.2, 0.32, 1)
PAD_GOLD = (1, 0.86, 0.4, 0.5)
STAND_BLUE = (0.45, 0.75, 1, 0.5)
CONFETTI = (1, 0.9, 0.35, 1)

# A pad's payments: the first step of a visit pays this, each later one 1.5 more.
PAD_STEP = 10
# The camera looks north and 50 degrees down: a board that faces it is turned up this much.
CAMERA_PITCH = 50
# Metres per canvas unit on the boards in the world.
BOARD_UNIT = 0.01


# ---- world boards: canvases on objects of the level

def rect(size, pos=(0, 0)):
    fields = {}
    if tuple(pos) != (0, 0):
        fields["anchoredPosition"] = list(pos)
    fields["sizeDelta"] = list(size)
    return component("RectTransform", **fields)


def image(color, sprite, **more):
    return component("UIImage", color=list(color), raycastTarget=False, sprite=sprite, **more)


def label(words, size, color=WHITE):
    return component("UIText", color=list(color), raycastTarget=False, text=words, fontSize=size)


def board(name, size, *children, position=None, rotation=None, active=True):
    """A world canvas `size` canvas units across, BOARD_UNIT metres each."""
    return node(name, component("Canvas", renderMode="WorldSpace"), rect(size), children=children,
                position=position, rotation=rotation, scale=(BOARD_UNIT,) * 3, active=active)


def facing_camera(yaw):
    """The local rotation of a board on something turned by `yaw` that faces the camera."""
    return (CAMERA_PITCH, -yaw, 0)


def lock_sign(name, path, level_shown=True, size=120):
    """The padlock with the level needed (a LevelLock), `size` canvas units across: it pops up
    and down with the fish's clips, or stays up when `level_shown`."""
    k = size / 120
    return node(name, rect((size, size)),
                component("AnimationPlayer", clips=["fish/LockPopUp", "fish/LockPopDown"],
                          clip="", playAutomatically=False),
                component("LevelLock", anim=path, txtLevel=path + "/Sign/Level"),
                children=[node("Sign", image(WHITE, "FishLock"), rect((size, size)),
                               active=level_shown, children=[
                                   node("Level", rect((80 * k, 44 * k), (0, -26 * k)),
                                        label("1", 40 * k, (0.3, 0.2, 0.05, 1)))])])


# ---- the coin that flies onto a pad

def coin_template():
    """Stands on its edge, so the turn of its flight shows as a spin."""
    return node("Coin", children=[
        block("Face", None, (0.45, 0.05, 0.45), GOLD, "Cylinder", rotation=(90, 0, 0)),
        block("Mark", None, (0.3, 0.055, 0.3), GOLD_DARK, "Cylinder", rotation=(90, 0, 0))])


# ---- the pay pad: a gold square with what it sells and its price, and a ring that fills as
# it is paid

def price_tag():
    """The coin and the price still to pay, on a pad's board."""
    return [node("Coin", image(GOLD, "Circle"), rect((38, 38), (-52, -34)), children=[
                node("Sign", rect((38, 38)), label("$", 28, (0.62, 0.42, 0.05, 1)))]),
            node("Price", rect((120, 56), (16, -34)), label("0", 46))]


def pay_pad_template(path="PayPad", unlocker_type="ChefStationUnlocker", unlocker_fields=None,
                     price=None, animation_type="UnlockerAnimation", children=()):
    """The pad; a pad of another kind names its own root, its unlocker's type and extra fields,
    the board's price part (`price`: nodes, by default `price_tag`; the price label at
    `Price` under it) and more children."""
    price_path = path + "/Content/Board/Price"
    if price is None:
        price = price_tag()
    else:
        price_path = path + "/Content/Board/%s/Price" % price["name"]
        price = [price]
    board_ = board("Board", (200, 200),
                   node("Back", image((0.05, 0.15, 0.25, 0.55), "Circle"), rect((176, 176))),
                   node("Bar", image((1, 1, 1, 0.35), "ThickRing"), rect((196, 196)), children=[
                       node("Fill", image(GOLD, "ThickRing", type="Filled", fillOrigin=2,
                                          fillAmount=0), rect((196, 196)))]),
                   node("Fish", image(WHITE, "Icon_Sardine"), rect((92, 92), (0, 34))),
                   *price,
                   rotation=(90, 0, 0))
    unlocker = component(
        unlocker_type, unlockerName="", trigger=path, txtPrise=price_path,
        stationManager=None, moneyGameobject="level1/Coin", inputProvider="InputProvider",
        unlockerAnimation=path, dicreaseRate=PAD_STEP, maxUnlockPrise=100,
        positionChangesCurve={"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0.4},
                                       {"time": 1, "value": 1, "inTangent": 2.2, "outTangent": 0}]},
        **(unlocker_fields or {}))
    animation = component(
        animation_type, chefUnlocker=path, outlineRing=path + "/Ring",
        contentObjects=path + "/Content", outlineMaxSize=[1.18, 1, 1.18],
        contentMaxSize=[1.1, 1, 1.1], rotationSpeed=[0, 1.5, 0],
        unlockerProgress=path + "/Content/Board/Bar/Fill", duration=0.25)
    return node(path,
                component("BoxCollider", isTrigger=True, center=[0, 1, 0],
                          size=[PAD_SIZE, 2, PAD_SIZE]),
                component("SimpleTrigger"), unlocker, animation,
                children=[
                    instance("props/Pad", "Mat", (0, 0.04, 0), overrides=[recolor(None, PAD_GOLD)]),
                    node("Ring", position=(0, 0.05, 0), children=[
                        node("Dashes", component("SpriteRenderer", sprite="DashedRing",
                                                 color=[1, 0.95, 0.75, 0.9], size=[2.6, 2.6]),
                             rotation=(90, 0, 0))]),
                    node("Content", position=(0, 0.06, 0), children=[board_]),
                    *children])


def pay_pad(name, position, active=True):
    """A copy of the pay pad; a place that sells something gives it its station manager, name,
    price and picture (see `sold`)."""
    return instance("level1/PayPad", name, position, active=active)


# ---- a chef station sold on its pad: the parts of the kitchen's level1/Station that sell it

def station_shop(name, station):
    """The station's ChefStationManager on an object of its own (`name`), so that a station open
    from the start switches it off; `station`: the station template's root."""
    return node(name, component(
        "ChefStationManager", requiredLevel=1, shopName="", unlockContent=station + "/Unlocked",
        lockedContent=station + "/Locked", unlockingExplotion=station + "/Burst", anim=station,
        unlockingAudio="StationUnlocked"))


def station_shop_clips():
    """For the station's root: its working look pops up when it is bought."""
    return [component("AnimationPlayer", clips=["progression/StationUnlock"],
                      clip="progression/StationUnlock", playAutomatically=False)]


def station_preview(name, station):
    """The closed stall with the level it needs, shown below that level: a LockedDoor with no
    zone whose wall it is, taken away at the level."""
    here = station + "/" + name
    level = board("Level", (150, 54),
                  node("Back", image(INK, "RoundedRect", type="Sliced", sliceSize=24),
                       rect((150, 54)), children=[
                           node("Caption", component("RectTransform", anchorMin=[0, 0],
                                                     anchorMax=[0.62, 1], sizeDelta=[0, 0]),
                                label("LEVEL", 24, CREAM)),
                           node("Lock", component("RectTransform", anchorMin=[0.62, 0],
                                                  anchorMax=[1, 1], sizeDelta=[0, 0]),
                                component("LevelLock", anim=None, txtLevel=here + "/Closed/Level/Back/Lock"),
                                label("1", 32, SUNNY))]),
                  position=(0, 0.55, -1.1), rotation=facing_camera(0))
    return node(name, component("LockedDoor", requiredLevel=1, showLevel=1,
                                levelLock=here + "/Closed/Level/Back/Lock",
                                wallContent=[here + "/Closed"]),
                children=[node("Closed", children=[instance("level1/StationSlot", "Stall"), level])])


def unlock_burst(name):
    """The confetti of a station bought."""
    return node(name, component("ParticleSystem", duration=0.4, burst=46, maxParticles=60,
                                startLifetime=1.1, startSpeed=6, startSize=0.22, endSize=0.12,
                                startColor=list(CONFETTI), endColor=[1, 0.5, 0.4, 0],
                                gravityModifier=1, spreadAngle=55, shapeRadius=0.8,
                                sprite="Square"),
                position=(0, 1, 0))


def sold(name, level, price, fish):
    """The overrides that sell a copy of level1/Station named `name` for `price` from `level`
    on; `fish`: the kind it cooks, drawn on its pad."""
    return [override("Shop", "ChefStationManager", {"requiredLevel": level, "shopName": name}),
            override("Preview", "LockedDoor", {"requiredLevel": level, "showLevel": level}),
            override("Locked/Pad", "ChefStationUnlocker", {"unlockerName": name,
                                                            "maxUnlockPrise": price}),
            override("Locked/Pad/Content/Board/Fish", "UIImage", {"sprite": "Icon_" + fish})]


# ---- a gate: a hedge until its show level, then a door, open from its required level

GATE_WIDTH = 4
GATE_HEIGHT = 1.7
LEAF_WIDTH = GATE_WIDTH / 2
OPEN_YAW = 100  # how far each leaf swings, away from the plaza


def leaf(name, side):
    """A wooden leaf hung on its hinge at the passage's side (`side` -1 west, 1 east of the
    gate's own axes), reaching to the middle."""
    reach = -side * LEAF_WIDTH / 2
    slats = [block("Slat%d" % (i + 1), (reach + x, GATE_HEIGHT / 2, 0), (0.28, GATE_HEIGHT, 0.1),
                   WOOD if i % 2 else (0.64, 0.44, 0.27, 1))
             for i, x in enumerate((-0.75, -0.42, -0.09, 0.24, 0.57, 0.84))]
    return node(name, position=(side * LEAF_WIDTH, 0, 0), children=[
        *slats,
        block("RailTop", (reach, 1.35, -0.07), (LEAF_WIDTH - 0.1, 0.14, 0.05), CREAM),
        block("RailLow", (reach, 0.4, -0.07), (LEAF_WIDTH - 0.1, 0.14, 0.05), CREAM)])


def gate_template():
    path = "Gate"
    door = node("Door", active=False, children=[
        leaf("LeafW", -1), leaf("LeafE", 1),
        block("Blocker", (0, 1, 0), (GATE_WIDTH, 2, 0.5), layer=OBSTACLE, solid=True),
        node("Lock", position=(0, 1.05, -0.16), children=[
            node("Padlock", children=[
                block("Body", None, (0.34, 0.3, 0.12), GOLD),
                block("Shackle", (0, 0.2, 0), (0.22, 0.2, 0.06), SLATE, "Cylinder",
                      rotation=(90, 0, 0))])])])
    opener = node("Opener", component("GateOpener", leaves=[path + "/Door/LeafW", path + "/Door/LeafE"],
                                      openYaws=[-OPEN_YAW, OPEN_YAW],
                                      blockers=[path + "/Door/Blocker", path + "/Door/Lock/Padlock",
                                                path + "/Sign"]),
                  active=False)
    return node(
        path,
        component("AnimationPlayer", clips=["progression/LockDoor@Locked"], clip="",
                  playAutomatically=False),
        component("LockedDoor", trigger=path + "/Zone", doorAnim=path, requiredLevel=1, showLevel=1,
                  levelLock=path + "/Sign/Lock", unlocker=path + "/Opener",
                  DoorContent=[path + "/Door"], wallContent=[path + "/Wall"]),
        children=[
            block("Wall", (0, 0.55, 0), (GATE_WIDTH, 1.1, 0.8), HEDGE, layer=OBSTACLE, solid=True),
            door, opener,
            node("Zone", component("BoxCollider", isTrigger=True, center=[0, 1, -1.4],
                                   size=[GATE_WIDTH, 2, 2.4]),
                 component("SimpleTrigger")),
            board("Sign", (140, 140), lock_sign("Lock", path + "/Sign/Lock", level_shown=False),
                  position=(0, 2.5, -0.3), rotation=facing_camera(0))])


def gate(name, position, yaw, show_level, required_level):
    """A gate copy across a passage, turned by `yaw` so that its far side is away from the
    plaza; its sign still faces the camera."""
    return instance("level1/Gate", name, position, (0, yaw, 0), overrides=[
        override(None, "LockedDoor", {"requiredLevel": required_level, "showLevel": show_level}),
        override("Sign", rotation=facing_camera(yaw))])


# ---- the upgrade stand: a blue square that fills while the player stands on it

STAND_SIZE = 1.8
STAND_WAIT = 1.2  # seconds on the stand before the upgrade panel opens


def standing_zone(size, color):
    """What shows on the floor of a zone that fills while the player stands on it: a mat of
    `color`, `size` across, and on it the ring whose fill is the bar (Floor/Board/Fill)."""
    return [instance("props/Pad", "Mat", (0, 0.04, 0), scale=(size, 0.01, size),
                     overrides=[recolor(None, color)]),
            node("Floor", position=(0, 0.06, 0), children=[
                board("Board", (170, 170),
                      node("Back", image((1, 1, 1, 0.3), "ThickRing"), rect((170, 170))),
                      node("Fill", image(WHITE, "ThickRing", type="Filled", fillOrigin=2,
                                         fillAmount=0), rect((170, 170))),
                      node("Arrow", image(WHITE, "Arrow"), rect((80, 80))),
                      rotation=(90, 0, 0))])]


def upgrade_stand_template():
    path = "UpgradeStand"
    return node(
        path,
        component("BoxCollider", isTrigger=True, center=[0, 1, 0], size=[STAND_SIZE, 2, STAND_SIZE]),
        component("SimpleTrigger"),
        component("UpgradeStand", waitduration=STAND_WAIT, trigger=path,
                  progressBar=path + "/Floor/Board/Fill"),
        children=[
            *standing_zone(STAND_SIZE, STAND_BLUE),
            block("Post", (0, 1.1, 1.05), (0.1, 2.2, 0.1), WOOD),
            board("Sign", (190, 110),
                  node("Back", image(TEAL, "RoundedRect", type="Sliced", sliceSize=30),
                       rect((190, 110))),
                  node("Up", image(SUNNY, "Arrow"), rect((56, 56), (-60, 0))),
                  node("Words", rect((120, 90), (24, 0)), label("UP\nGRADE", 30)),
                  position=(0, 2.2, 1.05), rotation=facing_camera(0))])


TEMPLATES = (coin_template, pay_pad_template, gate_template, upgrade_stand_template)
