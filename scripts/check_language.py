"""Checks the numbers and keys of the language libraries: check_language.py SOURCE_FOLDER LANGUAGE=ROOT_SCRIPT...

The resource compiler silently keeps one of two strings with the same number, and a string without a text shows up
empty at run time. So every IDS_ name in the headers must have a number of its own and one English text, and a
translation may hold only what English holds. The root scripts are already preprocessed.
"""
import re
import sys
from collections import defaultdict
from pathlib import Path

FALLBACK = "enu"
LINE_MARKER = re.compile(r'# \d+ "(.*)"')
STRING_ID = re.compile(r"^#define\s+(IDS_\w+)\s+(\d+)\s*(?://.*)?$", re.MULTILINE)
STRING_ENTRY = re.compile(r'([\d\s+()]+),?\s*(?:L?"|$)')
KEYED_RESOURCE = re.compile(r'("[^"]+"|\d+)\s+(DIALOG|MENU|ICON|BITMAP)(?:EX)?\b')


def read_resources(root_script):
    """Yields each resource, as "string 457" or 'dialog "*:FONTS"', with the script that it is in."""
    script, in_string_table = None, False
    for line in map(str.strip, Path(root_script).read_text(encoding="utf-8").splitlines()):
        if marker := LINE_MARKER.match(line):
            script = marker[1]
        elif line.startswith("STRINGTABLE"):
            in_string_table = True
        elif line in ("END", "}"):
            in_string_table = False
        elif in_string_table and (entry := STRING_ENTRY.match(line)):
            number = sum(map(int, re.findall(r"\d+", entry[1])))
            yield f"string {number}", script
        elif resource := KEYED_RESOURCE.match(line):
            yield f"{resource[2].lower()} {resource[1].upper()}", script


def repeated(places):
    return [f"{what} is defined twice: {', '.join(where)}" for what, where in places.items() if len(where) > 1]


def check_headers(source_folder, english):
    names, numbers = defaultdict(list), defaultdict(list)
    for header in sorted(Path(source_folder).rglob("*.h")):
        for name, number in STRING_ID.findall(header.read_text(encoding="utf-8")):
            names[name].append(str(header))
            numbers[f"string {number}"].append(f"{name} in {header}")
    missing = [f"{string} has no text: {where[0]}" for string, where in numbers.items() if string not in english]
    return repeated(names) + repeated(numbers) + missing


def check_language(resources, english):
    extra = [f"{what} is not in English: {where[0]}" for what, where in resources.items() if what not in english]
    return repeated(resources) + extra


def main(source_folder, *libraries):
    languages = defaultdict(lambda: defaultdict(list))
    for library in libraries:
        language, root_script = library.split("=", 1)
        for resource, script in read_resources(root_script):
            languages[language][resource].append(script)

    english = languages[FALLBACK]
    faults = check_headers(source_folder, english)
    for resources in languages.values():
        faults += check_language(resources, english)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
