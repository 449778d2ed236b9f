"""The physical noises from which the recipes are put together."""

from random import uniform

from Synth import *

PLATE_MODES = (1, 1.47, 2.09, 2.56, 3.39, 4.18)
VOWEL_FORMANTS = {"ah": (720, 1150, 2500), "uh": (600, 1050, 2400), "oh": (470, 820, 2450), "eh": (560, 1650, 2500)}


def burst(length, centre, q=0.8, attack=0.0005):
    return decay(bandpass(noise(length), centre, q), attack)


def thump(length, pitch):
    return decay(sine(length, glide(pitch * 2.4, pitch, length / 12)), 0.001)


def rumble(length, cutoff, attack=0.002):
    return decay(lowpass(noise(length), cutoff), attack)


def ring(length, pitch):
    """Struck metal."""
    return mix(*((0, 0.75 ** i, decay(sine(length / (1 + 0.4 * i), pitch * mode * uniform(0.97, 1.03))))
                 for i, mode in enumerate(PLATE_MODES)))


def clack(pitch, length=0.08):
    """Two parts of a mechanism meet, and bounce once."""
    return mix((0, 1, burst(length / 2, pitch * 2)), (0, 0.5, ring(length, pitch)),
               (0, 0.4, burst(length, pitch / 3, 2)), (0.013, 0.4, burst(length / 3, pitch * 3)))


def swish(length, start, end, q=1.5):
    """Air, cloth or, with a higher q, sliding metal."""
    air = lowpass(bandpass(noise(length), curve((0, start), (length, end)), q), 3 * max(start, end))
    return fade(air, length * 0.4, length * 0.6)


def scatter(length, count, low, high):
    """Grit or debris that thins out."""
    moments = [uniform(0, 1) for _ in range(count)]
    return mix(*((m * length, uniform(0.3, 1) * (1.05 - m) ** 2, burst(uniform(0.01, 0.05), uniform(low, high), 3))
                 for m in moments))


def bell(length, note):
    pitch = hertz(note)
    return mix(*((0, 1 / n ** 2, decay(sine(length / n, pitch * n), 0.002)) for n in (1, 2, 3, 4.2)))


def horn(length, pitch, brightness=5):
    """Three brass players, whose tone opens with the attack and who add vibrato to long notes."""
    def player(detune):
        speed = uniform(30, 36)
        return saw(length, lambda t: pitch * detune * (1 - 0.02 * exp(-t / 0.03) + 0.004 * min(t, 1) * sin(speed * t)))
    section = mix((0, 1, player(1)), (0, 0.4, player(0.997)), (0, 0.4, player(1.003)))
    cutoff = curve((0, pitch), (0.07, pitch * brightness), (0.5, pitch * brightness * 0.7))
    return normalise(fade(lowpass(section, cutoff), 0.03, min(0.2, length / 2)))


def grunt(length, vowel, pitch, fall=0.7):
    """A rough, breathy voice whose mouth closes as its pitch falls."""
    contour = curve((0, pitch * 0.85), (length * 0.15, pitch * 1.1), (length, pitch * fall))
    tremor = normalise(lowpass(noise(length + 0.01), 70), 0.1)
    cords = saw(length, lambda t: contour(t) * (1 + tremor[samples(t)]))
    throat = mix((0, 1, cords), (0, 0.3, noise(length)))
    mouth = mix(*((0, level, bandpass(throat, curve((0, formant), (length, formant * 0.82)), 7))
                  for formant, level in zip(VOWEL_FORMANTS[vowel], (1, 0.6, 0.22))), (0, 0.35, lowpass(throat, 280)))
    return fade(lowpass(saturate(mouth, 1.5), 4000), 0.02, length * 0.7)


def street(signal, time, wet):
    """Slaps back off nearby walls, then rings between them."""
    echo = lowpass(signal, 1800)
    return reverb(mix((0, 1, signal), (0.087, wet * 0.4, echo), (0.191, wet * 0.2, echo)), time, wet)
