// As colorSwapShader.fsh, with a shift of hue, saturation and value; docs/recolouring.md gives the rule.
precision mediump float;

varying lowp vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform sampler2D u_texture;
uniform float u_premultiplied;
uniform sampler2D color_map_tex;
uniform float hasColorMap;  // 0 while the map is missing: the art then shows as it was drawn
uniform vec4 HSV;

const float mapWidth = 256.0;
const float tintGain = 2.0;
const float mappedUpToChroma = 20.0 / 255.0;
const float keptFromChroma = 46.0 / 255.0;
const float faintestAlpha = 1.0 / 255.0;
const float shineGrey = 208.0 / 255.0;

// In whole turns, from red.
float hueOf(vec3 color, float value, float chroma) {
    if (chroma <= 0.0) return 0.0;
    if (value == color.r) return (color.g - color.b) / chroma / 6.0;
    if (value == color.g) return (2.0 + (color.b - color.r) / chroma) / 6.0;
    return (4.0 + (color.r - color.g) / chroma) / 6.0;
}

// The shift fades out toward white, so that teeth and eyes keep it.
vec3 shifted(vec3 color, float grey) {
    float value = max(color.r, max(color.g, color.b));
    float chroma = value - min(color.r, min(color.g, color.b));
    float hue = hueOf(color, value, chroma) + HSV.x;
    float saturation = clamp(chroma / max(value, faintestAlpha) * (1.0 + HSV.y), 0.0, 1.0);

    vec3 turnsFromPrimaries = abs(fract(hue - vec3(0.0, 1.0, 2.0) / 3.0 + 0.5) - 0.5);
    vec3 pureHue = clamp(2.0 - 6.0 * turnsFromPrimaries, 0.0, 1.0);
    vec3 result = clamp(value * (1.0 + HSV.z), 0.0, 1.0) * mix(vec3(1.0), pureHue, saturation);
    return mix(result, color, smoothstep(shineGrey, 1.0, grey));
}

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    vec3 art = texel.rgb / mix(1.0, max(texel.a, faintestAlpha), u_premultiplied);
    float grey = (art.r + art.g + art.b) / 3.0;
    float chroma = max(art.r, max(art.g, art.b)) - min(art.r, min(art.g, art.b));

    vec4 mapped = texture2D(color_map_tex, vec2((grey * (mapWidth - 1.0) + 0.5) / mapWidth, 0.5));
    vec3 shade = shifted(mapped.rgb / max(mapped.a, faintestAlpha), grey);
    float brightness = max(shade.r, max(shade.g, shade.b));
    mapped.rgb = clamp(shade + tintGain * brightness * (art - grey), 0.0, 1.0);

    float recoloured = hasColorMap * (1.0 - smoothstep(mappedUpToChroma, keptFromChroma, chroma));
    vec4 color = mix(vec4(art, 1.0), mapped, recoloured);
    float alpha = color.a * texel.a;
    gl_FragColor = v_fragmentColor * vec4(color.rgb * mix(1.0, alpha, u_premultiplied), alpha);
}
