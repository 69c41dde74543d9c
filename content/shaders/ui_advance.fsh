#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_texture;
uniform mat4 u_colorMatrix;

varying vec2 v_texCoord;

// Texels are premultiplied and the matrix fades alpha alone, so the colour must fade with it or the picture would glow.
// For the same reason no channel may end above alpha, however much it was brightened.
void main()
{
    vec4 texel = texture2D(u_texture, v_texCoord);
    float fade = min(u_colorMatrix[3][3], 1.0);
    vec4 color = clamp(u_colorMatrix * vec4(texel.rgb * fade, texel.a), 0.0, 1.0);
    gl_FragColor = vec4(min(color.rgb, color.a), color.a);
}
