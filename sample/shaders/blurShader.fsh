// A round, soft blur. Its samples lie on a sunflower spiral, which covers a disc evenly and leaves no grid pattern.
precision mediump float;

varying lowp vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform sampler2D u_texture;
uniform vec2 resolution;   // of the texture, in pixels
uniform float blurRadius;  // in pixels
uniform float sampleNum;   // samples across the disc; about its square are taken

const float maxPairs = 128.0;
const float falloff = 2.5;
const mat2 goldenTurn = mat2(-0.7373688, 0.6754903, -0.6754903, -0.7373688);

void main() {
    float pairs = clamp(floor(sampleNum * sampleNum / 2.0), 1.0, maxPairs);
    vec2 reach = blurRadius / resolution;
    vec2 direction = vec2(1.0, 0.0);
    vec4 sum = texture2D(u_texture, v_texCoord);
    float weights = 1.0;

    for (float pair = 0.0; pair < maxPairs; pair += 1.0) {
        if (pair >= pairs) break;
        float area = (pair + 0.5) / pairs;
        float weight = exp(-falloff * area);
        vec2 offset = direction * sqrt(area) * reach;
        sum += weight * (texture2D(u_texture, v_texCoord + offset) + texture2D(u_texture, v_texCoord - offset));
        weights += 2.0 * weight;
        direction = goldenTurn * direction;
    }
    gl_FragColor = v_fragmentColor * sum / weights;
}
