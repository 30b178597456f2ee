#!/usr/bin/env python3
"""Writes the handwheel scenes (Objects/Volant/*) into content/scenes/.

One shape for every member: a static body on the hand's layer (4, so the hero walks through it)
in the group "porte", its sprite, cooldown, contact and holding areas and animation player; each
member adds its sounds and its own nodes. Run it after changing it:

    tools/volant_scenes.py          (--check: fail if a scene file is out of date)
"""
import sys

import mechanism_scenes as m
from hero_scene import node

HAND = 4        # the hero's hand looks for bodies on this layer
PULSES = 8      # the layer of the areas that meet a wheel's contact area (pollution, traps, kicks)
COOLDOWN = 0.12

TINT = {"modulate": "#3d86ff"}  # the hue of 0°, until the first step


def needle(pos):
    return [m.sprite("VueMetre", "Objects/Volant/compteur.png", pos=pos),
            m.sprite("VueMetreVolant_aiguille", "Objects/Volant/aiguille.png", pos=(pos[0], pos[1] + 4),
                     extra={"offset": [0, -5], "rotation_degrees": 90})]


def boum():
    return m.anim(0.2, [m.key_track("Sprite", "scale", [(0, [1.15, 1.15]), (0.2, [1, 1])], interp="linear")])


def wheel(script, name, radius, sounds, extra=None, anims=None, scale=1.0, props=None, contact_on=True):
    kids = [
        m.circle(radius),
        m.sprite("Sprite", "Objects/Volant/volant.png", extra={**TINT, **({"scale": [scale, scale]} if scale != 1 else {})}),
        m.timer("Timer", COOLDOWN),
        node("Area2D", "Contact", {"collision_layer": 0, "collision_mask": m.HERO | PULSES | m.WORLD,
                                   "monitoring": contact_on},
             [m.circle(radius + 6)]),
        m.zone("Prise", (radius + 10, radius + 10)),
    ] + sounds + (extra or [])
    kids.append(m.player("AnimationPlayer", {"boum": boum(), **(anims or {})}))
    p = {"collision_layer": HAND, "collision_mask": 0}
    p.update(props or {})
    m.scene("Objects/Volant/" + name, node("Objects/Volant/" + script, name, p, kids, ["porte"]))


def tones(n):
    return [m.sound("son%d" % i, "volant/son%d.wav" % i) for i in range(1, n + 1)]


def lamp_anims():
    def lamp(frame):
        return m.anim(0.1, [m.key_track("Lampe", "frame", [(0, frame)])])
    return {"lumiere": lamp(0), "lumiere_coupe": lamp(1), "stop": lamp(1)}


def main():
    r = 17
    wheel("VolantMusic", "VolantMusic", r, tones(6), needle((0, -30)))
    tuning = [m.zone("Accordage", (10, 12), pos=(0, 34)),
              node("Button", "BoutonSample", {"text": "SON", "toggle_mode": True, "focus_mode": 0,
                                              "rect_position": [-16, 46], "rect_size": [32, 14]})]
    wheel("VolantMusicV2", "VolantMusicV2", r, tones(5), tuning)
    wheel("VolantMusicV2_Kick", "VolantMusicV2_Kick", r, tones(5), tuning)
    hold = {"entree": m.anim(0.2, [m.key_track("Sprite", "scale", [(0, [1, 1]), (0.2, [1.1, 1.1])], "linear")]),
            "sortie": m.anim(0.2, [m.key_track("Sprite", "scale", [(0, [1.1, 1.1]), (0.2, [1, 1])], "linear")])}
    wheel("VolantTempoTrappe", "VolantTempoTrappe", r, tones(5), anims=hold)
    pollution = [m.sound("son_tourne", "volant/tourne.wav"), m.sound("son_ferme", "volant/ferme.wav"),
                 m.sound("son_ouvre", "volant/ouvre.wav")]
    lamp = [m.sprite("Lampe", "Objects/Volant/lampe.png", hframes=2, pos=(20, -26))]
    wheel("VolantPollution", "VolantPollution", r, pollution, needle((0, -30)) + lamp, lamp_anims(),
          contact_on=False)
    big = [m.sound("son_tourne", "volant/tourne.wav"), m.sound("son2", "volant/moteur.wav"),
           m.sound("son_coupe", "volant/coupe.wav")]
    big_extra = needle((0, -48)) + [m.sprite("Lampe", "Objects/Volant/lampe.png", hframes=2, pos=(30, -44)),
                                    m.timer("Timer_vibre_aiguile", 0.1)]
    wheel("VolantPollutionGros", "VolantPollutionGros", 30, big, big_extra, lamp_anims(), scale=1.8)
    # The black mist a large wheel closes: its own scene, placed beside the wheel's parent.
    fade = lambda a, b: m.anim(1.0, [m.key_track(".", "modulate", [(0, a), (1.0, b)], "linear"),
                                     m.key_track(".", "visible", [(0, True)] if b != "#ffffff00" else [(1.0, False)])])
    m.scene("Objects/Volant/BRUME_Noire", node("Node2D", "BRUME_Noire", {}, [
        m.sprite("Sprite", "Objects/Volant/brume.png", extra={"scale": [3, 3]}),
        m.player("AnimationPlayer", {"ferme": fade("#ffffffff", "#ffffff00"), "ouvre": fade("#ffffff00", "#ffffffff")})]))
    check = "--check" in sys.argv[1:]
    m.write_scenes(check)


if __name__ == "__main__":
    main()
