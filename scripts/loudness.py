#!/usr/bin/env python3
"""loudness.py: RMS and peak level (dBFS) of sound effects and songs, to keep them balanced.

Usage: scripts/loudness.py [--kvx PATH] [--volume N] FILE...
A .wav file (16-bit PCM) is measured as it is; any other file is taken for a YM song and
rendered first with `kvx render --volume N --no-loop` (N = 128, the game's default music
volume), so that a song is measured once through, as the game plays it. RMS is taken over every
sample of every channel; 0 dBFS is a full-scale square wave.
"""
import argparse
import math
import os
import struct
import subprocess
import sys
import tempfile
import wave


def levels(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise SystemExit(f"{path}: only 16-bit WAV files are measured")
        frames = w.readframes(w.getnframes())
    samples = struct.unpack(f"<{len(frames) // 2}h", frames)
    if not samples:
        return float("-inf"), float("-inf"), 0
    total = sum(s * s for s in samples)
    rms = math.sqrt(total / len(samples)) / 32768
    peak = max(abs(s) for s in samples) / 32768
    def db(v):
        return 20 * math.log10(v) if v > 0 else float("-inf")
    return db(rms), db(peak), max(abs(s) for s in samples) >= 32767


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--kvx", default=os.path.join(os.path.dirname(__file__), "..", "build", "release", "bin", "kvx"))
    parser.add_argument("--volume", type=int, default=128)
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as scratch:
        for path in args.files:
            measured = path
            if not path.lower().endswith(".wav"):
                measured = os.path.join(scratch, "song.wav")
                subprocess.run([args.kvx, "render", "--volume", str(args.volume), "--no-loop",
                                path, measured], check=True, stdout=subprocess.DEVNULL)
            rms, peak, clipped = levels(measured)
            print(f"{os.path.basename(path):24} RMS {rms:6.1f} dBFS   peak {peak:6.1f} dBFS"
                  + ("   CLIPS" if clipped else ""))


if __name__ == "__main__":
    sys.exit(main())
