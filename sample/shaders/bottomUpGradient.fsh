// Shades a picture from its bottom edge upward, as under a caption.
precision mediump float;

varying lowp vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform sampler2D u_texture;
uniform float colorFactor;  // the share of the brightness that the bottom edge loses

void main() {
    vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(color.rgb * (1.0 - colorFactor * v_texCoord.y), color.a);
}
