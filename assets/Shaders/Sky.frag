uniform vec3 zenithColor, horizonColor, sunColor, toSun;

in vec3 ray;
out vec4 pixel;

void main() {
    vec3 direction = normalize(ray);
    float low = 1.0 - max(direction.y, 0.0);
    low *= low;
    vec3 sky = mix(zenithColor, horizonColor, low * low);
    float offSun = 1.0 - dot(direction, toSun);
    float glow = 0.012 / (offSun + 0.016) * (1.0 - low * low);
    float disc = clamp((0.0007 - offSun) * 8000.0, 0.0, 1.0);
    pixel = vec4(mix(sky, sunColor * 0.5 + 0.5, glow) + disc, 1.0);
}
