layout(location = 0) in vec4 position;
layout(location = 5) in mat3x4 worldRows;

uniform mat4 viewProjection;

void main() {
    gl_Position = viewProjection * vec4(position * worldRows, 1.0);
}
