"""Packs files into a resource archive: pack_archive.py ARCHIVE FILE...

The driver reads only deflated entries without ZIP64 fields or data descriptors, and takes an empty one for missing.
Entries are sorted and carry a fixed time, so every build gives the same bytes. Property texts get Windows line ends.
"""
import sys
import zipfile
from pathlib import Path

ENTRY_TIME = (2026, 1, 1, 0, 0, 0)


def main(archive, *files):
    Path(archive).parent.mkdir(parents=True, exist_ok=True)
    with zipfile.ZipFile(archive, "w", allowZip64=False) as output:
        for path in sorted(map(Path, files), key=lambda path: path.name):
            data = path.read_bytes()
            if not data:
                sys.exit(f"{path} is empty, and the driver would find no such entry")
            if path.suffix == ".d":
                data = data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
            output.writestr(zipfile.ZipInfo(path.name, ENTRY_TIME), data, zipfile.ZIP_DEFLATED)


if __name__ == "__main__":
    main(*sys.argv[1:])
