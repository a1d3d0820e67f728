/*
 * Makes shader programs on first use, keeps them by name in the program cache and dresses nodes
 * with them. A request for a named effect goes through `cachedProgram`, which reads and compiles
 * the sources only when the cache has no such program. Functions that return a program set no
 * uniforms; the others put them on a program state, so that nodes can share one compiled program
 * and still differ. A program that cannot be made comes through as null, and the setters then
 * leave the node as it was.
 */
#include "ui/shaders/ShaderEffects.h"

#include "core/publisher/PalvexController.h"
#include "platform/base/Numbers.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/render/EngineShaderProgramCache.h"
#include "platform/render/EngineSprite.h"
#include "platform/render/EngineTextureCache.h"

namespace {

/// The start of a fragment shader that goes on from the sprite's tinted texel, `color`.
constexpr std::string_view kTexelStart = R"(
#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;

void main() {
    vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
)";

// Closes the `main` that `kTexelStart` opens. The weights add up to 1, so white stays white, while
// pure red turns into a grey of 0.2126; alpha passes through unchanged.
constexpr std::string_view kGrayscaleEnd = R"(
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.2126, 0.7152, 0.0722))), color.a);
})";

// Keeps 85 % of the texel and adds 15 % of the blue, alpha included: opaque white becomes (0.85,
// 0.85, 1, 1), and an empty texel (0, 0, 0, 0) becomes (0, 0, 0.15, 0.15).
constexpr std::string_view kDreamEnd = R"(
    gl_FragColor = mix(color, vec4(0.0, 0.0, 1.0, 1.0), 0.15);
})";

/// The text of a shader, behind its start if it has one, or the file that holds it. It is read only when a program
/// has to be made.
struct ShaderSource {
    // These are views only: the strings behind them have to outlive the call to `read`, as
    // literals and constants do.
    std::string_view start;
    std::string_view text;
    std::string_view file;

    // A file name wins: when it is set, `start` and `text` are ignored.
    std::string read() const {
        if (!file.empty()) return EngineFileUtils::get().getStringFromFile(file);
        return std::string(start).append(text);
    }
};

constexpr ShaderSource kPositionVertex{.file = "positionVertex.vsh"};

ShaderSource plainVertex() {
    return {.text = EngineShaderProgram::kBuiltInVertexSource};
}

// The name is the only key, so whatever tells two programs apart has to be part of it. A program
// that failed is no hit, and the next request tries again.
EngineShaderProgram* cachedProgram(const std::string& name, ShaderSource vertex, ShaderSource fragment) {
    if (EngineShaderProgram* program = EngineShaderProgramCache::get().getProgram(name)) return program;
    return createShaderProgram(name, vertex.read(), fragment.read());
}

/// Null, and the node left alone, without a program.
EngineShaderProgramState* giveOwnState(EngineNode& node, EngineShaderProgram* program) {
    EngineShaderProgramState* state = EngineShaderProgramState::create(program);
    if (state) node.setGLProgramState(state);
    return state;
}

// Makes a parameter part of a program name: 0.5 gives "0.50". Values with the same two decimals
// share a program, but the exact value still goes into the uniform.
std::string twoDecimals(float value) {
    return formatFixed(value, 2);
}

// The map's file is part of the name although the shader sources do not depend on it: `getShared`
// is given nothing but the program, so one program for two maps would make them share a state and
// overwrite each other's texture.
EngineShaderProgram* colorMapProgram(const std::string& colorMapFile, const std::string& nameSuffix,
                                     std::string_view fragmentFile) {
    const std::string name = "colorShiftShader" + colorMapFile + nameSuffix;
    EngineShaderProgram* program = cachedProgram(name, plainVertex(), {.file = fragmentFile});
    if (!program) PalvexController::leaveBreadcrumb(colorMapFile);
    return program;
}

// When the image cannot be loaded, neither uniform is touched, and the callers still return the
// state.
void setColorMap(EngineShaderProgramState& state, const std::string& colorMapFile) {
    EngineTexture* colorMap = EngineTextureCache::get().addImage(colorMapFile);
    if (!colorMap) return;

    state.setUniformTexture("color_map_tex", colorMap);
    state.setUniformFloat("hasColorMap", 1);
}

}  // namespace

EngineShaderProgram* createShaderProgram(const std::string& name, std::string_view vertexSource,
                                         std::string_view fragmentSource) {
    EngineShaderProgram* program = EngineShaderProgram::createWithSources(vertexSource, fragmentSource);
    EngineShaderProgramCache::get().addProgram(program, name);
    return program;
}

EngineShaderProgram* getGrayscaleShader() {
    return cachedProgram("grayscaleShader", plainVertex(), {.start = kTexelStart, .text = kGrayscaleEnd});
}

EngineShaderProgram* getDreamShader() {
    return cachedProgram("dreamShader", plainVertex(), {.start = kTexelStart, .text = kDreamEnd});
}

EngineShaderProgram* getBlurShader() {
    return cachedProgram("blurShader", kPositionVertex, {.file = "blurShader.fsh"});
}

EngineShaderProgram* getOpacityShader() {
    return cachedProgram("opacityShader", kPositionVertex, {.file = "opacityShader.fsh"});
}

EngineShaderProgram* getBlackAndWhiteTimedShader() {
    return cachedProgram("blackAndWhiteTimed", plainVertex(), {.file = "blackAndWhiteTimed.fsh"});
}

void setOpacityShaderPercentage(EngineNode* node, float value) {
    if (!node) return;
    // Starts from the program that the node already has, so the opacity program must be set first.
    // A new state at each call keeps the value from reaching other nodes with that program.
    if (EngineShaderProgramState* state = giveOwnState(*node, node->getGLProgram()))
        state->setUniformFloat("opacity", value);
}

void setBottomUpGradientShader(EngineNode* node, float factor) {
    if (!node) return;

    const std::string name = "bottomUpGradient_" + twoDecimals(factor);
    EngineShaderProgram* program = cachedProgram(name, plainVertex(), {.file = "bottomUpGradient.fsh"});
    if (EngineShaderProgramState* state = giveOwnState(*node, program)) state->setUniformFloat("colorFactor", factor);
}

EngineShaderProgramState* getColorSwapGLPState(const std::string& colorMapFile) {
    // Callers with the same map get the same object, so a uniform changed on it changes for all of
    // them.
    auto* state = EngineShaderProgramState::getShared(colorMapProgram(colorMapFile, "", "colorSwapShader.fsh"));
    if (state) setColorMap(*state, colorMapFile);
    return state;
}

EngineShaderProgramState* getColorSwapAndShiftGLPState(const std::string& colorMapFile, const EngineVec4& shift) {
    if (shift.x == 0 && shift.y == 0 && shift.z == 0) return getColorSwapGLPState(colorMapFile);

    // A shift of (0.1, 0, -0.25) gives the suffix "0.100.00-0.25".
    const std::string suffix = twoDecimals(shift.x) + twoDecimals(shift.y) + twoDecimals(shift.z);
    // This takes `create`, not `getShared`: shifts with the same suffix share the program, and in
    // a shared state the last `HSV` would apply to them all.
    auto* state =
        EngineShaderProgramState::create(colorMapProgram(colorMapFile, suffix, "colorSwapAndShiftShader.fsh"));
    if (!state) return nullptr;

    state->setUniformVec4("HSV", shift);
    setColorMap(*state, colorMapFile);
    return state;
}

void EngineSprite::setBlurShader(float blurRadius, float sampleNum) {
    // The texture is checked first because its size is needed below; without one, the program is
    // not even asked for.
    EngineShaderProgramState* state = getTexture() ? giveOwnState(*this, getBlurShader()) : nullptr;
    if (!state) return;

    // The size is taken once, so a texture of another size put on later needs another call.
    state->setUniformVec2("resolution", getTexture()->getContentSize().toVec2());
    state->setUniformFloat("blurRadius", blurRadius);
    state->setUniformFloat("sampleNum", sampleNum);
}
