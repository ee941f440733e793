"""The automatic fish collectors: a fishing crane on a wooden deck at the water's edge that
catches one fish at a time from a roped-off patch of water and lays it in its crate. Each is a
station sold on its own pay pad (level1/CollectorPad), which takes money only from the
collector's level on and pops up a notice of that level below it. The template
(level1/FishCollector) stands with the water ahead (+Z); a copy turned half round faces water to
the south. Its clips are files under assets/clips/collector/.

Levels, prices and the upgrades' steps and price lists are the designer's numbers below."""
from collections import namedtuple

from menu import CATALOGUE
from scenegen import component, instance, node, override
from level import progression
from level.layout import GROUND, OBSTACLE
from level.palette import CORAL, CREAM, PLANK, SUNNY, TEAL, WOOD
from level.progression import board, facing_camera, image, label, rect
from level.shapes import block, mesh

ROOT = "FishCollector"  # the template's root, as its own paths begin
PAD_ROOT = "CollectorPad"

DECK_TOP = 0.15
DECK = ((-1.6, 1.6), (-2.6, 0.3))   # x, z: on the land, reaching a little over the water
CRATE = (-0.8, -1.7)                # x, z on the deck
POST = (0.9, -0.2)                  # the crane's post
ARM_HEIGHT = 2.6
AREA = (0, -0.1, 3.6)               # the catch area's centre: fish swim at twice its height
AREA_SIZE = (4, 2.4)
ZONE = (3.2, 2, 2.9)                # where the player takes the crate: width, height, depth
PAD_Z = -4.4                        # the pay pad, on the land in front of the deck
MENU = (3.3, 2, -1.4)               # the upgrade menu, beside the deck

NET = (0.95, 0.95, 0.9, 0.75)
ROPE = (0.96, 0.86, 0.62, 1)
INK = (0.13, 0.2, 0.32, 1)

# A collector of the level: where it stands, which way it faces (0: water to the north, 180: to
# the south), the kinds it catches, the level from which its pad takes money, its price, the
# crate's places and the catch's seconds without upgrades, the seconds and places one upgrade
# adds, and the upgrades' prices (the last repeats).
Collector = namedtuple("Collector", "name x z yaw fish level price capacity seconds "
                                    "time_step capacity_step capacity_costs time_costs")
COLLECTORS = (
    Collector("PondCollector", -21, -14, 0, ("Fish_Snapper",), 4, 2000, 4, 6, 1, 1,
              (300, 450, 650, 900, 1200), (400, 600, 850, 1150, 1500)),
    Collector("SeaCollector", -8, 19, 0, ("Fish_Tuna", "Fish_Snapper"), 5, 3500, 5, 6, 1, 1,
              (500, 750, 1050, 1400, 1800), (600, 900, 1250, 1650, 2100)),
)
# A walkway of boards from the beach (z 15.6, the sand's edge under its foot) to the deck of the
# collector that stands in the sea, as wide as this.
JETTY_FROM, JETTY_WIDTH, JETTY_TO = 15.6, 2.4, "SeaCollector"


def with_components(entry, *components):
    """`entry` with more components after its own."""
    entry["components"] = entry.get("components", []) + list(components)
    return entry


def crane():
    """The post with its arm over the water, a rope and a net hanging from its tip: the catch
    clip dips the arm (`Arm`) and lifts it again."""
    x, z = POST
    reach = AREA[2] - z
    return node("Crane", position=(x, DECK_TOP, z), children=[
        block("Post", (0, ARM_HEIGHT / 2, 0), (0.22, ARM_HEIGHT / 2, 0.22), WOOD, "Cylinder",
              layer=OBSTACLE, solid=True),
        block("Cap", (0, ARM_HEIGHT + 0.05, 0), (0.34, 0.05, 0.34), CORAL, "Cylinder"),
        node("Arm", position=(0, ARM_HEIGHT, 0), children=[
            block("Boom", (0, 0, reach / 2 - 0.2), (0.14, 0.14, reach + 0.4), PLANK),
            block("Rope", (0, -0.9, reach), (0.03, 0.9, 0.03), ROPE, "Cylinder"),
            block("Net", (0, -1.95, reach), (0.9, 0.35, 0.9), NET, "Cone", rotation=(180, 0, 0)),
            block("Hoop", (0, -1.62, reach), (0.95, 0.03, 0.95), CORAL, "Cylinder")])])


def crate():
    x, z = CRATE
    pile = ROOT + "/Unlocked/Crate/Pile"
    return node("Crate", mesh("FishCrate", (1, 1, 1, 1)), position=(x, DECK_TOP, z), children=[
        block("Block", (0, 0.25, 0), (0.8, 0.5, 0.66), layer=OBSTACLE, solid=True),
        node("Pile", component("StackPivot", stackCount=4), position=(0, 0.5, 0))])


def catch_area():
    """The patch of water fish are caught from, roped off between four buoys."""
    w, d = AREA_SIZE
    corners = [(sx * w / 2, sz * d / 2) for sz in (-1, 1) for sx in (-1, 1)]
    buoys = [block("Buoy%d" % (i + 1), (x, 0.05, z), (0.3, 0.3, 0.3), CORAL if i % 2 else CREAM,
                   "Sphere") for i, (x, z) in enumerate(corners)]
    ropes = [block("RopeN", (0, 0.03, d / 2), (w, 0.04, 0.04), ROPE),
             block("RopeS", (0, 0.03, -d / 2), (w, 0.04, 0.04), ROPE),
             block("RopeW", (-w / 2, 0.03, 0), (0.04, 0.04, d), ROPE),
             block("RopeE", (w / 2, 0.03, 0), (0.04, 0.04, d), ROPE)]
    x, _, z = AREA
    return [node("Area", position=AREA, scale=(w, 1, d)),
            node("Float", position=(x, 0, z), children=buoys + ropes)]


def progress(yaw):
    """The catch's bar over the crane's post."""
    x, z = POST
    return board("Progress", (170, 40),
                 node("Back", image(INK, "RoundedRect", type="Sliced", sliceSize=20),
                      rect((170, 40))),
                 node("Fill", image(SUNNY, "RoundedRect", type="Filled", fillMethod="Horizontal",
                                    fillAmount=0), rect((158, 28))),
                 position=(x, DECK_TOP + ARM_HEIGHT + 0.55, z), rotation=facing_camera(yaw),
                 active=False)


def maxed(yaw):
    """"MAX" over the crate, popped up while it is full."""
    x, z = CRATE
    sign = board("Maxed", (150, 70),
                 node("Max", image(CORAL, "RoundedRect", type="Sliced", sliceSize=30),
                      rect((150, 70)), active=False, children=[
                          node("Words", rect((150, 70)), label("MAX", 44))]),
                 position=(x, DECK_TOP + 1.45, z), rotation=facing_camera(yaw))
    return with_components(sign, component(
        "AnimationPlayer", clips=["collector/MaxedPopUp", "collector/MaxPopDown"], clip="",
        playAutomatically=False))


def menu_row(name, y, icon, upgrade, clicked):
    """A row of the menu: what it improves, its value now and after, and the button that buys
    it, showing its price."""
    here = ROOT + "/Unlocked/Menu/Panel/" + name
    calls = [{"target": ROOT + "/Unlocked", "method": upgrade},
             {"target": ROOT + "/Unlocked/Menu", "method": clicked}]
    return node(name, rect((300, 96), (0, y)), children=[
        node("Icon", image((1, 1, 1, 1), icon), rect((64, 64), (-112, 0))),
        node("Value", rect((120, 50), (-22, 0)), label("0     0", 30, CREAM)),
        node("Buy", component("UIImage", color=[1, 1, 1, 1], sprite="ButtonGreen", type="Sliced",
                              sliceSize=30),
             rect((110, 70), (92, 0)), {"type": "Button", "fields": {"calls": calls}},
             children=[node("Coin", image(SUNNY, "Circle"), rect((26, 26), (-34, 0))),
                       node("Cost", rect((80, 50), (12, 0)), label("0", 28))]),
        node("Arrow", image(SUNNY, "Arrow"), rect((24, 24), (-22, 0)), rotation=(0, 0, -90))]), here


def menu(fish_icon):
    here = ROOT + "/Unlocked/Menu"
    capacity, capacity_path = menu_row("Capacity", 52, fish_icon, "UpgradeCapacity",
                                       "CapatcityUpgradeClicked")
    speed, speed_path = menu_row("Speed", -52, "Bolt", "UpgradeTime", "TimeUpgradeClicked")
    panel = board("Menu", (330, 230),
                  node("Panel", image(TEAL, "RoundedRect", type="Sliced", sliceSize=36),
                       rect((330, 230)), active=False, children=[capacity, speed]),
                  position=MENU)
    clips = ["collector/UpgradeMenuPopUp", "collector/UpgradeMenuPopDown",
             "collector/CapacityUpgradeClicked", "collector/TimeUpgradeClicked"]
    return with_components(
        panel, component("AnimationPlayer", clips=clips, clip="", playAutomatically=False),
        component("AutoFishCollectorUI", stackPivot=ROOT + "/Unlocked/Crate/Pile",
                  upgradeMenuAnimation=here, maxedAnim=ROOT + "/Unlocked/Maxed",
                  upgrades=ROOT + "/Unlocked", trigger=ROOT + "/Unlocked",
                  txtCapactiyUpgradeValue=capacity_path + "/Value",
                  txtCapacityUpgradeCost=capacity_path + "/Buy/Cost",
                  txtTimeUpgradeValue=speed_path + "/Value",
                  txtTimeUpgradeCost=speed_path + "/Buy/Cost"))


def working():
    """The collector at work: it catches, keeps its crate and sells its upgrades."""
    here = ROOT + "/Unlocked"
    width, height, depth = ZONE
    (x0, x1), (z0, z1) = DECK
    return node(
        "Unlocked",
        component("BoxCollider", isTrigger=True, center=[0, height / 2, z0 + depth / 2],
                  size=[width, height, depth]),
        component("SimpleTrigger"),
        component("AnimationPlayer", clips=["collector/CollectNewFish"], clip="",
                  playAutomatically=False),
        component("AutoFishCollector", fishProvider=CATALOGUE, playerInventory="Backpack",
                  catchArea=here + "/Area", stackPivot=here + "/Crate/Pile", spawningFish=[],
                  anim=here, catchProgressContent=here + "/Progress",
                  catchProgressBar=here + "/Progress/Fill", catchDuration=5),
        component("AutoFishCollectorUpgrades", stackPivot=here + "/Crate/Pile",
                  autoCollector=here, unlockManager=ROOT, startCapacity=4, startTime=5,
                  timePerUpgrade=1, capacityPerUpgrade=1, capacityUpgradeCosts=[100],
                  timeUpgradeCosts=[100]),
        component("AutoFishCollectorManager"),
        active=False, children=[
            block("Deck", ((x0 + x1) / 2, DECK_TOP / 2, (z0 + z1) / 2),
                  (x1 - x0, DECK_TOP, z1 - z0), PLANK, layer=GROUND, solid=True),
            block("Edge", ((x0 + x1) / 2, DECK_TOP - 0.02, z1 - 0.06), (x1 - x0, 0.06, 0.14), WOOD),
            crate(), crane(), *catch_area(), progress(0), maxed(0), menu("Icon_Sardine")])


def collector_template():
    return node(ROOT, component("AutoFishCollectorStationManager", requiredLevel=1, shopName="",
                                unlockContent=ROOT + "/Unlocked", lockedContent=ROOT + "/Locked",
                                unlockingExplotion=ROOT + "/Burst", anim=ROOT),
                *progression.station_shop_clips(), children=[
                    node("Locked", children=[
                        instance("level1/CollectorPad", "Pad", (0, 0, PAD_Z), overrides=[
                            override(None, "AutoFishCollectorUnlocker", {"stationManager": ROOT})])]),
                    working(), progression.unlock_burst("Burst")])


def notice():
    """The level the pad waits for, popped up over it while the player stands on it too early."""
    here = PAD_ROOT + "/Notice"
    sign = board("Notice", (220, 90),
                 node("Sign", image(INK, "RoundedRect", type="Sliced", sliceSize=30),
                      rect((220, 90)), active=False, children=[
                          node("Lock", image((1, 1, 1, 1), "FishLock"), rect((60, 60), (-72, 0))),
                          node("Caption", rect((90, 40), (4, 0)), label("LEVEL", 28, CREAM)),
                          node("Level", rect((50, 50), (76, 0)), label("1", 40, SUNNY))]),
                 position=(0, 2.3, 0), rotation=facing_camera(0))
    return with_components(sign, component(
        "AnimationPlayer", clips=["collector/AutoCollectorPopUp", "collector/AutoCollectorPopDown"],
        clip="", playAutomatically=False))


def collector_pad_template():
    """A pay pad whose price shows only from its level on (`ForSale`), with its level notice."""
    for_sale = node("ForSale", rect((200, 200)), children=progression.price_tag())
    fields = {"txtLevelNumber": PAD_ROOT + "/Notice/Sign/Level", "anim": PAD_ROOT + "/Notice",
              "unlcokSign": PAD_ROOT + "/Content/Board/ForSale", "requiredLevel": 1}
    return progression.pay_pad_template(PAD_ROOT, "AutoFishCollectorUnlocker", fields, for_sale,
                                        "AutoFishUnlockerAnimation", children=[notice()])


def collector(c):
    icon = "Icon_" + c.fish[0].split("_", 1)[1]
    boards = ["Unlocked/Progress", "Unlocked/Maxed", "Locked/Pad/Notice"]
    return instance("level1/FishCollector", c.name, (c.x, 0, c.z), (0, c.yaw, 0), overrides=[
        override(None, "AutoFishCollectorStationManager", {"shopName": c.name}),
        override("Locked/Pad", "AutoFishCollectorUnlocker",
                 {"unlockerName": c.name, "maxUnlockPrise": c.price, "requiredLevel": c.level}),
        override("Locked/Pad/Content/Board/Fish", "UIImage", {"sprite": icon}),
        override("Unlocked", "AutoFishCollector", {"spawningFish": list(c.fish)}),
        override("Unlocked", "AutoFishCollectorUpgrades", {
            "startCapacity": c.capacity, "startTime": c.seconds, "timePerUpgrade": c.time_step,
            "capacityPerUpgrade": c.capacity_step, "capacityUpgradeCosts": list(c.capacity_costs),
            "timeUpgradeCosts": list(c.time_costs)}),
        override("Unlocked/Menu/Panel/Capacity/Icon", "UIImage", {"sprite": icon}),
        *(override(path, rotation=facing_camera(c.yaw)) for path in boards if c.yaw)])


def collectors():
    sea = next(c for c in COLLECTORS if c.name == JETTY_TO)
    deck_back = sea.z + DECK[1][0] + 0.2  # a little under the deck
    jetty = block("Jetty", (sea.x, DECK_TOP / 2, (JETTY_FROM + deck_back) / 2),
                  (JETTY_WIDTH, DECK_TOP, deck_back - JETTY_FROM), PLANK, layer=GROUND, solid=True)
    return node("Collectors", children=[*(collector(c) for c in COLLECTORS), jetty])


TEMPLATES = (collector_pad_template, collector_template)
