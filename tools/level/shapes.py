"""Entries for the boxes, slabs and strips the areas are built of."""
from scenegen import component, node
from level.layout import OBSTACLE


def mesh(shape, color, shading=None):
    material = {"shading": shading, "color": color} if shading else {"color": color}
    return component("MeshRenderer", mesh=shape, materials=[material])


def collider(shape="Cube"):
    """What stops a walker where the mesh is drawn: an upright capsule round a cylinder (its
    mesh is 1 across and 2 high), so a walker glides round a post; a box round anything else."""
    if shape == "Cylinder":
        return component("CapsuleCollider", radius=0.5, height=2)
    return component("BoxCollider", size=[1, 1, 1])


def block(name, centre, size, color=None, shape="Cube", layer=None, solid=False, rotation=None,
          tag=None, children=()):
    """A unit mesh stretched to `size` around `centre`: seen when it has a colour, walked on or
    bumped into when `solid`."""
    components = ([mesh(shape, color)] if color else []) + ([collider(shape)] if solid else [])
    return node(name, *components, tag=tag, layer=layer, position=centre, rotation=rotation,
                scale=size, children=children)


def mid(span):
    """(centre, length) of a span (from, to)."""
    low, high = span
    return (low + high) / 2, high - low


def between(name, x, y, z, color=None, **keys):
    """A block filling the spans x, y and z."""
    (cx, sx), (cy, sy), (cz, sz) = mid(x), mid(y), mid(z)
    return block(name, (cx, cy, cz), (sx, sy, sz), color, **keys)


def barrier(name, x, y, z):
    """An unseen wall filling the spans x, y and z: walkers and navigation keep out."""
    return between(name, x, y, z, layer=OBSTACLE, solid=True)


def along(x, z, thickness):
    """The x and z spans of a wall or hedge: one of `x` and `z` is the span it runs along, the
    other the line it stands on."""
    def across(line):
        return line - thickness / 2, line + thickness / 2
    return (x, across(z)) if isinstance(x, tuple) else (across(x), z)
