"""name_functions.py PROGRAM: copies the fuzzer's report, with the function's name beside each address in PROGRAM.

Left out are the test runner's own lines, and the frames of other modules and of the standard library.
"""
import bisect
import functools
import re
import subprocess
import sys

NAME_WIDTH = 110
RUNNER_LINE = re.compile(r"$|\[[-= A-Z]{10}\]|Note: ")
LIBRARY_NAME = re.compile(r"(\S+ )?(std|testing)::")


@functools.cache
def read_symbols():
    listing = subprocess.check_output(["x86_64-w64-mingw32-nm", "--numeric-sort", "--demangle", sys.argv[1]], text=True)
    return [(int(address, 16), name) for address, name in re.findall(r"^(\w+) [Tt] ([^.].*)", listing, re.MULTILINE)]


def function_at(address):
    symbols = read_symbols()
    after = bisect.bisect_right(symbols, address, key=lambda symbol: symbol[0])
    return symbols[after - 1][1] if 0 < after < len(symbols) else None


sys.stdin.reconfigure(errors="replace")
for line in map(str.rstrip, sys.stdin):
    if frame := re.fullmatch(r"  at (0x\w+)", line):
        name = function_at(int(frame[1], 16))
        if name and not LIBRARY_NAME.match(name):
            print(line, name[:NAME_WIDTH])
    elif not RUNNER_LINE.match(line):
        print(line)
