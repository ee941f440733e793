#!/usr/bin/env python3
"""Writes the kitchen's content (templates/kitchen/) and the catalogue (data/FishesAndFoods):
for each kind of the menu (menu.py) the caught fish as a pile shows it, its dish, and the
dish's card that the level-up panel shows; the rail's plate; the cook, and the special chef who
makes several dishes of one rarer fish. The meshes are built in code (game/kitchen/ChefLooks, DishLooks and
game/catching/FishLooks), the clips are files under assets/clips/. Run:

    python3 tools/make_kitchen.py [--out DIR]
"""
from menu import ALL_KINDS, CATALOGUE, caught_fish, dish, dish_card, live_fish
from scenegen import component, main, node

WHITE = [1, 1, 1, 1]
FISH_GLOW = 0.45   # seconds of the shine over a fish landing on a pile
DISH_GLOW = 0.5
PILE_OVERLAP = 0.9  # a fish on a pile rests this share of its height on the one below
DISH_HEIGHT = 0.2   # the next dish of a pile stands this high
PLATE_TOP = 0.03
COOK_SECONDS = 2.5
SPECIAL_COOK_SECONDS = 2  # per dish
THROW_REACH = 1.3   # a plate this near the throw point is served: half the plates' spacing


def curve(*keys):
    """A curve field through (time, value) keys, flat at each of them."""
    return {"keys": [{"time": t, "value": v, "inTangent": 0, "outTangent": 0} for t, v in keys]}


def mesh(name):
    return component("MeshRenderer", mesh=name, materials=[{"color": WHITE}])


def glow(seconds):
    return component("GlowLine", IncludeChildren=True, Duration=seconds)


def caught_fish_template(kind):
    """The fish lying on its side across the pile's line (x): a stack item whose picture bounces
    and shines as it lands."""
    root = caught_fish(kind).split("/")[-1]
    scale, height = kind.pile_scale, kind.width * kind.pile_scale
    fish = "Fish_" + kind.name
    return node(root,
                component("Fish", fishName=kind.name, fishIcon="Icon_" + kind.name,
                          RequiredLevel=kind.level, stackData=root),
                component("StackData", stackPosition=root + "/Top",
                          graphicChild=root + "/Graphic"),
                children=[
                    node("Graphic",
                         component("AnimationPlayer", clips=["kitchen/PlaceBounce"], clip="",
                                   playAutomatically=False),
                         component("FishStackAnimation", stackData=root,
                                   anim=root + "/Graphic", glow=root + "/Graphic/Model"),
                         children=[
                             node("Model", mesh(fish + "_Body"), glow(FISH_GLOW),
                                  position=(0, height / 2, 0), rotation=(0, 90, 90),
                                  scale=(scale, scale, scale),
                                  children=[node("Tail", mesh(fish + "_Tail"),
                                                 position=(0, 0, kind.tail))])]),
                    node("Top", position=(0, height * PILE_OVERLAP, 0))])


def puff():
    """The smoke a dish appears and vanishes in."""
    return component("ParticleSystem", duration=0.25, burst=16, maxParticles=24,
                     startLifetime=0.55, startSpeed=1.4, startSize=0.28, endSize=0.08,
                     startColor=[1, 1, 1, 0.9], endColor=[0.92, 0.92, 0.92, 0],
                     gravityModifier=-0.15, spreadAngle=80, shapeRadius=0.15)


def dish_template(kind):
    """The dish on its ware: a stack item that swells as it lands on a plate, then shines."""
    root = dish(kind).split("/")[-1]
    graphic = root + "/Graphic"
    return node(root,
                component("Foods", foodName=kind.dish, foodPrise=kind.price,
                          chopsSticks=graphic + "/Chopsticks", foodGraphics=graphic,
                          foodIcon="Icon_Dish_" + kind.name, cloudExplotion=root + "/Puff"),
                component("StackData", stackPosition=root + "/Top", graphicChild=graphic),
                children=[
                    node("Graphic",
                         component("PlateStackAnimation", stackData=root,
                                   plateGlowLine=graphic + "/Ware", foodGlowLine=graphic + "/Food",
                                   speedChangeCurve=curve((0, 0), (0.25, 1), (1, 1)),
                                   scaleChangesCurve=curve((0, 1), (0.3, 1.3), (0.65, 0.92),
                                                           (1, 1))),
                         children=[
                             node("Ware", mesh("Dish_%s_Ware" % kind.name),
                                  glow(DISH_GLOW)),
                             node("Food", mesh("Dish_%s_Food" % kind.name), glow(DISH_GLOW)),
                             node("Chopsticks", mesh("Chopsticks"), active=False)]),
                    node("Puff", puff(), position=(0, 0.15, 0)),
                    node("Top", position=(0, DISH_HEIGHT, 0))])


def dish_card_template(kind):
    """The dish as the level-up panel shows it: its picture on a disc, its name under it. A
    screen widget (the panel's FoodLoader copies it), 220 x 220 units, filling its parent."""
    def widget(size, pos=(0, 0)):
        return component("RectTransform", anchoredPosition=list(pos), sizeDelta=list(size))

    def picture(color, sprite):
        return component("UIImage", color=color, raycastTarget=False, sprite=sprite)

    return node(dish_card(kind).split("/")[-1], widget((220, 220)), children=[
        node("Back", widget((150, 150), (0, 22)), picture(WHITE, "Circle"), children=[
            node("Dish", widget((124, 124)), picture(WHITE, "Icon_Dish_" + kind.name))]),
        node("Name", widget((240, 40), (0, -82)),
             component("UIText", color=[0.13, 0.2, 0.32, 1], raycastTarget=False, text=kind.dish,
                       fontSize=28))])


def plate_template():
    """A plate of the rail: seen only while a dish stands on it."""
    return node("Plate", component("Plate", stackPivot="Plate/Pivot", graphic="Plate/Graphic"),
                children=[node("Graphic", mesh("RailPlate"), active=False),
                          node("Pivot", component("StackPivot", stackCount=1),
                               position=(0, PLATE_TOP, 0))])


def part(name, mesh_name, position, children=()):
    return node(name, mesh(mesh_name), position=position, children=children)


def cook_rig():
    """The cook's model from the hips up and down, facing +z: a knife in the right hand, and
    in the left a pan (with the flame and the spot where the dish appears), both hidden until
    a clip shows them."""
    fire = component("ParticleSystem", duration=0.35, burst=14, emissionRate=30, maxParticles=40,
                     startLifetime=0.35, startSpeed=1.6, startSize=0.22, endSize=0.04,
                     startColor=[1, 0.8, 0.2, 1], endColor=[1, 0.3, 0.1, 0], gravityModifier=-0.6,
                     spreadAngle=25, shapeRadius=0.1)
    held = [node("Pan", mesh("Chef_Pan"), active=False, position=(0, -0.55, 0.03),
                 rotation=(55, 0, 0), children=[node("DishSpot", position=(0, 0.06, 0.36)),
                                                node("Fire", fire, position=(0, 0.06, 0.36))])]
    arms = [
        part("ArmL", "Chef_Arm", (-0.31, 0.52, 0), children=held),
        part("ArmR", "Chef_Arm", (0.31, 0.52, 0), children=[
            node("Knife", mesh("Chef_Knife"), active=False, position=(0, -0.55, 0.03),
                 rotation=(40, 0, 0))])]
    return node("Rig", position=(0, 0.9, 0), children=[
        part("Torso", "Chef_Torso", (0, -0.2, 0),
             children=[part("Head", "Chef_Head", (0, 0.62, 0)), *arms]),
        part("LegL", "Chef_Leg", (-0.11, -0.2, 0)),
        part("LegR", "Chef_Leg", (0.11, -0.2, 0))])


def chef_template():
    """The cook and the station's cooking: the model (its animator plays controllers/chef and
    its clips call ChefEventsManager) facing +z, a knife in the right hand while it chops, a
    pan in the left while it launches, the dish appearing in the pan, and the Zzz of a station
    with no fish. The station that places it gives the Chef its trigger, pile, table, throw
    point, rail, fish and dishes."""
    pan = "Chef/Model/Rig/Torso/ArmL/Pan"
    sleep = component("ParticleSystem", loop=True, duration=1.2, burst=1, maxParticles=6,
                      startLifetime=2.2, startSpeed=0.35, startSize=0.22, endSize=0.36,
                      startColor=[1, 1, 1, 1], endColor=[1, 1, 1, 0], gravityModifier=-0.05,
                      spreadAngle=20, sprite="SleepZ")
    return node("Chef",
                component("Chef", chefEventManager="Chef/Model", chefAnim="Chef/Model",
                          sleepParticle="Chef/Zzz", panFireParticle=pan + "/Fire",
                          plateSpawnPoint=pan + "/DishSpot", fishProvider=CATALOGUE,
                          throwPointDistance=THROW_REACH, cookDuration=COOK_SECONDS),
                children=[node("Model", component("Animator", controller="chef"),
                               component("ChefEventsManager"), children=[cook_rig()]),
                          node("Zzz", sleep, position=(0.25, 2.15, 0))])


def special_chef_template():
    """The special chef: the same cook, chopping with both hands on the board ahead of it
    (controllers/rarefishchef); each dish appears on the pass before it and its serve clip calls
    ChefEventsManager, the last event letting the next dish begin. The station that places it
    gives the SpeshialChef its trigger, pile, rail, room, level sign, board fish, empty sign,
    fish, dishes, dishes per fish and level."""
    return node("RareFishChef",
                component("SpeshialChef", chefEventManager="RareFishChef/Model",
                          chefAnim="RareFishChef/Model", plateSpawnPoint="RareFishChef/DishSpot",
                          fishProvider=CATALOGUE, cookDuration=SPECIAL_COOK_SECONDS),
                children=[node("Model", component("Animator", controller="rarefishchef"),
                               component("ChefEventsManager"), children=[cook_rig()]),
                          node("DishSpot", position=(0, 0.95, 0.6))])


def catalogue():
    return {"type": "InventoryFishesAndFoodProvider", "fields": {
        "fishes": [live_fish(k) for k in ALL_KINDS],
        "catchedFishes": [caught_fish(k) for k in ALL_KINDS],
        "foods": [dish(k) for k in ALL_KINDS]}}


def documents():
    templates = [caught_fish_template(k) for k in ALL_KINDS]
    templates += [dish_template(k) for k in ALL_KINDS]
    templates += [dish_card_template(k) for k in ALL_KINDS]
    templates += [plate_template(), chef_template(), special_chef_template()]
    return {**{"templates/kitchen/%s.json" % t["name"]: t for t in templates},
            "data/%s.json" % CATALOGUE: catalogue()}


if __name__ == "__main__":
    main(documents(), "Writes the kitchen's templates and the catalogue of fish and dishes.")
