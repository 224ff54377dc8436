"""Fails when a file of src/ includes a folder that comes after its own in src/layers.txt."""
import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
LAYERS = [line for line in (SOURCES / "layers.txt").read_text().splitlines() if line and not line.startswith("#")]


def rank(path):
    return next((index for index, layer in enumerate(LAYERS) if path.startswith(layer + "/")), None)


def wrong_includes():
    for file in sorted(SOURCES.rglob("*")):
        name = file.relative_to(SOURCES).as_posix()
        if file.suffix not in (".h", ".cpp") or rank(name) is None:
            continue
        for included in re.findall(r'^#include "([^"]+)"', file.read_text(), re.MULTILINE):
            if rank(included) is None or rank(included) > rank(name):
                yield f"src/{name} must not include {included}"


if __name__ == "__main__":
    sys.exit("\n".join(wrong_includes()) or 0)
