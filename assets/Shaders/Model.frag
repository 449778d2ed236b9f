uniform vec3 hazeColor;

in vec4 baseColor;
in float haze;
out vec4 pixel;

#if TEXTURED || LENS
uniform sampler2D picture;
in vec2 pictureAt;
#endif

#if SHADOWS
uniform highp sampler2DShadow shadowMap;
uniform float shadowTexel;
in vec3 sunlitColor;
in vec3 shadowAt;

float Tap(float x, float y) { return texture(shadowMap, shadowAt + vec3(x, y, 0.0) * shadowTexel); }

float Sunlight() {
    float light = (Tap(-0.9, -0.4) + Tap(0.4, -0.9) + Tap(0.9, 0.4) + Tap(-0.4, 0.9)) * 0.25;
    // Shadows fade out towards the rim of the map.
    vec3 fromMiddle = abs(shadowAt - 0.5);
    return max(light, clamp(max(max(fromMiddle.x, fromMiddle.y), fromMiddle.z) * 16.0 - 7.0, 0.0, 1.0));
}
#endif

void main() {
    vec4 color = baseColor;
#if SHADOWS
    color.rgb += sunlitColor * Sunlight();
#endif
#if TEXTURED
    color *= texture(picture, pictureAt);
#elif LENS
    color.rgb *= texture(picture, pictureAt).rgb;
#endif
    pixel = vec4(mix(color.rgb, hazeColor, clamp(haze, 0.0, 1.0)), color.a);
}
