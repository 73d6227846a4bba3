#!/usr/bin/env python3
"""Synthesizes the game's audio clips into resources/audio/ (22050 Hz, mono, 16-bit WAV).

Plucked-string tones over the D major pentatonic scale, in the spirit of a guzheng: a button click, a
success chime, a typing loop, the save slot screen's calm music and the running game's livelier music.
The music clips loop seamlessly: every note's tail that runs past the end is folded back onto the start.
Standard library only; the output is the same on every run.

    python3 tools/audio/make_audio.py [OUTPUT_DIR]
"""

import math
import os
import struct
import sys
import wave

RATE = 22050

# D major pentatonic, by name and octave.
NOTE_SEMITONES = {"C": -2, "D": 0, "E": 2, "F#": 4, "G": 5, "A": 7, "B": 9}


def freq(name, octave):
    """Frequency of a note; D4 is 293.66 Hz."""
    semis = NOTE_SEMITONES[name] + 12 * (octave - 4)
    return 293.6648 * 2 ** (semis / 12)


class Lcg:
    """A tiny fixed random source, so the clips never change between runs."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x7FFFFFFF


def pluck(f, duration, brightness=1.0, decay=3.0):
    """A plucked string: a few harmonics, the higher ones fading faster, with a soft attack."""
    n = int(duration * RATE)
    out = [0.0] * n
    harmonics = [(k, (1.0 / k ** 1.4) * (brightness if k > 1 else 1.0)) for k in range(1, 7)]
    for i in range(n):
        t = i / RATE
        attack = min(1.0, t / 0.004)
        s = 0.0
        for k, a in harmonics:
            s += a * math.exp(-t * (decay + 1.8 * k)) * math.sin(2 * math.pi * f * k * t)
        out[i] = s * attack
    return out


def bell(f, duration):
    """A small bell: inharmonic partials that ring longer than a string."""
    n = int(duration * RATE)
    partials = [(1.0, 1.0, 2.5), (2.76, 0.45, 4.0), (5.40, 0.25, 6.5), (8.93, 0.12, 9.0)]
    out = [0.0] * n
    for i in range(n):
        t = i / RATE
        attack = min(1.0, t / 0.003)
        out[i] = attack * sum(a * math.exp(-t * d) * math.sin(2 * math.pi * f * r * t) for r, a, d in partials)
    return out


def tick(duration, f=1900.0, decay=70.0, seed=1, noise=0.5):
    """A short woody tick: a fast-decaying tone with a little noise."""
    rng = Lcg(seed)
    n = int(duration * RATE)
    out = [0.0] * n
    for i in range(n):
        t = i / RATE
        env = math.exp(-t * decay)
        out[i] = env * ((1 - noise) * math.sin(2 * math.pi * f * t) + noise * (rng.next() * 2 - 1))
    return out


def mix(buffer, sound, start, gain, loop=False):
    """Adds sound at a sample offset; with loop the part past the end wraps to the start."""
    n = len(buffer)
    for i, s in enumerate(sound):
        j = start + i
        if j >= n:
            if not loop:
                break
            j %= n
        buffer[j] += s * gain


def low_pass(samples, alpha):
    """One-pole smoothing, to take the edge off noise."""
    out, y = [], 0.0
    for s in samples:
        y += alpha * (s - y)
        out.append(y)
    return out


def write(path, samples, peak):
    """Scales to the given peak and writes a 16-bit mono file."""
    top = max(abs(s) for s in samples) or 1.0
    scale = peak / top
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s * scale)) * 32767))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def fade_out(samples, seconds):
    n = min(len(samples), int(seconds * RATE))
    for i in range(n):
        samples[len(samples) - n + i] *= 1 - i / n
    return samples


def button():
    out = [0.0] * int(0.12 * RATE)
    mix(out, pluck(freq("A", 5), 0.12, brightness=0.6, decay=28.0), 0, 1.0)
    mix(out, tick(0.03, f=2400.0, decay=160.0, seed=7, noise=0.35), 0, 0.35)
    return fade_out(out, 0.02)


def success():
    out = [0.0] * int(1.3 * RATE)
    for k, (name, octave) in enumerate([("D", 5), ("F#", 5), ("A", 5), ("D", 6)]):
        mix(out, bell(freq(name, octave), 1.3 - k * 0.09), int(k * 0.09 * RATE), 1.0 if k < 3 else 1.2)
    return fade_out(out, 0.15)


def typing():
    length = int(1.6 * RATE)
    out = [0.0] * length
    rng = Lcg(2024)
    t = 0.02
    while t < 1.55:
        pitch = 1500 + 700 * rng.next()
        mix(out, low_pass(tick(0.035, f=pitch, decay=110.0, seed=int(t * 1000), noise=0.6), 0.5), int(t * RATE),
            0.6 + 0.4 * rng.next(), loop=True)
        t += 0.085 + 0.09 * rng.next()
    return out


def render_music(seconds, events):
    """events: (start beat time in seconds, sound, gain); tails wrap, so the clip loops without a seam."""
    out = [0.0] * int(seconds * RATE)
    for start, sound, gain in events:
        mix(out, sound, int(start * RATE), gain, loop=True)
    return out


def cundang_music():
    # Calm, 72 beats a minute: a slow melody over a low drone, eight seconds to the loop.
    beat = 60 / 72
    melody = [("A", 4, 0, 1.5), ("B", 4, 1.5, 0.5), ("D", 5, 2, 1), ("B", 4, 3, 1),
              ("A", 4, 4, 1), ("F#", 4, 5, 0.5), ("E", 4, 5.5, 0.5), ("D", 4, 6, 2)]
    events = []
    for name, octave, at, _ in melody:
        events.append((at * beat, pluck(freq(name, octave), 3.0, brightness=0.8, decay=1.6), 1.0))
    # An echo an octave up, quiet, on the off-beats.
    for name, octave, at in [("D", 6, 1), ("A", 5, 3.5), ("F#", 5, 5), ("E", 5, 7.5)]:
        events.append((at * beat, pluck(freq(name, octave), 2.0, brightness=0.5, decay=2.5), 0.35))
    for name, octave, at in [("D", 3, 0), ("A", 2, 2), ("B", 2, 4), ("A", 2, 6)]:
        events.append((at * beat, pluck(freq(name, octave), 3.5, brightness=0.4, decay=1.0), 0.8))
    seconds = 9.6 * beat  # eight beats and a breath before the tune returns
    return render_music(seconds, events)


def game_music():
    # Livelier, 112 beats a minute: a running melody, a plucked bass and a woodblock, sixteen beats to the loop.
    beat = 60 / 112
    melody = [
        ("D", 5, 0), ("E", 5, 0.5), ("F#", 5, 1), ("A", 5, 1.5), ("F#", 5, 2), ("E", 5, 3), ("D", 5, 3.5),
        ("B", 4, 4), ("D", 5, 4.5), ("E", 5, 5), ("F#", 5, 6), ("E", 5, 6.5), ("D", 5, 7),
        ("A", 5, 8), ("B", 5, 8.5), ("A", 5, 9), ("F#", 5, 9.5), ("E", 5, 10), ("D", 5, 11), ("E", 5, 11.5),
        ("F#", 5, 12), ("E", 5, 12.5), ("D", 5, 13), ("B", 4, 13.5), ("A", 4, 14), ("D", 5, 15),
    ]
    events = [(at * beat, pluck(freq(n, o), 1.4, brightness=0.9, decay=3.0), 0.9) for n, o, at in melody]
    bass = ["D", "D", "B", "A", "G", "A", "B", "A"]
    for k, name in enumerate(bass):
        octave = 2 if name in ("G", "A", "B") else 3
        events.append((k * 2 * beat, pluck(freq(name, octave), 1.6, brightness=0.5, decay=2.0), 0.9))
        events.append(((k * 2 + 1) * beat, pluck(freq(name, octave + 1), 0.9, brightness=0.4, decay=3.5), 0.45))
    wood = low_pass(tick(0.08, f=1100.0, decay=45.0, seed=3, noise=0.3), 0.6)
    for k in range(16):
        events.append((k * beat, wood, 0.35 if k % 2 == 0 else 0.2))
    return render_music(16 * beat, events)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "resources", "audio")
    os.makedirs(out_dir, exist_ok=True)
    clips = [
        ("button.wav", button(), 0.7),
        ("success.wav", success(), 0.7),
        ("typing.wav", typing(), 0.5),
        ("cundang_music.wav", cundang_music(), 0.55),
        ("game_music.wav", game_music(), 0.55),
    ]
    for name, samples, peak in clips:
        write(os.path.join(out_dir, name), samples, peak)
        print(f"{name}: {len(samples) / RATE:.2f} s")


if __name__ == "__main__":
    main()
