#!/usr/bin/env python3
"""Writes the colour-reactive objects' scenes (the colour brick, the colour zones, the solid
zone, the blob obstacle, the Lapiwifi zone and the grid builder) into content/scenes/.

Every zone is a 32 x 32 static body on layer 4 (a thrown cassette's circle finds it, the hero
walks through it until it turns solid),
with its colour rectangle `ColorRect` filling its shape and a frame drawn over it. Run it after
changing it:

    tools/colour_scenes.py          (--check: fail if a scene file is out of date)
"""
import sys

import mechanism_scenes as m
from hero_scene import node

HALF = 16
ZONES = 4
SOLID = m.WORLD | m.HERO
BLINK = 0.25


def colour_rect():
    return node("ColorRect", "ColorRect", {"rect_position": [-HALF, -HALF], "rect_size": [2 * HALF, 2 * HALF],
                                           "mouse_filter": 2})


def frame():
    return m.sprite("Cadre", "Objects/ZonesK7/cadre.png")


def body(script, name, kids, props=None, groups=None, kind_props=None):
    p = {"collision_layer": ZONES, "collision_mask": 0}
    p.update(props or {})
    return node(script, name, p, [m.rect((HALF, HALF)), colour_rect(), frame()] + kids, groups)


def blob_anims():
    def wobble(sx, sy):
        return m.anim(0.6, [m.key_track("BlobGrafen", "scale", [(0, [1, 1]), (0.3, [sx, sy]), (0.6, [1, 1])], "linear")])
    anims = {"blob": wobble(1.2, 0.85), "blob2": wobble(0.85, 1.2), "blob3": wobble(1.1, 1.1),
             "blob4": wobble(1.3, 0.9), "blob5": wobble(0.9, 0.9)}
    anims["eclate"] = m.anim(0.3, [m.key_track("BlobGrafen", "scale", [(0, [1, 1]), (0.3, [2, 2])], "linear"),
                                   m.key_track("BlobGrafen", "visible", [(0.3, False)])])
    anims["vide"] = m.anim(0.1, [m.key_track("BlobGrafen", "visible", [(0, False)])])
    return anims


def pet_anims():
    pet = "ZOneCassetteLapiwifi"
    def move(y0, y1, length=0.3, extra=None):
        return m.anim(length, [m.key_track(pet, "position", [(0, [0, y0]), (length, [0, y1])], "linear")] + (extra or []))
    return {
        "ouvre": move(10, -6, extra=[m.key_track(pet, "visible", [(0, True)])]),
        "idle": m.anim(0.8, [m.key_track(pet, "position", [(0, [0, -6]), (0.4, [0, -8]), (0.8, [0, -6])], "linear")],
                       loop=True),
        "impact": m.anim(0.3, [m.key_track(pet, "scale", [(0, [1.3, 1.3]), (0.3, [1, 1])], "linear")]),
        "ouvre_tir": move(10, -6, 0.5, [m.key_track(pet, "visible", [(0, True)]),
                                        m.method_track(".", [(0.4, "shoot_smiley", [])])]),
        "ferme": move(-6, 10, extra=[m.key_track(pet, "visible", [(0.3, False)])]),
        "error": m.anim(0.4, [m.key_track("Lumiere", "visible", [(0, True), (0.1, False), (0.2, True), (0.3, False)])]),
    }


def touch(mask=m.HERO):
    return m.zone("Touche", (HALF + 2, HALF + 2), mask=mask)


def main():
    blink = m.timer("Timer", BLINK)
    m.scene("Objects/BriqueCouleurMusique/Brique_Couleur_Musique", node(
        "Objects/BriqueCouleurMusique/Brique_Couleur_Musique", "Brique_Couleur_Musique",
        {"collision_layer": ZONES, "collision_mask": 0},
        [m.rect((HALF, HALF)), colour_rect(),
         node("Area2D", "Area2D", {"collision_layer": 0, "collision_mask": m.HERO},
              [m.rect((HALF + 2, HALF + 2), disabled=True)])]))
    m.scene("Objects/RadioCassette/Zone_Couleur_Cassette",
            body("Objects/RadioCassette/Zone_Couleur_Cassette", "Zone_Couleur_Cassette", [blink]))
    m.scene("Objects/ZonesK7/Zone_Couleur_Cassette",
            body("Objects/ZonesK7/Zone_Couleur_Cassette", "Zone_Couleur_Cassette",
                 [blink, m.sprite("BlobGrafen", "Objects/ZonesK7/blob.png", extra={"modulate": "#ffffff80"}),
                  m.player("AnimationPlayer", {k: v for k, v in blob_anims().items() if k.startswith("blob")})]))
    m.scene("Objects/ZonesK7/Zone_Couleur_Cassette2",
            body("Objects/ZonesK7/Zone_Couleur_Cassette2", "Zone_Couleur_Cassette2",
                 [blink, touch(m.HERO | m.WORLD), m.notifier("VisibilityNotifier2D", (HALF, HALF))]))
    m.scene("Objects/ZonesK7/Zone_K7_Grafen",
            body("Objects/ZonesK7/Zone_K7_Grafen", "Zone_K7_Grafen",
                 [m.sprite("BlobGrafen", "Objects/ZonesK7/blob.png"), m.player("AnimationPlayer", blob_anims()),
                  m.sound("SonBlob", "zones/blob.wav", -6), touch(), m.notifier("VisibilityNotifier2D", (HALF, HALF))],
                 props={"collision_mask": SOLID}))
    m.scene("Objects/ZonesK7/Zone_Lapiwifi_Cassette",
            body("Objects/ZonesK7/Zone_Lapiwifi_Cassette", "Zone_Lapiwifi_Cassette",
                 [blink, m.timer("Timer_cache", 2.5),
                  m.sprite("ZOneCassetteLapiwifi", "Objects/ZonesK7/lapiwifi.png", pos=(0, 10), extra={"visible": False}),
                  m.sprite("Lumiere", "Objects/ZonesK7/lumiere.png", pos=(12, -12), extra={"visible": False}),
                  m.player("AnimationPlayer", pet_anims()),
                  m.sound("SonImpact", "zones/impact.wav"), m.sound("SonTir", "zones/tir.wav"),
                  touch(m.HERO | 16), m.notifier("VisibilityNotifier2D", (HALF, HALF))],
                 groups=["zone_k7", "balle"]))
    m.scene("Objects/ZonesK7/Grille_Couleur_K7", node("Objects/ZonesK7/Grille_Couleur_K7", "Grille_Couleur_K7", {
        "square_scene": "Objects/RadioCassette/Zone_Couleur_Cassette"},
        [node("VisibilityNotifier2D", "VisibilityNotifier2D"), node("VisibilityNotifier2D", "VisibilityNotifier2D2")]))
    # The spectrum displays: the first plays the newest recording itself, the second the scene's loop.
    base = "Objects/RadioCassette/analyseur/"
    m.scene(base + "Analyzer", node(base + "Analyzer", "Analyzer", {}, [m.sound("AudioStreamPlayer2D", "click.wav")]))
    loop = m.sound("AudioStreamPlayer2D", "music/studio_loop.ogg", -12)
    loop["properties"]["autoplay"] = True
    m.scene(base + "analyseur/Analyzer", node(base + "analyseur/Analyzer", "Analyzer", {}, [loop]))
    m.scene(base + "analyseur/show_spectrum", node(base + "analyseur/show_spectrum", "show_spectrum", {}))
    m.write_scenes("--check" in sys.argv[1:])


if __name__ == "__main__":
    main()
