#!/usr/bin/env python3
"""Writes the scenes at the edges of play into content/scenes/: the two
endings (World/Fin/Fin_Pollution, World/Fin/Fin_Retraite), the credits block
(World/Fin/Generique_fin_usine), the credits train and its small form
(Objects/Vehicules/ALE_803/*), the handyman's interlude (World/Transition_Bricoltou), the label
World/Congrulations, the wandering body World/Promeneur and the train's test level World/Test/Train. Run it after changing it:

    tools/ending_scenes.py          (--check: fail if a scene file is out of date)
"""
import sys

import mechanism_scenes as m
from hero_scene import node

WORLD, HERO = m.WORLD, m.HERO
SPACING = 395

CREDITS_FR = ("MIRDOLAN\n\nLes amis libérés rentrent chez eux.\nLes usines se taisent.\n\n"
              "Programmation, dessins et sons :\nl'équipe de Mirdolan\n\nMerci d'avoir joué !")
CREDITS_EN = ("MIRDOLAN\n\nThe freed friends go home.\nThe factories fall silent.\n\n"
              "Code, drawings and sounds:\nthe Mirdolan team\n\nThank you for playing!")


def label(name, pos, text, size=10, visible=True, colour="#f4f1e8"):
    p = {"position": list(pos), "font_color": colour, "font_size": size, "text": text}
    if not visible:
        p["visible"] = False
    return node("Label2D", name, p)


def rect_poly(name, x0, y0, x1, y1, colour):
    return node("Polygon2D", name, {"color": colour, "polygon": [[x0, y0], [x1, y0], [x1, y1], [x0, y1]]})


def floor(x0, x1, colour="#3a3a48"):
    return [rect_poly("Sol", x0, 0, x1, 60, colour),
            node("StaticBody2D", "SolCorps", {"collision_layer": WORLD}, [
                m.rect(((x1 - x0) / 2, 30), ((x0 + x1) / 2, 30))])]


def ui(extra=None):
    return node("CanvasLayer", "UI", {"layer": 5}, [m.inst("UI/Transition/Transition", "Transition")] + (extra or []))


def credits_block(texts_y=0):
    return [label("Titre", (-40, texts_y - 20), "FIN", 16),
            label("Texte", (-90, texts_y), CREDITS_FR),
            label("Texte_ENG", (-90, texts_y), CREDITS_EN, visible=False)]


def generique():
    roll = m.anim(12.0, [m.key_track("Texte", "position", [(0, [-90, 40]), (12.0, [-90, -260])], "linear"),
                         m.key_track("Titre", "position", [(0, [-40, 20]), (12.0, [-40, -280])], "linear")])
    m.scene("World/Fin/Generique_fin_usine", node("World/Fin/Generique_fin_usine", "Generique_fin_usine", {},
                                                  credits_block() + [m.player("AnimationPlayer", {"roule": roll})],
                                                  ["generique"]))


def wagon(name, texture, extra=None):
    return node("Node2D", name, {}, [m.sprite("Corps", "Objects/Vehicules/ALE_803/" + texture)] + (extra or []))


def marker(name, x):
    return node("Node2D", name, {"position": [x, 0]})


def trains():
    scenery = node("Node2D", "Paysage", {"z_index": -1}, [
        rect_poly("Arbre%d" % i, -400 + i * 260, -120, -380 + i * 260, -40, "#2f6b3a") for i in range(12)])
    roll = m.anim(8.0, [m.key_track("Paysage", "position", [(0, [0, 0]), (8.0, [-1200, 0])], "linear"),
                        m.method_track(".", [(1.0, "active_generique", []), (7.0, "desactive_generique", [])])],
                  True)
    kids = [
        scenery,
        wagon("Wagon_Fin", "fin.png", [marker("pitch_min", -150)]),
        wagon("Wagon_des_amis", "wagon.png"),
        wagon("Wagon_Pilote", "pilote.png", [marker("pitch_zero", -150), marker("pitch_max", 150),
                                             label("Nom", (-60, -40), " !!!", 12, colour="#f5d04a")]),
        m.sound("Musique", "vehicules/train_musique.wav", positional=False),
        m.sound("Son2", "vehicules/train_roule.wav", -8.0, positional=False),
        m.player("AnimationPlayer", {"roule": roll}),
        node("Timer", "Timer_Danse", {"wait_time": 0.444, "one_shot": True}),
        node("Timer", "Timer_Bouge", {"wait_time": 0.25, "one_shot": True, "autostart": True}),
        node("Area2D", "ZOne_playing", {"collision_layer": 0, "collision_mask": HERO},
             [m.rect((520, 60), (400, 0))]),
    ]
    m.scene("Objects/Vehicules/ALE_803/Train_ALe_803_Amis",
            node("Objects/Vehicules/ALE_803/Train_ALe_803_Amis", "Train_ALe_803_Amis", {}, kids))
    m.scene("Objects/Vehicules/ALE_803/Train_ALe_803", node("Objects/Vehicules/ALE_803/Train_ALe_803", "Train_ALe_803", {}, [
        wagon("Wagon_Pilote", "pilote.png", [label("Nom", (-60, -40), " !!!", 12, colour="#f5d04a")])]))


def endings():
    laugh = {"parle": ([0, 1], False), "rigole": ([2, 3], False), "rigole2": ([3, 2, 3], False)}
    fin = m.anim(6.0, [m.method_track(".", [(1.0, "active_generique", [])])])
    m.scene("World/Fin/Fin_Pollution", node("World/Fin/Fin_Pollution", "Fin_Pollution",
                                            {"dialog_start": "Lapiwifi"}, [
        rect_poly("Fond", -320, -180, 320, 180, "#5a3a2a"),
        m.animated("Rieur", "World/Fin/rieur.png", 4, laugh, "parle", pos=(0, 60), speed=3),
        node("Node2D", "Generique", {}, [
            label("Titre", (-30, -150), "FIN", 16),
            label("Texte", (-90, 100), CREDITS_FR),
            label("Texte_ENG", (-90, 100), CREDITS_EN, visible=False)]),
        m.player("AnimationPlayer", {"fin": fin}),
        {**m.sound("Musique", "limbes/ambiance.wav", positional=False)},
        node("Camera2D", "Camera2D", {"current": True}),
        ui(),
    ]))
    m.SCENE_FILES["World/Fin/Fin_Pollution"]["root"]["children"][4]["properties"]["autoplay"] = True
    idle = m.anim(14.0, [])
    m.scene("World/Fin/Fin_Retraite", node("World/Fin/Fin_Retraite", "Fin_Retraite", {}, [
        rect_poly("Fond", -320, -180, 320, 180, "#1b1a2e"),
        m.sprite("Appartement", "World/Fin/appartement.png", hframes=8, pos=(-120, 0)),
        m.inst("World/Fin/Generique_fin_usine", "Generique_fin_usine", {"position": [120, 0]}),
        m.player("AnimationPlayer", {"fin": idle}, autoplay="fin"),
        node("Camera2D", "Camera2D", {"current": True}),
        ui(),
    ]))


def interlude():
    m.scene("World/Transition_Bricoltou", node("World/Transition_Bricoltou", "Transition_Bricoltou", {}, [
        *floor(-400, 1200),
        m.inst("Player/Player", "Player", {"position": [0, -12]}),
        m.inst("Objects/Vehicules/VoitureBricoltou", "VoitureBricoltou", {"position": [200, -16]}),
        m.timer("Load", 1.0),
        ui([m.inst("UI/MenuPause/MenuPause", "MenuPause"),
            node("Button", "Play", {"text": "JOUER / PLAY", "rect_position": [260, 300], "rect_size": [120, 24]})]),
    ]))
    m.scene("World/Congrulations", node("World/Congrulations", "Congrulations", {}, [
        label("Texte", (-60, 0), "Bravo ! / Congratulations!", 12, colour="#f5d04a")]))


def wanderer():
    m.scene("World/Promeneur", node("World/Promeneur", "Promeneur", {"collision_layer": 0, "collision_mask": 0}, [
        m.rect((5, 4)), m.sprite("Sprite", "Player/mirdolan_haut.png", hframes=9)]))


# An L-shaped park behind the train, where a wandering body roams.
PARK = [[-700, -260], [-300, -260], [-300, -180], [-500, -180], [-500, -60], [-700, -60]]


def train_level():
    m.scene("World/Test/Train", node("Node2D", "TestTrain", {}, [
        node("CanvasLayer", "Fond", {"layer": -1}, [
            node("Polygon2D", "Ciel", {"polygon": [[0, 0], [640, 0], [640, 360], [0, 360]],
                                       "vertex_colors": ["#9fd0f0", "#9fd0f0", "#f4f1e8", "#f4f1e8"]})]),
        *floor(-800, 3000, "#5aa14a"),
        m.inst("Objects/Zone_Retour/Zone_Retour", "Retour", {"position": [0, -24]}, groups=["zone_retour"]),
        label("Aide", (-60, -120), "Marche le long du train / walk along the train"),
        m.inst("Objects/Vehicules/ALE_803/Train_ALe_803_Amis", "Train", {"position": [150, -40]}),
        m.inst("World/Fin/Generique_fin_usine", "Generique", {"position": [400, -200]}),
        node("NavigationRegion2D", "NavigationRegion2D", {"polygon": PARK}),
        node("Polygon2D", "Parc", {"color": "#2f6b3a", "polygon": PARK, "z_index": -1}),
        m.inst("World/Promeneur", "Promeneur", {"position": [-600, -120]}),
        m.inst("Player/Player", "Player", {"position": [700, -12]}),
        ui(),
    ]))


def main():
    generique()
    trains()
    endings()
    interlude()
    wanderer()
    train_level()
    m.write_scenes("--check" in sys.argv[1:])


if __name__ == "__main__":
    main()
