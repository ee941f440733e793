"""The four ponds, each stocked by a fish spawner, and the fish area of open sea."""
from scenegen import instance, node, override
from level.layout import PONDS, POND_MARGIN, RARE_SPAWNS, SEA_AREA, WATER
from level.props import lily, rock
from level.shapes import block

BED = (0.86, 0.74, 0.5, 1)
BANK = (0.84, 0.78, 0.66, 1)
BANK_THICKNESS, BANK_OUT = 0.35, 0.075  # a bank's centre stands this far out of the water
SPAWNER_DEPTH = 0.2
STONE_OUT = 0.2  # the stones sit on the corners, this far out
# The sea's fish, in the sea area by the pier, where the flamingo rides: a kind, its levels
# (they come with the ride), how many and how far from the area's centre they appear.
SEA_FISH, SEA_LEVEL, SEA_COUNT, SEA_RADIUS = "Fish_Tuna", 4, 8, 5.0

# Lily pads on the water: x, z from the pond's centre, turn.
LILIES = {
    "Pond1": ((-1.127, -1.536, 234.336), (-2.736, 0.158, 131.648), (-2.829, 0.033, 13.498),
              (-0.425, -1.893, 32.657)),
    "Pond2": ((3.048, -1.995, 309.049), (-1.347, -1.565, 42.405), (-1.226, 1.391, 65.061),
              (0.522, 0.611, 134.063)),
    "Pond3": ((-0.3, -1.281, 285.977), (1.274, -1.638, 206.793), (0.161, 2.401, 262.6),
              (-1.357, 3.073, 42.504)),
    "Pond4": ((2.403, -1.192, 250.306), (0.604, 0.511, 164.234), (2.176, 2.846, 170.675),
              (1.051, -2.812, 252.537)),
}
# The corner stones, south-west, south-east, north-west, north-east: turn, size.
STONES = {
    "Pond1": ((297.667, (1.391, 0.749, 1.07)), (80.366, (1.234, 0.665, 0.95)),
              (341.175, (1.496, 0.806, 1.151)), (142.805, (1.47, 0.792, 1.131))),
    "Pond2": ((22.604, (1.455, 0.783, 1.119)), (74.145, (1.201, 0.647, 0.924)),
              (153.933, (1.524, 0.821, 1.172)), (210.802, (1.333, 0.718, 1.026))),
    "Pond3": ((272.571, (1.387, 0.747, 1.067)), (176.027, (1.249, 0.673, 0.961)),
              (240.558, (1.19, 0.641, 0.916)), (206.289, (1.568, 0.844, 1.206))),
    "Pond4": ((357.515, (1.507, 0.811, 1.159)), (102.454, (1.597, 0.86, 1.229)),
              (240.715, (1.371, 0.738, 1.054)), (166.21, (1.182, 0.636, 0.909))),
}


def banks(width, depth):
    """Stone edges round the water, standing a little out of it."""
    north = depth / 2 + BANK_OUT
    east = width / 2 + BANK_OUT
    across = (width + 2 * BANK_THICKNESS, 1.3, BANK_THICKNESS)  # closing the corners
    along = (BANK_THICKNESS, 1.3, depth)
    return [block("BankN", (0, -0.6, north), across, BANK),
            block("BankS", (0, -0.6, -north), across, BANK),
            block("BankW", (-east, -0.6, 0), along, BANK),
            block("BankE", (east, -0.6, 0), along, BANK)]


def rare_spawner(place, position):
    """The spawner of the rarer fish that swim in `place` (none if none do), at `position`
    in its parent; its fish keep to the place's area."""
    spawn = next((r for r in RARE_SPAWNS if r.place == place), None)
    if not spawn:
        return []
    area = "Ponds/" + place + ("" if place == "SeaArea" else "/Area")
    return [instance("FishSpawner", "Rare" + spawn.fish[len("Fish_"):], position, overrides=[
        override(None, "FishSpawner", {"spawnRadius": spawn.spawn_radius, "spawnCount": spawn.count,
                                       "spawnLevel": spawn.spawn_level,
                                       "unlockLevel": spawn.unlock_level, "walkArea": area,
                                       "fishPrefab": spawn.fish})])]


def pond(p):
    path = "Ponds/" + p.name
    corners = [(sx * (p.width / 2 + STONE_OUT), sz * (p.depth / 2 + STONE_OUT))
               for sz in (-1, 1) for sx in (-1, 1)]
    stones = [rock("Stone%d" % (i + 1), (x, 0.1, z), (0, turn, 0), size)
              for i, ((x, z), (turn, size)) in enumerate(zip(corners, STONES[p.name]))]
    lilies = [lily("Lily%d" % (i + 1), x, z, turn) for i, (x, z, turn) in enumerate(LILIES[p.name])]
    spawner = instance("FishSpawner", "Spawner", (0, -SPAWNER_DEPTH, 0), overrides=[
        override(None, "FishSpawner", {"spawnRadius": p.spawn_radius, "spawnLevel": p.spawn_level,
                                       "unlockLevel": p.unlock_level, "walkArea": path + "/Area",
                                       "fishPrefab": p.fish})])
    return node(p.name, position=(p.x, 0, p.z), children=[
        block("Water", (0, -1, 0), (p.width, 2, p.depth), tag="Water", layer=WATER, solid=True),
        node("Area", scale=(p.width - 2 * POND_MARGIN, 1, p.depth - 2 * POND_MARGIN)),
        block("Bed", (0, -1.3, 0), (p.width, 0.2, p.depth), BED),
        *banks(p.width, p.depth),
        node("Lilies", children=lilies),
        *stones,
        spawner, *rare_spawner(p.name, (0, -SPAWNER_DEPTH, 0))])


def ponds():
    (x, z), (width, depth) = SEA_AREA
    sea_fish = instance("FishSpawner", "SeaSpawner", (x, -SPAWNER_DEPTH, z), overrides=[
        override(None, "FishSpawner", {"spawnRadius": SEA_RADIUS, "spawnCount": SEA_COUNT,
                                       "spawnLevel": SEA_LEVEL, "unlockLevel": SEA_LEVEL,
                                       "walkArea": "Ponds/SeaArea", "fishPrefab": SEA_FISH})])
    return node("Ponds", children=[*(pond(p) for p in PONDS),
                                   node("SeaArea", position=(x, 0, z), scale=(width, 1, depth)),
                                   sea_fish,
                                   *rare_spawner("SeaArea", (x, -SPAWNER_DEPTH, z))])
