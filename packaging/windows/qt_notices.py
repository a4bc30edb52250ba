#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The notices of static Qt for Windows: Qt's own LGPL-3 and the licences of
# every third-party part Qt's source lists (its qt_attribution.json files)
# whose files the Qt build read, as ninja recorded them.
#
#   qt_notices.py QT_SOURCE QT_BUILD OUT_FOLDER
import json
import os
import re
import subprocess
import sys

source, build, out = (os.path.abspath(p) for p in sys.argv[1:4])

# Every file the build read: each object's source and the headers and
# sources it included (ninja's record of the dependencies), relative to the
# source folder.
deps = subprocess.run(["ninja", "-C", build, "-t", "deps"], check=True,
                      capture_output=True, text=True, errors="replace").stdout
read = set()
for line in deps.splitlines():
    if not line.startswith(" ") or not line.strip():
        continue
    path = os.path.normpath(os.path.join(build, line.strip()))
    if path.startswith(source + os.sep):
        read.add(os.path.relpath(path, source))
if not read:
    sys.exit("the Qt build in %s has no record of what it compiled" % build)


def built(folder, entry):
    """Whether the part is in the build: a file it names was read, or any
    file in its folder (its Path when that is a folder) was."""
    names = entry.get("Files", "")
    names = names.replace(",", " ").split() if isinstance(names, str) else list(names)
    path = entry.get("Path")
    scope = folder
    if path:
        target = os.path.normpath(os.path.join(folder, path))
        if os.path.isdir(os.path.join(source, target)):
            scope = target
        else:
            names.append(path)
    if names:
        return any(os.path.normpath(os.path.join(folder, n)) in read for n in names)
    return any(r.startswith(scope + os.sep) for r in read)


parts = []
for root, _, files in os.walk(os.path.join(source, "src")):
    if "qt_attribution.json" not in files:
        continue
    folder = os.path.relpath(root, source)
    with open(os.path.join(root, "qt_attribution.json"), encoding="utf-8") as f:
        entries = json.loads(f.read(), strict=False)
    for entry in entries if isinstance(entries, list) else [entries]:
        if built(folder, entry):
            parts.append((folder, entry))
parts.sort(key=lambda p: p[1].get("Name", p[1].get("Id", "")).lower())
if not parts:
    sys.exit("no third-party part of Qt found in the build")

os.makedirs(out, exist_ok=True)
with open(os.path.join(source, "LICENSES", "LGPL-3.0-only.txt"), encoding="utf-8") as f:
    lgpl = f.read()
with open(os.path.join(out, "Qt-LGPL-3.0-only.txt"), "w", encoding="utf-8", newline="\r\n") as f:
    f.write("Qt 6.4.2 (Core, Gui, Widgets, PrintSupport), linked into tabloved.exe,\n"
            "is licensed under the GNU Lesser General Public License version 3;\n"
            "the GNU General Public License version 3 it refers to is GPL-3.0-or-later.txt.\n\n")
    f.write(lgpl)

with open(os.path.join(out, "Qt-third-party.txt"), "w", encoding="utf-8", newline="\r\n") as f:
    f.write("Third-party parts compiled into Qt 6.4.2 in tabloved.exe,\n"
            "as Qt's source lists them (qt_attribution.json)\n\n")
    for folder, entry in parts:
        f.write("=" * 78 + "\n")
        f.write("%s\n" % entry.get("Name", entry.get("Id")))
        for key in ("Version", "License", "Homepage"):
            if entry.get(key):
                f.write("%s: %s\n" % (key, entry[key]))
        f.write("Source in Qt: %s\n" % folder.replace(os.sep, "/"))
        copyright = entry.get("Copyright")
        if copyright:
            f.write("\n%s\n" % (copyright if isinstance(copyright, str) else "\n".join(copyright)).strip())
        license_file = entry.get("LicenseFile")
        if license_file:
            with open(os.path.join(source, folder, license_file), encoding="utf-8", errors="replace") as lf:
                f.write("\n%s\n" % lf.read().strip())
        f.write("\n")
print("\n".join(sorted(e.get("Id", "") for _, e in parts)))
