#!/usr/bin/env python3
"""Writes the talking characters' scenes and pixel grids: the handyman (Mob/PapiBricoltou, _V2),
Basscal (Mob/Basscal, _V2, _V3), Medorodor (Mob/Medorodor, Mob/Medorodor_Content), the professor
(Mob/Professeur_Lionaile, _V2), the grocer (Mob/Tatarou/Tatarou), Lucien, Mario, the HR office
(Mob/RH/..., Mob/Puce_Grosse) and the director's toad and slug. Run tools/pixelart.py afterwards.

Usage: tools/talker_scenes.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import robot_scenes as rs  # noqa: E402
import talker_art as art  # noqa: E402
from scenegen import write_grid  # noqa: E402

# Collision layers: 1 the level, 2 the hero, 4 the creatures (where the hero's mouth, the
# umbrella and the colour circles meet them).


def sprite(name, texture, hframes, **props):
    p = {"texture": "sprites/" + texture, "hframes": hframes, "frame": 0}
    p.update(props)
    return {"type": "Sprite", "name": name, "properties": p}


def player(anims, autoplay=None):
    p = {"animations": anims}
    if autoplay:
        p["autoplay"] = autoplay
    return {"type": "AnimationPlayer", "name": "AnimationPlayer", "properties": p}


def anim(length, cells, node, loop=False, calls=None):
    a = rs.frames_anim(length, cells, loop=loop, node=node)
    if calls:
        a["tracks"].append({"type": "method", "path": ".",
                            "keys": [{"time": t, "method": m} for t, m in calls]})
    return a


def talk_zone(ext=(30, 16), bubble_y=-30):
    return rs.area("ZoneDialogue", list(ext), [{"instance": "Objects/Bulle/Bulle", "name": "Bulle",
                                                "properties": {"position": [0, bubble_y]}}])


def sound(name, stream, **props):
    p = {"stream": "sounds/" + stream}
    p.update(props)
    return {"type": "AudioStreamPlayer2D", "name": name, "properties": p}


def ray(name, to, position=(0, 0)):
    return {"type": "RayCast2D", "name": name,
            "properties": {"enabled": True, "cast_to": list(to), "collision_mask": 1, "position": list(position)}}


def root(script, name, kids, groups=(), layer=4, mask=0, **props):
    p = {"collision_layer": layer, "collision_mask": mask}
    p.update(props)
    r = {"type": script, "name": name, "properties": p, "children": kids}
    if groups:
        r["groups"] = list(groups)
    return {"root": r}


def handyman(script):
    return root(script, script.split("/")[-1], [
        rs.shape([8, 12], position=[0, 0]),
        sprite("Sprite", "Mob/papi_bricoltou.png", 2, position=[8, 0]),
        player({"bricole": anim(0.8, [0, 1], "Sprite", loop=True)}),
        talk_zone((36, 16)),
    ])


BASSCAL_STATES = {"marche": [0, 1], "parle": [2, 3], "idle": [3, 3, 3, 2], "danse": [4, 5], "salue": [6, 3],
                  "balance": [7, 0]}


def basscal(script, dialog_start):
    kids = [
        rs.shape([6, 12]),
        sprite("Sprite", "Mob/basscal.png", 8),
        player({s: anim(0.6, cells, "Sprite", loop=True) for s, cells in BASSCAL_STATES.items()}),
        rs.anim_tree(BASSCAL_STATES, start="marche"),
        rs.area("Tete", [6, 3], props={"position": [0, -13]}),
        rs.timer("IdleTimer", 3.0, False, True),
        rs.timer("TimerFlat", 1.5, True),
        rs.timer("TimerCado", 1.5, True),
        rs.area("ZoneColle", [60, 24]),
        talk_zone(),
        rs.area("ZoneElec", [10, 12]),
        rs.area("Zone_retourne", [4, 12], props={"position": [-10, 0]}),
    ]
    if script != "Mob/Basscal":
        kids.append(rs.timer("TimerCheckPlayer", 1.0, True, True))
    return root(script, script.split("/")[-1], kids, groups=("basscal",), mask=1, dialog_start=dialog_start)


MEDO_ANIMS = {"renifle": [0, 1, 0, 1], "se_cache": [2, 3], "deguise": [3], "decache": [3, 2], "pleure": [4, 0],
              "renifle_dahlia": [5, 5, 0]}


def medorodor():
    anims = {name: anim(0.4 * len(cells), cells, "Sprite") for name, cells in MEDO_ANIMS.items()}
    return root("Mob/Medorodor", "Medorodor", [
        rs.shape([7, 9], position=[0, 1]),
        sprite("Sprite", "Mob/medorodor.png", 6, position=[0, 0]),
        player(anims),
        # Any body near him: the hero, a robot, a thrown dahlia.
        rs.area("ZonePresence", [40, 16], props={"collision_mask": 2 | 4 | 8 | 16}),
        sound("Son_pleure", "Mob/medorodor_pleure.wav", volume_db=-6),
        rs.area("DialogArea", [80, 30]),
    ], groups=("aime_fleur",))


def medorodor_content():
    return root("Mob/Medorodor_Content", "Medorodor_Content", [
        rs.shape([7, 9], position=[0, 1]),
        sprite("Sprite", "Mob/medorodor.png", 6, frame=5),
        player({"idle": anim(1.2, [5, 5, 0], "Sprite"), "renifle_dahlia": anim(1.2, [5, 0, 5], "Sprite")}),
        talk_zone(),
    ])


def professor(script):
    return root(script, script.split("/")[-1], [
        rs.shape([6, 12]),
        sprite("ProfesseurLionaile", "Mob/professeur_lionaile.png", 2),
        player({"marche": anim(0.6, [0, 1], "ProfesseurLionaile", loop=True),
                "idle": anim(1.0, [0], "ProfesseurLionaile", loop=True)}, autoplay="idle"),
        rs.timer("IdleTimer", 2.5, False, True),
        rs.area("ZoneColle", [70, 24]),
        talk_zone(),
    ], mask=1)


def tatarou():
    cook = {"type": "AnimatedSprite", "name": "Tatarou", "properties": {
        "position": [0, -4],
        "frames": {name: {"speed": 3, "loop": False,
                          "sheet": {"texture": "sprites/Mob/Tatarou/tatarou.png", "hframes": 5, "vframes": 1,
                                    "frames": cells}}
                   for name, cells in {"cligne": [1, 0, 1], "cuisine": [1, 2, 1, 2], "cuisine2": [2, 1, 2],
                                       "cuisine_cligne": [3, 1, 3], "regard_gauche": [4, 4, 0]}.items()},
        "animation": "cuisine", "playing": True}}
    door_track = lambda keys: {"type": "value", "path": "CitroenHyPorte", "property": "position", "interp": "linear",
                               "keys": [{"time": t, "value": v} for t, v in keys]}
    van_anims = {"ouvre": {"length": 0.8, "loop": False, "tracks": [door_track([(0, [0, 0]), (0.8, [0, -20])])]},
                 "ferme": {"length": 0.8, "loop": False, "tracks": [door_track([(0, [0, -20]), (0.8, [0, 0])])]}}
    return root("Mob/Tatarou/Tatarou", "Tatarou", [
        rs.shape([30, 16], position=[0, 0]),
        sprite("Camion", "Mob/Tatarou/camion.png", 1, position=[0, -4]),
        cook,
        sprite("CitroenHyPorte", "Mob/Tatarou/Citroen_HY_porte.png", 1, position=[0, 0]),
        player(van_anims),
        rs.area("Zone_ouverture", [110, 30]),
        talk_zone((44, 20), bubble_y=-40),
    ], dialog_start="Shop/Tatarou")


def lucien():
    return root("Mob/Lucien", "Lucien", [
        rs.shape([6, 12]),
        sprite("Sprite", "Mob/lucien.png", 5, position=[0, 0]),
        player({"RESET": anim(0.1, [0], "Sprite"), "tombe": anim(0.6, [1, 2], "Sprite"),
                "fume": anim(1.0, [3, 4], "Sprite", loop=True)}),
        talk_zone(),
    ], mask=0)


def mario():
    return root("Mob/Mario", "Mario", [
        rs.shape([6, 12]),
        sprite("Mario", "Mob/mario.png", 2),
        player({"RESET": anim(0.1, [0], "Mario"), "idle": anim(1.0, [0, 1], "Mario", loop=True)}),
        talk_zone(),
    ], groups=("vision",), usine_choice="Usine4")


def director():
    anims = {"mange": anim(1.0, [0, 1], "DirectionRessourceHumaine", loop=True),
             "tir": anim(1.2, [1, 2, 1], "DirectionRessourceHumaine", calls=[(0.5, "Lettre_recommandee")]),
             "tir2": anim(1.6, [1, 2, 2, 1], "DirectionRessourceHumaine", calls=[(0.5, "start_shooting_sequence")]),
             "explose": anim(0.6, [2, 3], "DirectionRessourceHumaine"),
             "vide": anim(1.0, [3], "DirectionRessourceHumaine", loop=True)}
    return root("Mob/RH/Direction_Ressource_Humaine", "Direction_Ressource_Humaine", [
        rs.shape([16, 21], position=[0, 1]),
        sprite("DirectionRessourceHumaine", "Mob/RH/direction_rh.png", 4, visible=False),
        player(anims),
        rs.area("ZoneParole", [60, 24]),
        rs.area("DialogArea", [200, 60]),
        {"type": "CPUParticles2D", "name": "CPUParticles2D",
         "properties": {"emitting": False, "one_shot": True, "amount": 24, "lifetime": 1.2, "color": "#e8f0f8",
                        "initial_velocity": 80, "spread": 180, "gravity": [0, 60]}},
        sound("Son_vide", "Mob/rh_vide.wav"),
    ], groups=("drh",))


def big_chip():
    return root("Mob/Puce_Grosse", "Puce_Grosse", [
        rs.shape([13, 13]),
        sprite("Sprite", "Mob/puce_grosse.png", 3),
        player({"idle": anim(1.0, [0], "Sprite"), "impact": anim(0.5, [1, 0, 1], "Sprite"),
                "explose": anim(0.6, [1, 2], "Sprite")}),
        sound("Son_impact", "Mob/puce_grosse_impact.wav"),
    ])


def letter():
    return root("Mob/RH/LettreRecommandee", "LettreRecommandee", [
        rs.shape([6, 4]),
        sprite("Sprite", "Mob/RH/lettre.png", 2),
        {"type": "Tween", "name": "Tween", "properties": {}},
        player({"vol": anim(0.5, [0], "Sprite", loop=True), "enveloppe": anim(0.5, [1], "Sprite", loop=True)}),
        rs.area("Contact", [7, 5], props={"collision_mask": 2 | 4}),
        sound("Son_vol", "Mob/lettre_vol.wav", volume_db=-8),
    ], groups=("smiley",))


def envelope():
    return root("Mob/RH/Lettre_RH", "Lettre_RH", [
        rs.shape([6, 4]),
        sprite("Sprite", "Mob/RH/lettre.png", 2, frame=1),
        player({"vol": anim(0.5, [1], "Sprite"), "sol": anim(0.5, [0], "Sprite")}),
    ], layer=0, mask=1, contact_monitor=True, contacts_reported=2)


def medorodor_rh():
    anims = {"asssi": anim(1.2, [0, 1], "Sprite", loop=True), "ouvre": anim(0.6, [1, 5], "Sprite", loop=True),
             "touche": anim(0.6, [4, 0], "Sprite"), "attrape_lettre": anim(0.6, [5, 0], "Sprite"),
             "renifle": anim(0.8, [0, 1], "Sprite", loop=True)}
    return root("Mob/RH/Medorodor_RH", "Medorodor_RH", [
        rs.shape([7, 9], position=[0, 1]),
        sprite("Sprite", "Mob/medorodor.png", 6),
        player(anims),
        talk_zone(),
        rs.area("DialogArea", [90, 40]),
    ], groups=("medorodor_rh", "phone"), usine_choice="Usine5", dialog_start="Medorodor/Prisonnier")


def paper_man():
    return root("Mob/RH/Bonome_Papier", "Bonome_Papier", [
        rs.shape([5, 7]),
        sprite("Sprite", "Mob/RH/bonome_papier.png", 2),
        player({"vol": anim(0.6, [0, 1], "Sprite", loop=True)}),
    ], layer=0, mask=1)


def toad():
    return root("World/decors/animaux/Crapaud", "Crapaud", [
        rs.shape([7, 5]),
        sprite("Sprite", "World/decors/animaux/crapaud.png", 2),
        player({"idle": anim(1.6, [0, 0, 0, 1], "Sprite", loop=True)}),
        ray("Sol", [0, 8]),
    ], layer=0, mask=1)


def slug():
    return root("World/decors/animaux/Limace", "Limace", [
        rs.shape([5, 2], position=[0, 1]),
        sprite("Sprite", "World/decors/animaux/limace.png", 2),
        player({"rampe": anim(1.0, [0, 1], "Sprite", loop=True)}),
        # Ahead is the side he faces: he starts to the left (direction -1).
        ray("SolAvant", [0, 6], position=[-5, 0]),
        ray("SolArriere", [0, 6], position=[5, 0]),
    ], layer=0, mask=1)


def main():
    write_grid("Mob_papi_bricoltou", "Mob/papi_bricoltou.png", art.papi_frames())
    write_grid("Mob_basscal", "Mob/basscal.png", art.basscal_frames())
    write_grid("Mob_medorodor", "Mob/medorodor.png", art.medorodor_frames())
    write_grid("Mob_professeur_lionaile", "Mob/professeur_lionaile.png", art.professor_frames())
    write_grid("Mob_Tatarou_tatarou", "Mob/Tatarou/tatarou.png", art.cook_frames())
    write_grid("Mob_Tatarou_camion", "Mob/Tatarou/camion.png", art.van())
    write_grid("Mob_Tatarou_porte", "Mob/Tatarou/Citroen_HY_porte.png", art.door("EPICERIE", "r"))
    write_grid("Mob_Tatarou_porte_ENG", "Mob/Tatarou/Citroen_HY_porte_ENG.png", art.door("GROCERY", "b"))
    write_grid("Mob_lucien", "Mob/lucien.png", art.lucien_frames())
    write_grid("Mob_mario", "Mob/mario.png", art.mario_frames())
    write_grid("Mob_RH_direction_rh", "Mob/RH/direction_rh.png", art.director_frames())
    write_grid("Mob_puce_grosse", "Mob/puce_grosse.png", art.chip_frames())
    write_grid("Mob_RH_lettre", "Mob/RH/lettre.png", art.letter_frames())
    write_grid("Mob_RH_bonome_papier", "Mob/RH/bonome_papier.png", art.paper_man_frames())
    write_grid("World_decors_animaux_crapaud", "World/decors/animaux/crapaud.png", art.toad_frames())
    write_grid("World_decors_animaux_limace", "World/decors/animaux/limace.png", art.slug_frames())
    scenes = {
        "Mob/PapiBricoltou": handyman("Mob/PapiBricoltou"),
        "Mob/PapiBricoltou_V2": handyman("Mob/PapiBricoltou_V2"),
        "Mob/Basscal": basscal("Mob/Basscal", "Basscal"),
        "Mob/Basscal_V2": basscal("Mob/Basscal_V2", "Basscal_V2"),
        "Mob/Basscal_V3": basscal("Mob/Basscal_V3", "Basscal"),
        "Mob/Medorodor": medorodor(),
        "Mob/Medorodor_Content": medorodor_content(),
        "Mob/Professeur_Lionaile": professor("Mob/Professeur_Lionaile"),
        "Mob/Professeur_Lionaile_V2": professor("Mob/Professeur_Lionaile_V2"),
        "Mob/Tatarou/Tatarou": tatarou(),
        "Mob/Lucien": lucien(),
        "Mob/Mario": mario(),
        "Mob/RH/Direction_Ressource_Humaine": director(),
        "Mob/Puce_Grosse": big_chip(),
        "Mob/RH/LettreRecommandee": letter(),
        "Mob/RH/Lettre_RH": envelope(),
        "Mob/RH/Medorodor_RH": medorodor_rh(),
        "Mob/RH/Bonome_Papier": paper_man(),
        "World/decors/animaux/Crapaud": toad(),
        "World/decors/animaux/Limace": slug(),
    }
    for name, scene in scenes.items():
        rs.write_json("scenes/%s.json" % name, scene)


if __name__ == "__main__":
    main()
