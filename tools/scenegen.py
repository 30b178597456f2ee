"""What the scene and level generators share: the repository's root, the writers of JSON files
and pixel grids, animation tracks, node builders and the test levels' sky, HUD and ground."""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def write_json(rel, data):
    """Writes `data` to content/`rel` (folders made as needed), one space a level, UTF-8."""
    path = os.path.join(ROOT, "content", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def write_level(name, data, report=True):
    """Writes the test level content/scenes/World/Test/`name`.json (and says so when `report`)."""
    path = os.path.join(ROOT, "content", "scenes", "World", "Test", name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")
    if report:
        print("wrote", os.path.relpath(path, ROOT))


def write_grid(stem, out, frames, header="", only_changed=False):
    """Writes the pixel grid content/sprites/src/`stem`.txt that tools/pixelart.py draws into
    `out`: the header lines (`header` after the "out:" line), then the frames apart by "---".
    With `only_changed` a file that already holds the same text is left alone."""
    path = os.path.join(ROOT, "content", "sprites", "src", stem + ".txt")
    text = "out: %s\n%s\n" % (out, header) + "\n---\n".join("\n".join(f) for f in frames) + "\n"
    if only_changed and os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def track(path, prop, keys, interp="discrete"):
    """A value track of an animation: `keys` are (time, value) pairs."""
    return {"type": "value", "path": path, "property": prop, "interp": interp,
            "keys": [{"time": t, "value": v} for t, v in keys]}


def node(kind, name, props=None, children=None, groups=None, instance=False):
    """A scene node (an instance of scene `kind` when `instance`), its groups before its properties."""
    n = {("instance" if instance else "type"): kind, "name": name}
    if groups:
        n["groups"] = groups
    if props:
        n["properties"] = props
    if children:
        n["children"] = children
    return n


def inst(scene, name, props=None, groups=None):
    return node(scene, name, props, None, groups, instance=True)


def rect(w, h, x=0, y=0):
    """The corners of a rectangle of half sizes `w` x `h` about (x, y)."""
    return [[x - w, y - h], [x + w, y - h], [x + w, y + h], [x - w, y + h]]


def label(name, x, text):
    """A caption of the test levels, above the floor at `x`."""
    return node("Label2D", name, {"position": [x, -90], "font_color": "#c0c0d0", "font_size": 10, "text": text})


def body(name, pos, extents):
    """A static body with one rectangle shape at `pos`."""
    return {"type": "StaticBody2D", "name": name, "children": [
        {"type": "CollisionShape2D", "name": "CollisionShape2D",
         "properties": {"position": pos, "shape": {"type": "rectangle", "extents": extents}}}]}


def sky(top, bottom):
    """The screen-fixed background `Fond`: a sky fading from `top` to `bottom`."""
    return node("CanvasLayer", "Fond", {"layer": -1}, [
        node("Polygon2D", "Ciel", {"polygon": [[0, 0], [640, 0], [640, 360], [0, 360]],
                                   "vertex_colors": [top, top, bottom, bottom]})])


def hud(tool, help_text, extra=(), tool_colour="#f5d04a", help_colour="#c0c0d0"):
    """The test levels' HUD `UI`: the pause menu, both pads and the coin counter as bare nodes,
    `extra` nodes, then the tool caption `Outil` and the help line `Aide`."""
    return node("CanvasLayer", "UI", {"layer": 5}, [
        node("Node2D", "MenuPause", None, [node("Node2D", "BoutonPause")]),
        node("Node2D", "Manette_direction"),
        node("Node2D", "Manette_action"),
        node("Node2D", "CoinCounter"),
        *extra,
        node("Label2D", "Outil", {"position": [8, 20], "font_color": tool_colour, "font_size": 10, "text": tool}),
        node("Label2D", "Aide", {"position": [8, 6], "size": [400, 0], "font_color": help_colour, "font_size": 10,
                                 "text": help_text}),
    ])


def real_hud():
    """The HUD `UI` of the game's own scenes: the pause menu, both pads, the coin counter, the
    overlays' holder `CenterContainer` and the dialog box `Label`."""
    return node("CanvasLayer", "UI", {"layer": 10}, [
        inst("UI/MenuPause/MenuPause", "MenuPause"),
        inst("UI/Manette/Manette_direction", "Manette_direction"),
        inst("UI/Manette/Manette_action", "Manette_action"),
        inst("UI/CoinCounter/CoinCounter", "CoinCounter"),
        node("CenterContainer", "CenterContainer", {"rect_size": [640, 360], "mouse_filter": 2}),
        inst("UI/DialogBox/DialogBox", "Label")])


def blank(w, h):
    """An empty pixel grid of `w` x `h`, rows of characters."""
    return [["."] * w for _ in range(h)]


def rows(g):
    """A grid as the text rows of a frame."""
    return ["".join(r) for r in g]


def painted(w, h, paint, n=1):
    """`n` frames of `w` x `h`, each a blank grid that `paint(grid, i)` draws on."""
    out = []
    for i in range(n):
        g = blank(w, h)
        paint(g, i)
        out.append(rows(g))
    return out
