// Drains the colour out of a picture.
precision mediump float;

varying lowp vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform sampler2D u_texture;
uniform float grayscaleFactor;  // 0 is full colour, 1 is grey

const vec3 lumaWeights = vec3(0.2126, 0.7152, 0.0722);

void main() {
    vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(mix(color.rgb, vec3(dot(color.rgb, lumaWeights)), grayscaleFactor), color.a);
}
