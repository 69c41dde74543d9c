#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_texture;
uniform float f_radius;

varying vec2 v_texCoord;
varying vec2 v_fromCenter;

const float kSoftEdge = 8.0;

void main()
{
    float outside = length(v_fromCenter) - f_radius;
    gl_FragColor = texture2D(u_texture, v_texCoord) * smoothstep(-kSoftEdge, 0.0, outside);
}
