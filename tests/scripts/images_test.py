#!/usr/bin/env python3
"""The program's picture set: every picture file a screen names is there, the
pictures are real ones from the icon theme rather than lettered squares, and
the theme's licence lies in resources/."""

import os
import re
import subprocess
import sys

root = sys.argv[1]
images = os.path.join(root, "resources", "images")

# The names the screens use, as the sources spell them.
named = set()
for folder in ("app", "ui", "print", "records"):
    for base, _, files in os.walk(os.path.join(root, folder)):
        for f in files:
            if f.endswith((".cpp", ".h")):
                with open(os.path.join(base, f), encoding="utf-8", errors="replace") as src:
                    named.update(re.findall(r'"([A-Za-z_-]+\.gif)"', src.read()))

problems = [n + ": missing" for n in sorted(named) if not os.path.isfile(os.path.join(images, n))]

# The program draws these itself; every other picture comes from the theme and
# has far more colours than a lettered square (a colour and white).
own = {"ok", "processed", "cancel", "exit", "login", "cash", "payment", "cashtips", "currencydenominations",
       "logo", "logoicon"}
for f in sorted(os.listdir(images)):
    stem, ext = os.path.splitext(f)
    if ext != ".gif" or stem in own:
        continue
    colours = int(subprocess.run(["identify", "-format", "%k", os.path.join(images, f)], check=True,
                                 capture_output=True, text=True).stdout)
    if colours < 16:
        problems.append("%s: %d colours, a placeholder" % (f, colours))

if not os.path.isfile(os.path.join(root, "resources", "tango-icon-theme-copyright.txt")):
    problems.append("the icon theme's licence is not in resources/")

print("%d pictures named by the screens" % len(named))
for p in problems:
    print(p)
sys.exit(1 if problems else 0)
