attribute vec4 a_position;
attribute vec2 a_texCoordMask;
attribute vec2 a_texCoordLight;

uniform mat4 u_MVPMatrix;
uniform mat4 u_texMatrix;

varying vec2 v_mask;
varying vec2 v_light;

void main()
{
    gl_Position = u_MVPMatrix * a_position;
    v_mask = a_texCoordMask;
    v_light = (u_texMatrix * vec4(a_texCoordLight, 0.0, 1.0)).xy;
}
