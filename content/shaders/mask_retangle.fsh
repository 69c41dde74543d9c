#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_texture;
uniform float f_maskWidth;
uniform float f_maskHeight;

varying vec2 v_texCoord;
varying vec2 v_fromCenter;

const float kSoftEdge = 8.0;

// The hole is clear up to kSoftEdge from its border; measuring from there rounds its corners.
void main()
{
    vec2 clearHalf = 0.5 * vec2(f_maskWidth, f_maskHeight) - kSoftEdge;
    float outside = length(max(abs(v_fromCenter) - clearHalf, 0.0));
    gl_FragColor = texture2D(u_texture, v_texCoord) * smoothstep(0.0, kSoftEdge, outside);
}
