#!/usr/bin/env python3
"""Who reaches the platform halves: only ui/core/ and the framework classes
with a platform peer (qelFile, qelPrinter) include a header of a win32/
folder; only the win32/ folders include an SDL, cairo or pango header; no
header of ui/core/ hands a win32/ header on to its includers; foundation
includes no header of the program's from outside it, and its library links
none of the program's (it reaches the platform's file layer through the
qelFileSystem it declares). The files that still reach the platform are
listed below with the reason; a listed file that no longer offends must come
off the list."""

import os
import re
import sys

root = sys.argv[1]

# The program's own sources (tests and benchmarks drive the platform peers on purpose).
folders = ("app", "db", "foundation", "print", "records", "ui")

# The places that may include a win32/ header.
allowed_places = ("ui/core/", "print/win32/", "foundation/qelFile.", "print/qelPrinter.")
# The places that may include an SDL, cairo or pango header.
library_places = ("ui/core/win32/", "print/win32/")

# Files that still reach the platform halves, each with its reason.
still_allowed = {
    # The window's menu bar is, as qelFile and qelPrinter are, a framework
    # class with a platform peer: a thin owner of the platform menu bar
    # (Win32MenuBar), whose handle the window attaches. (The pop-up menu's
    # peer is drawn by the framework itself and lives in ui/core/.)
    "ui/widgets/qelMenuBar.cpp",
}
# Framework headers that still hand a win32/ header to their includers.
still_handing_on = set()

include = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)
platform_header = re.compile(r"^(ui/core|print)/win32/")
library_header = re.compile(r"^(SDL|cairo|pango)")


def sources():
    for folder in folders:
        for base, _, files in os.walk(os.path.join(root, folder)):
            for f in files:
                if f.endswith((".cpp", ".h")):
                    path = os.path.join(base, f)
                    yield os.path.relpath(path, root).replace(os.sep, "/"), path


# The program's libraries the foundation library's build file links.
def foundation_links():
    with open(os.path.join(root, "foundation", "CMakeLists.txt"), encoding="utf-8") as build:
        call = re.search(r"qel_library\(qel_foundation\b(.*?)\)", build.read(), re.S)
    return re.findall(r"\bqel_\w+", call.group(1)) if call else []


problems = []
# Foundation stands on nothing of the program's above it.
for library in foundation_links():
    problems.append(f"foundation/CMakeLists.txt: the foundation library links {library}")

offending = set()
handing_on = set()
for name, path in sorted(sources()):
    with open(path, encoding="utf-8", errors="replace") as src:
        headers = include.findall(src.read())
    for header in headers:
        if name.startswith("foundation/") and header.split("/")[0] in folders and not header.startswith("foundation/"):
            problems.append(f"{name}: foundation includes {header}")
        if library_header.match(header) and not name.startswith(library_places):
            problems.append(f"{name}: includes <{header}> outside the platform halves")
        if not platform_header.match(header):
            continue
        if not name.startswith(allowed_places):
            offending.add(name)
            if name not in still_allowed:
                problems.append(f"{name}: includes the platform header {header}")
        elif name.startswith("ui/core/") and not name.startswith("ui/core/win32/") and name.endswith(".h"):
            handing_on.add(name)
            if name not in still_handing_on:
                problems.append(f"{name}: hands the platform header {header} to its includers")

for name in sorted((still_allowed - offending) | (still_handing_on - handing_on)):
    problems.append(f"{name}: no longer reaches the platform; take it off the list")

for p in problems:
    print(p)
sys.exit(1 if problems else 0)
