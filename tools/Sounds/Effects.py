"""Interface, feedback and body sounds. A row of CLIPS is name: (peak in dB, recipe, its arguments...)."""

from Foley import *
from Weapons import cycle, seat


def click():
    return mix((0, 1, decay(sine(0.05, glide(1300, 820, 0.008)), 0.001)), (0, 0.3, burst(0.015, 2400, 2)))


def alert():
    def buzz(note):
        return fade(lowpass(saw(0.14, hertz(note)), 1500, 1.5), 0.005, 0.05)
    return mix((0, 1, buzz("Eb4")), (0.15, 1, buzz("A3")))


def chime(notes, gap, length):
    return reverb(mix(*((i * gap, 1, bell(length, note)) for i, note in enumerate(notes.split()))), 0.6, 0.2)


def coins():
    return mix((0, 1, chime("B5 E6", 0.07, 0.45)),
               *((i * 0.045, 0.5 - i * 0.07, ring(0.14, uniform(2600, 3700))) for i in range(5)))


def fanfare(call, gap, chord, hold):
    """A call of single notes that lands on a held chord and a drum."""
    landing = len(call.split()) * gap
    return reverb(mix(*((i * gap, 0.8, horn(gap * 1.3, hertz(note))) for i, note in enumerate(call.split())),
                      *((landing, 0.5, fade(horn(hold, hertz(note)), 0.01, hold * 0.7)) for note in chord.split()),
                      (landing, 0.8, thump(0.7, hertz("D2"))), (landing, 0.15, burst(hold, 7000))), 1.3, 0.35)


def hit_marker():
    tick = mix((0, 1, burst(0.06, 3000, 2)), (0, 0.6, thump(0.11, 190)), (0, 0.6, decay(sine(0.11, 1900))))
    return saturate(tick, 2)


def armour_hit():
    return saturate(mix((0, 1, clack(900, 0.2)), (0, 0.6, thump(0.1, 140))), 2)


def kill():
    return mix((0, 0.9, thump(0.2, 90)), (0, 0.7, clack(1500)), (0.04, 0.8, chime("A5 E6", 0.05, 0.35)))


def head_shot():
    return reverb(mix((0, 0.9, burst(0.05, 3500)), (0, 1, ring(0.7, 2150)), (0, 0.7, thump(0.14, 120))), 0.5, 0.2)


def bullet_on_metal(pitch, whine):
    ricochet = burst(0.4, glide(whine, whine / 2.5, 0.2), 35, 0.02)
    return mix((0, 1, burst(0.03, 3800)), (0, 0.8, ring(0.28, pitch)), (0, 0.4, burst(0.07, 500)), (0.01, 0.25, ricochet))


def footstep(pitch, roll):
    """The heel, then the sole after `roll`, on gritty ground."""
    return mix((0, 0.7, thump(0.08, pitch)), (0, 1, burst(0.07, pitch * 6, 1.2, 0.002)),
               (roll, 0.5, burst(0.09, pitch * 13, 1, 0.006)), (0.005, 0.2, scatter(0.13, 14, 2000, 5000)))


def jump():
    return mix((0, 1, footstep(105, 0.02)), (0.02, 0.6, swish(0.26, 600, 1700)), (0.08, 0.15, clack(2300)))


def land():
    return mix((0, 1, thump(0.2, 60)), (0, 0.8, footstep(80, 0.04)), (0.035, 0.7, footstep(98, 0.03)),
               (0.07, 0.2, clack(1900)))


def slide():
    return mix((0, 0.7, footstep(85, 0.03)), (0, 1, fade(bandpass(noise(0.8), glide(1900, 500, 0.4)), 0.06, 0.7)),
               (0, 0.5, rumble(0.9, 260, 0.05)), (0.03, 0.4, scatter(0.7, 60, 1500, 5000)))


def hook():
    ratchet = ((0.06 + i * 0.028 + i * i * 0.0005, 0.45 - i * 0.02, clack(2100 - i * 25, 0.03)) for i in range(18))
    return mix((0, 1, clack(900, 0.12)), (0, 0.7, thump(0.12, 110)), (0, 0.5, burst(0.25, 3500)),
               (0.03, 0.3, swish(0.65, 3000, 1400, 9)), *ratchet)


def throw():
    return mix((0, 0.4, ring(0.14, 2800)), (0, 0.4, clack(2200, 0.04)), (0.04, 1, swish(0.32, 400, 1600, 2)))


def deploy():
    return mix((0, 0.8, clack(800)), (0, 0.5, thump(0.1, 120)), (0.04, 0.7, swish(0.3, 900, 400)))


def change_weapon():
    return mix((0, 0.45, swish(0.22, 700, 1800)), (0.12, 1, cycle(1500, 0.09)))


def take_ammo():
    return mix((0, 0.8, seat(1200)), (0.1, 0.4, scatter(0.25, 22, 2500, 5500)), (0.26, 1, cycle(1600, 0.1)))


def heal():
    return mix((0, 0.3, swish(0.35, 2000, 5000)), (0.05, 1, chime("F4 A4 C5 F5", 0.08, 0.8)))


def hurt(length, vowel, pitch):
    return mix((0, 0.8, thump(0.13, 80)), (0, 0.6, burst(0.06, 900)), (0.025, 1, grunt(length, vowel, pitch)))


def death(length, vowel, pitch):
    return reverb(mix((0, 0.7, thump(0.25, 60)), (0.02, 1, grunt(length, vowel, pitch, 0.5)),
                      (length * 0.85, 0.7, land())), 0.6, 0.15)


CLIPS = {
    "click":         (-9, click),
    "Alert":         (-12, alert),
    "GoldChange":    (-10, coins),
    "GemChange":     (-11, chime, "E6 G#6 B6 E7", 0.05, 0.5),
    "InPoint":       (-6, chime, "D5 A5", 0.11, 0.5),
    "OutPoint":      (-9, chime, "A4 D4", 0.11, 0.45),
    "levelup":       (-6, fanfare, "D4 F#4 A4", 0.11, "D4 A4 D5 F#5", 1.1),
    "GameEnd":       (-3, fanfare, "A3 A3 D4 G4", 0.19, "D3 A3 D4 A4", 2.0),
    "headshotvoice": (-9, fanfare, "A3", 0.1, "D3 A3 D4", 0.45),
    "HeadShot2":     (-4, head_shot),
    "hit1":          (-7, hit_marker),
    "Hit3":          (-7, armour_hit),
    "kill":          (-6, kill),
    "metal1":        (-5, bullet_on_metal, 1150, 4200),
    "metal2":        (-5, bullet_on_metal, 1600, 3300),
    "metal3":        (-5, bullet_on_metal, 820, 5000),
    "metal4":        (-5, bullet_on_metal, 2050, 3800),
    "GetAmmo":       (-9, take_ammo),
    "Heal":          (-10, heal),
    "throw":         (-12, throw),
    "Use":           (-10, deploy),
    "ChangeWeapon":  (-8, change_weapon),
    "Sfx_Footstep1": (-14, footstep, 88, 0.045),
    "Sfx_Footstep2": (-14, footstep, 100, 0.035),
    "Sfx_Footstep3": (-14, footstep, 80, 0.055),
    "Sfx_Footstep4": (-14, footstep, 108, 0.04),
    "Sfx_Footstep5": (-14, footstep, 94, 0.05),
    "Sfx_Jump":      (-16, jump),
    "Sfx_Land":      (-12, land),
    "Sfx_RunSlide":  (-15, slide),
    "Sfx_HookGear":  (-8, hook),
    "PlayerBeHit1":  (-8, hurt, 0.22, "uh", 150),
    "PlayerBeHit2":  (-8, hurt, 0.27, "ah", 165),
    "PlayerBeHit3":  (-8, hurt, 0.2, "oh", 140),
    "die1":          (-6, death, 0.75, "ah", 175),
    "die2":          (-6, death, 0.62, "uh", 150),
    "die3":          (-6, death, 0.85, "eh", 165),
}
