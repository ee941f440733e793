"""The restaurant: low walls round a floor, the kitchen's six stations along its back wall
(kitchen.py), the serving rail's loop with the seats along it (rail.py), the cashier with its
queue, the money pile and the upgrade stand. Customers walk it on the navigation grid of its
root.

The stations, seats and queue places are templates of their own (level1/Station,
level1/StationSlot, level1/Seat, level1/QueuePlace): what each of them gets later goes into its
template, and what differs from one to the next into the overrides where they are placed."""
from scenegen import component, instance, node
from level import kitchen, rail
from level.layout import (ENTRANCE, BACK_DOOR, LAND_SOUTH, OBSTACLE, RESTAURANT_EAST,
                          RESTAURANT_NORTH, RESTAURANT_SOUTH, RESTAURANT_WEST, WALL)
from level.palette import CORAL, CREAM, OAK, PLANK, SLATE, TEAL
from level.props import pad, post
from level.shapes import along, between, block

ROOT = "Restaurant"

# The cashier: customers queue west of it facing +X, front first; the player stands in its zone.
CASHIER = (10.5, -22)
CASHIER_ZONE = (12, -22), (1.6, 2)  # centre, size
QUEUE_FRONT_X, QUEUE_STEP, QUEUE_PLACES, QUEUE_Z = 9.2, 1.2, 6, -22
ZONE_HEIGHT = 2
ZONE_SPARKLE = (1, 0.86, 0.3, 0.9)  # marks the zone while customers wait to pay
# Customers come through the entrance in waves: paying ones while fewer than CROWD of them are
# about (or, with food on the rail, up to three per chef), tipping ones only for food.
CROWD = 4
WAVE = 4            # seconds between two paying customers' waves
TIPPING_WAVE = 11   # and between two tipping customers'
MONEY_PILE = (11.8, 0, -24.5)    # beside the entrance, inside
# The pile's grid: bills per layer (columns along x, rows along z) and their spacing (x, layer
# height, z); the player collects it by stepping into the zone round its mat.
MONEY_GRID, MONEY_SPACING = (3, 5), (0.5, 0.07, 0.28)
MONEY_ZONE = (1.8, 1.8)
MONEY_COLLECT_DELAY = 0.015  # a bill a frame
MONEY_INK = (0.1, 0.55, 0.2, 1)  # the amount collected, over the pile
UPGRADE_STAND = (-11, 0, -8.5)   # the kitchen's west corner

HALL = (0.95, 0.84, 0.66, 1)
TILES = (0.72, 0.82, 0.88, 1)
GROUT = (0.6, 0.7, 0.76, 1)
MONEY_MAT = (0.98, 0.86, 0.5, 1)  # a gold mat, so the green bills stand out
WALL_HEIGHT = 1
FLOOR_INSET = WALL / 2  # the tiles and boards start at the walls' inner faces
TILE = 1.2
KITCHEN_TILES_DEEP = 6  # rows of tiles from the back wall
BOARD_SPACING = 2


# ---- the places with a template of their own

def queue_place_template():
    return node("QueuePlace", children=[
        block("Dot", (0, 0.035, 0), (0.5, 0.01, 0.5), OAK, "Cylinder")])


TEMPLATES = (*kitchen.TEMPLATES, rail.seat_template, queue_place_template)


# ---- the area

def floor():
    west, east = RESTAURANT_WEST + FLOOR_INSET, RESTAURANT_EAST - FLOOR_INSET
    kitchen_north = RESTAURANT_NORTH - FLOOR_INSET
    kitchen_south = kitchen_north - KITCHEN_TILES_DEEP * TILE
    kitchen_z = (kitchen_south + kitchen_north) / 2
    hall_south = RESTAURANT_SOUTH + FLOOR_INSET
    board_z = (hall_south + kitchen_south) / 2
    boards = int((east - west) // BOARD_SPACING) + 1
    grout_x = int((east - west) // TILE)
    return node("Floor", children=[
        between("Hall", (RESTAURANT_WEST, RESTAURANT_EAST), (-0.1, 0.02),
                (RESTAURANT_SOUTH, RESTAURANT_NORTH), HALL),
        between("KitchenTiles", (west, east), (-0.1, 0.03), (kitchen_south, kitchen_north), TILES),
        *(block("Board%d" % (i + 1), (BOARD_SPACING * (i - (boards - 1) / 2), -0.038, board_z),
                (0.08, 0.125, kitchen_south - hall_south), OAK) for i in range(boards)),
        *(block("GroutX%d" % k, (west + TILE * k, -0.033, kitchen_z),
                (0.06, 0.135, KITCHEN_TILES_DEEP * TILE), GROUT) for k in range(1, grout_x + 1)),
        *(block("GroutZ%d" % k, (0, -0.033, kitchen_south + TILE * k), (east - west, 0.135, 0.06),
                GROUT) for k in range(1, KITCHEN_TILES_DEEP))])


def wall(name, x, z):
    """A low wall (see shapes.along) with a coloured cap a little wider than it."""
    cap = (1.08, 0.12, 1.25) if isinstance(x, tuple) else (1.25, 0.12, 1.08)
    x, z = along(x, z, WALL)
    return between(name, x, (0, WALL_HEIGHT), z, CREAM, layer=OBSTACLE, solid=True,
                   children=[block("Cap", (0, 0.56, 0), cap, CORAL)])


def walls():
    sides = (RESTAURANT_SOUTH, RESTAURANT_NORTH)
    corners = [(x, z) for z in (RESTAURANT_NORTH, RESTAURANT_SOUTH)
               for x in (RESTAURANT_WEST, RESTAURANT_EAST)]
    gaps = [(x, RESTAURANT_NORTH) for x in BACK_DOOR] + [(x, RESTAURANT_SOUTH) for x in ENTRANCE]
    middles = [(x, sum(sides) / 2) for x in (RESTAURANT_WEST, RESTAURANT_EAST)]
    return node("Walls", children=[
        wall("West", RESTAURANT_WEST, sides),
        wall("East", RESTAURANT_EAST, sides),
        wall("NorthWest", (RESTAURANT_WEST, BACK_DOOR[0]), RESTAURANT_NORTH),
        wall("NorthEast", (BACK_DOOR[1], RESTAURANT_EAST), RESTAURANT_NORTH),
        wall("SouthWest", (RESTAURANT_WEST, ENTRANCE[0]), RESTAURANT_SOUTH),
        wall("SouthEast", (ENTRANCE[1], RESTAURANT_EAST), RESTAURANT_SOUTH),
        *(post("Post%d" % (i + 1), x, z) for i, (x, z) in enumerate(corners + gaps + middles))])


def cashier():
    """The counter and till, the zone where the player stands to be paid (sparkling while
    customers wait), and the queue's places, front first. Restored customers walk out by the
    customers' spawn point, which scene.py gives the queue."""
    x, z = CASHIER
    (zone_x, zone_z), (zone_w, zone_d) = CASHIER_ZONE
    path = ROOT + "/Cashier"
    places = ["Queue%d" % (i + 1) for i in range(QUEUE_PLACES)]
    return node("Cashier",
                component("CashierWaitingQueue", fishesAndFoods="FishesAndFoods",
                          collectZoneParticle=path + "/PayZone/Sparkle",
                          standPointsList=[path + "/" + place for place in places],
                          customers=["customers/Customer"]),
                position=(x, 0, z), children=[
        block("Counter", (0, 0.5, 0), (1, 1, 2.2), PLANK, layer=OBSTACLE, solid=True,
              children=[block("Top", (0, 0.53, 0), (1.2, 0.06, 1.08), TEAL)]),
        block("Till", (0.1, 1.2, 0.4), (0.5, 0.35, 0.45), SLATE),
        pad("Zone", zone_x - x, zone_z - z, (zone_w, zone_d)),
        node("PayZone",
             component("BoxCollider", isTrigger=True, center=[0, ZONE_HEIGHT / 2, 0],
                       size=[zone_w, ZONE_HEIGHT, zone_d]),
             component("SimpleTrigger"), component("CashierManager", trigger=path + "/PayZone"),
             position=(zone_x - x, 0, zone_z - z), children=[
                 node("Sparkle", component(
                     "ParticleSystem", loop=True, duration=1, burst=0, emissionRate=14,
                     maxParticles=30, startLifetime=1.1, startSpeed=0.9, startSize=0.16,
                     endSize=0.04, startColor=list(ZONE_SPARKLE), endColor=[1, 1, 1, 0],
                     gravityModifier=-0.1, spreadAngle=25, shapeRadius=0.7),
                      position=(0, 0.1, 0))]),
        *(instance("level1/QueuePlace", place,
                   (QUEUE_FRONT_X - QUEUE_STEP * i - x, 0, QUEUE_Z - z), (0, 90, 0))
          for i, place in enumerate(places))])


def customer_spawners():
    """The spawners of the rail's customers; scene.py gives them the entrance's spawn point."""
    def spawner(name, template, crowd, wave):
        return node(name, component("CustomerSpawner", railManager=ROOT + "/Rail",
                                    chef=kitchen.first_chef(ROOT), foodCustomer=template,
                                    waitingCount=crowd, buyerCustomerSpawnRate=wave))
    return node("Customers", children=[
        spawner("PayingCustomers", "customers/Customer", CROWD, WAVE),
        spawner("TippingCustomers", "customers/TippingCustomer", 0, TIPPING_WAVE)])


def money_pile():
    """The bills' pile, its collect zone and the label that pops up with the amount collected.
    The screen it pays through is another area's: scene.py points it there."""
    path = ROOT + "/MoneyPile"
    zone_x, zone_z = MONEY_ZONE
    return node("MoneyPile",
                component("MoneyStacker", moneiesParent=path + "/Bills", stackSize=MONEY_GRID,
                          stackOffset=MONEY_SPACING, m_CollectDelay=MONEY_COLLECT_DELAY,
                          moneyObject="customers/Bill", collectParticle="customers/CollectPuff",
                          moneyPrefab2D="customers/MoneyIcon", value=path + "/Label/Text",
                          collectCashAudio="CollectCash", anim=path + "/Label"),
                component("MoneyStackerManager", moneyStacker=path, trigger=path + "/Zone"),
                position=MONEY_PILE, children=[
                    block("Mat", (0, 0.035, 0), (zone_x, 0.01, zone_z), MONEY_MAT),
                    node("Zone", component("BoxCollider", isTrigger=True, size=[zone_x, 1, zone_z]),
                         component("SimpleTrigger"), position=(0, 0.5, 0)),
                    node("Bills"),
                    node("Label", component("AnimationPlayer", clips=["customers/ValuePopUp"],
                                            clip="", playAutomatically=False),
                         position=(0, 2.2, 0), rotation=(50, 0, 0), children=[
                             node("Text", component("TextMesh", text="", characterSize=0.8,
                                                    color=MONEY_INK), active=False)])])


def restaurant():
    navigation = component("NavMeshSurface", center=[0, 0, (LAND_SOUTH + RESTAURANT_NORTH) / 2],
                           size=[RESTAURANT_EAST - RESTAURANT_WEST, RESTAURANT_NORTH - LAND_SOUTH],
                           obstacleMask=1 << OBSTACLE, agentRadius=0.35, agentHeight=1.8)
    return node(ROOT, navigation, children=[
        floor(), walls(), rail.rail(ROOT, kitchen.first_chef(ROOT)), kitchen.kitchen(ROOT + "/Rail"),
        rail.seats(), cashier(), customer_spawners(),
        money_pile(),
        instance("level1/UpgradeStand", "UpgradeStand", UPGRADE_STAND),
        block("SignBoard", (7.5, 0.55, -6.25), (4.4, 0.6, 0.06), TEAL),
        node("Sign", component("TextMesh", text="Shoreline Kitchen", characterSize=0.36,
                               color=[1, 1, 1, 1], anchor="MiddleCenter"),
             position=(7.5, 0.55, -6.3))])
