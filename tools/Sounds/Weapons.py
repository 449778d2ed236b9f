"""Shots and reloads. A row of CLIPS is name: (peak in dB, recipe, its arguments...)."""

from Foley import *


def shot(crack, body, length, action, tail):
    """crack, body and action are the pitches of the blast, the thump and the mechanism."""
    blast = mix((0, 1, burst(0.02, crack * 2, 0.4, 0.0001)), (0, 0.9, burst(length * 0.6, crack, 0.6)),
                (0.001, 0.8, burst(length, glide(body * 9, body * 3.5, 0.03), 0.9)), (0.002, 0.6, thump(length, body)))
    dry = mix((0, 1, lowpass(saturate(blast, 3), 11000)), (0.04, 0.18, clack(action)),
              (0.02, 0.12, rumble(tail, glide(crack, 350, tail / 4), 0.03)))
    return street(dry, tail, 0.22)


def cycle(pitch, gap):
    """A bolt, slide or pump goes back, and slams home after `gap`."""
    return mix((0, 0.6, clack(pitch * 1.2)), (0.01, 0.25, swish(gap, pitch, pitch * 1.8, 4)),
               (gap, 1, clack(pitch * 0.85, 0.12)), (gap, 0.35, thump(0.07, 150)))


def hand_cycled_shot(crack, body, length, action, tail):
    return mix((0, 1, shot(crack, body, length, action, tail)), (0.45, 0.45, cycle(action, 0.16)))


def grenade_launch():
    tube = burst(0.25, glide(520, 240, 0.04), 9)
    return street(saturate(mix((0, 0.5, clack(1300)), (0, 1, thump(0.24, 105)), (0, 0.9, tube),
                               (0, 0.3, burst(0.2, 1400))), 1.8), 0.6, 0.2)


def rocket_launch(length, body, hiss):
    motor = burst(length, glide(hiss, hiss / 5, length / 2.5), 1.1, 0.06)
    return mix((0, 1, shot(1200, body, 0.3, 700, 0.9)), (0.03, 0.8, motor), (0.03, 0.45, rumble(length, 300, 0.05)),
               (0.08, 0.2, scatter(length * 0.7, 60, 900, 3500)))


def seat(pitch):
    """A magazine or round slides in, and locks after 0.1 s."""
    return mix((0, 0.25, swish(0.13, pitch * 0.8, pitch * 1.4, 3)), (0.1, 1, clack(pitch * 0.7, 0.1)),
               (0.1, 0.55, thump(0.09, 130)), (0.135, 0.4, clack(pitch * 1.5, 0.04)))


def magazine_reload(length, pitch):
    return reverb(mix((0, 0.08, swish(0.25, 700, 1400)), (length * 0.2, 0.6, clack(pitch * 1.3)),
                      (length * 0.21, 0.25, swish(0.18, pitch * 1.5, pitch * 0.8, 3)),
                      (length * 0.36, 0.09, swish(0.25, 1300, 700)), (length * 0.6 - 0.1, 0.9, seat(pitch)),
                      (length * 0.85 - 0.05, 1, cycle(pitch, 0.11))), 0.15, 0.1)


def launcher_reload(pitch):
    return reverb(mix((0, 0.1, swish(0.3, 600, 1200)), (0.3, 0.7, cycle(pitch, 0.1)), (0.6, 0.1, swish(0.3, 1200, 600)),
                      (0.85, 0.3, swish(0.4, pitch * 0.6, pitch * 1.3, 7)), (1.1, 1, seat(pitch)),
                      (1.2, 0.25, ring(0.3, pitch / 2)), (1.72, 0.9, clack(pitch * 1.4, 0.14))), 0.2, 0.12)


def shell_reload(pitch):
    return reverb(mix((0, 0.1, swish(0.12, 900, 1500)), (0.06, 0.25, clack(pitch * 1.6, 0.04)),
                      (0.1, 1, seat(pitch))), 0.15, 0.1)


CLIPS = {
    #                       dB        crack body length action tail
    "AK105_Fire":          (-3, shot, 1700, 78, 0.2, 1250, 0.7),
    "CZ75_Fire":           (-4, shot, 2500, 125, 0.12, 2200, 0.5),
    "DesertEagle_Fire":    (-2, shot, 1500, 68, 0.28, 1600, 0.9),
    "Glock_Fire":          (-4, shot, 3100, 150, 0.1, 1700, 0.45),
    "Kriss_Fire":          (-5, shot, 1400, 118, 0.1, 2400, 0.4),
    "M4_Fire":             (-3, shot, 2900, 96, 0.16, 1900, 0.65),
    "M82A1_Fire":          (-2, shot, 1250, 44, 0.5, 850, 1.6),
    "MK14_Fire":           (-2, shot, 2200, 64, 0.27, 1400, 1.0),
    "P90_Fire":            (-5, shot, 3900, 140, 0.085, 2700, 0.4),
    "SAF_Fire":            (-5, shot, 2100, 108, 0.115, 1500, 0.5),
    "SIG555_Fire":         (-3, shot, 2350, 86, 0.18, 2250, 0.7),
    "TankMachineGun_Fire": (-3, shot, 1300, 58, 0.23, 780, 0.8),
    "Kar98_Fire":          (-2, hand_cycled_shot, 2400, 60, 0.32, 1650, 1.25),
    "M590_Fire":           (-3, hand_cycled_shot, 1000, 54, 0.38, 950, 0.95),
    "EGLM_Fire":           (-4, grenade_launch),
    "RPG_Fire":            (-2, rocket_launch, 1.7, 52, 2400),

    "AK105_Reload":        (-9, magazine_reload, 1.7, 1200),
    "CZ75_Reload":         (-10, magazine_reload, 1.3, 2100),
    "DesertEagle_Reload":  (-9, magazine_reload, 1.3, 1500),
    "Glock_Reload":        (-10, magazine_reload, 1.3, 1800),
    "Kriss_Reload":        (-9, magazine_reload, 1.7, 1950),
    "M4_Reload":           (-9, magazine_reload, 1.7, 1600),
    "M82A1_Reload":        (-8, magazine_reload, 1.7, 850),
    "MK14_Reload":         (-9, magazine_reload, 1.7, 1300),
    "P90_Reload":          (-9, magazine_reload, 1.7, 1050),
    "SAF_Reload":          (-9, magazine_reload, 1.7, 1750),
    "SIG555_Reload":       (-9, magazine_reload, 1.7, 1450),
    "Kar98_Reload":        (-10, shell_reload, 2100),
    "M590_Reload":         (-10, shell_reload, 1150),
    "EGLM_Reload":         (-9, launcher_reload, 1150),
    "RPG_Reload":          (-9, launcher_reload, 750),
}
