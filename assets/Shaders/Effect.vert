uniform mat4 viewProjection;

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec4 look;  // corner, shape, additive, variant; all as bytes

out vec4 vColor;
out vec2 vPoint;  // -1..1 across the quad
flat out int vShape;
flat out vec2 vAdditiveVariant;

void main() {
    int corner = int(look.x * 255.0 + 0.5);
    vPoint = vec2(corner & 1, corner >> 1) * 2.0 - 1.0;
    vShape = int(look.y * 255.0 + 0.5);
    vAdditiveVariant = look.zw;
    vColor = color;
    gl_Position = viewProjection * vec4(position, 1.0);
}
