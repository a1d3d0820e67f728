// Recolours grey art through a colour map; docs/recolouring.md gives the rule.
precision mediump float;

varying lowp vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform sampler2D u_texture;
uniform float u_premultiplied;
uniform sampler2D color_map_tex;
uniform float hasColorMap;  // 0 while the map is missing: the art then shows as it was drawn

const float mapWidth = 256.0;
const float tintGain = 2.0;
const float mappedUpToChroma = 20.0 / 255.0;
const float keptFromChroma = 46.0 / 255.0;
const float faintestAlpha = 1.0 / 255.0;

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    vec3 art = texel.rgb / mix(1.0, max(texel.a, faintestAlpha), u_premultiplied);
    float grey = (art.r + art.g + art.b) / 3.0;
    float chroma = max(art.r, max(art.g, art.b)) - min(art.r, min(art.g, art.b));

    vec4 mapped = texture2D(color_map_tex, vec2((grey * (mapWidth - 1.0) + 0.5) / mapWidth, 0.5));
    vec3 shade = mapped.rgb / max(mapped.a, faintestAlpha);
    float brightness = max(shade.r, max(shade.g, shade.b));
    mapped.rgb = clamp(shade + tintGain * brightness * (art - grey), 0.0, 1.0);

    float recoloured = hasColorMap * (1.0 - smoothstep(mappedUpToChroma, keptFromChroma, chroma));
    vec4 color = mix(vec4(art, 1.0), mapped, recoloured);
    float alpha = color.a * texel.a;
    gl_FragColor = v_fragmentColor * vec4(color.rgb * mix(1.0, alpha, u_premultiplied), alpha);
}
