#!/usr/bin/env python3
"""Synthesises the examples' sounds into examples/content/sounds (stereo, 16-bit, 44100 Hz)."""
import math
import pathlib
import struct
import wave

RATE = 44100


def chime():
    """Two falling-off notes, a fifth apart, with a touch of their octave."""
    frames = []
    for freq, seconds in [(523.25, 0.35), (783.99, 0.5)]:
        for i in range(int(RATE * seconds)):
            t = i / RATE
            env = math.exp(-5 * t) * min(1, i / 200)
            v = 0.45 * env * (math.sin(2 * math.pi * freq * t) + 0.3 * math.sin(4 * math.pi * freq * t))
            s = int(max(-1, min(1, v)) * 32767)
            frames.append(struct.pack("<hh", s, s))
    return b"".join(frames)


def main():
    out = pathlib.Path(__file__).parent / "content" / "sounds"
    out.mkdir(parents=True, exist_ok=True)
    with wave.open(str(out / "chime.wav"), "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(chime())


if __name__ == "__main__":
    main()
