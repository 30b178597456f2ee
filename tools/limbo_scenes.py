#!/usr/bin/env python3
"""Writes the limbo body (Player/Player_entite), the top-down test bodies and test scene
(Player/mirdolan/*) and the limbo's grabbing hand (World/decors/limbes/Main_limbe) into
content/scenes/. Run it after changing it:

    tools/limbo_scenes.py          (--check: fail if a scene file is out of date)
"""
import sys

import mechanism_scenes as m
from hero_scene import node

WORLD, HERO = m.WORLD, m.HERO


def sprite_anim(path, name, loop=True, length=0.4):
    return m.anim(length, [m.key_track(path, "animation", [(0, name)])], loop)


def limbo_body():
    cells = {"idle": ([0, 1], True), "walk": ([2, 3], True), "jump": ([1], False), "climb": ([4, 5], True)}
    kids = [
        m.rect((6, 11)),
        m.animated("mird_entite", "Player/entite.png", 6, cells, "idle", pos=(0, -1), speed=5),
        m.player("AnimationPlayer", {a: sprite_anim("mird_entite", a, loop) for a, (_, loop) in cells.items()},
                 autoplay="idle"),
        node("Player/PlayerCamera", "Camera2D", {"zoom": [0.6, 0.6], "smoothing_enabled": True,
                                                 "smoothing_speed": 8.0}),
        node("CPUParticles2D", "Poussiere", {"emitting": False, "one_shot": True, "amount": 8, "lifetime": 0.4,
                                             "position": [0, 10], "direction": [0, -1], "spread": 70.0,
                                             "gravity": [0, 60], "initial_velocity": 30.0, "color": "#c9c3b4"}),
        m.sound("Son_Saut", "jump.wav", -6.0),
        m.sound("Son_Reception", "step.wav"),
        m.sound("Son_Pas", "step.wav", -20.0),
        node("Label", "Label", {"rect_position": [-20, -30], "rect_size": [40, 10], "text": "Idle",
                                "align": 1, "font_size": 8}),
        m.timer("Coyote", 0.1), m.timer("BufferJump", 0.15), m.timer("ForceJump", 0.3),
        m.timer("SpeedTimer", 2.0), m.timer("timer_audio_marche", 0.3),
    ]
    m.scene("Player/Player_entite", node("Player/Player_entite", "Player_entite",
                                         {"collision_layer": HERO, "collision_mask": WORLD}, kids, ["player"]))


def top_down(script, name, anims):
    kids = [
        m.rect((5, 4)),
        m.sprite("Sprite", "Player/mirdolan_haut.png", hframes=9),
        m.zone("Zone", (6, 5), mask=WORLD | HERO),
        m.player("AnimationPlayer", anims),
    ]
    return node(script, name, {"collision_layer": HERO, "collision_mask": WORLD}, kids)


def frame(f, loop=False):
    return m.anim(0.3, [m.key_track("Sprite", "frame", [(0, f)])], loop)


def walk(a, b):
    return m.anim(0.4, [m.key_track("Sprite", "frame", [(0, a), (0.2, b)])], True)


def top_down_bodies():
    m.scene("Player/mirdolan/mirdolan", top_down("Player/mirdolan/mirdolan", "mirdolan", {"roundup": frame(8)}))
    anims = {"marche": walk(0, 1), "monte": frame(2), "descend": frame(3), "saute": frame(4), "arrose": frame(5),
             "attend": frame(6), "endormi": frame(7), "roundup": frame(8)}
    m.scene("Player/mirdolan/mirdolan_anime",
            top_down("Player/mirdolan/mirdolan_anime", "mirdolan_anime", anims))
    m.scene("Player/mirdolan/test-scene", node("Node2D", "test-scene", {}, []))


def hand():
    grab = m.anim(0.6, [m.key_track("Sprite", "frame", [(0, 1), (0.5, 0)])])
    idle = m.anim(1.2, [m.key_track("Sprite", "position", [(0, [0, 0]), (0.6, [0, -2]), (1.2, [0, 0])], "linear")],
                  True)
    m.scene("World/decors/limbes/Main_limbe", node("World/decors/limbes/Main_limbe", "Main_limbe",
                                                   {"collision_layer": 0, "collision_mask": WORLD | HERO}, [
        m.rect((6, 8)),
        m.sprite("Sprite", "World/decors/limbes/main.png", hframes=2),
        m.zone("Attrape", (10, 12), pos=(0, -4)),
        m.player("AnimationPlayer", {"idle": idle, "attrape": grab}, autoplay="idle"),
    ]))


def main():
    limbo_body()
    top_down_bodies()
    hand()
    m.write_scenes("--check" in sys.argv[1:])


if __name__ == "__main__":
    main()
