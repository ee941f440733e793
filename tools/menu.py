"""The restaurant's menu: the kinds of fish in the order the levels open them, and the one dish
each is cooked into. make_kitchen.py writes their templates and the catalogue from it; the
level's kitchen gives its stations the kinds in this order: the chef stations cook KINDS, the
special chef stations after them the rarer RARE_KINDS, several dishes from each fish."""
from collections import namedtuple

# `live`: the swimming fish's template. `pile_scale`: the caught fish's size on a pile, where it
# lies on its side (its body's width becomes its height there); `width`, `tail`: the body's width
# and its tail's place as FishLooks and the live template have them. `station`: the price of its
# chef station on the pay pad (0: open from the start); the station shows at the level before
# the kind's, and buying it gives the kind's level. Prices rise with the level.
Kind = namedtuple("Kind", "name level dish price pile_scale width tail station")
KINDS = (Kind("Sardine", 1, "Grilled Sardines", 10, 0.65, 0.3, -0.4, 0),
         Kind("Mackerel", 2, "Mackerel Nigiri", 15, 0.5, 0.38, -0.56, 320),
         Kind("Snapper", 3, "Snapper Rice Bowl", 25, 0.5, 0.44, -0.52, 950),
         Kind("Tuna", 4, "Tuna Sashimi", 40, 0.34, 0.62, -0.84, 1600))

# The rarer fish: each opens a level past the chef stations' and is cooked at a special chef
# station; `DISHES_PER_FISH`: what one fish of it makes there.
RARE_KINDS = (Kind("Swordfish", 5, "Swordfish Steak", 45, 0.28, 0.5, -0.95, 3000),
              Kind("Pufferfish", 6, "Fugu Sashimi", 55, 0.5, 0.72, -0.4, 6000))
DISHES_PER_FISH = {"Swordfish": 2, "Pufferfish": 3}
ALL_KINDS = KINDS + RARE_KINDS  # in level order, as the catalogue lists them

CATALOGUE = "FishesAndFoods"  # the catalogue's data asset


def live_fish(kind):
    return "Fish_" + kind.name


def caught_fish(kind):
    return "kitchen/CaughtFish_" + kind.name


def dish(kind):
    return "kitchen/Dish_" + kind.name


def dish_card(kind):
    """The dish's card of the level-up panel: its picture and name, on the screen."""
    return "kitchen/DishCard_" + kind.name
