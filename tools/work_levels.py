#!/usr/bin/env python3
"""Writes the work levels 2 to 4 (content/scenes/World/Usine_Travail_2..4.json), the missions 2 to
4 of the work-force secretary, on the objects and the root of the first work level
(tools/work_scenes.py).

Each level is a walled hall, larger than the last, with a longer line and more in the hero's way:

    level 2  480 x 240  the hatch top right, four loop carriers on the top lane, two unpackers and
                        a welder on the right lane, four random carriers, a pillar on the left;
                        the delivery bay in the middle of the bottom wall, the door right of it
    level 3  640 x 280  two pillars, five loop and six random carriers, three unpackers and two
                        welders; the bay bottom right, the door far left (the hero crosses the
                        hall back to leave)
    level 4  800 x 320  three pillars, six loop and eight random carriers, four unpackers and
                        three welders; the bay far right, the door far left

Every delivery bay is the first level's: walled, open in the middle of its top side, a quick loop
carrier inside taking loaded cartons to the truck, two open cartons in its lanes and two chips
waiting above its opening for the hero to lure them in; the pill machine beside it.

    tools/work_levels.py      (--check: fail if a scene is out of date)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mechanism_scenes as M  # noqa: E402
import work_scenes as W  # noqa: E402
from hero_scene import node  # noqa: E402

T = W.T
CARRIER, PRODUCT = W.CARRIER, W.PRODUCT


def bay(ox, oy, kids):
    """The delivery bay, its top-left inner corner at (ox, oy): 120 x 60, open from ox+55 to ox+80."""
    kids += [
        W.wall("Baie_Haut_Gauche", ox + 27.5, oy - 3, 27.5, 3), W.wall("Baie_Haut_Droit", ox + 103, oy - 3, 23, 3),
        W.wall("Baie_Droite", ox + 123, oy + 30, 3, 33),
        W.inst(T + "Camion", "Camion", ox + 4, oy + 20),
        W.inst(T + "carton_pixel_ouvert", "Carton_attente", ox + 67, oy + 35),
        W.inst(T + "carton_pixel_ouvert", "Carton_attente2", ox + 67, oy + 49),
        W.inst(T + "Puce_pixel", "Puce_attente", ox + 67, oy - 52),
        W.inst(T + "Puce_pixel", "Puce_attente2", ox + 70, oy - 42),
        W.inst(T + "Machine_a_cachet", "Machine_a_cachet", ox + 110, oy - 28),
        W.inst(T + "Ouvrier_Pixel", "Ouvrier_Livreur", ox + 20, oy + 4, {"speed": 20}),
    ]
    if ox > 0:  # the bay's left side, when it does not stand against the hall's wall
        kids.append(W.wall("Baie_Gauche", ox - 3, oy + 30, 3, 33))


# Per level: hall size, hatch x, the bay's left x, the door's x, the hero's start, pillars (x, y,
# half width, half height), the top lane's loop carriers (x), the right lane's unpackers and
# welders (y), the random carriers (x, y), and the two drop zones (x, y).
LEVELS = {
    2: dict(W=480, H=240, hatch=400, bay=180, door=360, start=(440, 20),
            pillars=[(100, 110, 40, 30)], loops=[60, 180, 300, 420], unpack=[30, 70], weld=[130],
            randoms=[(380, 110), (420, 150), (60, 190), (60, 50)], carton=(430, 230), stock=(120, 230)),
    3: dict(W=640, H=280, hatch=560, bay=470, door=40, start=(600, 20),
            pillars=[(200, 110, 40, 30), (380, 110, 40, 30)], loops=[60, 180, 300, 420, 540],
            unpack=[30, 70, 110], weld=[150, 190],
            randoms=[(100, 60), (140, 180), (300, 190), (460, 60), (560, 110), (280, 60)],
            carton=(300, 270), stock=(160, 270)),
    4: dict(W=800, H=320, hatch=700, bay=630, door=60, start=(740, 20),
            pillars=[(180, 130, 40, 30), (360, 130, 40, 30), (540, 130, 30, 30)],
            loops=[60, 180, 300, 420, 540, 660], unpack=[30, 70, 110, 150], weld=[190, 230, 270],
            randoms=[(100, 60), (120, 220), (260, 230), (300, 60), (440, 230), (460, 60), (600, 200), (620, 60)],
            carton=(300, 310), stock=(460, 310)),
}


def work_level(n, L):
    w, h = L["W"], L["H"]
    kids = [
        node("CanvasLayer", "Fond", {"layer": -1}, [node("Polygon2D", "Sol", {
            "polygon": [[0, 0], [640, 0], [640, 360], [0, 360]], "color": "#b9c3c8"})]),
        node("Polygon2D", "Dalles", {"polygon": [[0, 0], [w, 0], [w, h], [0, h]], "color": "#cfd6d2", "z_index": -10}),
        W.wall("MurHaut", w / 2, -6, w / 2 + 12, 6), W.wall("MurBas", w / 2, h + 6, w / 2 + 12, 6),
        W.wall("MurGauche", -6, h / 2, 6, h / 2 + 12), W.wall("MurDroit", w + 6, h / 2, 6, h / 2 + 12),
    ]
    for i, (x, y, hw, hh) in enumerate(L["pillars"]):
        kids.append(W.wall("Ilot%d" % (i + 1), x, y, hw, hh))
    cx, cy = L["carton"]
    dx, dy = L["stock"]
    kids += [
        W.area("Zone_Carton_vide", (18, 10), 0, CARRIER | PRODUCT, (cx, cy)),
        node("Polygon2D", "Marque_Carton_vide", {"position": [cx, cy], "polygon": W.poly(18, 10),
                                                 "color": "#e8b89433", "z_index": -5}),
        W.area("Zone_Stock_composant", (18, 10), 0, CARRIER, (dx, dy)),
        node("Polygon2D", "Marque_Stock", {"position": [dx, dy], "polygon": W.poly(18, 10), "color": "#9fd0f033",
                                           "z_index": -5}),
        W.inst(T + "Trappe_Carton_pixel", "Trappe_Carton_pixel", L["hatch"], -10),
        W.inst(T + "Caisse_pixel", "Caisse_pixel", L["hatch"] - 60, 40),
    ]
    for i, y in enumerate(L["unpack"]):
        kids.append(W.inst(T + "Ouvrier_PIxel_Travail", "Ouvrier_PIxel_Travail" + ("%d" % (i + 1) if i else ""),
                           w - 16, y, {"choixcomposant": i % 2}))
    for i, y in enumerate(L["weld"]):
        kids.append(W.inst(T + "Ouvrier_Soudeur_Pixel", "Ouvrier_Soudeur_Pixel" + ("%d" % (i + 1) if i else ""),
                           w - 16, y))
    bay(L["bay"], h - 60, kids)
    kids.append(W.inst(T + "Porte_pixel", "Porte_pixel", L["door"], h - 4))
    for i, x in enumerate(L["loops"]):
        kids.append(W.inst(T + "Ouvrier_Pixel", "Ouvrier_Pixel%d" % (i + 1), x, 12, {"dame": i % 3 == 2}))
    for i, (x, y) in enumerate(L["randoms"]):
        kids.append(W.inst(T + "Ouvrier_Pixel_Random", "Ouvrier_Pixel_Random%d" % (i + 1), x, y))
    sx, sy = L["start"]
    kids += [
        W.inst(T + "Player_Pixel", "Player", sx, sy),
        M.sound("Ambiance", "World/Travail/usine1.wav", -14, positional=False),
        M.sound("Ambiance2", "World/Travail/usine2.wav", -16, positional=False),
        M.sound("Ambiance3", "World/Travail/usine3.wav", -18, positional=False),
        W.pixel_ui(),
    ]
    # The first work level's root serves every work level.
    M.scene("World/Usine_Travail_%d" % n, node("World/Usine_Travail_1", "Usine_Travail_%d" % n, None, kids))


def main():
    check = "--check" in sys.argv[1:]
    for n, L in LEVELS.items():
        work_level(n, L)
    M.write_scenes(check)


if __name__ == "__main__":
    main()
