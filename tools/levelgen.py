"""What the level generators share: the Tiled map writer, tilesets, the game's HUD layer and the
signs' timelines."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_to_level import dump, tiled_property  # noqa: E402

CHUNK = 16
TILE = 16
TIMELINES = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "content", "timelines")


def chunks(cells):
    by_chunk = {}
    for (x, y), t in cells.items():
        by_chunk.setdefault((x // CHUNK * CHUNK, y // CHUNK * CHUNK), {})[(x, y)] = t
    out = []
    for cx, cy in sorted(by_chunk, key=lambda c: (c[1], c[0])):
        data = [0] * (CHUNK * CHUNK)
        for (x, y), t in by_chunk[(cx, cy)].items():
            data[(y - cy) * CHUNK + (x - cx)] = t + 1
        out.append({"data": data, "height": CHUNK, "width": CHUNK, "x": cx, "y": cy})
    xs = [c["x"] for c in out]
    ys = [c["y"] for c in out]
    box = {"startx": min(xs), "starty": min(ys), "width": max(xs) + CHUNK - min(xs),
           "height": max(ys) + CHUNK - min(ys)}
    return out, box


class Map:
    """A Tiled map built layer by layer; `source` is its tileset, `width`/`height` its size in tiles."""

    def __init__(self, source, width, height=48):
        self.source = source
        self.width = width
        self.height = height
        self.layers = []
        self.next_layer = 1
        self.next_object = 1

    def tile_layer(self, name, cells, props=None, tint=None):
        layer = {"id": self.next_layer, "name": name, "opacity": 1, "type": "tilelayer", "visible": True,
                 "x": 0, "y": 0}
        self.next_layer += 1
        layer["chunks"], box = chunks(cells)
        layer.update(box)
        if tint:
            layer["tintcolor"] = tint
        if props:
            layer["properties"] = [tiled_property(k, v) for k, v in props.items()]
        self.layers.append(layer)

    def object_layer(self, name, objects, inline=False):
        layer = {"id": self.next_layer, "name": name, "opacity": 1, "type": "objectgroup", "visible": True,
                 "x": 0, "y": 0, "draworder": "index", "objects": []}
        self.next_layer += 1
        if inline:
            layer["properties"] = [tiled_property("inline", True)]
        for kind, oname, x, y, *rest in objects:
            props = dict(rest[0]) if rest else {}
            obj = {"id": self.next_object, "name": oname, "type": kind, "point": True, "height": 0, "rotation": 0,
                   "visible": True, "width": 0, "x": x, "y": y}
            if "polygon" in props:
                del obj["point"]
                obj["polygon"] = [{"x": px_, "y": py_} for px_, py_ in props.pop("polygon")]
            self.next_object += 1
            if props:
                obj["properties"] = [tiled_property(k, v) for k, v in props.items()]
            layer["objects"].append(obj)
        self.layers.append(layer)

    def write(self, path):
        data = {"compressionlevel": -1, "height": self.height, "infinite": True, "layers": self.layers,
                "nextlayerid": self.next_layer, "nextobjectid": self.next_object, "orientation": "orthogonal",
                "renderorder": "right-down", "tiledversion": "1.8.2", "tileheight": TILE,
                "tilesets": [{"firstgid": 1, "source": self.source}], "tilewidth": TILE, "type": "map",
                "version": "1.8", "width": self.width}
        dump(data, path, 1)


def tileset_data(name, count, animations=()):
    """A Tiled tileset of `count` 16x16 tiles in one row of sprites/World/<name>.png; `animations`
    are its animated tiles, entries made by `animated_tile`."""
    data = {"columns": count, "image": "../sprites/World/%s.png" % name, "imageheight": 16,
            "imagewidth": count * TILE, "margin": 0, "name": name, "spacing": 0, "tilecount": count,
            "tiledversion": "1.8.2", "tileheight": TILE, "tilewidth": TILE, "type": "tileset", "version": "1.8"}
    if animations:
        data["tiles"] = list(animations)
    return data


def animated_tile(tile, frames, duration):
    """The tileset entry that animates `tile`: the sheet's tiles `frames` in turn, `duration` ms each
    (the first frame is what a frozen tile keeps)."""
    return {"id": tile, "animation": [{"tileid": f, "duration": duration} for f in frames]}


def hud_children(action="UI/Manette/Manette_action", dialog=True):
    """The play HUD every level carries: wipe, pause menu, touch pads, coins, and the dialog box."""
    kids = [
        {"instance": "UI/Transition/Transition", "name": "Transition", "properties": {"start_closed": True,
                                                                                    "pause_mode": 2}},
        {"instance": "UI/MenuPause/MenuPause", "name": "MenuPause"},
        {"instance": "UI/Manette/Manette_direction", "name": "Manette_direction"},
        {"instance": action, "name": "Manette_action"},
        {"instance": "UI/CoinCounter/CoinCounter", "name": "CoinCounter"},
        {"type": "CenterContainer", "name": "CenterContainer", "properties": {"rect_size": [640, 360],
                                                                               "mouse_filter": 2}},
    ]
    if dialog:
        kids.append({"instance": "UI/DialogBox/DialogBox", "name": "Label"})
    return kids


def hud_layer(extra=(), dialog=True):
    """The "UI" canvas layer with the play HUD and any level-specific extras after it."""
    return {"type": "CanvasLayer", "name": "UI", "properties": {"layer": 10},
            "children": hud_children(dialog=dialog) + list(extra)}


def wheel_ledges(g, fin, tile):
    """The two ledges of grid `g` that climb to the large wheel `stage_end` stands at `fin` + 18."""
    g.rect(fin + 2, fin + 5, 17, 17, tile)
    g.rect(fin + 14, fin + 22, 14, 14, tile)


def stage_end(m, fin, unlock, door, frame, exit_=("Objects/Teleporter/Change_Scene_Fin_Stage", "Fin_Stage")):
    """The factory stage's end from column `fin`: the exit door (`door`/`frame` its colours) with
    `exit_` (kind, name[, properties]) in it, the large wheel that opens world `unlock`, its smoke."""
    door_x = (fin + 33) * TILE
    m.object_layer("Sortie", [
        ("Polygon2D", "Porte", door_x, 272, {"polygon": [(0, 0), (48, 0), (48, 48), (0, 48)], "color": door}),
        ("Polygon2D", "Cadre", door_x - 2, 270, {"polygon": [(0, 0), (52, 0), (52, 4), (0, 4)], "color": frame}),
        (exit_[0], exit_[1], door_x + 24, 296, *exit_[2:]),
    ])
    m.object_layer("Fin", [("Objects/Volant/VolantPollutionGros", "VolantPollutionGros", (fin + 18) * TILE + 8, 194,
                            {"Monde_a_debloquer": unlock})])
    m.object_layer("Brume", [("Objects/Volant/BRUME_Noire", "BRUME_Noire", (fin + 26) * TILE + 8, 232)], inline=True)
    m.object_layer("Fumee", [("World/decors/elements/Fumee_Noire", "Fumee_Noire", (fin + 28) * TILE, 280)])


def write_sign_timelines(folder, world, signs):
    """Each sign's timeline, in French under content/timelines/<folder>/ and in English under
    TRAD/ENG/<folder>/: "Panneau" ("Sign" in English) says the text while the dialog runs.
    `world` names the level in the comment ("World 2"); `signs` gives (name, french, english)."""
    for name, fr, en in signs:
        for base, speaker, text in ((TIMELINES, "Panneau", fr), (os.path.join(TIMELINES, "TRAD", "ENG"), "Sign", en)):
            data = {"comment": world + " sign: " + name + ".",
                    "events": [{"type": "set", "var": "Mecanique/DialogueEnCours", "value": "1"},
                               {"type": "text", "speaker": speaker, "text": text},
                               {"type": "emit", "string": "quit"}]}
            os.makedirs(os.path.join(base, folder), exist_ok=True)
            with open(os.path.join(base, folder, name + ".json"), "w", encoding="utf-8") as f:
                json.dump(data, f, ensure_ascii=False, indent=1)
                f.write("\n")
