#!/usr/bin/env python3
"""Remakes the Ogg files in assets/RuntimeLoad/Sound: all of them, or those named, as in `MakeSounds.py M4_Fire Bgm`.

Needs Python 3.9 and SoX with Ogg Vorbis support. The files are committed, so building the game needs neither.
Each clip seeds its noise with its name, and so comes out the same every time.
"""

import random
import subprocess
import sys
from array import array
from math import log10
from pathlib import Path

sys.dont_write_bytecode = True

import Battle
import Effects
import Music
import Weapons
from Synth import RATE, fade, highpass, peak, samples

SOUND_ROOT = Path(__file__).resolve().parents[2] / "assets/RuntimeLoad/Sound"
FOLDERS = {"Sfx": Effects, "Weapon": Weapons, "Battle": Battle, "Bgm": Music}
CLIPS = {name: (folder, *row) for folder, module in FOLDERS.items() for name, row in module.CLIPS.items()}
LOOPS = {"TankEngine", "HeliRotor", "Bgm"}
LOWEST_HERTZ = 24
SILENCE = 0.001  # as a share of the peak
CEILING_DB = -0.5
VORBIS_QUALITY = "4"


def finish_one_shot(signal):
    """Removes any offset and the silent tail."""
    signal = highpass(signal, LOWEST_HERTZ)
    floor = peak(signal) * SILENCE
    end = max(i for i, x in enumerate(signal) if abs(x) > floor)
    return fade([0.0] * samples(0.003) + signal[:end] + [0.0] * samples(0.005), 0.001, 0.02)


def finish_loop(signal):
    """Removes any offset, with the filter run in on the loop's end to keep the seam smooth."""
    return highpass(signal[-RATE:] + signal, LOWEST_HERTZ)[RATE:]


def encode(path, channels, peak_db):
    gain = 10 ** (peak_db / 20) / max(map(peak, channels))
    data = array("f", (x * gain for frame in zip(*channels) for x in frame))
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", str(len(channels)), "-",
                    "-C", VORBIS_QUALITY, "--comment", "", path], input=data.tobytes(), check=True)


def decoded_peak_db(path):
    data = subprocess.run(["sox", path, "-t", "f32", "-"], stdout=subprocess.PIPE, check=True).stdout
    return 20 * log10(peak(array("f", data)))


def make(name):
    folder, peak_db, recipe, *arguments = CLIPS[name]
    random.seed(name)
    sound = recipe(*arguments)
    channels = sound if isinstance(sound, tuple) else (sound,)
    finish = finish_loop if name in LOOPS else finish_one_shot
    path = SOUND_ROOT / folder / f"{name}.ogg"
    encode(path, [finish(channel) for channel in channels], peak_db)
    decoded = decoded_peak_db(path)
    print(f"{folder}/{name}: peak {decoded:.1f} dB")
    if decoded > CEILING_DB:
        sys.exit(f"{name} is close to clipping once decoded: lower its peak")


if __name__ == "__main__":
    names = sys.argv[1:] or list(CLIPS)
    if unknown := [name for name in names if name not in CLIPS]:
        sys.exit(f"No recipe for {', '.join(unknown)}. There are: {', '.join(CLIPS)}")
    for name in names:
        make(name)
