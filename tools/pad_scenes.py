#!/usr/bin/env python3
"""Writes the on-screen pads' scenes (content/scenes/UI/Manette/*.json) from the layout below.
The pictures are content/sprites/UI/Manette/*.png (drawn from content/sprites/src/UI_Manette_*.txt
by pixelart.py); the click is content/sounds/UI/pad_clic.wav (tools/make_ui_sounds.py).

Usage: tools/pad_scenes.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "content", "scenes", "UI", "Manette")
SPR = "sprites/UI/Manette/"

# Cells of items.png, in the item pad's order, then the seed kinds.
ITEM_SPRITES = ["BoucheItem", "Main_Ico", "Arrosoir_Ico", "Graine_Ico", "Parapluie_Ico", "Combinaison_Ico",
                "CassetteItem", "VehiculeAccelerateurItem", "VehiculeEjectItem", "VehiculeFreinItem",
                "FleurItem", "TomtateItem", "CarotteItem", "RonceItem"]


def sprite(name, texture, pos, hframes=1, frame=0, visible=True, scale=None, modulate=None):
    p = {"texture": SPR + texture, "position": list(pos)}
    if hframes > 1:
        p["hframes"] = hframes
        p["frame"] = frame
    if not visible:
        p["visible"] = False
    if scale:
        p["scale"] = [scale, scale]
    if modulate:
        p["modulate"] = modulate
    return {"type": "Sprite", "name": name, "properties": p}


def node2d(name, children, visible=True):
    n = {"type": "Node2D", "name": name, "children": children}
    if not visible:
        n["properties"] = {"visible": False}
    return n


def touch(name, pos, action=""):
    p = {"position": list(pos), "shape_rect": [-11, -11, 22, 22]}
    if action:
        p["action"] = action
    return {"type": "TouchScreenButton", "name": name, "properties": p}


def label(name, rect, size, text=""):
    return {"type": "Label", "name": name,
            "properties": {"text": text, "rect_position": rect[:2], "rect_size": rect[2:], "font_size": size,
                           "align": 1, "valign": 1, "mouse_filter": 2, "font_color": "#f4f1e8",
                           "font_color_shadow": "#1b1a2e"}}


def write(name, root):
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump({"root": root}, f, indent=1, ensure_ascii=False)
        f.write("\n")


# ---- item pad ----
# Buttons: previous, jump, action, next (left to right, jump and action lower).
BUTTONS = [(14, 62), (54, 80), (96, 80), (136, 62)]
CENTRE, LEFT, RIGHT, LEFT2, RIGHT2 = (75, 36), (45, 36), (105, 36), (19, 36), (131, 36)
HIGHLIGHTS = ["ManetteActionConsoleRetour", "ManetteActionConsoleJump", "ManetteActionConsoleAction",
              "ManetteActionConsoleNext"]


def item_pad_looks():
    boxes = [sprite("Cadre", "cadre.png", CENTRE), sprite("CadreGauche", "cadre.png", LEFT, scale=0.8),
             sprite("CadreDroite", "cadre.png", RIGHT, scale=0.8)]
    def buttons(tex):
        return [sprite("Bouton%d" % (i + 1), tex, pos, hframes=4, frame=i) for i, pos in enumerate(BUTTONS)]
    console_boxes = json.loads(json.dumps(boxes))
    for b in console_boxes:
        b["properties"]["modulate"] = "#5b5b7a"
    highlights = [sprite(n, "surbrillance.png", pos, visible=False) for n, pos in zip(HIGHLIGHTS, BUTTONS)]
    return [
        node2d("Style_Vitre", boxes + buttons("action_vitre.png")),
        node2d("Style_console", console_boxes + buttons("action_console.png") + highlights, visible=False),
        node2d("Style_Invisible", [], visible=False),
        node2d("Style_Run", [sprite("Course", "course.png", CENTRE)], visible=False),
    ]


def item_pad():
    sprites = [sprite(n, "items.png", (0, 0), hframes=len(ITEM_SPRITES), frame=i, visible=(n == "Main_Ico"))
               for i, n in enumerate(ITEM_SPRITES)]
    frame_tex = dict(texture="items.png", hframes=len(ITEM_SPRITES), frame=1)
    frames = [
        sprite("ItemFrame", pos=CENTRE, **frame_tex),
        sprite("ItemFrameLeft", pos=LEFT, scale=0.8, **frame_tex),
        sprite("ItemFrameRight", pos=RIGHT, scale=0.8, **frame_tex),
        sprite("ItemFrameLeft2", pos=LEFT2, scale=0.6, modulate="#ffffffa0", **frame_tex),
        sprite("ItemFrameRight2", pos=RIGHT2, scale=0.6, modulate="#ffffffa0", **frame_tex),
    ]
    count_frame = sprite("ItemFrame2", pos=(120, 8), scale=0.6, **frame_tex)
    count_frame["children"] = [label("ItemCountLabel", [8, -10, 30, 20], 16, "2")]
    slots = {"type": "Control", "name": "Cassettes_Mobile",
             "properties": {"rect_position": [27, -20], "rect_size": [96, 16], "visible": False},
             "children": [{"type": "Button", "name": "Cassette%d" % k,
                           "properties": {"text": str(k + 1), "toggle_mode": True, "focus_mode": 0, "font_size": 10,
                                          "rect_position": [k * 24, 0], "rect_size": [22, 16],
                                          "pressed": k == 0}}
                          for k in range(4)]}
    children = item_pad_looks() + frames + [
        {"type": "Node2D", "name": "ItemSpriteContainer", "properties": {"position": list(CENTRE)},
         "children": sprites},
        count_frame,
        label("ItemNameLabel", [35, 0, 80, 12], 10, "Main"),
        slots,
        {"type": "Timer", "name": "TimerChoixGraine", "properties": {"wait_time": 3.0, "one_shot": True}},
        {"type": "AudioStreamPlayer", "name": "Clic", "properties": {"stream": "sounds/UI/pad_clic.wav"}},
    ] + [touch("Bouton%d" % (i + 1), pos, action) for i, (pos, action) in
         enumerate(zip(BUTTONS, ["", "jump", "action", ""]))]
    return {"type": "UI/Manette/Manette_action", "name": "Manette_action", "groups": ["manette", "manette_action"],
            "properties": {"rect_position": [482, 262], "rect_size": [150, 94], "mouse_filter": 2},
            "children": children}


# ---- direction pads ----
ARROWS = [("haut", "Haut", (32, 12)), ("gauche", "Gauche", (12, 34)), ("droite", "Droite", (52, 34)),
          ("bas", "Bas", (32, 56))]


def arrow_look(name, tex, highlights, visible=True, modulate=None):
    children = [sprite("Fleche" + label_, tex, pos, hframes=4, frame=i, modulate=modulate)
                for i, (_, label_, pos) in enumerate(ARROWS)]
    if highlights:
        children += [sprite("Manettedirectionconsole" + label_, "surbrillance.png", pos, visible=False)
                     for _, label_, pos in ARROWS]
    return node2d(name, children, visible)


def direction_buttons():
    return [touch(name, pos) for name, _, pos in ARROWS]


def direction_pad():
    return {"type": "UI/Manette/Manette_direction", "name": "Manette_direction", "groups": ["manette"],
            "properties": {"rect_position": [8, 278], "rect_size": [66, 70], "mouse_filter": 2},
            "children": [arrow_look("Style_Vitre", "direction_vitre.png", False),
                         arrow_look("Style_Console", "direction_console.png", True, visible=False),
                         node2d("Style_Invisble", [], visible=False)] + direction_buttons()}


def direction_console_pad():
    return {"type": "UI/Manette/Manette_direction_console", "name": "Manette_direction",
            "properties": {"rect_position": [8, 278], "rect_size": [66, 70], "mouse_filter": 2},
            "children": [arrow_look("Look", "direction_console.png", False)] + direction_buttons()}


def direction_pixel_pad():
    return {"type": "UI/Manette/Manette_direction_pixel", "name": "Manette_direction", "groups": ["manette"],
            "properties": {"rect_position": [8, 278], "rect_size": [66, 70], "mouse_filter": 2},
            "children": [arrow_look("Style_Pixel", "direction_console.png", True)] + direction_buttons()}


# The reduced item pads: the full pad's layout, without the slot panel (and, for the run pad,
# without the second side frames); the older inventory display lives in UI/inventaire.
VARIANTS = [
    ("Manette_action_carte", ["manette", "manette_action"], []),
    ("Manette_action_run", ["manette", "manette_action"], ["ItemFrameLeft2", "ItemFrameRight2"]),
    ("Manette_action_prison", ["manette", "manette_action"], []),
    ("Manette_action_console", ["manette_action"], []),
]


def variant(kind, groups, dropped, folder="UI/Manette/"):
    root = item_pad()
    root["type"] = folder + kind
    root["groups"] = groups
    root["children"] = [c for c in root["children"] if c["name"] not in ["Cassettes_Mobile"] + dropped]
    return root


def pixel_pad():
    highlights = [sprite(n, "surbrillance.png", pos, visible=False) for n, pos in zip(HIGHLIGHTS, BUTTONS)]
    buttons = [sprite("Bouton%d" % (i + 1), "action_console.png", pos, hframes=4, frame=i)
               for i, pos in enumerate(BUTTONS)]
    return {"type": "UI/Manette/Manette_action_Pixel", "name": "Manette_action", "groups": ["manette"],
            "properties": {"rect_position": [482, 262], "rect_size": [150, 94], "mouse_filter": 2},
            "children": [node2d("Style_console", buttons + highlights), node2d("Style_Invisible", [], visible=False),
                         {"type": "AudioStreamPlayer", "name": "Clic", "properties": {"stream": "sounds/UI/pad_clic.wav"}}]
            + [touch("Bouton%d" % (i + 1), pos, action) for i, (pos, action) in
               enumerate(zip(BUTTONS, ["", "jump", "action", ""]))]}


def main():
    os.makedirs(OUT, exist_ok=True)
    write("Manette_action", item_pad())
    for kind, groups, dropped in VARIANTS:
        write(kind, variant(kind, groups, dropped))
    write("Manette_action_Pixel", pixel_pad())
    inv_dir = os.path.join(ROOT, "content", "scenes", "UI", "inventaire")
    os.makedirs(inv_dir, exist_ok=True)
    with open(os.path.join(inv_dir, "Inventaire.json"), "w", encoding="utf-8") as f:
        inv = variant("Inventaire", ["manette_action"], [], folder="UI/inventaire/")
        inv["name"] = "Inventaire"
        json.dump({"root": inv}, f, indent=1, ensure_ascii=False)
        f.write("\n")
    write("Manette_direction", direction_pad())
    write("Manette_direction_console", direction_console_pad())
    write("Manette_direction_pixel", direction_pixel_pad())


if __name__ == "__main__":
    main()
