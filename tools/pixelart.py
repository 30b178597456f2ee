#!/usr/bin/env python3
"""Turns the text pixel grids in content/sprites/src/*.txt into PNG files in content/sprites/, and
those of the engine's examples (examples/content/sprites/src/) into examples/content/sprites/.

A grid file is a header of `key: value` lines, a blank line, then rows of palette characters:

    out: tiles.png        (output name, relative to content/sprites/)
    scale: 1              (optional whole-number enlargement)

    ..kkkk..
    .kyyyyk.

Characters map to colours through content/sprites/palette.json ("." and " " are transparent).
Rows shorter than the longest one are padded with transparency. Several grids can go in one
file, separated by a line holding only "---": they are laid side by side (frames of a sheet) and
must have the same height.

Usage: tools/pixelart.py [--check]   (--check: fail if a PNG is out of date instead of writing)
"""
import json
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SPRITES = os.path.join(ROOT, "content", "sprites")
SPRITE_ROOTS = [SPRITES, os.path.join(ROOT, "examples", "content", "sprites")]


def load_palette():
    with open(os.path.join(SPRITES, "palette.json"), encoding="utf-8") as f:
        data = json.load(f)
    pal = {".": (0, 0, 0, 0), " ": (0, 0, 0, 0)}
    for ch, entry in data["colors"].items():
        h = entry["hex"].lstrip("#")
        if len(ch) != 1 or len(h) not in (6, 8):
            raise SystemExit(f"palette: bad entry {ch!r}: {entry!r}")
        a = int(h[6:8], 16) if len(h) == 8 else 255
        pal[ch] = (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), a)
    return pal


def png_bytes(width, height, rows):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def parse(path, pal):
    with open(path, encoding="utf-8") as f:
        text = f.read().split("\n")
    header, i = {}, 0
    while i < len(text) and text[i].strip():
        key, _, value = text[i].partition(":")
        header[key.strip()] = value.strip()
        i += 1
    grids, cur = [], []
    for line in text[i + 1:]:
        if line.strip() == "---":
            grids.append(cur)
            cur = []
        elif line.strip() or cur:
            cur.append(line.rstrip("\n"))
    grids.append(cur)
    grids = [[r for r in g if r.strip() != "" or False] or [] for g in grids]
    grids = [g for g in grids if g]
    if not grids or "out" not in header:
        raise SystemExit(f"{path}: needs an 'out:' header and at least one grid")
    h = len(grids[0])
    if any(len(g) != h for g in grids):
        raise SystemExit(f"{path}: frames differ in height")
    rows = [[] for _ in range(h)]
    for g in grids:
        w = max(len(r) for r in g)
        for y, r in enumerate(g):
            for x in range(w):
                ch = r[x] if x < len(r) else "."
                if ch not in pal:
                    raise SystemExit(f"{path}: unknown palette character {ch!r} at row {y + 1}")
                rows[y].append(pal[ch])
    scale = int(header.get("scale", "1"))
    if scale > 1:
        rows = [[px for px in row for _ in range(scale)] for row in rows for _ in range(scale)]
    return header["out"], png_bytes(len(rows[0]), len(rows), rows)


def main():
    check = "--check" in sys.argv[1:]
    pal = load_palette()
    stale = []
    sources = [(root, os.path.join(root, "src", name)) for root in SPRITE_ROOTS
               for name in sorted(os.listdir(os.path.join(root, "src"))) if name.endswith(".txt")]
    for root, path in sources:
        out, data = parse(path, pal)
        dest = os.path.join(root, out)
        old = open(dest, "rb").read() if os.path.exists(dest) else None
        if old == data:
            continue
        if check:
            stale.append(out)
        else:
            os.makedirs(os.path.dirname(dest), exist_ok=True)
            with open(dest, "wb") as f:
                f.write(data)
            print(f"wrote {os.path.relpath(dest, ROOT)}")
    if stale:
        raise SystemExit("out of date: " + ", ".join(stale))


if __name__ == "__main__":
    main()
