#!/usr/bin/env python3
"""Writes tests/game/Road/talkers.replay, the road through the talkers' test level, from a short
script of moves: walk right to a point in time, talk (the mouth's "action"), tap "ui_accept"
through a dialog, step the tool, record and play the red booth, throw and hold the umbrella.

Usage: tools/talkers_replay.py
"""
import os

STOP_AT_BOOTH = 250
LETTER = 2491
TO_MEDORODOR = 256
TO_PROFESSOR = 166
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

HEADER = """#   build/mirdolan --headless --scene World/Test/Talkers --frames {frames} --seed 31 --input tests/game/Road/talkers.replay
# (the same road with --lang ENG.) The talkers' test level: the handyman gives the radio-cassette (the
# mouth), Basscal is freed from his cage and gives his umbrella for a seed, the dahlia falls on
# Medorodor, who gives the pencil; the red booth is recorded and, from behind the step, the red
# cassette breaks the three big chips one counted hit at a time (the first red hit opens the
# director's talk: "baston") while the umbrella sends his letters back; Medorodor is freed and
# gives the notebook back, and the professor's report closes the stage.
"""


class Road:
    def __init__(self):
        self.t = 10
        self.lines = []

    def tap(self, action, hold=4):
        self.lines.append("%d %s press" % (self.t, action))
        self.lines.append("%d %s release" % (self.t + hold, action))
        self.t += hold + 4

    def walk(self, frames, action="right"):
        self.lines.append("%d %s press" % (self.t, action))
        self.t += frames
        self.lines.append("%d %s release" % (self.t, action))
        self.t += 4

    def wait(self, frames):
        self.t += frames

    def accept(self, n, every=24):
        for _ in range(n):
            self.tap("ui_accept")
            self.t += every - 8


def script():
    r = Road()
    # The workshop: the handyman's radio-cassette.
    r.walk(43)
    r.wait(30)
    r.tap("action")  # the mouth touches the handyman
    r.wait(20)
    r.tap("action")  # and talks
    r.accept(16)
    # Basscal's cage: freed as the hero walks by; his gift dialog comes by itself.
    r.walk(75)
    r.wait(110)
    r.accept(8)
    # Medorodor's corner: past the shelf the dahlia falls on him, and he talks.
    r.walk(160)
    r.wait(100)
    r.accept(6)
    # Past the van, Lucien and Mario, to the red booth: two seconds of its tone.
    r.walk(STOP_AT_BOOTH)
    r.wait(30)
    r.tap("rec")
    r.wait(120)
    r.tap("play")
    r.tap("right_item")  # the cassette
    # The HR office: throws of the red cassette at the three big chips. The first red hit opens
    # the director's talk, whose first answer starts the fight.
    r.lines.append("%d jump press" % r.t)
    r.lines.append("%d jump release" % (r.t + 8))
    r.walk(16)
    r.wait(40)
    r.tap("action")
    r.wait(60)
    r.accept(6)
    # A counted hit brings the cassette back: each press throws again. The director's letters
    # for the hero land every 144 ticks from LETTER: the umbrella meets each one.
    end = r.t + 1700
    while r.t < end:
        nxt = min((a for a in range(LETTER, end + 200, 144) if a - 24 >= r.t), default=end)
        if r.t + 64 <= nxt - 24:
            r.tap("action")
            r.wait(52)
        else:
            r.t = max(r.t, nxt - 24)
            r.tap("right_item", 2)  # the umbrella
            r.tap("action")
            r.wait(30)
            r.tap("left_item", 2)  # the cassette again
            r.wait(4)
    # Medorodor, freed, gives the notebook back; then the professor closes the stage.
    r.tap("left_item", 2)  # the mouth
    r.walk(TO_MEDORODOR)
    r.wait(30)
    r.tap("action")
    r.wait(20)
    r.tap("action")
    r.accept(8)
    r.walk(TO_PROFESSOR)
    r.wait(2)  # while he comes to meet the hero
    r.tap("action")
    r.wait(20)
    r.tap("action")
    r.accept(8)
    r.wait(200)
    return r


def main():
    r = script()
    path = os.path.join(ROOT, "tests", "game", "Road", "talkers.replay")
    with open(path, "w", encoding="utf-8") as f:
        f.write(HEADER.format(frames=r.t + 60))
        f.write("\n".join(r.lines) + "\n")


if __name__ == "__main__":
    main()
