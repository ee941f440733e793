#!/usr/bin/env python3
"""Writes the templates the customers and the money pile copy (templates/customers/): a bill of
the pile, the puff a collected bill leaves, the money icon that flies to the counter, and the
tip. The level places the pile itself (tools/level/restaurant.py). Run:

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


TEMPLATES = (bill, collect_puff, money_icon, tip)


def documents():
    return {"templates/customers/%s.json" % t["name"]: t for t in (make() for make in TEMPLATES)}


if __name__ == "__main__":
    main(documents(), "Writes the customers' and the money pile's templates.")
