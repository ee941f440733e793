"""The tutorial of Level1: the guiding arrow and the chain of steps that leads a new player
through the loop (catch, deliver, serve, check out, collect the money). Each step's object name
is its key in the store, so a name never changes once shipped. The steps find what they point
at by the paths of the running scene (docs/LEVEL.md)."""
from scenegen import component, node
from level.layout import BACK_DOOR, RESTAURANT_NORTH

ARROW = "TutorialArrow"
STATION1 = "Restaurant/Kitchen/Station1/Unlocked"
PAY_ZONE = "Restaurant/Cashier/PayZone"
PAYING = "Restaurant/Customers/PayingCustomers"
SHOP_DOORS = "Places/ShopDoors"

ARROW_WIDTH = 0.7             # metres
ARROW_COLOR = [1, 0.86, 0.25, 0.95]
ARROW_SCROLL = [1.6, 0]       # tiles a second, toward the target
CATCH_COUNT = 3               # sardines to catch in the first step
STAGED_CUSTOMERS = 2          # two portions and one: the three fish of the first step
STAGED_COOK_DURATION = 0.6    # the chef's seconds a dish while the group is staged


def arrow():
    """The line from the target to the player; off until a step aims and shows it."""
    return node(ARROW, component("ArrowRenderer", arrowRenderer=ARROW + "/Line"), children=[
        node("Line", component("LineRenderer", width=ARROW_WIDTH,
                               material={"shading": "Unlit", "color": ARROW_COLOR,
                                         "texture": "GuideChevron"}),
             component("MaterialTiling", Speed=ARROW_SCROLL), active=False)])


def step(name, type_name, **fields):
    return node(name, component(type_name, arrowRenderer=ARROW, **fields))


def tutorial():
    return node("Tutorial", component("TutorialManager"), children=[
        step("TutorialCatchFish", "Tut_CollectFish", catchCount=CATCH_COUNT,
             playerInvetory="Player", spawner="Ponds/Pond1/Spawner", targetFish="Fish_Sardine",
             fishProvider="FishesAndFoods", shopDoors=SHOP_DOORS, customerSpawner=PAYING),
        step("TutorialDeliverFish", "Tut_DeliverFishes", trigger=STATION1 + "/DeliveryZone",
             shopDoors=SHOP_DOORS, customerSpawner=PAYING),
        step("TutorialServeCustomers", "Tut_SpawnCustomer", customerSpawner=PAYING,
             casherTrigger=PAY_ZONE, cashierCollider=PAY_ZONE, chefAnim=STATION1 + "/Chef/Model",
             railAnim="Restaurant/Rail/Plates", chef=STATION1 + "/Chef",
             cookDuration=STAGED_COOK_DURATION, spawnCount=STAGED_CUSTOMERS),
        step("TutorialCheckOut", "Tut_CheckOutCustomers", casherTrigger=PAY_ZONE,
             cashierCollider=PAY_ZONE, customerSpawner=PAYING),
        step("TutorialCollectMoney", "Tut_CollectMoney",
             moneyCollectorTrigger="Restaurant/MoneyPile/Zone"),
    ])


def shop_doors():
    """Where the arrow leads a player who is farther from the target than the doors are."""
    return node("ShopDoors", position=(sum(BACK_DOOR) / 2, 0, RESTAURANT_NORTH))
