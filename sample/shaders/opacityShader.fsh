// Fades a picture by a factor of its own, besides the opacity of its node.
precision mediump float;

varying lowp vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform sampler2D u_texture;
uniform float u_premultiplied;
uniform float opacity;  // 0 to 1

void main() {
    vec4 fade = vec4(vec3(mix(1.0, opacity, u_premultiplied)), opacity);
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord) * fade;
}
