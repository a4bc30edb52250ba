#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a Windows icon (.ico) holding the given PNG pictures as they are
# (Windows Vista and later read PNG entries): make_ico.py OUT.ico IN.png...
import struct
import sys


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("not a PNG picture")
    return struct.unpack(">II", data[16:24])


out, pictures = sys.argv[1], [open(p, "rb").read() for p in sys.argv[2:]]
header = struct.pack("<HHH", 0, 1, len(pictures))
offset = len(header) + 16 * len(pictures)
entries = b""
for data in pictures:
    width, height = png_size(data)
    # 256 is written as 0.
    entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
with open(out, "wb") as f:
    f.write(header + entries + b"".join(pictures))
