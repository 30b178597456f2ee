#!/usr/bin/env python3
"""Writes the bosses' test arenas (content/scenes/World/Test/Bosses/*.json), each a floor with
walls at both ends, the hero at x 0 with the radio-cassette, and the tone booths of the waves its
fight needs:
- Lapiwifi: the factory-6 boss, ten pipes hanging from the ceiling and the pump tiles that its
  end freezes (the root is in "usine6"); red, orange and yellow booths;
- Tourelle: the wifi turret; red and blue booths;
- PorcPatron: the pig boss at his desk, the transhumaniser and the boss chain's pump (triggers
  calling `trans_transition()` and `suce_cerveau()`), the big pollution wheel beyond them and two
  "beton_1er" walls further on;
- Robopork: the giant pig robot to the left, a pool of oil with water dripping over it by the
  hero, and beyond it a running brain and the wake-up zone (a trigger calling `Activate2()` on
  "robopork").

Usage: tools/boss_levels.py
"""
import json
import os

from cassette_level import BOOTHS, booth, inst
from hero_scene import ROOT, node
from robots_level import hero_and_ui, slab


def booths(*colours):
    out = []
    for i, colour in enumerate(colours):
        b = next(b for b in BOOTHS if b[0] == colour)
        out.append(booth(b[0], b[1], 40 - 120 * i, b[3]))  # the first beside the hero
    return out


def trigger(name, x, methode, groupe="player", cible="", width=30, y=-40, height=40, once=False):
    props = {"position": [x, y], "methode": methode, "groupe": groupe, "collision_layer": 0, "collision_mask": 6,
             "une_fois": once}
    if cible:
        props["groupe_cible"] = cible
    return inst("World/Zone_Appel", name, props, children=[
        node("CollisionShape2D", "CollisionShape2D", {"shape": {"type": "rectangle", "extents": [width, height]}})])


def arena(script, name, kids, colours, groups=("usine",), right=1400):
    body = [
        node("CanvasLayer", "Fond", {"layer": -1}, [
            node("Polygon2D", "Ciel", {"polygon": [[0, 0], [640, 0], [640, 360], [0, 360]],
                                       "vertex_colors": ["#241f2e", "#241f2e", "#403848", "#403848"]})]),
        slab("Sol", -800, 0, right, 120),
        slab("MurGauche", -840, -300, -800, 0, "#5b5b7a"),
        slab("MurDroit", right, -300, right + 40, 0, "#5b5b7a"),
    ] + booths(*colours) + kids + hero_and_ui()
    connections = [{"from": "Cabine_%s/Son" % c, "signal": "finished", "to": "Cabine_%s/Son" % c, "method": "play"}
                   for c in colours]
    return {"root": node(script, name, None, body, list(groups)), "connections": connections}


def lapiwifi():
    pipes = [inst("Mob/Lapiwifi_Boss/Tuyau", "Tuyau%d" % i, {"position": [300 + 90 * i, -300]}) for i in range(10)]
    pump = lambda i: node("AnimatedSprite", "Pompe%d" % i, {
        "position": [320 + 120 * i, -8], "scale": [2, 2], "playing": True, "animation": "pompe",
        "frames": {"pompe": {"speed": 3, "loop": True, "sheet": {"texture": "sprites/Mob/Boss/pompe.png",
                                                                 "hframes": 2, "vframes": 1, "frames": [0, 1]}}}})
    kids = [slab("Plafond", 200, -320, 1400, -300, "#5b5b7a"),
            node("Node2D", "Pompes", None, [pump(i) for i in range(8)]),
            inst("Mob/Lapiwifi_Boss", "Lapiwifi_Boss", {"position": [1200, -82]})] + pipes
    return arena("World/Test/Bosses/Lapiwifi", "Usine6", kids, ["rouge", "orange", "jaune"],
                 groups=("usine", "usine6"))


def tourelle():
    kids = [inst("Mob/Lapiwifi_mini_boss", "Lapiwifi_mini_boss", {"position": [560, -32]})]
    return arena("World/Test/Bosses/Tourelle", "TestTourelle", kids, ["rouge", "bleue"])


def porc_patron():
    kids = [
        inst("Mob/PorcPatron", "PorcPatron", {"position": [300, -32]}),
        inst("Objects/Volant/VolantPollutionGros", "Volant", {"position": [1020, -40]}),
        node("Polygon2D", "Transhumaniseur", {"color": "#3e7fc760",
                                              "polygon": [[840, -90], [960, -90], [960, 0], [840, 0]]}),
        trigger("Trans", 900, "trans_transition", groupe="ennemis", width=40, height=45, y=-45),
        trigger("Pompe_cerveau", 900, "suce_cerveau", groupe="ennemis", width=40, height=45, y=-45),
        inst("Objects/Mur/Beton_Arme", "Beton1", {"position": [1150, -40]}, groups=["beton", "beton_1er"]),
        inst("Objects/Mur/Beton_Arme", "Beton2", {"position": [1250, -40]}, groups=["beton", "beton_1er"]),
    ]
    return arena("World/Test/Bosses/PorcPatron", "Usine7", kids, [])


def robopork():
    kids = [
        trigger("zone_active_robopork", -60, "Activate2", cible="robopork"),
        inst("Mob/Robopork", "Robopork", {"position": [-400, -40]}),
        inst("Mob/Cerveau", "Cerveau", {"position": [-30, -8]}),
        inst("World/decors/elements/Eau_noire_anim_inflamable", "Petrole", {"position": [30, -6]}),
    ]
    kids += [inst("World/decors/elements/Goutte-eau", "Goutte%d" % i, {"position": [-10 + 40 * i, -200]})
             for i in range(3)]
    return arena("World/Test/Bosses/Robopork", "Usine7", kids, [])


def main():
    folder = os.path.join(ROOT, "content", "scenes", "World", "Test", "Bosses")
    os.makedirs(folder, exist_ok=True)
    for name, build in (("Lapiwifi", lapiwifi), ("Tourelle", tourelle), ("PorcPatron", porc_patron),
                        ("Robopork", robopork)):
        with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(build(), f, indent=1, ensure_ascii=False)
            f.write("\n")


if __name__ == "__main__":
    main()
