#!/usr/bin/env python3
"""Moves the level part of a scene file into a level map the level editor opens.

    tools/scene_to_level.py World/Usine-1 Usine-1 Fond Map Objets Panneaux Retours Mr_Sauvage Sortie Player

The named children of the scene's root leave content/scenes/<scene>.json for
content/levels/<map>.tmj (tilesets beside it, one .tsj per tile picture), and the scene takes
them back with {"map": ...} entries at the same places, so the tree it builds is the one it built.

  a node with "cells"            a tile layer (its class, when not TileMap, as the property "type")
  a Node2D holding nodes         an object layer (a group layer when it holds tile maps or layers)
  a node straight under the root an object of an "inline" object layer

Objects: the instanced scene (or the node type) is the class; "position" gives x and y, a
"polygon" gives a polygon object; other fields are custom properties ("Child/field" for
overrides, "groups" for groups). Run from the repository root.
"""

import json
import os
import re
import struct
import sys

CONTENT = "content"
TILED_VERSION = "1.8.2"
FORMAT_VERSION = "1.8"
CHUNK = 16


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    return struct.unpack(">II", head[16:24])


def dump(data, path, indent):
    """JSON with arrays of plain numbers on one line each (tile data stays readable in a diff)."""
    text = json.dumps(data, indent=indent, ensure_ascii=False)
    text = re.sub(r"\[[\s\d,.-]+\]", lambda m: re.sub(r"\s+", "", m.group(0)).replace(",", ", "), text)
    with open(path, "w") as f:
        f.write(text + "\n")


def tiled_colour(c):
    """'#rrggbb(aa)' as the editor's '#aarrggbb'."""
    c = c.lstrip("#")
    if len(c) == 6:
        return "#" + c
    return "#" + c[6:8] + c[0:6]


def tiled_property(name, value):
    if isinstance(value, bool):
        return {"name": name, "type": "bool", "value": value}
    if isinstance(value, int):
        return {"name": name, "type": "int", "value": value}
    if isinstance(value, float):
        return {"name": name, "type": "float", "value": value}
    if isinstance(value, str):
        return {"name": name, "type": "string", "value": value}
    return {"name": name, "type": "string", "value": json.dumps(value)}


class Writer:
    def __init__(self, map_name):
        self.map_name = map_name
        self.tilesets = {}  # picture -> (firstgid, file, count)
        self.next_gid = 1
        self.layer_id = 1
        self.object_id = 1
        self.cell = None
        self.bounds = None

    def tileset(self, picture, tile_size):
        if picture not in self.tilesets:
            w, h = png_size(os.path.join(CONTENT, picture))
            tw, th = tile_size
            columns, rows = w // tw, h // th
            name = os.path.splitext(os.path.basename(picture))[0]
            tsj = {
                "columns": columns, "image": os.path.relpath(picture, "levels"), "imageheight": h,
                "imagewidth": w, "margin": 0, "name": name, "spacing": 0, "tilecount": columns * rows,
                "tiledversion": TILED_VERSION, "tileheight": th, "tilewidth": tw, "type": "tileset",
                "version": FORMAT_VERSION,
            }
            path = os.path.join(CONTENT, "levels", name + ".tsj")
            dump(tsj, path, 1)
            self.tilesets[picture] = (self.next_gid, name + ".tsj")
            self.next_gid += columns * rows
        return self.tilesets[picture][0]

    def new_layer(self, kind, name):
        layer = {"id": self.layer_id, "name": name, "opacity": 1, "type": kind, "visible": True, "x": 0, "y": 0}
        self.layer_id += 1
        return layer

    def tile_layer(self, node):
        p = dict(node.get("properties", {}))
        cell = p.pop("cell_size", [16, 16])
        if self.cell not in (None, cell):
            sys.exit("the tile layers of one map share one cell size")
        self.cell = cell
        first = self.tileset(p.pop("tile_set"), p.pop("tile_size", [16, 16]))
        flat = p.pop("cells", [])
        cells = {(flat[i], flat[i + 1]): flat[i + 2] for i in range(0, len(flat), 3)}
        layer = self.new_layer("tilelayer", node["name"])
        chunks = {}
        for (x, y), tile in cells.items():
            chunks.setdefault((x // CHUNK * CHUNK, y // CHUNK * CHUNK), {})[(x, y)] = tile
        layer["chunks"] = []
        for (cx, cy) in sorted(chunks, key=lambda c: (c[1], c[0])):
            data = [0] * (CHUNK * CHUNK)
            for (x, y), tile in chunks[(cx, cy)].items():
                data[(y - cy) * CHUNK + (x - cx)] = first + tile
            layer["chunks"].append({"data": data, "height": CHUNK, "width": CHUNK, "x": cx, "y": cy})
        if chunks:
            xs = [c[0] for c in chunks]
            ys = [c[1] for c in chunks]
            box = (min(xs), min(ys), max(xs) + CHUNK, max(ys) + CHUNK)
            layer.update({"startx": box[0], "starty": box[1], "width": box[2] - box[0], "height": box[3] - box[1]})
            b = self.bounds or box
            self.bounds = (min(b[0], box[0]), min(b[1], box[1]), max(b[2], box[2]), max(b[3], box[3]))
        if "modulate" in p:
            layer["tintcolor"] = tiled_colour(p.pop("modulate"))
        props = []
        if node.get("type", "TileMap") != "TileMap":
            props.append(tiled_property("type", node["type"]))
        props += [tiled_property(k, v) for k, v in p.items()]
        if node.get("groups"):
            props.append(tiled_property("groups", ", ".join(node["groups"])))
        if props:
            layer["properties"] = props
        return layer

    def tiled_object(self, node):
        p = dict(node.get("properties", {}))
        obj = {"id": self.object_id, "name": node.get("name", ""), "type": node.get("instance") or node["type"]}
        self.object_id += 1
        x, y = p.pop("position", [0, 0])
        if "polygon" in p:
            pts = p.pop("polygon")
            x, y = min(q[0] for q in pts), min(q[1] for q in pts)
            obj["polygon"] = [{"x": q[0] - x, "y": q[1] - y} for q in pts]
        else:
            obj["point"] = True
        obj.update({"height": 0, "rotation": p.pop("rotation_degrees", 0), "visible": True, "width": 0,
                    "x": x, "y": y})
        props = [tiled_property(k, v) for k, v in p.items()]
        for path, over in node.get("overrides", {}).items():
            props += [tiled_property(path + "/" + k, v) for k, v in over.get("properties", {}).items()]
            if over.get("groups"):
                sys.exit(f"{node.get('name')}: groups on inner nodes stay in the scene")
        if node.get("groups"):
            props.append(tiled_property("groups", ", ".join(node["groups"])))
        if node.get("children"):
            sys.exit(f"{node.get('name')}: an object with children stays in the scene")
        if props:
            obj["properties"] = props
        return obj

    def object_layer(self, name, objects, inline):
        layer = self.new_layer("objectgroup", name)
        layer["draworder"] = "index"
        layer["objects"] = [self.tiled_object(o) for o in objects]
        if inline:
            layer["properties"] = [tiled_property("inline", True)]
        return layer

    def layer(self, node):
        if "cells" in node.get("properties", {}):
            return self.tile_layer(node)
        if node.get("type") == "Node2D" and not node.get("properties"):
            kids = node.get("children", [])
            if any("cells" in k.get("properties", {}) or k.get("children") for k in kids):
                group = self.new_layer("group", node["name"])
                group["layers"] = [self.layer(k) for k in kids]
                return group
            return self.object_layer(node["name"], kids, False)
        return self.object_layer(node["name"], [node], True)

    def write(self, layers):
        b = self.bounds or (0, 0, 1, 1)
        tmj = {
            "compressionlevel": -1, "height": b[3] - b[1], "infinite": True, "layers": layers,
            "nextlayerid": self.layer_id, "nextobjectid": self.object_id, "orientation": "orthogonal",
            "renderorder": "right-down", "tiledversion": TILED_VERSION, "tileheight": self.cell[1],
            "tilesets": [{"firstgid": g, "source": f} for g, f in self.tilesets.values()],
            "tilewidth": self.cell[0], "type": "map", "version": FORMAT_VERSION, "width": b[2] - b[0],
        }
        dump(tmj, os.path.join(CONTENT, "levels", self.map_name + ".tmj"), 1)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    scene, map_name, wanted = sys.argv[1], sys.argv[2], sys.argv[3:]
    path = os.path.join(CONTENT, "scenes", scene + ".json")
    with open(path) as f:
        data = json.load(f)
    os.makedirs(os.path.join(CONTENT, "levels"), exist_ok=True)
    w = Writer(map_name)
    root = data["root"]
    layers, children, run = [], [], []
    moved = set()
    for child in root.get("children", []):
        if child.get("name") in wanted:
            lay = w.layer(child)
            layers.append(lay)
            run.append(lay["name"])
            moved.add(child["name"])
            continue
        if run:
            children.append({"map": map_name, "layers": run})
            run = []
        children.append(child)
    if run:
        children.append({"map": map_name, "layers": run})
    missing = set(wanted) - moved
    if missing:
        sys.exit(f"not children of the root: {sorted(missing)}")
    if len(children) == 1 or sum(1 for c in children if "map" in c) == 1:
        for c in children:
            if "map" in c and c["layers"] == [lay["name"] for lay in layers]:
                del c["layers"]
    root["children"] = children
    w.write(layers)
    dump(data, path, 1)


if __name__ == "__main__":
    main()
