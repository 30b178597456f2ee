#!/usr/bin/env python3
"""Writes the colour test level (content/scenes/World/Test/Couleurs.json): the hero with the
radio-cassette panel in his HUD ("select" opens it), red, blue and green tone booths, every colour
object and a 5 x 5 grid, the six handwheels with stand-ins for what they act on (smoke sources in
"fumee_noire" showing their opacity, a tempo trap, dancing lights, a concrete wall, the black
mist), the large wheel unlocking "usine2", and the three spectrum displays.

Usage: tools/couleurs_level.py          (--check: fail if the scene is out of date)
"""
import sys

import mechanism_scenes as m
from cassette_level import booth, inst
from hero_scene import node

BOOTHS = [("rouge", 150, -700, "#c8413b"), ("bleue", 450, -500, "#3e7fc7"), ("verte", 650, -300, "#5aa14a")]
PULSES = 8  # the layer a wheel's contact area looks at


def label(text, x, y, colour="#c0c0d0"):
    return node("Label2D", "Texte", {"position": [x, y], "font_size": 8, "font_color": colour, "text": text})


def stand_in_area(script, name, pos, groups, look, r=8):
    return node(script, name, {"position": list(pos), "collision_layer": PULSES, "collision_mask": 0}, [
        m.circle(r), look, label("", -12, -22)], groups)


def smoke(name, pos):
    cloud = node("Polygon2D", "Nuage", {"color": "#1b1a2e", "polygon": [[-10, -6], [0, -12], [10, -6], [10, 4], [-10, 4]]})
    return stand_in_area("World/Test/Fumee", name, pos, ["fumee_noire"], cloud)


def wheel(member, name, x, y=-40, props=None):
    p = {"position": [x, y]}
    p.update(props or {})
    return inst("Objects/Volant/" + member, name, p)


def build():
    kids = [
        node("CanvasLayer", "Fond", {"layer": -1}, [
            node("Polygon2D", "Ciel", {"polygon": [[0, 0], [640, 0], [640, 360], [0, 360]],
                                       "vertex_colors": ["#20203a", "#20203a", "#3a3050", "#3a3050"]})]),
        node("Polygon2D", "Sol", {"color": "#3a3a48", "polygon": [[-1000, 0], [3000, 0], [3000, 120], [-1000, 120]]}),
        node("StaticBody2D", "SolCorps", {"collision_layer": 1}, [
            node("CollisionShape2D", "CollisionShape2D",
                 {"position": [1000, 60], "shape": {"type": "rectangle", "extents": [2000, 60]}})]),
    ]
    kids += [booth(*b) for b in BOOTHS]
    # The displays, above the booths.
    kids += [inst("Objects/RadioCassette/analyseur/Analyzer", "Analyseur", {"position": [-640, -200]}),
             inst("Objects/RadioCassette/analyseur/analyseur/Analyzer", "Analyseur2", {"position": [-380, -200]}),
             inst("Objects/RadioCassette/analyseur/analyseur/show_spectrum", "Barres",
                  {"position": [-800, -250], "scale": [0.4, 0.4]})]
    # The colour objects: the solid zone floats at jump height, the blob stands in the way.
    kids += [
        inst("Objects/BriqueCouleurMusique/Brique_Couleur_Musique", "Brique", {"position": [420, -60]}),
        inst("Objects/RadioCassette/Zone_Couleur_Cassette", "Zone", {"position": [480, -60]}),
        inst("Objects/ZonesK7/Zone_Couleur_Cassette", "ZoneBlob", {"position": [540, -60]}),
        inst("Objects/ZonesK7/Zone_Couleur_Cassette2", "ZoneSolide", {"position": [120, -40]}),
        inst("Objects/ZonesK7/Zone_K7_Grafen", "Blob", {"position": [240, -16]}),
        inst("Objects/ZonesK7/Zone_Lapiwifi_Cassette", "Lapiwifi", {"position": [640, -16]}),
        inst("Objects/ZonesK7/Grille_Couleur_K7", "Grille", {"position": [700, -200], "square_size": 32}),
    ]
    # The wheels and their stand-ins.
    trap = stand_in_area("World/Test/Trappe", "Trappe", (2000, -40), ["tempo"],
                         node("Polygon2D", "Trappe", {"color": "#8a5a3a", "polygon": [[-8, -3], [8, -3], [8, 3], [-8, 3]]}))
    kids += [
        wheel("VolantMusic", "VolantMusic", 1500, props={"selected_sound": 4}),
        node("World/Test/Beton", "Mur", {"position": [1540, -30]}, [
            node("Polygon2D", "Mur", {"color": "#c9c3b4", "polygon": [[-6, -30], [6, -30], [6, 30], [-6, 30]]}),
            label("", -12, -44)], ["beton"]),
        wheel("VolantMusicV2", "VolantMusicV2", 1640),
        wheel("VolantMusicV2_Kick", "VolantMusicV2_Kick", 1780),
        node("World/Test/Danseur", "Lumiere1", {"position": [1750, -110]}, [
            node("Polygon2D", "L", {"color": "#f5d04a", "polygon": [[-5, -5], [5, -5], [5, 5], [-5, 5]]})], ["danseur"]),
        node("World/Test/Danseur", "Lumiere2", {"position": [1810, -110]}, [
            node("Polygon2D", "L", {"color": "#9fd0f0", "polygon": [[-5, -5], [5, -5], [5, 5], [-5, 5]]})], ["danseur"]),
        wheel("VolantTempoTrappe", "VolantTempoTrappe", 1940),
        trap,
        wheel("VolantPollution", "VolantPollution", 2100),
        smoke("FumeePetite", (2100, -70)),
        node("Node2D", "Salle", {"position": [960, 0]}, [wheel("VolantPollutionGros", "VolantPollutionGros", 0, -50,
                                                              {"Monde_a_debloquer": "usine2"})]),
        inst("Objects/Volant/BRUME_Noire", "BRUME_Noire", {"position": [1180, -60]}),
        smoke("Fumee1", (1080, -40)),
        smoke("Fumee2", (1260, -40)),
        inst("Player/Player", "Player", {"position": [-690, -12]}),
        node("CanvasLayer", "UI", {"layer": 5}, [
            inst("UI/RadioCassetteMenu/RadioCassetteMenu", "RadioCassetteMenu"),
            node("Label2D", "Outil", {"position": [8, 20], "font_color": "#f5d04a", "font_size": 10, "text": "Main"}),
            node("Label2D", "Aide", {"position": [8, 6], "size": [520, 0], "font_color": "#c0c0d0", "font_size": 10,
                                     "text": "Tab puis Entrée : K7  R enr.  V/N outil  B action  Bas+B inverse",
                                     "text_eng": "Tab then Enter: tape deck  R rec  V/N tool  B action  Down+B reverse"}),
        ]),
    ]
    # The trap slides in and out of the tempo wheel's reach.
    slide = m.anim(2.0, [m.key_track(".", "position", [(0, [2000, -40]), (1.0, [1965, -40]), (2.0, [2000, -40])],
                                     "linear")], loop=True)
    trap["children"].append(m.player("AnimationPlayer", {"va_et_vient": slide}, autoplay="va_et_vient"))
    root = node("World/Test/Cassette", "TestCouleurs", None, kids)
    connections = [{"from": "Cabine_%s/Son" % b[0], "signal": "finished", "to": "Cabine_%s/Son" % b[0],
                    "method": "play"} for b in BOOTHS]
    m.scene("World/Test/Couleurs", root, connections)
    m.write_scenes("--check" in sys.argv[1:])


if __name__ == "__main__":
    build()
