precision mediump float;

uniform sampler2D u_maskTexture;
uniform sampler2D u_lightTexture;

varying vec2 v_mask;
varying vec2 v_light;

void main()
{
    vec4 picture = texture2D(u_maskTexture, v_mask);
    // The light's border is clear, so clamping leaves the rest of the picture as it is.
    vec3 light = texture2D(u_lightTexture, v_light).rgb;
    // Colours are premultiplied: none may exceed the alpha.
    gl_FragColor = vec4(min(picture.rgb + light * picture.a, picture.a), picture.a);
}
