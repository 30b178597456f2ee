#!/usr/bin/env python3
"""Writes the getting-around test level (content/scenes/World/Test/Vehicules.json): along one long
floor, the hero by a return point, then each teleporter form with its partner, a bicycle, a tunnel pair whose
far end is mirrored, a road-accident hazard, both cars, both camera zones, each activation form over stand-in
machines, a teleporter pair to the far end where a return point stands by an acid bath that takes a life at
each dip, the exit to the hidden save and the exits to both endings.

Usage: tools/vehicles_level.py
"""
from scenegen import inst, label, node, rect, sky, write_level


def at(x, y=-24):
    return {"position": [x, y]}


def pair(scene, a, b, xa, xb, extra=None):
    pa = {**at(xa), "destination": "../" + b, **(extra or {})}
    pb = {**at(xb), "destination": "../" + a, **(extra or {})}
    return [inst(scene, a, pa), inst(scene, b, pb)]


def ledge(name, x, half, top):
    """A raised block the walk along the floor passes under: what stands on it is met by jumping up."""
    return [node("Polygon2D", name, {"color": "#4a4a5c", "polygon": rect(half, 4, x, top + 4)}),
            node("StaticBody2D", name + "Corps", {"collision_layer": 1}, [
                node("CollisionShape2D", "CollisionShape2D",
                     {"position": [x, top + 4], "shape": {"type": "rectangle", "extents": [half, 4]}})])]


def machines(group, x0, count):
    return [inst("World/Test/Machine", f"{group}_{i}", {"position": [x0 + i * 80, 0]}, [group]) for i in range(count)]


children = [
    sky("#1b1a2e", "#3a3858"),
    node("Polygon2D", "Sol", {"color": "#3a3a48", "polygon": rect(4600, 60, 4000, 60)}),
    node("StaticBody2D", "SolCorps", {"collision_layer": 1}, [
        node("CollisionShape2D", "CollisionShape2D", {"position": [4000, 60], "shape": {"type": "rectangle", "extents": [4600, 60]}})]),
    inst("Objects/Zone_Retour/Zone_Retour", "Retour", at(40), ["zone_retour"]),
    label("AideSaut", 240, "Saut : teleporteur / jump: teleporter"),
    *pair("Objects/Teleporter/Assets/TeleporterArea", "Paire_A", "Paire_B", 300, 1100),
    *pair("Objects/Teleporter/Teleporter_global", "Rideau_A", "Rideau_B", 480, 1280),
    *pair("Objects/Teleporter/TeleporterArea_activable", "Porte_A", "Porte_B", 660, 1460, {"activated": True}),
    inst("Objects/Teleporter/Teleporter_supermache", "Magasin_1", at(1700), ["porte_supermarche"]),
    inst("Objects/Teleporter/Teleporter_supermache", "Magasin_2", at(1800), ["porte_supermarche"]),
    inst("Objects/Teleporter/Teleporter_supermache", "Magasin_3", at(1900), ["porte_supermarche"]),
    label("AideVelo", 2000, "Velo : action pedale / bicycle: action pedals"),
    *ledge("QuaiVelo", 2050, 40, -44),
    inst("Objects/Vehicules/VeloPeujo", "Velo", at(2050, -56)),
    inst("Objects/Teleporter/Tunnel_Teleporter", "Tunnel_A", {"position": [2200, -20], "destination": "../Tunnel_B"}),
    inst("Objects/Teleporter/Tunnel_Teleporter", "Tunnel_B",
         {"position": [3000, -20], "scale": [-1, 1], "destination": "../Tunnel_A"}),
    # Between the tunnel's ends, where only a body that turned back at the far end comes.
    inst("Objects/Zone_Retour/Zone_Retour", "Retour_Tunnel", at(2260), ["zone_retour"]),
    # A jump here, by the return point between the tunnel's ends, sends the hero to the far end
    # of the floor, past the activation zones: the road of the last life.
    *pair("Objects/Teleporter/Assets/TeleporterArea", "Saut_A", "Saut_B", 2300, 7300),
    inst("Objects/Vehicules/VoitureTesla", "Tesla", at(2330, -16)),
    inst("Objects/Vehicules/VoitureBricoltou", "Voiture", at(2480, -16)),
    inst("World/Zone_Degats", "Accident", {"position": [2600, -16], "verbe": "accident_de_la_route"}),
    label("AideZoom", 3300, "Zoom"),
    inst("UI/Zoom/Zoom_Reglable", "Zoom", {"position": [3400, -90], "zoom_factor": 1.3, "move_distance": 40.0}),
    inst("UI/Zoom/Camera_fixe", "Salle", {"position": [3900, -90]}),
    inst("UI/STOP_Node/ACTIVE_node_V2", "Etage", {"position": [4700, -90], "target_group": "etage_test"}),
    *machines("etage_test", 4560, 4),
    inst("UI/STOP_Node/ACTIVE_node", "Simple", {"position": [5500, -90], "group_name": "etage_simple"}),
    *machines("etage_simple", 5420, 2),
    inst("UI/STOP_Node/ACTIVE_node_V2_old", "Ancien", {"position": [6200, -90], "target_group": "etage_old"}),
    *machines("etage_old", 6120, 2),
    inst("UI/STOP_Node/ACTIVE_node_V2_test", "Essai", {"position": [6900, -90], "target_group": "etage_essai"}),
    *machines("etage_essai", 6820, 2),
    inst("UI/STOP_Node/STOP_nodes_Auto", "Voyant", {}),
    inst("Objects/Zone_Retour/Zone_Retour", "Retour_Fin", at(7250), ["zone_retour"]),
    inst("World/Zone_Degats", "Acide", {"position": [7420, -16], "verbe": "BainddAcide"}),
    label("AideSortie", 7600, "Sortie : limbes / exit: limbo"),
    inst("Objects/Teleporter/Change_Scene_limbes", "Sortie_limbes", at(7700)),
    label("AideFins", 7950, "Fins : pollution, retraite / endings: pollution, retirement"),
    inst("Objects/Teleporter/Change_Scene", "Fin_Pollution", {**at(8000), "scene": "Fin/Fin_Pollution"}),
    inst("Objects/Teleporter/Change_Scene", "Fin_Retraite", {**at(8200), "scene": "Fin/Fin_Retraite"}),
    inst("Player/Player", "Player", {"position": [100, -12]}),
    node("CanvasLayer", "UI", {"layer": 5}, [
        inst("UI/Transition/Transition", "Transition"),
        node("CenterContainer", "CenterContainer"),
        node("Label2D", "Aide", {"position": [8, 6], "size": [400, 0], "font_color": "#c0c0d0", "font_size": 10,
                                 "text": "Saut / jump: teleporteur - main / hand: porte"})]),
]

scene = {"root": node("Node2D", "TestVehicules", None, children)}
write_level("Vehicules", scene)
