"""Colours that more than one area uses; an area's one-off colours stay in its module."""

GRASS = (0.52, 0.8, 0.38, 1)
SAND = (0.98, 0.86, 0.6, 1)
LEAF = (0.3, 0.74, 0.32, 1)
LEAF_DARK = (0.22, 0.66, 0.3, 1)
HEDGE = (0.28, 0.62, 0.32, 1)
MOSS = (0.36, 0.7, 0.36, 1)
STONE = (0.52, 0.53, 0.58, 1)
STONE_PALE = (0.62, 0.62, 0.66, 1)
STONE_WARM = (0.68, 0.66, 0.64, 1)
WOOD = (0.55, 0.37, 0.22, 1)      # posts, piles, bollards, plank seams
PLANK = (0.78, 0.56, 0.34, 1)     # the pier's boards, the cashier's counter
OAK = (0.86, 0.72, 0.54, 1)       # the hall's floor boards, the queue's dots
CREAM = (0.98, 0.95, 0.89, 1)
CORAL = (0.96, 0.45, 0.36, 1)
TEAL = (0.16, 0.68, 0.7, 1)
SUNNY = (0.98, 0.8, 0.3, 1)
SLATE = (0.3, 0.33, 0.4, 1)       # the rail's belt, the till
PAD = (1, 1, 1, 0.35)             # a see-through square on the floor: where the player stands
