#!/usr/bin/env python3
"""Writes the talkers' test level (content/scenes/World/Test/Talkers.json), rooms from left to
right: the handyman's workshop, Basscal dancing in his cage (a call zone frees him as the hero
walks by, as the big cage would), Medorodor's corner with a dahlia on a shaky shelf above him (a
call zone drops it), Tatarou's van, Lucien and Mario (a call zone shows Mario, as the mushroom
trip would), the HR office with a red tone booth, three big chips, the director and Medorodor
held prisoner, and the professor at the exit.

Usage: tools/talkers_level.py
"""
from cassette_level import booth, inst, rect
from hero_scene import node
from robots_level import slab
from scenegen import hud, sky, write_level

ROOT_NAME = "TestTalkers"


def call_zone(name, x, methode, cible, w=8, groupe="player"):
    return inst("World/Zone_Appel", name, {"position": [x, -30], "methode": methode, "groupe": groupe,
                                           "groupe_cible": cible, "une_fois": True}, children=[
        node("CollisionShape2D", "CollisionShape2D", {"shape": {"type": "rectangle", "extents": [w, 30]}})])


def sign(name, x, text):
    return node("Label2D", name, {"position": [x, -110], "font_size": 8, "font_color": "#c0c0d0", "text": text})


def build():
    kids = [
        sky("#262236", "#3a3446"),
        slab("Sol", -200, 0, 3600, 120),
        slab("MurGauche", -240, -240, -200, 0, "#5b5b7a"),
        slab("MurDroit", 3600, -240, 3640, 0, "#5b5b7a"),
        sign("Atelier", 180, "Atelier / Workshop"),
        inst("Mob/PapiBricoltou", "PapiBricoltou", {"position": [260, -12]}),
        sign("Cage", 480, "Cage de Basscal / Basscal's cage"),
        slab("Barreaux", 470, -70, 640, -64, "#5b5b7a"),
        inst("Mob/Basscal", "Basscal", {"position": [560, -12], "ildanse": True, "usine_choice": ROOT_NAME}),
        call_zone("Ouvre_Cage", 470, "libre", "basscal"),
        sign("Coin", 820, "Le coin de Medorodor / Medorodor's corner"),
        inst("Mob/Medorodor", "Medorodor", {"position": [900, -10]}),
        node("StaticBody2D", "Etagere", {"position": [900, -80], "collision_layer": 1}, groups=["etagere"], children=[
            node("Polygon2D", "Dessin", {"color": "#8a5a3a", "polygon": rect(14, 2)}),
            node("CollisionShape2D", "CollisionShape2D", {"shape": {"type": "rectangle", "extents": [14, 2]}})]),
        inst("Objects/Plantes/Dahlia", "Dahlia", {"position": [900, -84]}),
        call_zone("Secoue_Etagere", 990, "queue_free", "etagere"),
        sign("Epicerie", 1180, "Épicerie / Grocery"),
        inst("Mob/Tatarou/Tatarou", "Tatarou", {"position": [1260, -16]}),
        inst("Mob/Lucien", "Lucien", {"position": [1560, -12]}),
        call_zone("Champignon", 1600, "apparition", "vision"),
        inst("Mob/Mario", "Mario", {"position": [1680, -12], "usine_choice": ROOT_NAME}),
        sign("Bureau", 1880, "Bureau RH / HR office"),
        booth("rouge", 150, 1900, "#c8413b"),
        # A step to hop over: the director's letters push the hero back against it, not away.
        slab("Marche", 1952, -14, 1962, 0, "#5b5b7a"),
        inst("Mob/Puce_Grosse", "Puce_Grosse1", {"position": [2062, -13]}),
        inst("Mob/Puce_Grosse", "Puce_Grosse2", {"position": [2066, -13]}),
        inst("Mob/Puce_Grosse", "Puce_Grosse3", {"position": [2070, -13]}),
        inst("Mob/RH/Direction_Ressource_Humaine", "Direction_Ressource_Humaine", {"position": [2860, -22]}),
        # Those who open the report stand two levels below the root, which holds "UI/CenterContainer".
        node("Node2D", "Gens", None, [
            inst("Mob/RH/Medorodor_RH", "Medorodor_RH", {"position": [2980, -10], "usine_choice": ROOT_NAME}),
            inst("Mob/Professeur_Lionaile", "Professeur_Lionaile", {"position": [3400, -12]})]),
        inst("Mob/RH/Bonome_Papier", "Bonome_Papier", {"position": [2760, -8]}),
        inst("Mob/RH/Bonome_Papier", "Bonome_Papier_vol", {"position": [2920, -90], "anim": True,
                                                          "gravity_scale": 0}),
        sign("Sortie", 3320, "Sortie / Exit"),
        inst("Player/Player", "Player", {"position": [100, -12]}),
        hud("Bouche", "R rec  P play  V/N outil / tool  B action", extra=[
            node("CenterContainer", "CenterContainer", {"rect_size": [640, 360], "mouse_filter": 2}),
            inst("Objects/RadioCassette/RadioCassette", "RadioCassette",
                 {"position": [540, 318], "scale": [0.45, 0.45], "actif_au_depart": True}),
        ]),
    ]
    root = node("World/Test/Talkers", ROOT_NAME, None, kids, ["usine"])
    connections = [{"from": "Cabine_rouge/Son", "signal": "finished", "to": "Cabine_rouge/Son", "method": "play"}]
    return {"root": root, "connections": connections}


if __name__ == "__main__":
    write_level("Talkers", build())
