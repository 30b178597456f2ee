#!/usr/bin/env python3
"""Writes the talking characters' timelines in French (content/timelines/NAME.json) and English
(content/timelines/TRAD/ENG/NAME.json) from one text: the handyman ("Bricoltou"), Basscal
("Basscal", "Basscal_V2"), Medorodor ("Medorodor", "Medorodor/Bravo"), the professor
("Lionaile"), the grocer ("Shop/Tatarou"), Lucien ("Lucien"), Mario ("Mario") and the HR director
("Boss/RH"). Every text is a (French, English) pair; both files hold the same strings, conditions
and jumps.

Usage: tools/talker_timelines.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def say(who, fr, en):
    return {"type": "text", "speaker": who, "text": (fr, en)}


def emit(s):
    return {"type": "emit", "string": s}


def setv(var, value):
    return {"type": "set", "var": var, "value": value}


def if_(var, op, value, then, else_=None):
    e = {"type": "if", "condition": {"var": var, "op": op, "value": value}, "then": then}
    if else_:
        e["else"] = else_
    return e


def choice(who, fr, en, options):
    return {"type": "choice", "speaker": who, "text": (fr, en), "options": options}


def opt(fr, en, emit_=None, events=None, cond=None):
    o = {"label": (fr, en)}
    if emit_:
        o["emit"] = emit_
    if events:
        o["events"] = events
    if cond:
        o["if"] = cond
    return o


def letters(slot, who, fr, en, picks):
    """A slot string, then a pick among letters (and the eraser)."""
    return [emit(slot), choice(who, fr, en, [opt(l, l, l) for l in picks] + [opt("Effacer", "Erase", "x")])]


START = setv("Mecanique/DialogueEnCours", "1")
QUIT = emit("quit")

P = "Papi Bricoltou"
BRICOLTOU = [
    START,
    if_("RadioCassette", "==", 1, [
        say(P, "Alors, elle tourne bien, ma radio-cassette ?", "So, is my radio-cassette running well?"),
        choice(P, "Tu veux encore causer ?", "Want to chat some more?", [
            opt("Non, merci Papi !", "No, thanks Papi!", events=[
                say(P, "Bon, je retourne à mon établi. Ne me dérange plus !",
                    "Right, back to my bench. Don't bother me again!"),
                emit("fini_de_causer")]),
            opt("Plus tard.", "Later.")]),
    ], [
        say(P, "Tiens, un petit nouveau ! Comment tu t'appelles ?", "Well, a newcomer! What's your name?"),
        *letters("P1", P, "Première lettre ?", "First letter?", ["M", "L", "A"]),
        *letters("P2", P, "Deuxième lettre ?", "Second letter?", ["I", "O", "U"]),
        say(P, "{P1}{P2}... Joli nom. Écoute bien, {P1}{P2}.", "{P1}{P2}... Nice name. Listen, {P1}{P2}."),
        say(P, "J'ai bricolé une radio-cassette : elle enregistre les bruits de l'usine.",
            "I tinkered a radio-cassette together: it records the factory's noises."),
        say(P, "Lance une cassette qui joue : sa couleur libère les robots de leur puce.",
            "Throw a playing cassette: its colour frees the robots from their chips."),
        emit("CadoRadioCassette"),
        choice(P, "Elle est à toi. Content ?", "It's yours. Happy?", [
            opt("Merci, Papi !", "Thank you, Papi!"),
            opt("Bof.", "Meh.", events=[
                say(P, "Bof ? Tiens, une puce pour l'ingrat !", "Meh? Here's a chip for the ungrateful!"),
                emit("puce")])]),
    ]),
    QUIT,
]

B = "Basscal"


def basscal(v2):
    gift = [
        say(B, "Libre ! Merci l'ami ! Enfin je danse ailleurs que dans cette cage.",
            "Free! Thanks, friend! At last I can dance outside that cage."),
        emit("activePascal"),
        choice(B, "Tu aurais une graine pour mon jardin ?", "Would you have a seed for my garden?", [
            opt("Voilà une graine.", "Here's a seed.", "CadoGraine"),
            opt("Je n'en ai pas.", "I have none.", events=[
                say(B, "Pas grave, l'ami.", "Never mind, friend.")])]),
        say(B, "Je n'ai qu'un parapluie, mais il est à toi : ouvre-le, il renvoie tout ce qu'on te lance !",
            "All I have is an umbrella, but it's yours: open it, it sends back whatever is thrown at you!"),
        emit("CadoParapluie"),
        setv("Basscal/Cadeau", 1),
    ]
    if v2:
        gift += [say(B, "Et la nature t'attend : je t'ouvre la route du dernier monde.",
                     "And nature is waiting: I'm opening the road to the last world."),
                 emit("debloque_fin")]
    return [
        START,
        if_("Basscal/Cadeau", "==", 1, [
            say(B, "Mon parapluie te plaît ? Un, deux, un, deux... on danse ?",
                "Do you like my umbrella? One, two, one, two... shall we dance?"),
        ], gift),
        QUIT,
    ]


M = "Medorodor"
MEDORODOR = [
    START,
    if_("Medorodor/Cado", "==", 1, [
        say(M, "Mon dahlia... il sent le jardin d'avant les usines. Merci.",
            "My dahlia... it smells of the garden before the factories. Thank you."),
        say(M, "Prends mon crayon, dessine ce que tu veux. Ton vieux cahier, je le garde au chaud.",
            "Take my pencil, draw whatever you like. I'll keep your old notebook safe."),
        emit("crayon"),
        emit("finito_dialogue"),
    ], [
        say(M, "Snif... snif... Qui est là ? Je me cache, moi.", "Sniff... sniff... Who's there? I'm hiding."),
        say(M, "Il n'y a plus une fleur ici. Rien que des puces...", "There isn't a single flower left. Only chips..."),
        emit("pleure"),
    ]),
    QUIT,
]

MEDORODOR_PRISON = [
    START,
    if_("Medorodor/Libre", "==", 1, [
        say(M, "Tu m'as sorti de ce bureau ! Reprends ton cahier, il est à toi.",
            "You got me out of that office! Take your notebook back, it's yours."),
        emit("cahier"),
        choice(M, "On clôt l'étape ? Le professeur attend à la sortie.",
               "Shall we close the stage? The professor is waiting at the exit.", [
            opt("Pas encore.", "Not yet."),
            opt("Oui !", "Yes!", "fin")]),
    ], [
        say(M, "Au secours ! Casse ses trois grosses puces avec la vague rouge !",
            "Help! Break its three big chips with the red wave!"),
    ]),
    QUIT,
]

MEDORODOR_BRAVO = [
    START,
    say(M, "Regarde mon dahlia ! Et tu as déjà libéré {Amis_Libres} amis.",
        "Look at my dahlia! And you've already freed {Amis_Libres} friends."),
    if_("Amis_Libres", ">=", 10, [
        say(M, "Les usines se vident. Continue !", "The factories are emptying. Keep going!"),
        emit("finito_dialogue"),
    ], [
        say(M, "Il en reste tant, derrière les grilles...", "So many are left behind the bars..."),
    ]),
    QUIT,
]

L = "Professeur Lionaile"
LIONAILE = [
    START,
    say(L, "Ah ! Mes lunettes... Te voilà au bout de l'étape, jeune homme.",
        "Ah! My glasses... There you are at the end of the stage, young man."),
    if_("RadioCassette", "!=", 1, [
        say(L, "Sans radio-cassette ? Prends donc la mienne.", "Without a radio-cassette? Take mine, then."),
        emit("CadoRadioCassette"),
    ]),
    choice(L, "Je rédige ton rapport ?", "Shall I write up your report?", [
        opt("Oui, professeur.", "Yes, professor.", "fin"),
        opt("Pas encore.", "Not yet.")]),
    QUIT,
]

T = "Tatarou"
TATAROU = [
    START,
    say(T, "Bienvenue à l'épicerie ! Ici on paie en graines. Tu en as {Inventaire/Graine}.",
        "Welcome to the grocery! Here you pay in seeds. You have {Inventaire/Graine}."),
    choice(T, "Qu'est-ce qui te ferait plaisir ?", "What would you like?", [
        opt("Graine de fleur (1)", "Flower seed (1)", "fleur_graine",
            cond={"var": "Inventaire/Graine", "op": ">=", "value": 1}),
        opt("Graine de tomate (1)", "Tomato seed (1)", "tomate_graine",
            cond={"var": "Inventaire/Graine", "op": ">=", "value": 1}),
        opt("Tomate (2)", "Tomato (2)", "tomate", cond={"var": "Inventaire/Graine", "op": ">=", "value": 2}),
        opt("Graine de carotte (2)", "Carrot seed (2)", "carotte_graine",
            cond={"var": "Inventaire/Graine", "op": ">=", "value": 2}),
        opt("Arrosoir (3)", "Watering can (3)", "arrosoir", cond={"var": "Inventaire/Graine", "op": ">=", "value": 3}),
        opt("Graine de ronce (3)", "Bramble seed (3)", "ronce_graine",
            cond={"var": "Inventaire/Graine", "op": ">=", "value": 3}),
        opt("Parapluie (7)", "Umbrella (7)", "parapluie", cond={"var": "Inventaire/Graine", "op": ">=", "value": 7}),
        opt("Rien, merci.", "Nothing, thanks.")]),
    say(T, "C'est posé à côté du camion. À la prochaine !", "It's by the van. See you!"),
    QUIT,
]

LU = "Lucien"
LUCIEN = [
    START,
    say(LU, "Moi, c'est Lucien. Vingt ans à la chaîne, et pas une pause.",
        "I'm Lucien. Twenty years on the line, and not one break."),
    say(LU, "Si je tombe, ne me ramasse pas : je fume ma pause.", "If I fall, don't pick me up: I'm on my smoke break."),
    QUIT,
]

MA = "Mario"
MARIO = [
    START,
    say(MA, "Tu me vois ? Alors le champignon fait effet...", "You can see me? Then the mushroom is working..."),
    say(MA, "Dis-moi ton nom, avant que je m'efface.", "Tell me your name, before I fade away."),
    *letters("P1", MA, "Première lettre ?", "First letter?", ["M", "R", "T"]),
    *letters("P2", MA, "Deuxième lettre ?", "Second letter?", ["I", "A", "O"]),
    say(MA, "{P1}{P2}... Je m'en souviendrai. Adieu.", "{P1}{P2}... I'll remember it. Farewell."),
    emit("invisible"),
    QUIT,
]

D = "Direction RH"
BOSS_RH = [
    START,
    say(D, "Crunch, crunch... Un intrus dans mes services ? Votre cahier est confisqué.",
        "Crunch, crunch... An intruder in my department? Your notebook is confiscated."),
    say(D, "Ce Medorodor dessinait au lieu de produire. Il restera ici.",
        "This Medorodor drew instead of producing. He stays here."),
    choice(D, "Vous signez votre démission ?", "Will you sign your resignation?", [
        opt("Jamais !", "Never!", events=[
            say(D, "Alors recevez mes lettres recommandées !", "Then receive my registered letters!"),
            emit("baston")]),
        opt("Je veux un crayon.", "I want a pencil.", events=[
            say(D, "Un crayon de fonction. Ne le perdez pas.", "A company pencil. Don't lose it."),
            emit("crayon")]),
        opt("Je réfléchis.", "I'll think about it.", events=[
            say(D, "Réfléchir ? Voilà une puce pour vous aider.", "Think? Here's a chip to help you."),
            emit("puce")])]),
    QUIT,
]

TIMELINES = {
    "Bricoltou": ("Le bricoleur donne la radio-cassette et prend un nom en deux lettres.", BRICOLTOU),
    "Basscal": ("Basscal libéré : une graine contre le parapluie.", basscal(False)),
    "Basscal_V2": ("Basscal libéré : le parapluie, puis la route du monde nature.", basscal(True)),
    "Medorodor": ("Medorodor pleure sans fleur, donne le crayon pour un dahlia, rend le cahier une fois libre.",
                  MEDORODOR),
    "Medorodor/Prisonnier": ("Medorodor prisonnier du bureau RH : libre, il rend le cahier.", MEDORODOR_PRISON),
    "Medorodor/Bravo": ("Medorodor content compte les amis libérés.", MEDORODOR_BRAVO),
    "Lionaile": ("Le professeur clôt l'étape par le rapport.", LIONAILE),
    "Shop/Tatarou": ("L'épicerie de Tatarou : les prix en graines.", TATAROU),
    "Lucien": ("Lucien se présente.", LUCIEN),
    "Mario": ("Mario apparaît, prend un nom et s'efface.", MARIO),
    "Boss/RH": ("La direction RH ouvre le combat.", BOSS_RH),
}


def localise(x, lang):
    if isinstance(x, tuple):
        return x[0] if lang == "FR" else x[1]
    if isinstance(x, list):
        return [localise(v, lang) for v in x]
    if isinstance(x, dict):
        return {k: localise(v, lang) for k, v in x.items()}
    return x


def main():
    for name, (comment, events) in TIMELINES.items():
        for lang, folder in (("FR", ""), ("ENG", "TRAD/ENG/")):
            path = os.path.join(ROOT, "content", "timelines", folder + name + ".json")
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                json.dump({"comment": comment, "events": localise(events, lang)}, f, indent=1, ensure_ascii=False)
                f.write("\n")


if __name__ == "__main__":
    main()
