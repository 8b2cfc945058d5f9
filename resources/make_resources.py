#!/usr/bin/env python3
"""make_resources.py: synthesizes the game's three sound effects and draws its icon.

Run from anywhere; it rewrites sounds/*.wav and icons/hicolor/ next to this script: the icon's
SVG, and a PNG of every size rendered from it by rsvg-convert (Debian's librsvg2-bin). The
sounds need only the standard library, so they come out the same on every machine.
"""
import math
import os
import struct
import subprocess
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
RATE = 22050
# Every effect is scaled to this RMS level (dBFS, over the whole effect), the middle of the
# shipped songs at the default music volume (128): they measure -22 to -26 dBFS with
# scripts/loudness.py, so an effect neither drowns the music nor gets lost in it.
EFFECT_RMS_DBFS = -24.0


def envelope(t, length, attack=0.005):
    """A quick rise, then an exponential fall that reaches silence at the end."""
    rise = min(1.0, t / attack) if attack > 0 else 1.0
    fall = math.exp(-5.0 * t / length) * (1.0 - t / length)
    return rise * fall


def tone(freq, length, volume=0.5, harmonics=(1.0, 0.3, 0.1)):
    samples = []
    n = int(RATE * length)
    for i in range(n):
        t = i / RATE
        v = sum(a * math.sin(2 * math.pi * freq * (k + 1) * t) for k, a in enumerate(harmonics))
        samples.append(volume * envelope(t, length) * v / sum(harmonics))
    return samples


def chirp(f0, f1, length, volume=0.45):
    samples = []
    n = int(RATE * length)
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = f0 + (f1 - f0) * (t / length)
        phase += 2 * math.pi * f / RATE
        samples.append(volume * envelope(t, length, 0.002) * math.sin(phase))
    return samples


def sequence(notes, gap, tail):
    """Notes (frequency, start) overlapping into one buffer."""
    total = int(RATE * (notes[-1][1] + tail))
    out = [0.0] * total
    for freq, start in notes:
        s = tone(freq, tail)
        base = int(RATE * start)
        for i, v in enumerate(s):
            if base + i < total:
                out[base + i] += v
    peak = max(abs(v) for v in out) or 1.0
    return [0.7 * v / peak for v in out]


def at_loudness(samples, rms_dbfs=EFFECT_RMS_DBFS):
    """The samples scaled to the given RMS level; refuses a level that would clip."""
    rms = math.sqrt(sum(v * v for v in samples) / len(samples))
    gain = 10 ** (rms_dbfs / 20) / rms
    peak = max(abs(v) for v in samples) * gain
    if peak >= 1.0:
        raise SystemExit(f"an effect at {rms_dbfs} dBFS RMS would clip (peak {peak:.2f})")
    return [v * gain for v in samples]


def write_wav(name, samples):
    samples = at_loudness(samples)
    path = os.path.join(HERE, "sounds", name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in samples))


def note(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12.0)


# The icon: a 3 x 3 sliding puzzle on a dark frame, a warm picture over its tiles and the
# bottom-right tile missing. This SVG is the one source of every icon size.
ICON_SVG = """<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <title>Kelvaro!</title>
  <defs>
    <linearGradient id="warm" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#f25933"/>
      <stop offset="1" stop-color="#f2d933"/>
    </linearGradient>
    <linearGradient id="dusk" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#3050c8" stop-opacity="0"/>
      <stop offset="1" stop-color="#2878c0" stop-opacity="0.6"/>
    </linearGradient>
    <clipPath id="tiles">
{tiles}
    </clipPath>
  </defs>
  <rect x="2" y="2" width="124" height="124" rx="12" fill="#202020"/>
  <rect x="84" y="84" width="36" height="36" rx="4" fill="#0c0c0c"/>
  <g clip-path="url(#tiles)">
    <rect x="8" y="8" width="112" height="112" fill="url(#warm)"/>
    <rect x="8" y="8" width="112" height="112" fill="url(#dusk)"/>
  </g>
</svg>
"""

ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)


def icon_svg():
    cells = [(c, r) for r in range(3) for c in range(3) if (c, r) != (2, 2)]
    tiles = "\n".join(
        '      <rect x="{}" y="{}" width="36" height="36" rx="4"/>'.format(8 + 38 * c, 8 + 38 * r)
        for c, r in cells)
    return ICON_SVG.replace("{tiles}", tiles)


def write_icons():
    """Writes icons/hicolor/scalable/apps/kelvaro.svg and renders every size from it."""
    hicolor = os.path.join(HERE, "icons", "hicolor")
    svg = os.path.join(hicolor, "scalable", "apps", "kelvaro.svg")
    os.makedirs(os.path.dirname(svg), exist_ok=True)
    with open(svg, "w", encoding="utf-8") as f:
        f.write(icon_svg())
    for size in ICON_SIZES:
        png = os.path.join(hicolor, "{0}x{0}".format(size), "apps", "kelvaro.png")
        os.makedirs(os.path.dirname(png), exist_ok=True)
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", png, svg], check=True)


def main():
    # "slide": a short, soft falling sweep, like a tile gliding into place.
    write_wav("slide", chirp(1100.0, 550.0, 0.08))
    # "good": a rising major arpeggio, C5 E5 G5 C6.
    write_wav("good", sequence([(note(3), 0.0), (note(7), 0.08), (note(10), 0.16), (note(15), 0.24)], 0.08, 0.35))
    # "appl": time is up, a falling minor figure, G4 E-flat4 C4.
    write_wav("appl", sequence([(note(-2), 0.0), (note(-6), 0.14), (note(-9), 0.28)], 0.14, 0.45))
    write_icons()


if __name__ == "__main__":
    main()
