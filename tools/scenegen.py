"""What the asset generators share: the entries of scene and template files (docs/SCENES.md),
the one JSON style they are written in, and the command line that writes them.

A generator builds its files as plain values and hands them to `main`, which writes them under
assets/ (or under the folder given with --out, as the check of generated files does).
"""
import argparse
import json
import pathlib

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"


def node(name, *components, children=(), active=True, tag=None, layer=None, position=None,
         rotation=None, scale=None):
    """An object: its keys in the order docs/SCENES.md lists them, defaults left out."""
    entry = {"name": name}
    if tag:
        entry["tag"] = tag
    if layer is not None:
        entry["layer"] = layer
    if not active:
        entry["active"] = False
    entry.update(transform(position, rotation, scale))
    if components:
        entry["components"] = list(components)
    if children:
        entry["children"] = list(children)
    return entry


def instance(template, name=None, position=None, rotation=None, scale=None, overrides=(),
             active=True):
    """A placed copy of a template, renamed and moved, with `override`s of what it holds. What
    is left out (None) stays as the template has it."""
    entry = {"template": template}
    if name:
        entry["name"] = name
    if not active:
        entry["active"] = False
    entry.update(transform(position, rotation, scale, keep_defaults=True))
    if overrides:
        entry["overrides"] = list(overrides)
    return entry


def override(path=None, component=None, fields=None, position=None, rotation=None, scale=None,
             active=None):
    """Changes one object of a placed copy (`path` inside it; none for its root): its active
    flag, its transform, and the fields of its first `component` of that type."""
    entry = {}
    if path:
        entry["object"] = path
    if active is not None:
        entry["active"] = active
    entry.update(transform(position, rotation, scale, keep_defaults=True))
    if component:
        entry["component"] = component
        entry["fields"] = fields
    return entry


def component(type_name, **fields):
    entry = {"type": type_name}
    if fields:
        entry["fields"] = fields
    return entry


def transform(position=None, rotation=None, scale=None, keep_defaults=False):
    """The transform's keys; a value the engine takes anyway is left out of an object's entry,
    but not of what changes a template's copy, whose own value may differ."""
    keys = {}
    for key, value, default in (("position", position, (0, 0, 0)),
                                ("rotation", rotation, (0, 0, 0)),
                                ("scale", scale, (1, 1, 1))):
        if value is not None and (keep_defaults or tuple(value) != default):
            keys[key] = list(value)
    return keys


def clean(value):
    """Whole numbers without a point, and no float noise (0.1 + 0.2) in the files."""
    if isinstance(value, float):
        value = round(value, 6)
        return int(value) if value.is_integer() else value
    if isinstance(value, (list, tuple)):
        return [clean(v) for v in value]
    if isinstance(value, dict):
        return {k: clean(v) for k, v in value.items()}
    return value


def dumps(value, indent=0, lead=0):
    """2-space JSON that keeps a value on one line when it fits in 100 columns (`lead`: what
    stands before it on its line)."""
    flat = json.dumps(value, separators=(", ", ": "))
    if not isinstance(value, (dict, list)) or indent + lead + len(flat) <= 100:
        return flat
    inner = " " * (indent + 2)
    if isinstance(value, list):
        items = [inner + dumps(v, indent + 2) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [inner + json.dumps(k) + ": " + dumps(v, indent + 2, len(json.dumps(k)) + 2)
             for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def main(documents, about):
    """Writes `documents` ({path under assets/: value}) where the command line asks."""
    parser = argparse.ArgumentParser(description=about)
    parser.add_argument("--out", type=pathlib.Path, default=ASSETS,
                        help="the assets folder to write into (default: the project's)")
    out = parser.parse_args().out
    for relative, document in documents.items():
        path = out / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(dumps(clean(document)) + "\n")
        print("wrote", path)
