// Each instance is one cloud: a card at infinity, placed by its number.
uniform mat4 eyeRotation;
uniform vec2 halfExtent;
uniform float drift;

out vec2 at;
flat out vec4 puffSizes;
flat out float strength;

void main() {
    float number = float(gl_InstanceID);
    vec4 dice = fract((number + 1.0) * vec4(0.7549, 0.5698, 0.4142, 0.3027));
    float yaw = number * 2.39996 + drift;
    float pitch = 0.08 + 0.5 * dice.x * dice.x;
    vec3 ahead = vec3(sin(yaw) * cos(pitch), sin(pitch), cos(yaw) * cos(pitch));
    vec3 right = vec3(cos(yaw), 0.0, -sin(yaw));
    float size = (0.08 + 0.22 * pitch) * (0.8 + 0.6 * dice.y);

    at = vec2(float(gl_VertexID & 1) * 2.0 - 1.0, float(gl_VertexID >> 1) * 0.7);
    puffSizes = vec4(0.2, 0.36, 0.28, 0.16) + 0.13 * dice.zwyx;
    strength = min(0.5 + pitch * 2.0, 0.95);
    vec3 direction = ahead + (right * at.x * (dice.z < 0.5 ? 1.0 : -1.0) + cross(ahead, right) * at.y * 0.72) * size;
    vec3 seen = direction * mat3(eyeRotation);
    gl_Position = vec4(seen.xy / halfExtent, seen.z * 0.9999999, seen.z);
}
