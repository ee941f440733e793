"""The tutorial of Level1: the guiding arrow and the chain of steps that leads a new player
through the loop (catch, deliver, serve, check out, collect the money, buy the second station,
upgrade the backpack, catch and deliver the new fish). Each step's object name is its key in the
store, so a name never changes once shipped. The steps find what they point at by the paths of
the running scene (docs/LEVEL.md)."""
from scenegen import component, node
from level.layout import (BACK_DOOR, RESTAURANT_EAST, RESTAURANT_NORTH, RESTAURANT_SOUTH,
                          RESTAURANT_WEST)

ARROW = "TutorialArrow"
KITCHEN = "Restaurant/Kitchen/"
STATION1 = KITCHEN + "Station1/Unlocked"
STATION2 = KITCHEN + "Station2"  # the first station bought, and the rare fish's cook
PAY_ZONE = "Restaurant/Cashier/PayZone"
PAYING = "Restaurant/Customers/PayingCustomers"
SHOP_DOORS = "Places/ShopDoors"
SHOP_AREA = "Places/ShopArea"
UPGRADES = "GameUI/UpgradePanel/Content/Window/"
HAND = "GameUI/TutorialHand"

ARROW_WIDTH = 0.7             # metres
ARROW_COLOR = [1, 0.86, 0.25, 0.95]
ARROW_SCROLL = [1.6, 0]       # tiles a second, toward the target
CATCH_COUNT = 3               # sardines to catch in the first step
STAGED_CUSTOMERS = 2          # two portions and one: the three fish of the first step
STAGED_COOK_DURATION = 0.6    # the chef's seconds a dish while the group is staged
PAD_DELAY = 1                 # seconds from the pad showing to the arrow pointing at it
RARE_FISH = "Fish_Mackerel"   # the second station's kind, caught from level 2


def arrow():
    """The line from the target to the player; off until a step aims and shows it."""
    return node(ARROW, component("ArrowRenderer", arrowRenderer=ARROW + "/Line"), children=[
        node("Line", component("LineRenderer", width=ARROW_WIDTH,
                               material={"shading": "Unlit", "color": ARROW_COLOR,
                                         "texture": "GuideChevron"}),
             component("MaterialTiling", Speed=ARROW_SCROLL), active=False)])


def step(name, type_name, **fields):
    return node(name, component(type_name, arrowRenderer=ARROW, **fields))


def via_doors():
    """The fields of a step whose arrow leads into or out of the restaurant by its doors."""
    return {"shopDoors": SHOP_DOORS, "shopArea": SHOP_AREA}


def tutorial():
    return node("Tutorial", component("TutorialManager"), children=[
        step("TutorialCatchFish", "Tut_CollectFish", catchCount=CATCH_COUNT,
             playerInvetory="Player", spawner="Ponds/Pond1/Spawner", targetFish="Fish_Sardine",
             fishProvider="FishesAndFoods", customerSpawner=PAYING, **via_doors()),
        step("TutorialDeliverFish", "Tut_DeliverFishes", trigger=STATION1 + "/DeliveryZone",
             customerSpawner=PAYING, **via_doors()),
        step("TutorialServeCustomers", "Tut_SpawnCustomer", customerSpawner=PAYING,
             casherTrigger=PAY_ZONE, cashierCollider=PAY_ZONE, chefAnim=STATION1 + "/Chef/Model",
             railAnim="Restaurant/Rail/Plates", chef=STATION1 + "/Chef",
             cookDuration=STAGED_COOK_DURATION, spawnCount=STAGED_CUSTOMERS),
        step("TutorialCheckOut", "Tut_CheckOutCustomers", casherTrigger=PAY_ZONE,
             cashierCollider=PAY_ZONE, customerSpawner=PAYING),
        step("TutorialCollectMoney", "Tut_CollectMoney",
             moneyCollectorTrigger="Restaurant/MoneyPile/Zone"),
        step("TutorialUnlockChef", "Tut_UnlockChef", unlockerManager=STATION2 + "/Shop",
             unlocker=STATION2 + "/Locked/Pad", UnlockingTarget=STATION2 + "/Unlocked",
             spawner=PAYING, actiovationDelay=PAD_DELAY, hideUnlocker=False, **via_doors()),
        step("TutorialUpgrade", "Tut_UpgradeCapacity", upgradeAreaTrigger="Restaurant/UpgradeStand",
             helperHand=HAND, clickableBtn=UPGRADES + "Body/Backpack/Buy",
             unclickableBtn=UPGRADES + "Body/Speed/Buy", closeBtn=UPGRADES + "Close",
             playerInventory="Player"),
        step("TutorialRareFish", "Tut_DeliverRareFish", playerInventory="Player",
             trigger=STATION2 + "/Unlocked/DeliveryZone", targetFish=RARE_FISH,
             fishProvider="FishesAndFoods", **via_doors()),
    ])


def shop_doors():
    """Where the arrow leads a player on the other side of the restaurant's wall from the
    target: the kitchen's back door."""
    return node("ShopDoors", position=(sum(BACK_DOOR) / 2, 0, RESTAURANT_NORTH))


def shop_area():
    """The restaurant's floor, for the steps to tell inside from outside: its position is the
    middle, its scale the size."""
    return node("ShopArea", position=((RESTAURANT_WEST + RESTAURANT_EAST) / 2, 0,
                                      (RESTAURANT_SOUTH + RESTAURANT_NORTH) / 2),
                scale=(RESTAURANT_EAST - RESTAURANT_WEST, 1, RESTAURANT_NORTH - RESTAURANT_SOUTH))
