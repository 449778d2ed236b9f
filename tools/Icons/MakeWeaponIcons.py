#!/usr/bin/env python3
"""Redraws assets/RuntimeLoad/Sprite/Icons/Weapons from the models in assets/Weapons. Needs only Python 3.9.

An icon is the view from the right: each solid's outline, the farthest first, in a light grey that follows its colour.
Solids may be placed with `at`, a row `repeat` and `mirror`; anything that this tool cannot draw is an error.
"""

import json
from math import cos, hypot, sin, tau
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
ICONS = ASSETS / "RuntimeLoad/Sprite/Icons/Weapons"
PALETTE = json.loads((ASSETS / "Settings/Palette.palette.json").read_text())
WIDTH, HEIGHT, MARGIN = 256, 96, 4  # px
MAX_SCALE = 520  # px per metre, so that a pistol stays smaller than a rifle
DARKEST, CONTRAST = 0.38, 1.05  # the grey of a black solid, and its rise with brightness
CIRCLE_POINTS = 14
X, Y, Z = range(3)


def read(path):
    return json.loads(path.read_text())


def add(a, b):
    return [p + q for p, q in zip(a, b)]


def rectangle(z0, z1, y0, y1, corner=0):
    if not corner:
        return [(z0, y0), (z1, y0), (z1, y1), (z0, y1)]
    return [(z0 + corner, y0), (z1 - corner, y0), (z1, y0 + corner), (z1, y1 - corner),
            (z1 - corner, y1), (z0 + corner, y1), (z0, y1 - corner), (z0, y0 + corner)]


def circle(radius):
    angles = [tau * i / CIRCLE_POINTS for i in range(CIRCLE_POINTS)]
    return [(radius * cos(angle), radius * sin(angle)) for angle in angles]


# Each of these gives a solid's outline as (z, y) points, and how far it reaches towards the viewer.


def box(solid):
    x, y, z = (size / 2 for size in solid["box"])
    return rectangle(-z, z, -y, y, solid.get("bevel", 0)), x


def turned(profile, axis):
    reach = max(radius for radius, _ in profile)
    if axis == "x":
        return circle(reach), max(along for _, along in profile)
    outline = profile + [(-radius, along) for radius, along in reversed(profile)]
    return [(along, across) if axis == "z" else (across, along) for across, along in outline], reach


def cylinder(solid):
    radius, length = solid["cylinder"]
    return turned([(radius, -length / 2), (radius * solid.get("taper", 1), length / 2)], solid.get("axis", "y"))


def lathe(solid):
    return turned(solid["lathe"], solid.get("axis", "y"))


def sphere(solid):
    return circle(solid["sphere"]), solid["sphere"]


def extrude(solid):
    points, half = [point[:2] for point in solid["extrude"]], solid["depth"] / 2
    plane = solid.get("plane", "zy")
    if plane == "zy":
        return points, half
    xs, others = zip(*points)
    low, high = min(others), max(others)
    return rectangle(-half, half, low, high) if plane == "xy" else rectangle(low, high, -half, half), max(xs)


def rod(solid):
    points, radius = solid["rod"], solid["radius"]
    sideways, up = radius if isinstance(radius, list) else (radius, radius)
    left, right = [], []
    for i, (_, y, z) in enumerate(points):
        before, after = points[max(i - 1, 0)], points[min(i + 1, len(points) - 1)]
        dz, dy = after[Z] - before[Z], after[Y] - before[Y]
        share = up / (hypot(dz, dy) or 1)
        left.append((z - dy * share, y + dz * share))
        right.append((z + dy * share, y - dz * share))
    return left + right[::-1], max(point[X] for point in points) + sideways


KINDS = {draw.__name__: draw for draw in (box, cylinder, lathe, sphere, extrude, rod)}


def grey(solid):
    colour = PALETTE.get(solid["color"], solid["color"])
    brightness = sum(bytes.fromhex(colour[1:7])) / (3 * 255) * solid.get("shade", 1)
    return "#" + f"{round(255 * min(1, DARKEST + CONTRAST * brightness)):02X}" * 3


def shapes(solid, origin):
    """Yields (reach, outline, fill) for every copy of a solid or of a group's members."""
    if "quad" in solid or "disc" in solid:
        return  # seen edge on
    if "rotation" in solid or "scale" in solid:
        raise ValueError(f"cannot draw {solid}")
    repeat = solid.get("repeat", {"count": 1, "step": [0, 0, 0]})
    for i in range(repeat["count"]):
        at = add(solid.get("at", [0, 0, 0]), [i * step for step in repeat["step"]])
        if "solids" in solid:
            for member in solid["solids"]:
                yield from shapes(member, add(origin, at))
            continue
        (kind,) = KINDS.keys() & solid.keys()
        outline, reach = KINDS[kind](solid)
        for side in (1, -1) if "z" in solid.get("mirror", "") else (1,):
            placed = [(origin[Z] + side * (at[Z] + z), origin[Y] + at[Y] + y) for z, y in outline]
            yield origin[X] + at[X] + reach, placed, grey(solid)


def weapon_shapes(folder):
    template = folder / "Gun.template.json"
    pieces = read(template)["children"] if template.exists() else []
    positions = {piece["name"]: piece.get("position") for piece in pieces}
    for path in sorted(folder.glob("*.model.json")):
        yield from shapes(read(path), positions.get(path.name.split(".")[0], [0, 0, 0]))


def icon(folder):
    drawn = sorted(weapon_shapes(folder), key=lambda shape: shape[0])
    zs, ys = zip(*(point for _, outline, _ in drawn for point in outline))
    scale = min(MAX_SCALE, (WIDTH - 2 * MARGIN) / (max(zs) - min(zs)), (HEIGHT - 2 * MARGIN) / (max(ys) - min(ys)))
    left = WIDTH / 2 - scale * (min(zs) + max(zs)) / 2
    top = HEIGHT / 2 + scale * (min(ys) + max(ys)) / 2
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}">']
    for _, outline, fill in drawn:
        points = " ".join(f"{left + z * scale:.1f},{top - y * scale:.1f}" for z, y in outline)
        lines.append(f'  <polygon fill="{fill}" points="{points}"/>')
    return "\n".join(lines + ["</svg>\n"])


def main():
    ICONS.mkdir(parents=True, exist_ok=True)
    for template in sorted((ASSETS / "RuntimeLoad/Prefab/WeaponModel").glob("*.template.json")):
        name = template.name.split(".")[0]
        (ICONS / f"{name}.svg").write_text(icon(ASSETS / "Weapons" / name))


if __name__ == "__main__":
    main()
