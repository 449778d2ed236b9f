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

// Four round lobes, each lit from the top of the screen, so that a cloud of puffs shows its billows.
vec4 puff(vec2 p, vec2 up, float variant) {
    vec2 a = (p - vec2(0.36, 0.12 + 0.15 * variant)) / 0.54;
    vec2 b = (p - vec2(-0.42, 0.25 - 0.3 * variant)) / 0.5;
    vec2 c = (p - vec2(0.3 * variant - 0.1, -0.36)) / 0.6;
    vec2 d = (p - vec2(-0.08, 0.42)) / (0.56 - 0.14 * variant);
    vec4 heights = max(1.25 - vec4(dot(a, a), dot(b, b), dot(c, c), dot(d, d)), 0.0);
    vec4 weights = heights * heights;
    float total = dot(weights, vec4(1.0));
    vec2 slope = mat4x2(a, b, c, d) * weights / max(total, 0.001);
    return vec4(vec3(0.88 + 0.14 * dot(slope + p, up)), smoothstep(0.06, 0.9, total));
}

vec4 shape() {
    vec2 p = abs(vPoint);
    float fall = max(1.0 - dot(p, p), 0.0);
    vec2 up = normalize(dFdy(vPoint) + 1e-8);
    if (vShape == Puff) return puff(vPoint, up, vAdditiveVariant.y);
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
