uniform vec3 horizonColor, sunColor;
uniform float opacity;

in vec2 at;
flat in vec4 puffSizes;
flat in float strength;
out vec4 pixel;

// Four round puffs on a flat base.
void main() {
    vec4 across = at.x - vec4(-0.62, -0.17, 0.3, 0.68);
    vec4 up = at.y - vec4(0.06, 0.18, 0.1, 0.03);
    vec4 inside = puffSizes - sqrt(across * across + up * up);
    float depth = min(max(max(inside.x, inside.y), max(inside.z, inside.w)), at.y * 0.4);
    vec3 color = mix(horizonColor * 1.04, sunColor * 0.12 + 0.89, clamp(at.y * 3.0, 0.0, 1.0));
    pixel = vec4(color, smoothstep(0.0, 0.03, depth) * strength * opacity);
}
