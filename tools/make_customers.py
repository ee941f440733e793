#!/usr/bin/env python3
"""Writes the templates the customers and the money pile copy (templates/customers/): a bill of
the pile, the puff a collected bill leaves, the money icon that flies to the counter, and the
tip; and the customers' animation: their clips (clips/customer/) and controller
(controllers/customer.json). The level places the pile itself (tools/level/restaurant.py). Run:

    python3 tools/make_customers.py [--out DIR]
"""
from scenegen import component, node, main

BILL_GREEN = [0.45, 0.8, 0.42, 1]
GOLD = [1, 0.8, 0.2, 1]
COIN_INK = [0.62, 0.42, 0.05, 1]
WHITE = [1, 1, 1, 1]

# The money icon's size on the HUD (canvas units: pixels of a 720 x 1280 phone).
ICON_SIZE = 56
# A tip: its pick-up reach round the coins on the floor.
TIP_REACH = 0.6


def bill():
    """One bill of the pile: the model is built in code (game/customers/CustomerLooks)."""
    return node("Bill", component("MeshRenderer", mesh="Money_Bill"))


def collect_puff():
    """Where a collected bill was: a quick green and white burst, gone within a second."""
    return node("CollectPuff", component(
        "ParticleSystem", playOnAwake=True, duration=0.2, burst=10, maxParticles=12,
        startLifetime=0.45, startSpeed=2.2, startSize=0.28, endSize=0.05,
        startColor=[0.8, 1, 0.75, 1], endColor=[0.45, 0.8, 0.42, 0], gravityModifier=-0.2,
        spreadAngle=70, shapeRadius=0.15))


def money_icon():
    """The coin that flies across the screen to the money counter, as the counter's own coin."""
    return node("MoneyIcon",
                component("RectTransform", anchorMin=[0, 0], anchorMax=[0, 0],
                          sizeDelta=[ICON_SIZE, ICON_SIZE]),
                component("UIImage", color=GOLD, raycastTarget=False, sprite="Circle"),
                children=[node("Sign", component("RectTransform", anchorMin=[0, 0],
                                                 anchorMax=[1, 1], sizeDelta=[0, 0]),
                               component("UIText", color=COIN_INK, raycastTarget=False,
                                         text="$", fontSize=ICON_SIZE * 0.66))])


def tip():
    """A little stack of coins on the floor; walking over it pays."""
    return node("Tip",
                component("SphereCollider", isTrigger=True, radius=TIP_REACH),
                component("Tip", moneyPrefab2D="customers/MoneyIcon", graphics="Tip/Coins",
                          collider="Tip"),
                children=[node("Coins", component("MeshRenderer", mesh="Money_Tip",
                                                  castShadows=True))])


# ---- a customer: the model (parts built in code, tinted by its outfit) and the food bubble

BUBBLE_HEIGHT = 2.05
BADGE = (0.36, -0.3)  # where the count sits on the bubble


def part(name, mesh, position, children=(), shadows=False):
    fields = {"mesh": mesh, "materials": [{"color": WHITE}]}
    if shadows:
        fields["castShadows"] = True
    return node(name, component("MeshRenderer", **fields), position=position, children=children)


def customer_model(root):
    """Joints as the clips name them; the hold point sits in front of the chest, where both hands
    meet when they carry a dish."""
    body = root + "/Model/Rig/Body"
    chopsticks = node("Chopsticks", component("MeshRenderer", mesh="Customer_Chopsticks"),
                      position=(0, -0.47, 0.03), active=False)
    return node("Model", component("Animator", controller="customer"), children=[
        node("Rig", position=(0, HIP, 0), children=[
            part("Body", "Customer_Body", (0, 0, 0), shadows=True, children=[
                part("Head", "Customer_Head", (0, 0.56, 0), children=[
                    part("Hair", "Customer_Hair0", (0, 0, 0))]),
                part("ArmL", "Customer_Arm", (-0.3, 0.47, 0)),
                part("ArmR", "Customer_Arm", (0.3, 0.47, 0), children=[chopsticks]),
                node("HoldPoint", position=(0, 0.2, 0.42))]),
            part("LegL", "Customer_Leg", (-0.11, 0, 0)),
            part("LegR", "Customer_Leg", (0.11, 0, 0))])]), {
        "shirt": [body], "skin": [body + "/Head", body + "/ArmL", body + "/ArmR"],
        "hair": body + "/Head/Hair", "trousers": [root + "/Model/Rig/LegL",
                                                  root + "/Model/Rig/LegR"]}


def food_bubble(root):
    path = root + "/Bubble"
    return node("Bubble",
                component("AnimationPlayer", clips=["customer/" + c for c in bubble_clips()],
                          clip="", playAutomatically=False),
                component("CustomerFoodUI", txtEatCount=path + "/Body/Count",
                          anim=path, spriteRenderer=path + "/Body/Icon"),
                position=(0, BUBBLE_HEIGHT, 0), children=[
                    node("Body", active=False, children=[
                        node("Back", component("SpriteRenderer", sprite="Circle", color=WHITE,
                                               size=[0.9, 0.9])),
                        node("Tail", component("SpriteRenderer", sprite="Circle", color=WHITE,
                                               size=[0.22, 0.22]), position=(-0.2, -0.48, 0.005)),
                        node("Icon", component("SpriteRenderer", sprite="Circle",
                                               color=WHITE, size=[0.64, 0.64]),
                             position=(0, 0.02, -0.01)),
                        node("Badge", component("SpriteRenderer", sprite="Circle",
                                                color=[0.94, 0.36, 0.3, 1]),
                             position=(BADGE[0], BADGE[1], -0.02), scale=(0.34, 0.34, 0.34)),
                        node("Count", component("TextMesh", text="", characterSize=0.24,
                                                color=WHITE),
                             position=(BADGE[0], BADGE[1], -0.03))])])


# How customers walk and eat (the agent's speed and turn, the seconds a portion takes, the
# portions they want, the pause between two bills they pay).
WALK_SPEED, TURN_SPEED, ACCELERATION = 2.6, 540, 12
EAT_DURATION = 2.5
PORTIONS = {"x": 1, "y": 4}  # 1, 2 or 3
DROP_RATE = 0.08


def customer(name, manager, chain):
    """A customer whose states run in the order of `chain` (type, short name, fields): each on
    an object of its own under States, each handing over to the next."""
    model, outfit = customer_model(name)
    states = name + "/States/"
    body = name + "/Model/Rig/Body"
    seated = {"chopsStick": body + "/ArmR/Chopsticks", "foodHoldPoint": body + "/HoldPoint",
              "foodUI": name + "/Bubble", "eatDuration": EAT_DURATION,
              "eatCountRange": PORTIONS}
    nodes = []
    for i, (kind, short, fields) in enumerate(chain):
        fields = dict(seated if fields == "seated" else fields or {})
        if kind == "CustomerState_EatAndTip":
            fields["tipPrefab"] = "customers/Tip"
        following = {"nextState": states + chain[i + 1][1] if i + 1 < len(chain) else None}
        nodes.append(node(short, component(kind, **following, **fields)))
    named = {short: states + short for _, short, _ in chain}
    manager_fields = {"initialState": states + chain[0][1],
                      "customerState_WaitForPayment": named.get("WaitForPayment"),
                      "customerState_EatFood": named.get("EatFood"),
                      "agent": name, "anim": name + "/Model"}
    return node(name,
                component("NavMeshAgent", speed=WALK_SPEED, angularSpeed=TURN_SPEED,
                          acceleration=ACCELERATION, stoppingDistance=0.1),
                component(manager, **manager_fields),
                component("CustomerOutfit", **outfit),
                children=[model, food_bubble(name), node("States", children=nodes)])


def paying_customer():
    """Sits, eats, queues at the cashier and pays when the player comes to the till."""
    return customer("Customer", "CustomerStateManager", [
        ("CustomerState_GoToChair", "GoToChair", None),
        ("CustomerState_EatFood", "EatFood", "seated"),
        ("CustomerState_GoToCashier", "GoToCashier", None),
        ("CustomerState_WaitForPayment", "WaitForPayment", None),
        ("CustomerState_DoPaymentThenLeave", "DoPayment", {"dropRate": DROP_RATE})])


def tipping_customer():
    """Sits, eats, leaves a tip on the floor after every portion and walks out."""
    return customer("TippingCustomer", "SpeshialCustomerStateManager", [
        ("CustomerState_GoToChair", "GoToChair", None),
        ("CustomerState_EatAndTip", "EatAndTip", "seated"),
        ("CustomerState_JustLeave", "JustLeave", None)])


TEMPLATES = (bill, collect_puff, money_icon, tip, paying_customer, tipping_customer)


# ---- the customers' animation
#
# The joints of the model (paths from the object that carries the animator) and what each clip
# may move on them, at rest. Every clip sets every channel, from its own keys or from the rest
# pose, so that a state never keeps what the one before it moved.

HIP = 0.72        # the hip's height standing
SEATED_HIP = 0.1  # above the sit point (the cushion's top)
REST = {
    ("Rig", "position", "y"): HIP,
    ("Rig", "rotation", "x"): 0,
    ("Rig/Body", "rotation", "x"): 0,
    ("Rig/Body", "scale", "y"): 1,
    ("Rig/Body/Head", "rotation", "x"): 0,
    ("Rig/Body/Head", "rotation", "y"): 0,
    ("Rig/Body/ArmL", "rotation", "x"): 0,
    ("Rig/Body/ArmL", "rotation", "z"): -6,
    ("Rig/Body/ArmR", "rotation", "x"): 0,
    ("Rig/Body/ArmR", "rotation", "z"): 6,
    ("Rig/LegL", "rotation", "x"): 0,
    ("Rig/LegR", "rotation", "x"): 0,
}


def keys(*points):
    """Keys that rest flat at each point: [time, value, 0, 0]."""
    return [[t, v, 0, 0] for t, v in points]


def swing(length, low, high):
    """From `low` to `high` and back over the clip."""
    return keys((0, low), (length / 2, high), (length, low))


def clip(length, moves, loop=True):
    tracks = {}
    for (joint, prop, axis), rest in REST.items():
        curve = moves.get((joint, prop, axis), keys((0, rest)))
        tracks.setdefault(joint, {}).setdefault(prop, {})[axis] = curve
    entry = {"length": length}
    if loop:
        entry["loop"] = True
    entry["tracks"] = tracks
    return entry


def breathing(length):
    return {("Rig/Body", "scale", "y"): swing(length, 1, 1.03),
            ("Rig/Body/ArmL", "rotation", "z"): swing(length, -6, -10),
            ("Rig/Body/ArmR", "rotation", "z"): swing(length, 6, 10)}


def striding(length, arms=True):
    quarter = length / 4
    moves = {("Rig", "position", "y"): keys((0, HIP), (quarter, HIP + 0.04), (2 * quarter, HIP),
                                            (3 * quarter, HIP + 0.04), (length, HIP)),
             ("Rig/Body", "rotation", "x"): keys((0, 4)),
             ("Rig/LegL", "rotation", "x"): swing(length, 28, -28),
             ("Rig/LegR", "rotation", "x"): swing(length, -28, 28)}
    if arms:
        moves[("Rig/Body/ArmL", "rotation", "x")] = swing(length, -26, 26)
        moves[("Rig/Body/ArmR", "rotation", "x")] = swing(length, 26, -26)
    return moves


def seated(extra=None):
    moves = {("Rig", "position", "y"): keys((0, SEATED_HIP)),
             ("Rig/LegL", "rotation", "x"): keys((0, -78)),
             ("Rig/LegR", "rotation", "x"): keys((0, -74))}
    moves.update(extra or {})
    return moves


def holding(moves):
    """Both hands forward under the dish (at the model's hold point)."""
    moves = dict(moves)
    moves[("Rig/Body/ArmL", "rotation", "x")] = keys((0, -68))
    moves[("Rig/Body/ArmL", "rotation", "z")] = keys((0, 16))
    moves[("Rig/Body/ArmR", "rotation", "x")] = keys((0, -68))
    moves[("Rig/Body/ArmR", "rotation", "z")] = keys((0, -16))
    return moves


def looking_round(length):
    return {("Rig/Body/Head", "rotation", "y"): keys((0, 0), (length * 0.3, 18),
                                                     (length * 0.7, -18), (length, 0)),
            ("Rig/LegR", "rotation", "x"): keys((0, 0), (length * 0.1, -12), (length * 0.2, 0),
                                                (length * 0.3, -12), (length * 0.4, 0))}


def eating(length):
    return seated({("Rig/Body/ArmR", "rotation", "x"): swing(length, -55, -115),
                   ("Rig/Body/ArmR", "rotation", "z"): keys((0, -12)),
                   ("Rig/Body/ArmL", "rotation", "x"): keys((0, -40)),
                   ("Rig/Body/Head", "rotation", "x"): swing(length, 0, 10),
                   ("Rig/Body", "rotation", "x"): keys((0, 8))})


def customer_clips():
    return {
        "Idle": clip(2.4, breathing(2.4)),
        "Walk": clip(0.6, striding(0.6)),
        "Wait": clip(1.6, {**breathing(1.6), **looking_round(1.6)}),
        "Sit": clip(2.4, seated(breathing(2.4))),
        "Eat": clip(0.8, eating(0.8)),
        "HoldSit": clip(2.4, holding(seated(breathing(2.4)))),
        "HoldIdle": clip(2.4, holding(breathing(2.4))),
        "HoldWalk": clip(0.6, holding(striding(0.6, arms=False))),
        "HoldWait": clip(1.6, holding({**breathing(1.6), **looking_round(1.6)})),
    }


def bubble_clips():
    """The food bubble's body pops up (then hovers), pops down, and takes a new count; only
    popping shows or hides it, so a customer that never shows its bubble keeps it hidden."""
    body = "Body"
    return {
        "WantedFoodPopUp": {"length": 0.35, "tracks": {body: {
            "active": [[0, True]], "position": {"y": keys((0, 0))},
            "scale": [[0, 0.2, 0, 9], [0.2, 1.15, 0, 0], [0.35, 1, 0, 0]]}},
            "events": [{"time": "end", "method": "StartHovering"}]},
        "WantedFoodPopDown": {"length": 0.25, "tracks": {body: {
            "active": [[0, True], [0.25, False]],
            "scale": [[0, 1, 0, 0], [0.08, 1.1, 0, 0], [0.25, 0.1, -6, 0]]}}},
        "UpdateValue": {"length": 0.3, "tracks": {
            body: {"scale": keys((0, 1), (0.12, 1.18), (0.3, 1))},
            body + "/Badge": {"scale": keys((0, 0.34), (0.12, 0.5), (0.3, 0.34))}},
            "events": [{"time": 0.12, "method": "UpdateUIValue"},
                       {"time": "end", "method": "StartHovering"}]},
        "WantedFoodHover": {"length": 1.6, "loop": True, "tracks": {body: {
            "position": {"y": swing(1.6, 0, 0.08)},
            "scale": keys((0, 1))}}},
    }


def customer_controller():
    """Walking, waiting in the queue and sitting, each with the hands free or holding a dish."""
    def go(source, target, *when):
        return {"from": source, "to": target, "when": list(when)}
    return {
        "parameters": [{"name": "IsWalking", "type": "bool"}, {"name": "IsSetting", "type": "bool"},
                       {"name": "IsEating", "type": "bool"},
                       {"name": "IsHolding", "type": "trigger"},
                       {"name": "IsWaiting", "type": "trigger"}],
        "states": [{"name": name, "clip": "customer/" + name} for name in customer_clips()],
        "transitions": [
            go("Idle", "Walk", "IsWalking"), go("Idle", "Sit", "IsSetting"),
            go("Idle", "Wait", "IsWaiting"), go("Idle", "HoldIdle", "IsHolding"),
            go("Walk", "Idle", "!IsWalking"), go("Walk", "Sit", "IsSetting"),
            go("Walk", "HoldWalk", "IsHolding"),
            go("Wait", "Walk", "IsWalking"), go("Wait", "HoldWait", "IsHolding"),
            go("Sit", "Eat", "IsEating"), go("Sit", "HoldSit", "IsHolding"),
            go("Sit", "Idle", "!IsSetting"),
            go("Eat", "HoldSit", "IsHolding"), go("Eat", "Sit", "!IsEating"),
            go("HoldSit", "HoldIdle", "!IsSetting"),
            go("HoldIdle", "HoldWalk", "IsWalking"), go("HoldIdle", "HoldWait", "IsWaiting"),
            go("HoldWalk", "HoldIdle", "!IsWalking"),
            go("HoldWait", "HoldWalk", "IsWalking")]}


def documents():
    files = {"templates/customers/%s.json" % t["name"]: t for t in (make() for make in TEMPLATES)}
    files.update({"clips/customer/%s.json" % name: c
                  for name, c in {**customer_clips(), **bubble_clips()}.items()})
    files["controllers/customer.json"] = customer_controller()
    return files


if __name__ == "__main__":
    main(documents(), "Writes the customers' and the money pile's templates.")
