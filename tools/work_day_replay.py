#!/usr/bin/env python3
"""Writes tests/game/Road/work_day.replay: the office part, then the work level part from the tick
the lift opens it (OFF). Usage: tools/work_day_replay.py > tests/game/Road/work_day.replay"""
office = [(30, "right", 106), (170, "up", 4)] + [(200 + i * 25, "action", 4) for i in range(14)] + [(600, "right", 40)]
work = [(30, "left", 60), (95, "up", 45), (200, "action", 4), (320, "action", 4), (400, "down", 345),
        (750, "right", 10), (765, "down", 220), (1400, "up", 100), (1505, "right", 42),
        (3500, "left", 42), (3545, "up", 105), (3655, "right", 65), (3730, "jump", 6),
        (3800, "right", 60), (3865, "down", 235)]
OFF = 668  # the tick the lift opens the work level on
ev = []
for f, a, n in office + [(f + OFF, a, n) for f, a, n in work]:
    ev += [(f, a, "press"), (f + n, a, "release")]
print("""# A day's work, headless:
#   build/mirdolan --headless --scene World/Test/Office --frames 5400 --seed 31 --input tests/game/Road/work_day.replay
# In the office the hero talks to the secretary, types the letters A and I and takes mission 1,
# then walks into the lift, which saves and opens the work level. There he stands on the carton
# hatch, grunts at the carriers passing it, walks down past two chips that follow him through the
# delivery bay's opening into its two open cartons, waits while the bay's carrier takes both to the
# truck (two pieces), buys a pill at the machine and leaves by the door: the save is loaded, back
# in the office with one piece.""")
for f, a, p in sorted(ev):
    print(f, a, p)
