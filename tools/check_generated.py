#!/usr/bin/env python3
"""Checks that the generated assets are what their generators write today: runs each generator
into a scratch folder and compares every file byte for byte with the committed one. A folder a
generator owns whole may hold nothing it does not write. Exits with 1, naming each file and the
command that mends it, when something has drifted.

    python3 tools/check_generated.py
"""
import filecmp
import os
import pathlib
import subprocess
import sys
import tempfile

TOOLS = pathlib.Path(__file__).resolve().parent
ASSETS = TOOLS.parent / "assets"

# Each generator, with the asset folders that hold only what it writes.
GENERATORS = {
    "make_game_ui.py": (),
    "make_level.py": ("templates/level1", "templates/props", "clips/rail"),
    "make_kitchen.py": ("templates/kitchen",),
    "make_customers.py": ("templates/customers", "clips/customer"),
}


def drift(generator, owned, out):
    """What differs between the generator's output in `out` and the committed assets."""
    written = {path.relative_to(out) for path in out.rglob("*") if path.is_file()}
    for relative in sorted(written):
        committed = ASSETS / relative
        if not committed.is_file():
            yield "assets/%s is missing" % relative
        elif not filecmp.cmp(out / relative, committed, shallow=False):
            yield "assets/%s differs from what %s writes" % (relative, generator)
    for folder in owned:
        for path in sorted((ASSETS / folder).rglob("*")):
            if path.is_file() and path.relative_to(ASSETS) not in written:
                yield "assets/%s is not written by %s" % (path.relative_to(ASSETS), generator)


def main():
    problems = []
    environment = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
    with tempfile.TemporaryDirectory() as scratch:
        for generator, owned in GENERATORS.items():
            out = pathlib.Path(scratch) / generator
            subprocess.run([sys.executable, str(TOOLS / generator), "--out", str(out)],
                           check=True, stdout=subprocess.DEVNULL, env=environment)
            found = list(drift(generator, owned, out))
            problems += found
            if found:
                problems.append("  run python3 tools/%s, drop the files it no longer writes, commit"
                                % generator)
    for line in problems:
        print(line)
    if not problems:
        print("every generated asset matches its generator")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
