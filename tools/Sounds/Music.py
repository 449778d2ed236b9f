"""The menu's march in D minor: four quiet bars, the theme, a higher answer in the major, and a way back."""

from functools import cache

from Foley import *

BEAT = 60 / 105
BAR = 4 * BEAT
STEP = BEAT / 4

# The bass note, then the pad's voices.
CHORDS = {
    "Dm": "D2 A3 D4 F4", "Bb": "Bb1 Bb3 D4 F4", "F": "F2 A3 C4 F4", "C": "C2 G3 C4 E4",
    "Gm": "G1 Bb3 D4 G4", "A": "A1 A3 C#4 E4", "Asus": "A1 A3 D4 E4", "C/E": "E2 G3 C4 E4",
}

# A row a bar: the chord, the drum pattern, and the melody as note:beats, where "-" rests.
SCORE = [
    ("Dm", "calm", ""),
    ("Dm", "calm", ""),
    ("Bb", "calm", ""),
    ("C", "fill", "-:3 A3:.5 C4:.5"),
    ("Dm", "march", "D4:1.5 D4:.5 A4:2"),
    ("Bb", "march", "Bb4:.75 A4:.25 G4:1 F4:1.5 G4:.5"),
    ("F", "march", "A4:1.5 F4:.5 C5:1 A4:1"),
    ("C", "march", "G4:3 F4:.5 E4:.5"),
    ("Dm", "march", "D4:1.5 D4:.5 A4:2"),
    ("Gm", "march", "Bb4:.75 C5:.25 D5:1 Bb4:1 G4:1"),
    ("Asus", "march", "A4:2 D4:1 G4:1"),
    ("A", "fill", "E4:2 -:1 A4:1"),
    ("Bb", "full", "D5:2 Bb4:.75 C5:.25 D5:1"),
    ("C", "full", "E5:1.5 D5:.5 C5:1 G4:1"),
    ("F", "full", "F5:2 E5:.75 D5:.25 C5:1"),
    ("C/E", "full", "C5:3 A4:.5 C5:.5"),
    ("Gm", "full", "D5:1.5 Bb4:.5 G4:1 Bb4:1"),
    ("Bb", "full", "D5:1 F5:2 D5:1"),
    ("Asus", "full", "E5:2 D5:2"),
    ("A", "fill", "C#5:2 A4:1 C#5:1"),
    ("Dm", "march", "D5:4"),
    ("Bb", "calm", "-:1 F4:1 D4:1 F4:1"),
    ("Gm", "calm", "G4:3 Bb4:1"),
    ("A", "calm", "A4:2 E4:2"),
]

# The band's strength, then sixteenths of bass drum, snare and tom, whose digits are their force.
PATTERNS = {
    "calm":  (0.65, "7.......5.......", "....2..1....2.11", "..............3."),
    "march": (0.85, "9.....5.8.......", "2.227..22.227.32", "..........4....."),
    "full":  (1.00, "9..5..6.9..5....", "3.228.323.228233", "..4.......5...55"),
    "fill":  (0.90, "9.......8...7...", "3.226.2233445678", "......5.6.6.7.77"),
}
OSTINATO = (0, 0, 2, 0, 1, 0, 2, 1)  # voices of the chord, in eighths
BASS_LINE = ((0, 1.5), (1.5, 0.5), (2, 1), (3, 0.5), (3.5, 0.5))  # start and length in beats


@cache
def pad(note, _side):
    """Each side of the stereo picture gets a take of its own."""
    voices = mix(*((0, 1, saw(BAR + 0.7, hertz(note) * detune)) for detune in (0.995, 1, 1.004)))
    return normalise(fade(lowpass(voices, 1700), 0.45, 0.9))


@cache
def bowed(note):
    strings = mix(*((0, 1, saw(0.45, hertz(note) * detune)) for detune in (0.997, 1.003)))
    return normalise(decay(lowpass(strings, glide(3800, 1100, 0.1)), 0.012))


@cache
def bass(note, beats):
    length, pitch = beats * BEAT, hertz(note)
    return normalise(fade(lowpass(saw(length, pitch), glide(750, 230, 0.15), 1), 0.008, 0.09))


@cache
def lead(note, beats):
    length, pitch = beats * BEAT + 0.1, hertz(note)
    return mix((0, 1, horn(length, pitch, 4)), (0, 0.45, horn(length, pitch / 2)))


def bass_drum():
    return mix((0, 1, thump(0.6, 50)), (0, 0.3, rumble(0.2, 700)))


def snare():
    return mix((0, 1, burst(0.22, 3600, 0.6)), (0, 0.55, thump(0.11, 190)))


def tom():
    return mix((0, 1, thump(0.45, 98)), (0, 0.35, burst(0.12, 600)))


def cymbal():
    return normalise(burst(2.8, glide(7500, 5000, 1), 1, 0.004))


# Each player yields (time, gain, pan from -1 to 1, signal).

def play_harmony(chord, strength):
    root, *voices = CHORDS[chord].split()
    for note in voices:
        for side in (-0.9, 0.9):
            yield 0, 0.13 * strength, side, pad(note, side)
    for i, voice in enumerate(OSTINATO):
        yield i * BEAT / 2, (0.3 if i % 3 == 0 else 0.2) * strength, (-0.5, 0.4, 0.6)[voice], bowed(voices[voice])
    for start, beats in BASS_LINE:
        yield start * BEAT, 0.3 * strength, 0, bass(root, beats)


def play_drums(lines):
    for line, (drum, gain, pan) in zip(lines, ((bass_drum, 0.55, 0), (snare, 0.36, 0.2), (tom, 0.4, -0.35))):
        for i, force in enumerate(line):
            if force != ".":
                yield i * STEP, gain * int(force) / 9, pan, drum()


def play_melody(melody, strength):
    time = 0
    for note, beats in (word.split(":") for word in melody.split()):
        if note != "-":
            yield time, 0.42 * strength, -0.1, lead(note, float(beats))
        time += float(beats) * BEAT


def play_bar(index):
    chord, pattern, melody = SCORE[index]
    strength, *drums = PATTERNS[pattern]
    yield from play_harmony(chord, strength)
    yield from play_drums(drums)
    yield from play_melody(melody, strength)
    if SCORE[index - 1][1] == "fill":
        yield 0, 0.17, -0.4, cymbal()


def march():
    left, right = [], []
    for index in range(len(SCORE)):
        for time, gain, pan, signal in play_bar(index):
            overlay(left, index * BAR + time, gain * ((1 - pan) / 2) ** 0.5, signal)
            overlay(right, index * BAR + time, gain * ((1 + pan) / 2) ** 0.5, signal)
    return tuple(wrap(reverb(side, 2.2, 0.3, size), len(SCORE) * BAR) for side, size in ((left, 1.5), (right, 1.63)))


CLIPS = {"Bgm": (-7, march)}
