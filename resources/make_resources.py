#!/usr/bin/env python3
"""make_resources.py: synthesizes the game's three sound effects and draws its icon.

Run from anywhere; it rewrites sounds/*.wav and icons/kelvaro*.png next to this script.
Standard library only, so the output is the same on every machine.
"""
import math
import os
import struct
import wave
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RATE = 22050
# Every effect is scaled to this RMS level (dBFS, over the whole effect), the level of the
# shipped songs at the default music volume (128): they measure -26 to -29 dBFS with
# scripts/loudness.py, so an effect neither drowns the music nor gets lost in it.
EFFECT_RMS_DBFS = -27.0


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


def write_png(path, size, pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def icon(size):
    """A 3 x 3 sliding puzzle with a warm picture gradient and the bottom-right tile missing."""
    cell = size / 3.0
    line = max(1, size // 32)
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            c, r = int(x // cell), int(y // cell)
            inside_x = x - c * cell
            inside_y = y - r * cell
            on_line = inside_x >= cell - line or inside_y >= cell - line
            if c == 2 and r == 2:
                rgba = (0, 0, 0, 0)
            elif on_line:
                rgba = (20, 20, 20, 255)
            else:
                u, v = x / size, y / size
                rgba = (int(255 * (0.95 - 0.3 * v)), int(255 * (0.35 + 0.5 * u)), int(255 * (0.2 + 0.6 * v * u)), 255)
            row.extend(rgba)
        rows.append(row)
    return rows


def main():
    # "slide": a short, soft falling sweep, like a tile gliding into place.
    write_wav("slide", chirp(1100.0, 550.0, 0.08))
    # "good": a rising major arpeggio, C5 E5 G5 C6.
    write_wav("good", sequence([(note(3), 0.0), (note(7), 0.08), (note(10), 0.16), (note(15), 0.24)], 0.08, 0.35))
    # "appl": time is up, a falling minor figure, G4 E-flat4 C4.
    write_wav("appl", sequence([(note(-2), 0.0), (note(-6), 0.14), (note(-9), 0.28)], 0.14, 0.45))
    for size, name in ((32, "kelvaro32.png"), (128, "kelvaro.png")):
        write_png(os.path.join(HERE, "icons", name), size, icon(size))


if __name__ == "__main__":
    main()
