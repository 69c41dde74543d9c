#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform vec4 u_color;  // Not premultiplied.

void main()
{
    gl_FragColor = vec4(u_color.rgb * u_color.a, u_color.a);
}
