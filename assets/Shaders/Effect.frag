in vec4 vColor;
in vec2 vPoint;
flat in int vShape;
flat in vec2 vAdditiveVariant;

out vec4 fragment;

#ifdef PICTURE
uniform sampler2D picture;

vec4 shape() { return texture(picture, vec2(0.5, -0.5) * vPoint + 0.5); }
#else
// In the order of EffectShape.
const int Glow = 0, Puff = 1, Disc = 2, Chip = 3, Star = 4, Ring = 5;

// Three overlapping lobes, shaded so that a cloud of puffs shows its billows.
vec4 puff(vec2 p, float variant) {
    vec2 a = p - vec2(0.28, 0.1 + 0.15 * variant);
    vec2 b = p - vec2(-0.35, 0.3 - 0.3 * variant);
    vec2 c = p - vec2(0.2 * variant - 0.1, -0.35);
    float depth = min(dot(a, a) / 0.45, min(dot(b, b) / 0.36, dot(c, c) / 0.38));
    return vec4(vec3(1.0 - 0.16 * min(depth, 1.0)), smoothstep(1.0, 0.35, depth));
}

vec4 shape() {
    vec2 p = abs(vPoint);
    float fall = max(1.0 - dot(p, p), 0.0);
    if (vShape == Puff) return puff(vPoint, vAdditiveVariant.y);
    float cover = vShape == Glow   ? fall * fall
                  : vShape == Disc ? smoothstep(0.0, 0.25, fall)
                  : vShape == Chip ? step(p.x + 0.6 * vPoint.y, 0.4) * step(-0.7, vPoint.y)
                  : vShape == Star ? clamp(fall * (1.3 - 14.0 * p.x * p.y - dot(p, p)) + pow(fall, 6.0), 0.0, 1.0)
                  : vShape == Ring ? smoothstep(0.0, 0.1, fall) * smoothstep(0.55, 0.1, fall)
                                   : min(2.0 - 2.0 * p.x, 1.0);
    return vec4(1.0, 1.0, 1.0, cover);
}
#endif

void main() {
    vec4 color = vColor * shape();
    // Premultiplied, so that one blend mode serves light and smoke alike.
    fragment = vec4(color.rgb, 1.0 - vAdditiveVariant.x) * color.a;
}
