"""Explosions and vehicles. A row of CLIPS is name: (peak in dB, recipe, its arguments...)."""

from Foley import *
from Weapons import rocket_launch, shot

LOOP_SECONDS = 2


def explosion(length, body, crack, debris):
    blast = mix((0, 0.7, burst(0.08, crack, 0.5)), (0, 0.8, thump(length / 3, body)),
                (0, 1, rumble(length / 2, glide(crack * 1.5, 320, length / 12))),
                (0.09, 0.5, rumble(length / 2, 600, 0.02)), (0.02, 0.7, rumble(length, 140, 0.1)))
    return street(mix((0, 1, saturate(blast, 3)), (0.2, 0.12, scatter(length * 0.6, debris, 600, 4000))), 1.2, 0.25)


def cannon():
    # Driven hard, so that the boom keeps its weight when heard from the chase camera, some 15 m back.
    boom = mix((0, 1, shot(1100, 42, 0.6, 500, 1.6)), (0.01, 0.55, rumble(2.4, glide(900, 110, 0.2), 0.02)))
    return mix((0, 1, saturate(boom, 4)), (0.55, 0.1, clack(520, 0.3)))


def crash():
    wreck = mix((0, 1, thump(0.4, 52)), (0, 0.9, rumble(0.5, 1500)), (0, 0.45, ring(0.8, 210)),
                (0.07, 0.4, clack(480, 0.35)), (0.03, 0.4, scatter(0.7, 45, 700, 4500)))
    return street(saturate(wreck, 2), 0.7, 0.2)


def pulses(count, make_pulse):
    """Evenly spaced over one pass of a loop; every fourth is the strongest."""
    return mix(*((i * LOOP_SECONDS / count, (1, 0.75, 0.88, 0.7)[i % 4], make_pulse()) for i in range(count)))


def bed(centre, q):
    """Noise that fades at constant power, so that it is even once wrapped."""
    overlap = 0.5
    level = curve((0, 0), (overlap, 1), (LOOP_SECONDS, 1), (LOOP_SECONDS + overlap, 0))
    return shape(bandpass(noise(LOOP_SECONDS + overlap), centre, q), lambda t: level(t) ** 0.5)


def tank_engine():
    firing = pulses(64, lambda: mix((0, 1, thump(0.08, 58)), (0, 0.7, burst(0.06, 330, 1.5, 0.002))))
    tracks = pulses(20, lambda: clack(uniform(600, 800), 0.1))
    return wrap(mix((0, 1, firing), (0.01, 0.13, tracks), (0, 0.35, bed(130, 1)), (0, 0.05, bed(1150, 12))),
                LOOP_SECONDS)


def rotor():
    blades = pulses(28, lambda: mix((0, 1, thump(0.09, 62)), (0, 0.9, burst(0.08, glide(900, 300, 0.02), 1, 0.003))))
    return wrap(mix((0.03, 1, blades), (0, 0.2, bed(420, 0.7)), (0, 0.06, bed(3100, 40)),
                    (0, 0.025, sine(LOOP_SECONDS, 1550))), LOOP_SECONDS)


CLIPS = {
    "Explosion":        (-2, explosion, 2.6, 46, 1900, 45),
    "ExplosionBig":     (-1.5, explosion, 4.0, 35, 1400, 90),
    "GrenadeExplosion": (-2, explosion, 1.8, 58, 3000, 60),
    "TankCannon":       (-3, cannon),
    "HeliRocket":       (-2, rocket_launch, 1.1, 80, 3800),
    "CrashImpact":      (-4, crash),
    "TankEngine":       (-9, tank_engine),
    "HeliRotor":        (-7, rotor),
}
