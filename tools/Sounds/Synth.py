"""A small synthesiser. A signal is a list of samples; times are seconds and frequencies hertz.

A `frequency` or `cutoff` is a number, or a function of time such as `glide` and `curve` return.
"""

import random
from itertools import accumulate
from math import exp, pi, sin, tan, tanh
from operator import add

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def hertz(note):
    """The pitch of a note such as "A4", "C#5" or "Bb2"."""
    semitone = "C D EF G A B".index(note[0]) + note[1:].count("#") - note[1:].count("b")
    return 440 * 2 ** (int(note[-1]) - 4 + (semitone - 9) / 12)


def glide(start, end, time):
    """Moves from start towards end, and is two thirds of the way there after `time`."""
    return lambda t: end + (start - end) * exp(-t / time)


def curve(*points):
    """Straight lines through (time, value) points; the last value holds."""
    def value(t):
        for (t0, v0), (t1, v1) in zip(points, points[1:]):
            if t < t1:
                return v0 + (v1 - v0) * (t - t0) / (t1 - t0)
        return points[-1][1]
    return value


def _sampled(value, count):
    return [value(i / RATE) for i in range(count)] if callable(value) else [value] * count


def noise(length):
    return [random.random() * 2 - 1 for _ in range(samples(length))]


def sine(length, frequency):
    return [sin(2 * pi * phase / RATE) for phase in accumulate(_sampled(frequency, samples(length)))]


def saw(length, frequency):
    """A sawtooth whose drop is rounded over two samples, so that it hardly aliases."""
    out, phase = [], random.random()
    for f in _sampled(frequency, samples(length)):
        step = f / RATE
        phase = (phase + step) % 1
        rounding = max(0, 1 - phase / step) ** 2 - max(0, 1 - (1 - phase) / step) ** 2
        out.append(2 * phase - 1 + rounding)
    return out


def _filter(signal, cutoff, q, low_share, band_share):
    """A state-variable filter, which stays stable while its cutoff moves."""
    out, s1, s2 = [], 0, 0
    for x, f in zip(signal, _sampled(cutoff, len(signal))):
        g = tan(pi * f / RATE)
        band = (s1 + g * (x - s2)) / (1 + g * (g + 1 / q))
        low = s2 + g * band
        s1, s2 = 2 * band - s1, 2 * low - s2
        out.append(low_share * low + band_share * band)
    return out


def lowpass(signal, cutoff, q=0.707):
    return _filter(signal, cutoff, q, 1, 0)


def bandpass(signal, cutoff, q=1):
    return _filter(signal, cutoff, q, 0, 1 / q)


def highpass(signal, cutoff):
    return [x - rest for x, rest in zip(signal, _filter(signal, cutoff, 0.707, 1, 1 / 0.707))]


def shape(signal, level):
    return [x * level(i / RATE) for i, x in enumerate(signal)]


def fade(signal, attack, release):
    rise, fall, last = samples(attack), samples(release), len(signal) - 1
    return [x * min(1, i / rise) * min(1, (last - i) / fall) ** 2 for i, x in enumerate(signal)]


def decay(signal, attack=0.0005):
    """Dies away by about 45 dB over the signal's length, and ends in silence."""
    length = len(signal) / RATE
    return fade(shape(signal, glide(1, 0, length / 5)), attack, length / 4)


def peak(signal):
    return max(map(abs, signal))


def normalise(signal, level=1):
    gain = level / peak(signal)
    return [x * gain for x in signal]


def saturate(signal, drive):
    return [tanh(x) for x in normalise(signal, drive)]


def overlay(track, time, gain, signal):
    """Adds a signal to a track in place; the track grows to hold it."""
    start = samples(time)
    end = start + len(signal)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = [a + gain * b for a, b in zip(track[start:end], signal)]


def mix(*layers):
    """Sums layers of (start time, peak level, signal)."""
    track = []
    for time, level, signal in layers:
        overlay(track, time, level / peak(signal), signal)
    return track


def _comb(signal, delay, feedback):
    """Repeats that grow duller with each pass."""
    out, line = [], [0.0] * delay
    for start in range(0, len(signal), delay):
        out += line
        line = [x + feedback * (a + b) / 2
                for x, a, b in zip(signal[start:start + delay], line, [out[start - 1]] + line)]
    return out[:len(signal)]


def _diffuse(signal, delay):
    out = signal[:]
    for i, x in enumerate(signal):
        out[i] = -0.6 * x + (signal[i - delay] + 0.6 * out[i - delay] if i >= delay else 0)
    return out


def reverb(signal, time, wet, size=1):
    """Adds a room whose ring falls by 60 dB in `time`."""
    dry = signal + [0.0] * samples(time)
    source, room = highpass(lowpass(dry, 4500), 160), [0.0] * len(dry)
    for delay in (0.0253, 0.0297, 0.0331, 0.0371, 0.0411, 0.0437, 0.0503, 0.0571):
        room = list(map(add, room, _comb(source, samples(delay * size), 0.001 ** (delay * size / time))))
    for delay in (0.0126, 0.0077, 0.0051, 0.0017):
        room = _diffuse(room, samples(delay * size))
    return [a + b * wet / 3 for a, b in zip(dry, room)]


def wrap(signal, length):
    """Folds what rings on past `length` back onto the start, which makes a seamless loop."""
    loop, count = [], samples(length)
    for start in range(0, len(signal), count):
        overlay(loop, 0, 1, signal[start:start + count])
    return loop
