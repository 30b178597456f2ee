#!/usr/bin/env python3
"""Writes the scenes of the drawing objects (Life grids, switches, organ, reading head, notebook,
posters, energy network) and their test level into content/scenes/. The scenes are data; this
script only keeps their many repeated parts (areas, timers, sounds, animation tracks) in one
place. Run it after changing it:  tools/drawing_scenes.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scenegen import inst, node  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENES = os.path.join(ROOT, "content", "scenes")
GOL = "Objects/Conway_Game_Of_Life"
HERO_LAYER = 2  # the hero's collision layer bit


def rect_shape(name, cx, cy, ex, ey):
    return node("CollisionShape2D", name, {"position": [cx, cy], "shape": {"type": "rectangle", "extents": [ex, ey]}})


def area(name, x, y, w, h, mask=HERO_LAYER, groups=None, script="Area2D", children=None):
    return node(script, name, {"collision_layer": 0, "collision_mask": mask},
                [rect_shape("CollisionShape2D", x + w / 2, y + h / 2, w / 2, h / 2)] + (children or []), groups)


def timer(name, wait, one_shot=False, autostart=False):
    return node("Timer", name, {"wait_time": wait, "one_shot": one_shot, "autostart": autostart})


def sound(name, stream, positional=True, props=None):
    p = {"stream": stream}
    p.update(props or {})
    return node("AudioStreamPlayer2D" if positional else "AudioStreamPlayer", name, p)


def value_anim(length, path, prop, keys, loop=False):
    return {"length": length, "loop": loop,
            "tracks": [{"type": "value", "path": path, "property": prop, "interp": "discrete",
                        "keys": [{"time": t, "value": v} for t, v in keys]}]}


def anim_player(animations):
    return node("AnimationPlayer", "AnimationPlayer", {"animations": animations})


def write(name, root, connections=None):
    path = os.path.join(SCENES, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    scene = {"root": root}
    if connections:
        scene["connections"] = connections
    with open(path, "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write("\n")


# ---- Life grids ---------------------------------------------------------------------------------

def dead_cells(w, h, live=()):
    live = set(live)
    out = []
    for y in range(h):
        for x in range(w):
            out += [x, y, 1 if (x, y) in live else 0]
    return out


def glider(x, y):
    return [(x + 1, y), (x + 2, y + 1), (x, y + 2), (x + 1, y + 2), (x + 2, y + 2)]


def blinker(x, y):
    return [(x, y), (x + 1, y), (x + 2, y)]


def switch_scene():
    write(GOL + "/InterrupteurGameOfLife", node(GOL + "/InterrupteurGameOfLife", "InterrupteurGameOfLife",
                                                 {"collision_layer": 0, "collision_mask": 0}, [
        rect_shape("CollisionShape2D", 8, 12, 8, 12),
        node("Sprite", "Sprite", {"texture": "sprites/" + GOL + "/interrupteur.png", "hframes": 2, "centered": False}),
        timer("Timer", 0.4, one_shot=True),
        anim_player({"game_on": value_anim(0.1, "Sprite", "frame", [(0, 1)]),
                     "game_off": value_anim(0.1, "Sprite", "frame", [(0, 0)])}),
    ], ["porte"]))
    write(GOL + "/Interrupteur_Gol_Barbari", node(GOL + "/Interrupteur_Gol_Barbari", "Interrupteur_Gol_Barbari",
                                                   {"collision_layer": 0, "collision_mask": 0}, [
        rect_shape("CollisionShape2D", 8, 12, 8, 12),
        node("Sprite", "Sprite", {"texture": "sprites/" + GOL + "/interrupteur.png", "hframes": 2, "centered": False}),
    ], ["porte"]))


def grid_parts(w, h, tile, step, zone_dessin, run_mask=HERO_LAYER, cursor_visible=False, switch=True):
    """The children every Life grid scene carries: step timer, cursor, sounds, switch, areas."""
    px_w, px_h = w * tile, h * tile
    zx, zy, zw, zh = zone_dessin
    parts = [
        timer("Timer", step, autostart=True),
        node("TouchScreenButton", "Bouton", {"visible": cursor_visible,
                                             "texture_normal": "sprites/%s/curseur%d.png" % (GOL, tile),
                                             "shape_rect": [0, 0, tile, tile]}),
        timer("TimerBouton", 0.12, one_shot=True),
        sound("SonValide", "sounds/%s/valide.wav" % GOL),
        sound("SonValide2", "sounds/%s/valide2.wav" % GOL),
        area("ZoneJeu", 0, 0, px_w, px_h + 64, mask=run_mask),
        area("ZoneDessin", zx, zy, zw, zh),
        node("VisibilityNotifier2D", "VisibilityNotifier2D", {"rect": [0, 0, px_w, px_h]}),
    ]
    if switch:
        parts.append(inst(GOL + "/InterrupteurGameOfLife", "InterrupteurGameOfLife", {"position": [-24, px_h - 24]}))
    return parts


def grid(script, w, h, tile, step, zone, live=(), extra=(), run_mask=HERO_LAYER, props=None):
    p = {"tile_set": "sprites/%s/tiles%d.png" % (GOL, tile), "tile_size": [tile, tile], "cell_size": [tile, tile],
         "width": w, "height": h, "cells": dead_cells(w, h, live)}
    p.update(props or {})
    return node(GOL + "/" + script, script, p, grid_parts(w, h, tile, step, zone, run_mask) + list(extra))


def reading_head(sweep_px, period):
    lanes = []
    for k in range(1, 7):
        y = (k - 1) * 16 + 8
        lanes.append(node("Area2D", "Piste%d" % k, {"position": [3, y], "collision_layer": 0, "collision_mask": 0xFFFF}, [
            rect_shape("CollisionShape2D", 0, 0, 3, 6),
            node("Sprite", "Lampe", {"texture": "sprites/%s/lampe.png" % GOL, "position": [-8, 0]}),
            sound("Son", "sounds/%s/piste%d.wav" % (GOL, k)),
            anim_player({"allume": value_anim(0.2, "Lampe", "visible", [(0, True), (0.2, False)])}),
        ]))
    sweep = {"length": period, "loop": True, "tracks": [{"type": "value", "path": ".", "property": "position", "keys": [
        {"time": 0, "value": [0, 0]}, {"time": period, "value": [sweep_px, 0]}]}]}
    write(GOL + "/Tete_de_lecture", node(GOL + "/Tete_de_lecture", "Tete_de_lecture", None, [
        node("Sprite", "Tete", {"texture": "sprites/%s/tete.png" % GOL, "centered": False}),
        *lanes, anim_player({"lecture": sweep})]))


def cellule_markers(points):
    """Small bodies of group "cellule" the reading head's lanes sound on."""
    return [node("StaticBody2D", "Cellule%d" % i, {"position": [x, y], "collision_layer": 0, "collision_mask": 0},
                 [rect_shape("CollisionShape2D", 0, 0, 2, 2),
                  node("Sprite", "Sprite", {"texture": "sprites/%s/cellule.png" % GOL})], ["cellule"])
            for i, (x, y) in enumerate(points)]


ORGAN_SAMPLES = ["sounds/%s/orgue_%s.wav" % (GOL, n) for n in ("coup", "cloche", "tuyau")]


def organ(script, w=50, h=35, samples=ORGAN_SAMPLES, props=None):
    tile = 16
    gh = h * tile
    y = gh + 8
    def switch(name, x, script_type="StaticBody2D", extra=()):
        return node(script_type, name, {"position": [x, y], "collision_layer": 0, "collision_mask": 0}, [
            rect_shape("CollisionShape2D", 8, 8, 8, 8),
            node("Sprite", "Bouton", {"texture": "sprites/%s/bouton_orgue.png" % GOL, "hframes": 2, "centered": False}),
            node("TouchScreenButton", "Touche", {"shape_rect": [0, 0, 16, 16]}),
            *extra], ["porte"])
    def lamp(name, x):
        return node("Sprite", name, {"texture": "sprites/%s/lampe.png" % GOL, "position": [x, y + 28], "visible": False})
    pad = lambda frame, x: node("Sprite", "BoutonLapiwifi", {"texture": "sprites/%s/pad_tempo.png" % GOL,
                                                              "hframes": 4, "frame": frame, "position": [x, gh - 12]})
    head = node("Node2D", "Tete_Lecture", None, [
        node("Sprite", "Sprite", {"texture": "sprites/%s/tete_orgue.png" % GOL, "hframes": 2}),
        dict(node("AudioStreamPlayer2D", "Son"), meta={"stream_filled_at_run_time": True}),  # the row's sample
        anim_player({"lecture": value_anim(0.1, "Sprite", "frame", [(0, 1), (0.08, 0)])}),
    ])
    parts = grid_parts(w, h, tile, 0.5, (520, gh - 40, 80, 80))
    controls = [
        area("AreaReset", 0, gh, 80, 64), area("AreaPlaying", 100, gh, 80, 64),
        area("AreaPlayingSequence", 200, gh, 80, 64),
        area("Area_Tempo_moins", 300, gh, 80, 64, children=[pad(0, 316)]),
        area("Area_Tempo_plus", 400, gh, 80, 64, children=[pad(1, 416)]),
        switch("Interrupteur_Gol_Barbari", 32, GOL + "/Interrupteur_Gol_Barbari",
               [sound("Son_Bouton", "sounds/%s/bouton.wav" % GOL)]),
        switch("Interrupteur_PLaying", 132), switch("Interrupteur_PLaying_Seque", 232),
        switch("Interrupteur_Tempo_Moins", 332), switch("Interrupteur_tempo_Plus", 432),
        lamp("LampeReset", 40), lamp("LampeLife", 140), lamp("LampeSequence", 240), lamp("LampeTempo", 390),
        lamp("LampeDessin", 560),
        node("Label2D", "Tempo", {"text": "120", "position": [300, gh + 44], "font_color": "#f5d04a", "size": [60, 0]}),
        timer("Timer_BPM", 0.12, one_shot=True),
        head,
        node("Sprite", "Engrenage1", {"texture": "sprites/%s/engrenage.png" % GOL, "position": [-40, 40]}, None,
             ["engrenage_orgue"]),
        node("Sprite", "Engrenage2", {"texture": "sprites/%s/engrenage.png" % GOL, "position": [-22, 58]}, None,
             ["engrenage_orgue"]),
    ]
    p = {"tile_set": "sprites/%s/tiles16.png" % GOL, "tile_size": [tile, tile], "cell_size": [tile, tile], "width": w,
         "height": h, "cells": dead_cells(w, h), "audio_files": samples, "groupe_rotation": "engrenage_orgue",
         "Mirdolan_Danse": True}
    p.update(props or {})
    return node(GOL + "/" + script, script, p, parts + controls)


def life_scenes():
    reading_head(600, 6.0)
    switch_scene()
    write(GOL + "/Game_OL_Dessini", grid("Game_OL_Dessini", 50, 35, 16, 0.2, (240, 96, 96, 96), props={"dessin_numero": 1}))
    write(GOL + "/Game_Of_Life_Lapiwifi",
          grid("Game_Of_Life_Lapiwifi", 40, 20, 16, 0.25, (240, 96, 96, 64), live=glider(2, 2) + blinker(20, 10),
               extra=[inst(GOL + "/Tete_de_lecture", "Tete_de_lecture")] +
               cellule_markers([(96 + 80 * i, 8 + 16 * (i % 6)) for i in range(7)])))
    write(GOL + "/Game_OL_Escalier",
          grid("Game_OL_Escalier", 40, 20, 8, 0.3, (200, 120, 96, 64), live=glider(3, 2) + blinker(20, 9) + glider(30, 14),
               run_mask=0xFFFF))
    contact = grid("Game_Of_Life_Contact", 50, 50, 8, 0.15, (248, 320, 64, 48), live=glider(5, 5) + glider(30, 12),
                   run_mask=0xFFFF, extra=[anim_player({
                       "clignote": value_anim(0.6, ".", "modulate", [(0, "#ffffffff"), (0.3, "#c0c0ffff")], loop=True),
                       "stop": value_anim(0.1, ".", "modulate", [(0, "#ffffffff")])})])
    for c in contact["children"]:
        if c["name"] == "ZoneDessin":
            c["children"].append(sound("Son", "sounds/%s/contact.wav" % GOL))
    write(GOL + "/Game_Of_Life_Contact", contact)
    plain = node(GOL + "/Game_Of_Life", "Game_Of_Life",
                 {"tile_set": "sprites/%s/tiles8.png" % GOL, "tile_size": [8, 8], "cell_size": [8, 8], "width": 30,
                  "height": 20, "cells": dead_cells(30, 20, glider(1, 1) + blinker(12, 8))},
                 [timer("Timer", 0.2, autostart=True)])
    write(GOL + "/Game_Of_Life", plain)
    write(GOL + "/JeuDeLaVie", node(GOL + "/JeuDeLaVie", "JeuDeLaVie"))
    write(GOL + "/Game_OL_Orgue_Barbarie", organ("Game_OL_Orgue_Barbarie"))
    old = organ("Game_OL_Orgue_Barbarie_sans_GOL", w=32, h=6, samples=["sounds/%s/piste%d.wav" % (GOL, k) for k in range(1, 7)])
    old["properties"].pop("groupe_rotation")
    old["properties"].pop("Mirdolan_Danse")
    # No tempo, gears, control areas, lamps or buttons on the older organ; the reset body stays
    # (the hand reaches the organ through it).
    dropped = ("AreaReset", "AreaPlaying", "AreaPlayingSequence", "Area_Tempo_moins", "Area_Tempo_plus",
               "Interrupteur_PLaying", "Interrupteur_PLaying_Seque", "Interrupteur_Tempo_Moins",
               "Interrupteur_tempo_Plus", "LampeReset", "LampeLife", "LampeSequence", "LampeTempo", "LampeDessin",
               "Tempo", "Timer_BPM", "Engrenage1", "Engrenage2")
    old["children"] = [c for c in old["children"] if c["name"] not in dropped]
    old["children"].append(inst(GOL + "/Tete_de_lecture", "Tete_de_lecture"))
    write(GOL + "/Game_OL_Orgue_Barbarie_sans_GOL", old)


# ---- notebook -----------------------------------------------------------------------------------

CAHIER = "Objects/CahierDessin"


def button(name, x, y, w=64, h=18, text=""):
    return node("Button", name, {"text": text, "focus_mode": 2, "rect_position": [x, y], "rect_size": [w, h]})


def feuille(x, y, w=10, h=10, cs=10):
    """The sheet at (x, y) of the HUD: cells drawn by the script, buttons beside it."""
    gw, gh = w * cs, h * cs
    bx = gw + 14
    names = ["NOUVEAU", "SUPPRIMER", "BLANC", "NOIR", "CLONE", "PRECEDENT", "SUIVANT", "ENREGISTRER"]
    buttons = [button(n, bx, -8 + i * 21, w=84, h=19) for i, n in enumerate(names)]
    spirals = [node("Sprite", "Spirale%d" % i, {"texture": "sprites/%s/spirale.png" % CAHIER, "position": [-12, 4 + i * 16],
                                                  "centered": False}) for i in range(max(1, gh // 16))]
    cover = node("Polygon2D", "CahierDessin", {"color": "#3e7fc7", "show_behind_parent": True,
                                                "polygon": [[-16, -8], [gw + 8, -8], [gw + 8, gh + 8], [-16, gh + 8]]},
                 spirals)
    return node(CAHIER + "/Feuille_Dessin", "Feuille_Dessin",
                {"position": [x, y], "grid_width": w, "grid_height": h, "cell_size": cs}, [
                    cover,
                    *buttons,
                    node("Button", "rien", {"text": "", "flat": True, "focus_mode": 2, "rect_position": [0, 0],
                                            "rect_size": [1, 1], "modulate": "#ffffff00"}),
                    node("Sprite", "CrayonSprite", {"texture": "sprites/%s/crayon.png" % CAHIER, "hframes": 2,
                                                    "centered": False, "offset": [-4, -84],
                                                    "position": [gw // 2, gh + 40]}),
                    node("Label", "Label", {"text": "", "rect_position": [0, gh + 10], "rect_size": [gw, 16]}),
                    timer("TimerManette", 1.5, one_shot=True),
                    timer("Timer_affichage", 1.2, one_shot=True),
                    anim_player({"crayon": value_anim(0.1, "CrayonSprite", "frame", [(0, 0)]),
                                 "gomme": value_anim(0.1, "CrayonSprite", "frame", [(0, 1)])}),
                    sound("Audio_sauvegarde", "sounds/%s/sauvegarde.wav" % CAHIER, positional=False),
                    sound("Audio_supprimer", "sounds/%s/supprimer.wav" % CAHIER, positional=False),
                    sound("Audio_feuille", "sounds/%s/feuille.wav" % CAHIER, positional=False),
                    sound("Audio_crayon", "sounds/%s/crayon.wav" % CAHIER, positional=False),
                ], ["cahier_dessin"])


def menu(sheet):
    fade = lambda a, b: {"length": 0.25, "tracks": [
        {"type": "value", "path": "Feuille_Dessin", "property": "modulate", "keys": [
            {"time": 0, "value": a}, {"time": 0.25, "value": b}]},
        {"type": "value", "path": "Feuille_Dessin", "property": "visible", "interp": "discrete", "keys": [
            {"time": 0, "value": True}, {"time": 0.25, "value": a == "#ffffff00"}]}]}
    return node(CAHIER + "/Dessin_menu", "Dessin_menu", None, [
        sheet,
        node("TouchScreenButton", "TouchScreenButton", {"position": [604, 250], "texture_normal":
                                                        "sprites/%s/bouton.png" % CAHIER, "shape_rect": [0, 0, 24, 24]}),
        anim_player({"bloque": value_anim(0.05, "Feuille_Dessin", "visible", [(0, False)]),
                     "ouvre": fade("#ffffff00", "#ffffffff"), "ferme": fade("#ffffffff", "#ffffff00")}),
        timer("TimerTouch", 1.0, one_shot=True),
        timer("TimerCheckPlayer", 1.0, one_shot=True),
    ], ["menu_select"])


def notebook_scenes():
    write(CAHIER + "/Cahier_Dessin", node(CAHIER + "/Cahier_Dessin", "Cahier_Dessin", {"position": [270, 130]}, [
        node("TouchScreenButton", "TouchScreenButton", {"position": [110, 0], "texture_normal":
                                                        "sprites/%s/bouton.png" % CAHIER, "shape_rect": [0, 0, 24, 24]})]))
    write(CAHIER + "/Feuille_Dessin", feuille(170, 110))
    write(CAHIER + "/Dessin_menu", menu(inst(CAHIER + "/Feuille_Dessin", "Feuille_Dessin")))


def poster(script, w=50, h=35, cs=8, solid=True):
    gw, gh = w * cs, h * cs
    children = [area("Area2D", -32, -16, gw + 64, gh + 32)]
    if solid:
        # The union of the cells' squares, each centred on its cell's top-left corner.
        children.insert(0, node("StaticBody2D", "Corps", None,
                                [rect_shape("CollisionShape2D", gw / 2 - cs / 2, gh / 2 - cs / 2, gw / 2, gh / 2)]))
    else:
        children.append(node("VisibilityNotifier2D", "VisibilityNotifier2D", {"rect": [0, 0, gw, gh]}))
    return node(CAHIER + "/" + script, script, {"grid_width": w, "grid_height": h, "cell_size": cs}, children,
                ["affiche"])


def slideshow():
    pictures = [node("Sprite", "Votez%d" % i, {"texture": "sprites/World/decors/usine/affiches/votez_%d.png" % i,
                                              "visible": False}) for i in (1, 2, 3)]
    intro = {"length": 0.6, "tracks": [{"type": "value", "path": "Panneau", "property": "modulate", "keys": [
        {"time": 0, "value": "#ffffffff"}, {"time": 0.6, "value": "#ffffff00"}]}]}
    return node(CAHIER + "/Affiche_dessin", "Affiche_dessin", None, [
        node("Sprite", "Cadre", {"texture": "sprites/%s/tele.png" % CAHIER}),
        node("Sprite", "Ecran", {"position": [0, -2]}),
        node("Node2D", "Dessin", None, pictures),
        node("Polygon2D", "Panneau", {"color": "#1b1a2e", "polygon": [[-29, -21], [29, -21], [29, 18], [-29, 18]]}),
        sound("AudioStreamPlayer", "sounds/music/nature_loop.ogg", positional=False, props={"volume_db": -8}),
        timer("Timer", 2.0),
        anim_player({"vide": value_anim(0.1, "Panneau", "visible", [(0, True)]), "intro": intro}),
    ])


def poster_scenes():
    for script in ("Affiche_Dessin_Code", "Affiche_Dessin_Controleur", "Feuille_Dessin_Code"):
        write(CAHIER + "/" + script, poster(script))
    write(CAHIER + "/Feuille_Dessin_Code_Lapiwifi", poster("Feuille_Dessin_Code_Lapiwifi", 10, 10, 10, solid=False))
    write(CAHIER + "/Affiche_dessin", slideshow())


# ---- energy network -----------------------------------------------------------------------------

CORDES = "Objects/Cordes"
ANIM = "World/decors/usine/Animation"


def circle_area(name, r, mask, children=None, pos=(0, 0)):
    return node("Area2D", name, {"position": list(pos), "collision_layer": 0, "collision_mask": mask},
                [node("CollisionShape2D", "CollisionShape2D", {"shape": {"type": "circle", "radius": r}})] +
                (children or []))


def chain(script, sounds=2, older=False):
    helmet_anims = {"pompe": value_anim(0.4, "Casque", "frame", [(0, 1), (0.2, 0)], loop=True),
                    "stop": value_anim(0.1, "Casque", "frame", [(0, 0)])}
    son = ["pompe", "pompe_moteur", "choc"]
    casques = node("Node2D", "Casques", None, [
        node("Sprite", "Casque", {"texture": "sprites/%s/casque.png" % CORDES, "hframes": 2, "position": [0, 8]}),
        anim_player(helmet_anims),
        *[sound("Son%d" % (i + 1), "sounds/%s/%s.wav" % (CORDES, son[i])) for i in range(sounds)]])
    final = node("Node2D", "chaine_maillon_fixe2", {"position": [0, 120]}, [
        node("Sprite", "Sprite", {"texture": "sprites/%s/maillon.png" % CORDES}),
        node("Sprite", "Lumiere", {"texture": "sprites/%s/lumiere.png" % CORDES, "position": [0, -6], "visible": False}),
        casques,
        circle_area("zone_colle", 40, 0xFFFF),
        circle_area("zone_pompe", 150, 0xFFFF),
    ])
    links = []  # drawn by the chain between its two ends
    children = [node("StaticBody2D", "chaine_maillon_fixe", None, [rect_shape("CollisionShape2D", 0, 0, 4, 4),
                node("Sprite", "Sprite", {"texture": "sprites/%s/maillon.png" % CORDES})]),
                *links, final, circle_area("zone_action", 260, 0xFFFF, pos=(0, 120)),
                node("Node2D", "Point_retour", {"position": [0, 120]}), timer("TimerVote", 1.0)]
    if older:
        children.append(sound("AudioStreamPlayer2D", "sounds/%s/bourdon.wav" % CORDES))
    return node(script, script.split("/")[-1], None, children)


def line(script="World/decors/elements/Electricite_ligne", name=None, pos=(0, 0), groups=None):
    frames = {"elec%s" % s: value_anim(0.3, "Sprite", "frame", [(0, i), (0.1, (i + 1) % 3), (0.2, (i + 2) % 3)])
              for i, s in enumerate(["", "2", "3"])}
    return node(script, name or script.split("/")[-1], {"position": list(pos), "collision_layer": 0,
                                                         "collision_mask": HERO_LAYER}, [
        rect_shape("CollisionShape2D", 32, 4, 32, 4),
        node("Sprite", "Sprite", {"texture": "sprites/World/decors/elements/electricite.png", "hframes": 3,
                                  "centered": False}),
        anim_player(frames),
        sound("AudioStreamPlayer2D", "sounds/%s/bourdon.wav" % CORDES, props={"max_distance": 500}),
    ], groups)


def network_scenes():
    write(CORDES + "/Chaine_Aspire_Energie_V2", chain(CORDES + "/Chaine_Aspire_Energie_V2"))
    write(CORDES + "/Chaine_Aspire_Energie_V2boss", chain(CORDES + "/Chaine_Aspire_Energie_V2boss", sounds=3))
    write("Objects/Lumieres/lumiere_chaine/Chaine_Aspire_Energie",
          chain("Objects/Lumieres/lumiere_chaine/Chaine_Aspire_Energie", older=True))
    write("Objects/Lumieres/lumiere_chaine/Maillon", node("RigidBody2D", "Maillon", None, [
        node("CollisionShape2D", "CollisionShape2D", {"shape": {"type": "circle", "radius": 3}}),
        node("Sprite", "Sprite", {"texture": "sprites/%s/maillon.png" % CORDES})]))
    write("World/decors/elements/Electricite_ligne", line())
    write("World/decors/elements/Electricite_ligne_desactivable",
          line("World/decors/elements/Electricite_ligne_desactivable"))
    write(ANIM + "/Poteau_electrise", node(ANIM + "/Poteau_electrise", "Poteau_electrise", None, [
        node("Sprite", "Sprite", {"texture": "sprites/%s/poteau.png" % ANIM, "centered": False, "position": [-12, -64]}),
        line(name="Electricite_ligne", pos=(12, -58)), line(name="Electricite_ligne2", pos=(-76, -58)),
        anim_player({"deplace": value_anim(0.2, "Sprite", "modulate", [(0, "#ffffffff")]),
                     "stop": value_anim(0.2, "Sprite", "modulate", [(0, "#9090a0ff")])})]))
    for side, script in (("plus", "VoteMrPlus"), ("moins", "VoteMrMoins")):
        caption = "VOTEZ +" if side == "plus" else "VOTEZ -"
        write(ANIM + "/" + script, node(ANIM + "/" + script, script, None, [
            node("Sprite", "Sprite", {"texture": "sprites/%s/vote_%s.png" % (ANIM, side), "hframes": 2,
                                      "position": [0, -16]}),
            node("Label2D", "Texte", {"text": caption, "position": [-20, -44], "size": [40, 0], "font_color": "#f4f1e8"}),
            timer("TimerOpen", 0.5, one_shot=True), timer("TimerClose", 0.5, one_shot=True),
            anim_player({"ouverture": value_anim(0.3, "Sprite", "frame", [(0, 0), (0.15, 1)]),
                         "coucou": value_anim(0.6, "Sprite", "frame", [(0, 1)], loop=True),
                         "fermeture": value_anim(0.3, "Sprite", "frame", [(0, 1), (0.15, 0)]),
                         "ferme": value_anim(0.1, "Sprite", "frame", [(0, 0)])})]))
    for script in ("compteur_vote", "compteur_vote_moins"):
        write(ANIM + "/" + script, node(ANIM + "/" + script, script, None, [
            node("Polygon2D", "Fond", {"color": "#1b1a2e", "polygon": [[-4, -4], [60, -4], [60, 30], [-4, 30]]}),
            node("Label2D", "Nombre_de_vote", {"text": "0", "size": [56, 0], "font_color": "#f5d04a"}),
            node("Label2D", "Pourcentage", {"text": "0%", "position": [0, 12], "size": [56, 0], "font_color": "#9fd0f0"}),
            node("Sprite", "Barre", {"texture": "sprites/%s/barre.png" % ANIM, "centered": False, "position": [4, 24],
                                     "scale": [0, 1]}, None, None)], ["election"]))
    te = "Objects/TableauElectrique"
    write(te + "/TableauElectrique", node(te + "/TableauElectrique", "TableauElectrique", None, [
        rect_shape("CollisionShape2D", 12, 16, 12, 16),
        node("Sprite", "Sprite", {"texture": "sprites/%s/tableau.png" % te, "hframes": 2, "centered": False}),
        area("Area2D", -4, -4, 32, 40),
        anim_player({"ouvert": value_anim(0.1, "Sprite", "frame", [(0, 0)]),
                     "ouvert2": value_anim(0.1, "Sprite", "frame", [(0, 0)]),
                     "ferme": value_anim(0.1, "Sprite", "frame", [(0, 1)])})], ["porte"]))
    write(te + "/TableauElectriqueBouton", node(te + "/TableauElectriqueBouton", "TableauElectriqueBouton", None, [
        rect_shape("CollisionShape2D", 8, 8, 8, 8),
        node("Sprite", "Sprite", {"texture": "sprites/%s/bouton.png" % te, "hframes": 2, "centered": False}),
        area("Area2D", -16, -16, 48, 48, mask=0xFFFF), timer("Timer", 1.0, one_shot=True),
        anim_player({"ouvert": value_anim(0.1, "Sprite", "frame", [(0, 0)]),
                     "ferme": value_anim(0.1, "Sprite", "frame", [(0, 1)])})], ["porte"]))


# ---- the test level -------------------------------------------------------------------------------

FLOOR = 600


def floor(x0, x1):
    poly = [[x0, FLOOR], [x1, FLOOR], [x1, FLOOR + 80], [x0, FLOOR + 80]]
    return node("StaticBody2D", "Sol", None, [node("CollisionPolygon2D", "CollisionPolygon2D", {"polygon": poly}),
                                             node("Polygon2D", "Visuel", {"color": "#3a3858", "polygon": poly})])


def at(scene, name, x, y, props=None, groups=None):
    n = inst(scene, name, dict({"position": [x, y]}, **(props or {})))
    if groups:
        n["groups"] = groups
    return n


def test_level():
    sheet = feuille(40, 40, 50, 35, 5)  # the grids' size; 5 px cells: one cell per stick frame
    hud = node("CanvasLayer", "UI", {"layer": 10}, [
        node("Node2D", "MenuPause", None, [node("Node2D", "BoutonPause")]),
        node("Node2D", "Manette_direction"), node("Node2D", "Manette_action"), node("Node2D", "CoinCounter"),
        inst("UI/MenuSelect/MenuSelect", "MenuSelect"),
        menu(sheet),
    ])
    sky = node("CanvasLayer", "Fond", {"layer": -1}, [node("Polygon2D", "Ciel", {
        "polygon": [[0, 0], [640, 0], [640, 360], [0, 360]],
        "vertex_colors": ["#20203a", "#20203a", "#4a3a60", "#4a3a60"]})])
    gol = lambda s: GOL + "/" + s
    children = [
        sky, floor(-200, 6200),
        at(gol("Game_OL_Dessini"), "Game_OL_Dessini", 200, FLOOR - 584),
        at(gol("Game_OL_Orgue_Barbarie"), "Game_OL_Orgue_Barbarie", 1200, FLOOR - 584),
        at("Objects/Cordes/Chaine_Aspire_Energie_V2", "ChainePlus", 2150, FLOOR - 270),
        at("Objects/Cordes/Chaine_Aspire_Energie_V2", "ChaineMoins", 3300, FLOOR - 270, {"vote_plus": False}),
        at(ANIM + "/Poteau_electrise", "PoteauPlus", 2300, FLOOR, groups=["poteau1"]),
        at(ANIM + "/Poteau_electrise", "PoteauMoins", 3450, FLOOR, groups=["poteau2"]),
        at("World/decors/elements/Electricite_ligne_desactivable", "LigneDouble", 2700, FLOOR - 140,
           groups=["electricite_desactivable"]),
        at(ANIM + "/VoteMrPlus", "VoteMrPlus", 2400, FLOOR, groups=["poteau1"]),
        at(ANIM + "/VoteMrMoins", "VoteMrMoins", 3550, FLOOR, groups=["poteau2"]),
        at(ANIM + "/compteur_vote", "CompteurPlus", 2480, FLOOR - 120),
        at(ANIM + "/compteur_vote_moins", "CompteurMoins", 2560, FLOOR - 120),
        at(gol("Game_Of_Life_Lapiwifi"), "Game_Of_Life_Lapiwifi", 3700, FLOOR - 344),
        at(CAHIER + "/Affiche_Dessin_Code", "Affiche_Dessin_Code", 2650, 20),
        at(CAHIER + "/Affiche_Dessin_Controleur", "Affiche_Dessin_Controleur", 3150, 20),
        at(CAHIER + "/Feuille_Dessin_Code", "Feuille_Dessin_Code", 4450, 20),
        at(CAHIER + "/Feuille_Dessin_Code_Lapiwifi", "Feuille_Dessin_Code_Lapiwifi", 4950, 120),
        at(gol("Game_Of_Life_Contact"), "Game_Of_Life_Contact", 4450, FLOOR - 424),
        at(gol("Game_OL_Escalier"), "Game_OL_Escalier", 5000, FLOOR - 184),
        at(gol("Game_Of_Life"), "Game_Of_Life", 5400, FLOOR - 184),
        at(gol("Game_OL_Orgue_Barbarie_sans_GOL"), "Game_OL_Orgue_Barbarie_sans_GOL", 5400, FLOOR - 420),
        at(gol("JeuDeLaVie"), "JeuDeLaVie", 0, 0),
        at("Objects/TableauElectrique/TableauElectrique", "TableauElectrique", 5700, FLOOR - 32),
        at("Objects/TableauElectrique/TableauElectriqueBouton", "TableauElectriqueBouton", 5640, FLOOR - 200),
        node("KinematicBody2D", "Robot", {"position": [3200, FLOOR - 16], "collision_layer": 4, "collision_mask": 1}, [
            rect_shape("CollisionShape2D", 0, 0, 8, 16),
            node("Polygon2D", "Corps", {"color": "#5b5b7a", "polygon": [[-8, -16], [8, -16], [8, 16], [-8, 16]]}),
            node("Polygon2D", "Oeil", {"color": "#c8413b", "polygon": [[-4, -10], [4, -10], [4, -6], [-4, -6]]})],
             ["ennemis"]),
        inst("Player/Player", "Player", {"position": [40, FLOOR - 16]}),
        hud,
    ]
    write("World/Test/Notebook", node("World/Test/Notebook", "Notebook", None, children, ["usine"]))


def main():
    life_scenes()
    notebook_scenes()
    poster_scenes()
    network_scenes()
    test_level()


if __name__ == "__main__":
    main()
