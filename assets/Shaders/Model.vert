// Faces are flat and small, so light is worked out per vertex and a pixel only mixes the results.
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 surface;  // paint, gloss, glow
layout(location = 5) in mat3x4 worldRows;
layout(location = 8) in vec4 uvTransform;
layout(location = 9) in vec4 tint;
layout(location = 10) in vec4 paint;

uniform mat4 viewProjection;
uniform vec3 eye, toSun, sunLight, skyLight, groundLight, hazeColor;
uniform vec2 hazeRange;

out vec4 baseColor;
out float haze;
#if TEXTURED || LENS
out vec2 pictureAt;
#endif
#if SHADOWS
uniform mat4 sunViewProjection;
uniform float shadowTexelMetres;
out vec3 sunlitColor;
out vec3 shadowAt;
#endif

vec3 WorldNormal() {
    // Nothing shears, so dividing by the squared scale gives the inverse transpose.
    mat3 rows = mat3(worldRows);
    vec3 squaredScale = rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2];
    return normalize((normal / max(squaredScale, 1e-12)) * rows);
}

void main() {
    vec3 world = position * worldRows;
    gl_Position = viewProjection * vec4(world, 1.0);
    haze = (gl_Position.w - hazeRange.x) / (hazeRange.y - hazeRange.x);
    vec4 albedo = color * tint * vec4(mix(vec3(1.0), paint.rgb, surface.x), 1.0);
#if LENS
    baseColor = tint;
    pictureAt = position.xy * uvTransform.xy + uvTransform.zw;
#else
    vec3 n = WorldNormal();
    vec3 toEye = normalize(eye - world);
    float gloss = surface.y;
    float lit = 1.0 - surface.z;

    // The sideways term keeps two shaded walls of one corner apart.
    vec3 ambient = mix(groundLight, skyLight, n.y * 0.5 + 0.5) * (1.0 + 0.07 * n.x);
    float grazing = 1.0 - abs(dot(n, toEye));
    vec3 mirrored = mix(groundLight * 0.6, hazeColor, smoothstep(-0.3, 0.3, reflect(-toEye, n).y));
    vec3 shade = mix(albedo.rgb * ambient, mirrored, gloss * (0.12 + 0.3 * grazing * grazing * grazing));
    shade = mix(albedo.rgb, shade, lit);

    float facing = max(dot(n, toSun), 0.0);
    float highlight = pow(max(dot(n, normalize(toSun + toEye)), 0.0), 24.0) * gloss * min(facing * 4.0, 1.0);
    vec3 sun = sunLight * (albedo.rgb * facing + highlight * 0.7) * lit;
#if SHADOWS
    baseColor = vec4(shade, albedo.a);
    sunlitColor = sun;
    shadowAt = (sunViewProjection * vec4(world + n * shadowTexelMetres * 1.5, 1.0)).xyz * 0.5 + 0.5;
#else
    baseColor = vec4(shade + sun, albedo.a);
#endif
#if TEXTURED
    pictureAt = (uv * uvTransform.xy + uvTransform.zw) * vec2(1.0, -1.0);
#endif
#endif
}
