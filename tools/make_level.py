#!/usr/bin/env python3
"""Writes the restaurant island: the Level1 scene, a template for each of its areas and for the
restaurant's stations, seats and queue places (templates/level1/), the props the areas place
(templates/props/) and the clip that carries the rail's plates round (clips/rail/). docs/LEVEL.md maps the island; docs/SCENES.md says how to add an area or a
repeated layout. Run:

    python3 tools/make_level.py [--out DIR]
"""
from scenegen import main
from level import (borders, collectors, decor, greenery, island, pier, ponds, progression, props,
                   rail, restaurant, ride)
from level.scene import level1

# The areas, one root of the scene each, in the order the scene builds them. The order is kept
# from one version to the next: the fish spawners draw random numbers as they are created.
AREAS = (island.island, island.sea, ponds.ponds, restaurant.restaurant, pier.pier,
         borders.hedges, borders.doors, borders.edges, greenery.greenery, decor.beach_things,
         decor.paths, decor.props, decor.shells, ride.far_shore, collectors.collectors)


def templates(folder, makers):
    """Template files by path: a template is named by its folder and its root's name."""
    return {"templates/%s/%s.json" % (folder, t["name"]): t for t in (make() for make in makers)}


def documents():
    areas = templates("level1", AREAS)
    return {"scenes/Level1.json": level1([area["name"] for area in areas.values()]),
            **areas, **templates("level1", restaurant.TEMPLATES),
            **templates("level1", progression.TEMPLATES),
            **templates("level1", ride.TEMPLATES),
            **templates("level1", collectors.TEMPLATES),
            **templates("props", props.TEMPLATES),
            **{"clips/%s.json" % name: make() for name, make in rail.CLIPS.items()}}


if __name__ == "__main__":
    main(documents(), "Writes the Level1 scene and its templates.")
