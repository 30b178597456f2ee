#!/usr/bin/env python3
"""Synthesises the menu sounds into content/sounds/UI/ (16-bit mono WAV, 44100 Hz).

Everything is made from sine waves and seeded noise, so every run writes the same files:
click, select / unselect (the hover button), the play menu's two loops (the map's hum and the
TV's murmur), the chip screen's chirp, the stage report's alarm loop, the mushroom trip's added
time and the TV screens' letter tick; the loops are a whole number of cycles long so they loop
without a click.

Usage: tools/make_ui_sounds.py
"""
import math
import os
import struct
import wave

RATE = 44100
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "content", "sounds", "UI")


class Noise:
    def __init__(self, seed):
        self.s = seed or 1

    def next(self):
        s = self.s
        s ^= (s << 13) & 0xFFFFFFFF
        s ^= s >> 17
        s ^= (s << 5) & 0xFFFFFFFF
        self.s = s
        return s / 2147483648.0 - 1.0


def write(name, samples):
    os.makedirs(OUT, exist_ok=True)
    with wave.open(os.path.join(OUT, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(v * 32767)))) for v in samples))


def tone(seconds, f0, f1, amp, decay):
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / n
        phase += 2 * math.pi * (f0 + (f1 - f0) * t) / RATE
        attack = min(1.0, i / 80.0)
        out.append(amp * attack * math.exp(-decay * t) * (math.sin(phase) + 0.3 * math.sin(2 * phase)))
    return out


def click():
    noise = Noise(7)
    n = int(0.06 * RATE)
    body = tone(0.06, 1400, 900, 0.45, 6.0)
    return [body[i] + 0.15 * noise.next() * math.exp(-40 * i / n) for i in range(n)]


def hum(seconds, freqs, amp, noise_amp, seed):
    n = int(seconds * RATE)
    noise = Noise(seed)
    edge = 441  # 10 ms: the noise fades in and out so the loop point does not click
    out, lp = [], 0.0
    for i in range(n):
        t = i / RATE
        v = sum(a * math.sin(2 * math.pi * f * t) for f, a in freqs)
        lp += 0.05 * (noise.next() - lp)
        env = min(1.0, i / edge, (n - 1 - i) / edge)
        out.append(amp * v + noise_amp * env * lp)
    return out


def alarm():
    base = hum(2.0, [(50, 0.4), (100, 0.2)], 0.2, 0.0, 31)
    for start, f in ((0.0, 880), (0.5, 660), (1.0, 880), (1.5, 660)):
        a, n = int(start * RATE), int(0.25 * RATE)
        for i in range(n):
            env = min(1.0, i / 200.0, (n - 1 - i) / 200.0)
            base[a + i] += 0.22 * env * math.sin(2 * math.pi * f * i / RATE)
    return base


def main():
    write("click.wav", click())
    write("select.wav", tone(0.12, 660, 990, 0.3, 4.0))
    # The on-screen pads' tick: short, high and dry, so quick presses stay apart.
    write("pad_clic.wav", tone(0.04, 1800, 1400, 0.25, 8.0))
    write("unselect.wav", tone(0.12, 880, 550, 0.25, 4.0))
    # 2 s loops: 50 Hz and its harmonics fit a whole number of cycles.
    write("son_carte.wav", hum(2.0, [(50, 0.5), (100, 0.25), (150, 0.1)], 0.25, 0.0, 11))
    write("son_tele.wav", hum(2.0, [(250, 0.2)], 0.12, 0.25, 23))
    # The chip screen's opening chirp and the stage report's alarm loop (two 880/660 Hz beeps over
    # a 50 Hz hum: 2 s, whole cycles of every tone).
    write("telepuce_ouvre.wav", tone(0.25, 500, 1500, 0.3, 3.0))
    write("rapport_alerte.wav", alarm())
    # The TV screens' letter tick: very short, so twenty a second stay apart.
    write("tele_tic.wav", tone(0.02, 2400, 2000, 0.15, 10.0))
    # More trip: a wobbling rise.
    write("champi_ajout.wav", [v * (1 + 0.5 * math.sin(i / 300.0)) for i, v in enumerate(tone(0.5, 300, 900, 0.25, 2.0))])


if __name__ == "__main__":
    main()
