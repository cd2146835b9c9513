#!/usr/bin/env python3
"""Synthesises the game's sounds into assets/Sounds/*.wav (mono, 22050 Hz, 16-bit) from the
recipes below, with the standard library only. Every clip comes from its own seeded generator,
so a run writes the same bytes each time. Each clip is brought to its target peak, then checked:
no clipping (peak at most -1 dBFS), not silent, within its length. `--check` writes nothing: it
checks the files as they are and that each still holds what its recipe makes (a recipe edited
without re-running the script fails). docs/sounds.md describes each clip."""
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050
ASSETS = Path(__file__).resolve().parent.parent / "assets"
OUT = ASSETS / "Sounds"
CEILING_DB = -1.0
TAU = 2.0 * math.pi


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(buffer, sound, at=0.0, gain=1.0, wrap=False):
    """Adds `sound` into `buffer` from `at` seconds; with `wrap` the tail that passes the end
    comes back in at the start (for loops)."""
    start = int(round(at * RATE))
    n = len(buffer)
    for i, v in enumerate(sound):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        buffer[j] += v * gain
    return buffer


def envelope(n, attack, release, hold=None):
    """Linear attack, then an exponential decay that falls by 60 dB over `release` seconds."""
    a = max(1, int(attack * RATE))
    k = math.log(1000.0) / max(release * RATE, 1.0)
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        elif hold is not None and i < a + int(hold * RATE):
            out.append(1.0)
        else:
            out.append(math.exp(-k * (i - a - (int(hold * RATE) if hold else 0))))
    return out


def fade_edges(sound, fade_in=0.002, fade_out=0.02):
    """Short ramps so no clip starts or stops with a click."""
    n = len(sound)
    fi, fo = int(fade_in * RATE), int(fade_out * RATE)
    for i in range(min(fi, n)):
        sound[i] *= i / fi
    for i in range(min(fo, n)):
        sound[n - 1 - i] *= i / fo
    return sound


def noise(rng, n):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def lowpass(sound, cutoff):
    """One-pole low-pass; `cutoff` in Hz, or a function of the sample index."""
    out, y = [], 0.0
    for i, x in enumerate(sound):
        c = cutoff(i) if callable(cutoff) else cutoff
        a = 1.0 - math.exp(-TAU * c / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def bandpass(sound, centre, q):
    """Band-pass biquad (constant 0 dB peak gain)."""
    w = TAU * centre / RATE
    alpha = math.sin(w) / (2.0 * q)
    b0, b2 = alpha, -alpha
    a0, a1, a2 = 1.0 + alpha, -2.0 * math.cos(w), 1.0 - alpha
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for x in sound:
        y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def sweep(start_hz, end_hz, seconds, shape=math.sin, curve=1.0):
    """A tone gliding from `start_hz` to `end_hz` (exponentially when `curve` is 1)."""
    n = int(seconds * RATE)
    phase, out = 0.0, []
    for i in range(n):
        t = (i / n) ** curve
        f = start_hz * (end_hz / start_hz) ** t
        phase += TAU * f / RATE
        out.append(shape(phase))
    return out


def times(a, b):
    return [x * y for x, y in zip(a, b)]


def pluck(rng, freq, seconds, brightness=0.5, decay=0.996):
    """A plucked string (a delay line fed with noise, averaged each pass)."""
    period = max(2, int(round(RATE / freq)))
    line = [rng.uniform(-1.0, 1.0) for _ in range(period)]
    line = lowpass(line, 2000 + 6000 * brightness)
    out = []
    for i in range(int(seconds * RATE)):
        j = i % period
        v = line[j]
        out.append(v)
        line[j] = decay * 0.5 * (v + line[(j + 1) % period])
    return out


def bell(freq, seconds, decay):
    """A soft bell: a sine with two quiet overtones, all fading."""
    n = int(seconds * RATE)
    env = envelope(n, 0.004, decay)
    return [env[i] * (math.sin(TAU * freq * i / RATE) + 0.3 * math.sin(TAU * 2 * freq * i / RATE)
                      + 0.12 * math.sin(TAU * 3 * freq * i / RATE)) for i in range(n)]


def note(name):
    """Hz of a note name such as "C4" or "F#3" (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    base, rest = name[0], name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2.0 ** ((steps[base] + shift + 12 * (int(rest) - 4)) / 12.0)


# --- the clips ---------------------------------------------------------------------------------


def tap(rng):
    """A soft wooden tick for buttons and toggles."""
    n = int(0.07 * RATE)
    body = times(sweep(1500, 900, 0.07), envelope(n, 0.001, 0.03))
    click = times(bandpass(noise(rng, n), 3000, 2.0), envelope(n, 0.0005, 0.008))
    return [b + 0.6 * c for b, c in zip(body, click)]


def bow_draw(rng):
    """The bow bending: stick-slip creaks quickening as the string comes back, through the
    wood's resonance, over a little string hiss."""
    seconds = 0.6
    out = silence(seconds)
    t = 0.0
    while t < seconds - 0.02:
        rate = 28 + 70 * (t / seconds)
        click = [rng.uniform(-1.0, 1.0) * math.exp(-i / 18.0) for i in range(80)]
        mix_into(out, click, t, 0.6 + 0.4 * rng.random())
        t += (1.0 / rate) * rng.uniform(0.7, 1.3)
    creak = bandpass(out, 620, 3.0)
    creak = [a + 0.5 * b for a, b in zip(creak, bandpass(out, 1400, 5.0))]
    hiss = times(bandpass(noise(rng, len(out)), 4000, 1.0), [0.04 * i / len(out) for i in range(len(out))])
    swell = envelope(len(out), 0.15, 2.0)
    return [(c + h) * s for c, h, s in zip(creak, hiss, swell)]


def bow_release(rng):
    """The twang of the string and the whoosh of the arrows leaving."""
    seconds = 0.5
    n = int(seconds * RATE)
    string = times(pluck(rng, 98.0, seconds, brightness=0.8, decay=0.993), envelope(n, 0.001, 0.35))
    thump = times(sweep(180, 70, seconds), envelope(n, 0.001, 0.08))
    air = noise(rng, n)
    whoosh = bandpass(air, 900, 0.8)
    whoosh = times(whoosh, [math.sin(math.pi * min(1.0, i / (0.35 * RATE))) ** 2 for i in range(n)])
    return [0.9 * s + 0.5 * t + 0.7 * w for s, t, w in zip(string, thump, whoosh)]


def arrow_hit(rng):
    """A sharp thwack: the head biting in, a short knock of the shaft."""
    seconds = 0.22
    n = int(seconds * RATE)
    knock = times(sweep(420, 180, seconds), envelope(n, 0.0008, 0.06))
    crack = times(bandpass(noise(rng, n), 1800, 1.5), envelope(n, 0.0005, 0.025))
    body = times(sweep(150, 80, seconds), envelope(n, 0.001, 0.1))
    return [0.6 * k + 0.8 * c + 0.7 * b for k, c, b in zip(knock, crack, body)]


def arrow_stuck(rng):
    """A dull thud into earth: low, short, with a little grit."""
    seconds = 0.2
    n = int(seconds * RATE)
    thud = times(sweep(110, 55, seconds), envelope(n, 0.001, 0.09))
    grit = times(lowpass(noise(rng, n), 900), envelope(n, 0.001, 0.05))
    return [t + 1.2 * g for t, g in zip(thud, grit)]


def explosion(rng):
    """A burst of noise whose brightness falls away, over a deep boom and crackling debris."""
    seconds = 1.6
    n = int(seconds * RATE)
    rumble = lowpass(noise(rng, n), lambda i: 150 + 3000 * math.exp(-i / (0.12 * RATE)))
    rumble = lowpass(rumble, 2500)
    rumble = times(rumble, envelope(n, 0.003, 1.3))
    boom = times(sweep(70, 28, seconds, curve=0.5), envelope(n, 0.002, 0.9))
    debris = silence(seconds)
    for _ in range(40):
        at = 0.05 + rng.random() ** 2 * 1.1
        crack = [rng.uniform(-1.0, 1.0) * math.exp(-i / 30.0) for i in range(200)]
        mix_into(debris, crack, at, 0.3 * math.exp(-at * 2.0))
    debris = bandpass(debris, 2500, 1.0)
    return [3.0 * r + 0.9 * b + d for r, b, d in zip(rumble, boom, debris)]


def enemy_death(rng):
    """A falling groan (a buzzing voice through two vowel resonances), then the body's thump."""
    seconds = 0.7
    n = int(0.5 * RATE)
    saw = sweep(210, 120, 0.5, shape=lambda p: ((p / TAU) % 1.0) * 2.0 - 1.0, curve=1.5)
    vibrato = [1.0 + 0.15 * math.sin(TAU * 7 * i / RATE) for i in range(n)]
    voice = [a + 0.7 * b for a, b in zip(bandpass(saw, 650, 4.0), bandpass(saw, 1100, 5.0))]
    voice = times(times(voice, vibrato), envelope(n, 0.03, 0.5, hold=0.15))
    out = silence(seconds)
    mix_into(out, voice)
    m = int(0.2 * RATE)
    fall = [a + 0.8 * b for a, b in zip(times(sweep(95, 50, 0.2), envelope(m, 0.001, 0.12)),
                                        times(lowpass(noise(rng, m), 600), envelope(m, 0.001, 0.06)))]
    return mix_into(out, fall, 0.45, 0.8)


def castle_hit(rng):
    """Stone struck: a hard knock and a short crumble of grit."""
    seconds = 0.45
    n = int(seconds * RATE)
    knock = times(bandpass(noise(rng, n), 450, 2.5), envelope(n, 0.0008, 0.12))
    low = times(sweep(95, 60, seconds), envelope(n, 0.001, 0.15))
    crumble = silence(seconds)
    for _ in range(25):
        at = 0.03 + rng.random() * 0.3
        grain = [rng.uniform(-1.0, 1.0) * math.exp(-i / 12.0) for i in range(60)]
        mix_into(crumble, grain, at, 0.25 * (1.0 - at / 0.4))
    crumble = bandpass(crumble, 2200, 1.2)
    return [2.0 * k + 0.8 * l + c for k, l, c in zip(knock, low, crumble)]


def win(rng):
    """A bright rising arpeggio in C major that lands on a held chord."""
    out = silence(1.8)
    for i, name in enumerate(["C5", "E5", "G5"]):
        mix_into(out, bell(note(name), 0.5, 0.4), 0.11 * i, 0.6)
    for name in ["C5", "E5", "G5", "C6"]:
        mix_into(out, bell(note(name), 1.45, 1.2), 0.36, 0.45)
    mix_into(out, times(pluck(rng, note("C3"), 1.4, 0.3, 0.998), envelope(int(1.4 * RATE), 0.002, 1.2)),
             0.36, 0.5)
    return out


def lose(rng):
    """Three falling notes and a long low one, soft and hollow, slightly wavering."""
    out = silence(2.0)
    notes = [("G4", 0.0, 0.32), ("F#4", 0.34, 0.32), ("F4", 0.68, 0.32), ("E4", 1.02, 0.9)]
    for name, at, length in notes:
        n = int(length * RATE)
        f = note(name)
        wobble = 0.0 if length < 0.5 else 0.012
        phase, tone = 0.0, []
        for i in range(n):
            phase += TAU * f * (1.0 + wobble * math.sin(TAU * 5 * i / RATE)) / RATE
            tone.append(math.sin(phase) + 0.35 * math.sin(3 * phase) + 0.15 * math.sin(5 * phase))
        tone = lowpass(tone, 1400)
        tone = times(tone, envelope(n, 0.03, length * 1.6, hold=length * 0.3))
        mix_into(out, fade_edges(tone, 0.0, 0.03), at, 0.6)
    return out


# The theme: 80 beats a minute in C major, eight bars of I-vi-IV-V played twice, 24 s that loop
# seamlessly (every tail that runs past the end comes back in at the start).
BEAT = 0.75
BARS = [("C3", ["C4", "E4", "G4"]), ("A2", ["A3", "C4", "E4"]),
        ("F2", ["F3", "A3", "C4"]), ("G2", ["G3", "B3", "D4"])]
MELODY = [
    # (beat, note, beats) over the first eight bars; the second pass varies it.
    (0, "E5", 1), (1, "G5", 1), (2, "C6", 1.5), (3.5, "G5", 0.5),
    (4, "A5", 1), (5, "G5", 1), (6, "E5", 2),
    (8, "F5", 1), (9, "A5", 1), (10, "C6", 1), (11, "A5", 1),
    (12, "G5", 1.5), (13.5, "F5", 0.5), (14, "D5", 2),
    (16, "E5", 1), (17, "G5", 1), (18, "C6", 1), (19, "D6", 1),
    (20, "E6", 1.5), (21.5, "D6", 0.5), (22, "C6", 2),
    (24, "A5", 1), (25, "C6", 1), (26, "A5", 1), (27, "F5", 1),
    (28, "G5", 2), (30, "D5", 1), (31, "G4", 1),
]


def pad_chord(names, seconds):
    """A warm pad: detuned triangles with a slow swell."""
    n = int(seconds * RATE)
    env = [min(1.0, i / (0.5 * RATE)) * min(1.0, (n - i) / (0.6 * RATE)) for i in range(n)]
    out = [0.0] * n
    for name in names:
        for detune in (0.997, 1.003):
            f = note(name) * detune
            for i in range(n):
                p = (f * i / RATE) % 1.0
                out[i] += (4.0 * abs(p - 0.5) - 1.0) * env[i]
    return lowpass(out, 1800)


def theme(rng):
    bars = len(BARS) * 2
    length = bars * 4 * BEAT
    out = silence(length)
    for bar in range(bars):
        root, chord = BARS[bar % len(BARS)]
        at = bar * 4 * BEAT
        mix_into(out, pad_chord(chord, 4 * BEAT + 0.4), at, 0.07, wrap=True)
        for beat in (0, 2):
            bass = times(pluck(rng, note(root), 1.6, 0.2, 0.997), envelope(int(1.6 * RATE), 0.003, 1.5))
            mix_into(out, bass, at + beat * BEAT, 0.35, wrap=True)
    for rep in range(2):
        for beat, name, beats in MELODY:
            if rep == 1 and beat >= 24:
                # The second pass ends on the tonic so that the loop sets off again from home.
                beat, name, beats = {24: (24, "A5", 1), 25: (25, "G5", 1), 26: (26, "E5", 1),
                                     27: (27, "F5", 1), 28: (28, "E5", 2), 30: (30, "D5", 1),
                                     31: (31, "C5", 1)}[beat]
            seconds = beats * BEAT + 1.2
            tone = times(pluck(rng, note(name), seconds, 0.45, 0.9985),
                         envelope(int(seconds * RATE), 0.002, 1.3))
            mix_into(out, tone, (rep * 32 + beat) * BEAT, 0.22, wrap=True)
    # A soft echo of everything, three eighths later, also wrapped.
    delay = int(1.5 * BEAT * RATE)
    echoed = [out[i] + 0.25 * out[(i - delay) % len(out)] for i in range(len(out))]
    return echoed


# name: (recipe, target peak dBFS, longest seconds)
CLIPS = {
    "Tap": (tap, -6.0, 0.2),
    "BowDraw": (bow_draw, -6.0, 1.0),
    "BowRelease": (bow_release, -3.0, 1.0),
    "ArrowHit": (arrow_hit, -3.0, 0.5),
    "ArrowStuck": (arrow_stuck, -4.0, 0.5),
    "Explosion": (explosion, -1.5, 2.0),
    "EnemyDeath": (enemy_death, -4.0, 1.0),
    "CastleHit": (castle_hit, -3.0, 0.6),
    "Win": (win, -3.0, 2.5),
    "Lose": (lose, -12.0, 2.5),
    "Theme": (theme, -6.0, 30.0),
}


def to_pcm(sound, peak_db):
    peak = max(abs(v) for v in sound)
    if peak <= 0.0:
        raise SystemExit("a recipe made silence")
    scale = 10.0 ** (peak_db / 20.0) / peak
    return [max(-32767, min(32767, int(round(v * scale * 32767.0)))) for v in sound]


def write(name, samples):
    OUT.mkdir(parents=True, exist_ok=True)
    with wave.open(str(OUT / (name + ".wav")), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack("<%dh" % len(samples), *samples))


def read(name):
    with wave.open(str(OUT / (name + ".wav")), "rb") as w:
        if (w.getnchannels(), w.getsampwidth(), w.getframerate()) != (1, 2, RATE):
            raise SystemExit(name + ": not mono 16-bit at %d Hz" % RATE)
        frames = w.readframes(w.getnframes())
    return struct.unpack("<%dh" % (len(frames) // 2), frames)


def check(name, longest):
    """Peak and RMS in dBFS and length; fails on clipping, silence or a clip too long."""
    samples = read(name)
    seconds = len(samples) / RATE
    peak = max(abs(s) for s in samples) / 32768.0
    rms = math.sqrt(sum(s * s for s in samples) / len(samples)) / 32768.0
    peak_db = 20.0 * math.log10(peak) if peak > 0 else -math.inf
    rms_db = 20.0 * math.log10(rms) if rms > 0 else -math.inf
    problems = []
    if peak_db > CEILING_DB:
        problems.append("peak above %.1f dBFS" % CEILING_DB)
    if rms_db < -45.0:
        problems.append("silent")
    if not 0.05 <= seconds <= longest:
        problems.append("length outside 0.05..%.1f s" % longest)
    print("%-11s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS %s" %
          (name, seconds, peak_db, rms_db, "; ".join(problems)))
    return not problems, (OUT / (name + ".wav")).stat().st_size


def synthesise(index, name, recipe, peak_db):
    sound = recipe(random.Random(1000 + index))
    # The theme's ends meet in its loop, so it keeps them as they are.
    return to_pcm(sound if name == "Theme" else fade_edges(sound), peak_db)


def main():
    only_check = "--check" in sys.argv[1:]
    ok, total = True, 0
    for index, (name, (recipe, peak_db, longest)) in enumerate(CLIPS.items()):
        samples = synthesise(index, name, recipe, peak_db)
        if not only_check:
            write(name, samples)
        elif not (OUT / (name + ".wav")).exists() or tuple(samples) != read(name):
            print("%-11s differs from what its recipe makes: re-run scripts/make-sounds.py" % name)
            ok = False
            continue
        good, size = check(name, longest)
        ok, total = ok and good, total + size
    print("total %.2f MB" % (total / 1e6))
    if total > 3e6:
        print("over the 3 MB budget")
        ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
