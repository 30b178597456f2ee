"""Pixel grids of the talking characters (used by tools/talker_scenes.py): the handyman at his
bench, Basscal, Medorodor and his disguise, the professor, Tatarou and his van with its door sign
in both languages, Lucien, Mario, the HR director, the big chip, the registered letter, the paper
figure, the toad and the slug.
"""


def grid(w, h):
    return [["."] * w for _ in range(h)]


def rows(g):
    return ["".join(r) for r in g]


def paint(g, x, y, pattern):
    """Draws a list of strings into g at (x, y); "." is left transparent."""
    for j, line in enumerate(pattern):
        for i, ch in enumerate(line):
            if ch != "." and 0 <= y + j < len(g) and 0 <= x + i < len(g[0]):
                g[y + j][x + i] = ch


def rect(g, x, y, w, h, ch):
    paint(g, x, y, [ch * w] * h)


# A 3x5 font for the door signs.
FONT = {
    "E": ["kkk", "k..", "kk.", "k..", "kkk"], "P": ["kk.", "k.k", "kk.", "k..", "k.."],
    "I": ["kkk", ".k.", ".k.", ".k.", "kkk"], "C": [".kk", "k..", "k..", "k..", ".kk"],
    "R": ["kk.", "k.k", "kk.", "k.k", "k.k"], "G": [".kk", "k..", "k.k", "k.k", ".kk"],
    "O": [".k.", "k.k", "k.k", "k.k", ".k."], "Y": ["k.k", "k.k", ".k.", ".k.", ".k."],
}


def text(g, x, y, word, colour):
    for n, ch in enumerate(word):
        paint(g, x + 4 * n, y, [line.replace("k", colour) for line in FONT[ch]])


# ---- the handyman: an old man with a white beard at his bench, hammer up and down (32 x 24) ----
PAPI = [
    "....wwww........",
    "...wwwwww.......",
    "...wttttw.......",
    "...tkttkt.......",
    "...tttttt.......",
    "...wwttww.......",
    "...wwwwww.......",
    "....wwww........",
    "..nnnnnnnn......",
    ".nnnbbbbnnn.....",
    ".nnbbbbbbnn.....",
    ".nnbbbbbbnn.....",
    ".tnbbbbbbnt.....",
    "..nbbbbbbn......",
    "..nnnnnnnn......",
    "..KKKKKKKK......",
    "..KKK..KKK......",
    "..KKK..KKK......",
    "..KKK..KKK......",
    "..KKK..KKK......",
    "..KKK..KKK......",
    "..KKK..KKK......",
    ".NNNN..NNNN.....",
    "................",
]


def papi_frames():
    frames = []
    for up in (True, False):
        g = grid(32, 24)
        paint(g, 0, 0, PAPI)
        rect(g, 14, 14, 18, 2, "N")  # the bench top
        rect(g, 15, 16, 2, 8, "N")
        rect(g, 29, 16, 2, 8, "N")
        paint(g, 18, 11, ["rrr", "ryr", "rrr"])  # a radio-cassette on the bench
        rect(g, 22, 12, 6, 2, "g")
        if up:
            paint(g, 10, 6, ["..gg", "..gg", ".n..", "n..."])
        else:
            paint(g, 10, 11, ["nnnn", "...gg", "...gg"])
        frames.append(rows(g))
    return frames


# ---- Basscal: a round friendly fellow in an orange jumper (16 x 24, eight frames) ----
BASSCAL_HEAD = [
    ".....NNNNNN.....",
    "....NNNNNNNN....",
    "....tttttttt....",
    "....tkkttkkt....",
    "....tttttttt....",
    "....ttrrrrtt....",
    ".....tttttt.....",
]


def basscal_frame(arms, legs, mouth=None):
    g = grid(16, 24)
    paint(g, 0, 1, BASSCAL_HEAD)
    if mouth:
        paint(g, 6, 6, [mouth])
    rect(g, 4, 8, 8, 8, "o")
    rect(g, 5, 10, 6, 1, "y")
    paint(g, 0, 8, arms)
    paint(g, 0, 16, legs)
    return rows(g)


ARMS_DOWN = ["...o........o...", "...o........o...", "...t........t...", "................"]
ARMS_UP = ["...t........t...", "...o........o...", "...o........o..."]
ARMS_WAVE = ["............t...", "............o...", "...o........o...", "...t............"]
ARMS_LEFT = ["..to............", "...o............", "............o...", "............t..."]
LEGS_STAND = ["....bbbbbbbb....", "....bbb..bbb....", "....bbb..bbb....", "....bbb..bbb....",
              "....bbb..bbb....", "....bbb..bbb....", "...kkkk..kkkk...", "................"]
LEGS_STEP = ["....bbbbbbbb....", "....bbb..bbb....", "...bbb....bbb...", "...bbb....bbb...",
             "..bbb......bbb..", "..bbb......bbb..", ".kkkk......kkkk.", "................"]


def basscal_frames():
    return [
        basscal_frame(ARMS_DOWN, LEGS_STAND),  # 0 walk
        basscal_frame(ARMS_DOWN, LEGS_STEP),  # 1 walk
        basscal_frame(ARMS_DOWN, LEGS_STAND, "kkkk"),  # 2 talk
        basscal_frame(ARMS_DOWN, LEGS_STAND, "rrrr"),  # 3 idle
        basscal_frame(ARMS_UP, LEGS_STEP, "kkkk"),  # 4 dance
        basscal_frame(ARMS_LEFT, LEGS_STAND, "kkkk"),  # 5 dance
        basscal_frame(ARMS_WAVE, LEGS_STAND),  # 6 greet
        basscal_frame(ARMS_LEFT, LEGS_STEP),  # 7 sway
    ]


# ---- Medorodor: a small violet creature with a long sniffing nose; his disguise is a
# cardboard box; tears; his dahlia (16 x 20, six frames) ----
MEDO = [
    "................",
    "................",
    "....pppppp......",
    "...pppppppp.....",
    "...pwkppwkp.....",
    "...pppppppptt...",
    "...pppppppppttt.",
    "...pppppppp.....",
    "....pppppp......",
    "...pppppppp.....",
    "..pppppppppp....",
    "..pppppppppp....",
    "..pp.pppp.pp....",
    "..pp.pppp.pp....",
    ".....pppp.......",
    ".....p..p.......",
    ".....p..p.......",
    "....kk..kk......",
    "................",
    "................",
]
BOX = [
    "..nnnnnnnnnnnn..",
    "..nNNNNNNNNNNn..",
    "..nnnnnnnnnnnn..",
    "..n..........n..",
    "..n..kk..kk..n..",
    "..n..........n..",
    "..n...nnnn...n..",
    "..n..........n..",
    "..n..........n..",
    "..n..........n..",
    "..nnnnnnnnnnnn..",
]


def medorodor_frames():
    sniff = rows([list(r) for r in MEDO])
    sniff2 = [r for r in sniff]
    sniff2[6] = "...pppppppppptt."
    half = grid(16, 20)
    paint(half, 0, 0, MEDO)
    paint(half, 0, 9, BOX)
    hidden = grid(16, 20)
    paint(hidden, 0, 9, BOX)
    cry = grid(16, 20)
    paint(cry, 0, 0, MEDO)
    paint(cry, 4, 5, ["B....B", "B....B", ".....B"])
    dahlia = grid(16, 20)
    paint(dahlia, 0, 0, MEDO)
    paint(dahlia, 12, 3, [".rrr", "rryrr"[:4], ".rrr", "..G.", "..G.", ".GG.", "..G."])
    return [sniff, sniff2, rows(half), rows(hidden), rows(cry), rows(dahlia)]


# ---- the professor: a grey-haired man in a white coat and round glasses (16 x 24) ----
PROF = [
    "....ssssss......",
    "...ssssssss.....",
    "...sttttttss....",
    "...kwkttkwkt....",
    "...tttttttt.....",
    "...ttttnttt.....",
    "....tttttt......",
    "...wwwbbwww.....",
    "..wwwwbbwwww....",
    "..wwwwbbwwww....",
    "..wwwwwwwwww....",
    "..twwwwwwwwt....",
    "...wwwwwwww.....",
    "...wwwwwwww.....",
    "...wwwwwwww.....",
    "....KK..KK......",
    "....KK..KK......",
    "....KK..KK......",
    "....KK..KK......",
    "....KK..KK......",
    "....KK..KK......",
    "...kkk..kkk.....",
    "................",
    "................",
]


def professor_frames():
    walk = [r for r in PROF]
    walk[18] = "...KK....KK....."
    walk[19] = "...KK....KK....."
    walk[20] = "..KK......KK...."
    walk[21] = "..kkk.....kkk..."
    return [PROF, walk]


# ---- Tatarou the grocer at his stove (16 x 16, five frames) ----
COOK = [
    "....wwwwww......",
    "...wwwwwwww.....",
    "....wwwwww......",
    "....tttttt......",
    "....tktktt......",
    "....tttttt......",
    "....tNNNNt......",
    ".....tttt.......",
    "...wwwwwwww.....",
    "..twwwwwwwwt....",
    "..twwwwwwwwt....",
    "...wwwwwwww.....",
    "kkkkkkkkkkkkkkkk",
    "kgggggggggggggk.",
    "kgggggggggggggk.",
    "kkkkkkkkkkkkkkkk",
]


def cook_frames():
    blink = [r for r in COOK]
    blink[4] = "....tttttt......"
    pan = [r for r in COOK]
    pan[10] = "..twwwwwwwwtkkkk"
    pan[11] = "...wwwwwwww.kGrk"
    pan2 = [r for r in pan]
    pan2[10] = "..twwwwwwwwt.kkk"
    pan2[11] = "...wwwwwwww.kyGk"
    look = [r for r in COOK]
    look[4] = "....ktkttt......"
    return [blink, pan, pan2, [b if i == 4 else p for i, (b, p) in enumerate(zip(blink, pan))], look]


def van():
    """The corrugated van (64 x 40), its side hatch open in the middle."""
    g = grid(64, 40)
    rect(g, 2, 4, 60, 28, "s")
    for x in range(4, 60, 3):
        rect(g, x, 6, 1, 24, "g")
    rect(g, 2, 4, 60, 1, "k")
    rect(g, 2, 31, 60, 1, "k")
    rect(g, 2, 4, 1, 28, "k")
    rect(g, 61, 4, 1, 28, "k")
    rect(g, 50, 8, 10, 10, "B")  # the cab window
    rect(g, 18, 10, 28, 16, "K")  # the hatch, open: the kitchen behind
    for cx in (12, 52):
        paint(g, cx - 4, 30, [".kkkkkk.", "kkkggkkk", "kkgggkkk", "kkkggkkk", ".kkkkkk."])
    return [rows(g)]


def door(word, colour):
    """The hatch's lid raised over the opening, with its sign (32 x 12)."""
    g = grid(32, 12)
    rect(g, 0, 0, 32, 12, "s")
    rect(g, 0, 11, 32, 1, "k")
    rect(g, 1, 1, 30, 9, "w")
    text(g, (32 - 4 * len(word)) // 2 + 1, 3, word, colour)
    return [rows(g)]


# ---- Lucien: a tall thin man in a green cardigan; standing, falling, lying smoking (24 x 24) ----
def lucien_frames():
    stand = grid(24, 24)
    paint(stand, 6, 0, ["..NNNN..", ".NNNNNN.", ".tttttt.", ".tkttkt.", ".tttttt.", "..tttt..",
                        ".GGGGGG.", "GGGGGGGG", "GGGGGGGG", "tGGGGGGt", ".GGGGGG.", ".KKKKKK.",
                        ".KK..KK.", ".KK..KK.", ".KK..KK.", ".KK..KK.", ".KK..KK.", ".KK..KK.",
                        ".KK..KK.", ".KK..KK.", "kkk..kkk"])
    fall = grid(24, 24)
    paint(fall, 4, 6, ["......NNNN", ".....NNtttt", "....GGGtkt", "...GGGGttt", "..KGGGGG..",
                       ".KKKGGG...", "KKK.......", "KK........", "kk........"])
    lie = grid(24, 24)
    paint(lie, 1, 18, ["NN.GGGGGGGKKKKKKKKk.", "tt.GGGGGGGKKKKKKKKk.", "ttGGGGGGGGKKKKKKKKk."])
    smoke = [r[:] for r in lie]
    paint(smoke, 2, 12, ["s.s", ".s.", "s..", ".s."])
    smoke2 = [r[:] for r in lie]
    paint(smoke2, 1, 11, [".s.", "s.s", ".s.", "s.."])
    return [rows(stand), rows(fall), rows(lie), rows(smoke), rows(smoke2)]


# ---- Mario: a pale figure under a broad speckled mushroom cap (16 x 24) ----
def mario_frames():
    f = grid(16, 24)
    paint(f, 0, 0, ["....rrrrrrrr....", "..rrrwwrrrrwwr..", ".rrrrrrrwwrrrrr.", "rrwwrrrrrrrrwwrr",
                    "..wwwwwwwwwwww..", "....ssssssss....", "....sBsssBss....", "....ssssssss....",
                    ".....ssppss.....", "....pppppppp....", "...pppppppppp...", "...spppppppps...",
                    "....pppppppp....", "....pppppppp....", ".....pp..pp.....", ".....pp..pp.....",
                    ".....pp..pp.....", "....ppp..ppp...."])
    g = [r[:] for r in f]
    paint(g, 0, 10, ["..s..........s..", "..s..........s.."])
    return [rows(f), rows(g)]


# ---- the HR director: a grey filing cabinet with a tie, a mouth drawer and spectacles (48 x 48) ----
def director_frames():
    def base(mouth, arm):
        g = grid(48, 48)
        rect(g, 8, 4, 32, 42, "g")
        rect(g, 8, 4, 32, 1, "k")
        rect(g, 8, 45, 32, 1, "k")
        rect(g, 8, 4, 1, 42, "k")
        rect(g, 39, 4, 1, 42, "k")
        paint(g, 14, 8, ["kkkkkk....kkkkkk", "kBBBBk.kk.kBBBBk", "kBwkBkk..kkBwkBk", "kBBBBk....kBBBBk",
                         "kkkkkk....kkkkkk"])
        rect(g, 10, 16, 28, 1, "K")
        paint(g, 12, 19, mouth)
        rect(g, 10, 29, 28, 1, "K")
        paint(g, 21, 30, ["rrrrrr", ".rrrr.", ".rrrr.", "..rr..", ".rrrr.", "rrrrrr", ".rrrr."])
        rect(g, 10, 38, 28, 1, "K")
        rect(g, 20, 41, 8, 2, "s")
        paint(g, 40, 16, arm)
        return rows(g)

    chew = ["kkkkkkkkkkkkkkkkkkkkkkkk", "kwwwwwwwwwwwwwwwwwwwwwwk", "kwkwkwkwkwkwkwkwkwkwkwkk",
            "kkkkkkkkkkkkkkkkkkkkkkkk"]
    open_mouth = ["kkkkkkkkkkkkkkkkkkkkkkkk", "kwkwkwkwkwkwkwkwkwkwkwkk", "krrrrrrrrrrrrrrrrrrrrrrk",
                  "krrrrrrrrrrrrrrrrrrrrrrk", "kwkwkwkwkwkwkwkwkwkwkwkk", "kkkkkkkkkkkkkkkkkkkkkkkk"]
    empty = ["........................", "..kkkkkkkkkkkkkkkkkkkk..", "........................"]
    arm_down = ["g.....", "gg....", ".gg...", "..gg..", "...ww."]
    arm_up = ["...ww.", "..gg..", ".gg...", "gg....", "g....."]
    return [base(chew, arm_down), base(open_mouth, arm_down), base(open_mouth, arm_up), base(empty, arm_down)]


# ---- the big chip: black with gold pins and a red eye; hit; bursting (32 x 32) ----
def chip_frames():
    def body(core, eye):
        g = grid(32, 32)
        for i in range(6, 27, 4):
            rect(g, i, 2, 2, 4, "y")
            rect(g, i, 26, 2, 4, "y")
            rect(g, 2, i, 4, 2, "y")
            rect(g, 26, i, 4, 2, "y")
        rect(g, 6, 6, 20, 20, core)
        rect(g, 6, 6, 20, 1, "K")
        rect(g, 12, 12, 8, 8, eye)
        rect(g, 14, 14, 4, 4, "k")
        return g

    idle = body("k", "r")
    hit = body("r", "w")
    burst = grid(32, 32)
    for (x, y) in [(4, 4), (20, 6), (10, 18), (24, 22), (14, 10), (6, 26)]:
        paint(burst, x, y, [".o.", "oyo", ".o."])
    for (x, y) in [(14, 2), (2, 14), (26, 12), (16, 26)]:
        rect(burst, x, y, 3, 2, "k")
    return [rows(idle), rows(hit), rows(burst)]


# ---- the registered letter and its envelope (16 x 12: sealed, open) ----
def letter_frames():
    sealed = grid(16, 12)
    rect(sealed, 1, 1, 14, 10, "w")
    paint(sealed, 1, 1, ["kkkkkkkkkkkkkk", "ks..........sk", "k.s........s.k", "k..s......s..k", "k...ssssss...k"])
    rect(sealed, 1, 10, 14, 1, "k")
    rect(sealed, 11, 6, 3, 3, "r")
    opened = grid(16, 12)
    rect(opened, 1, 4, 14, 7, "w")
    paint(opened, 1, 0, ["......kk......", ".....ksks.....", "...kss..ssk...", ".kss......ssk.", "kkkkkkkkkkkkkk"])
    rect(opened, 1, 10, 14, 1, "k")
    return [rows(sealed), rows(opened)]


def paper_man_frames():
    a = grid(12, 16)
    paint(a, 0, 0, ["....wwww....", "....wkkw....", "....wwww....", ".....ww.....", "wwwwwwwwwwww",
                    "....wwww....", "....wwww....", "....wwww....", "....w..w....", "...ww..ww...",
                    "...w....w...", "..ww....ww.."])
    b = grid(12, 16)
    paint(b, 0, 2, ["....wwww....", "....wkkw....", "w...wwww...w", ".w...ww...w.", "..wwwwwwww..",
                    "....wwww....", "....wwww....", "....w..w....", "....w..w....", "...ww..ww..."])
    return [rows(a), rows(b)]


def toad_frames():
    a = grid(16, 12)
    paint(a, 0, 0, ["................", "..GGG......GGG..", ".GwkGGGGGGGwkG..", ".GGGGGGGGGGGGGG.",
                    "GGGGGGGGGGGGGGGG", "GddddddddddddddG", "GGyyyyyyyyyyyyGG", ".GGyyyyyyyyyyGG.",
                    "..GGGGGGGGGGGG..", ".GG.GG....GG.GG.", "GG..GG....GG..GG", "................"])
    b = [r[:] for r in a]
    paint(b, 2, 6, ["GGGGGGGGGGGG"])
    return [rows(a), rows(b)]


def slug_frames():
    a = grid(12, 6)
    paint(a, 0, 0, ["..k.k.......", "..n.n.......", ".nnnnnnnnn..", "nnNnnnnnnnnn", "nnnnnnnnnnnn", "............"])
    b = grid(12, 6)
    paint(b, 0, 0, [".k.k........", ".n.n........", "nnnnnnnnnnn.", "nnNnnnnnnnnnn"[:12], ".nnnnnnnnnn.", "............"])
    return [rows(a), rows(b)]
