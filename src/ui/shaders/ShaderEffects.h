#pragma once

#include <string>
#include <string_view>

#include "platform/base/Geometry.h"

class EngineNode;
class EngineShaderProgram;
class EngineShaderProgramState;

/// The game's shader effects. Each program is compiled once and kept by name in the `EngineShaderProgramCache`; one
/// whose sources are missing or do not compile gives null, and whoever asked draws without it. GL thread only.

/// The uniform of the timed black-and-white program: 0 is full colour, 1 is grey.
inline constexpr std::string_view kGrayscaleFactorUniform = "grayscaleFactor";

/// Always compiles, and replaces any cached program of that name.
EngineShaderProgram* createShaderProgram(const std::string& name, std::string_view vertexSource,
                                         std::string_view fragmentSource);

EngineShaderProgram* getGrayscaleShader();
/// Mixes in 15 % of opaque blue, also where nothing was drawn.
EngineShaderProgram* getDreamShader();
/// See `EngineSprite::setBlurShader`.
EngineShaderProgram* getBlurShader();
EngineShaderProgram* getOpacityShader();
EngineShaderProgram* getBlackAndWhiteTimedShader();

/// Gives a node that has the opacity program a state of its own, with an opacity from 0 to 1.
void setOpacityShaderPercentage(EngineNode* node, float value);
/// Darkens the node toward the bottom of its texture, where `factor` (0 to 1) of the brightness is taken away.
void setBottomUpGradientShader(EngineNode* node, float factor);

/// Recolours grey art through a colour map, as docs/recolouring.md describes. All users of one map share the state.
EngineShaderProgramState* getColorSwapGLPState(const std::string& colorMapFile);
/// The same with a shift of hue, saturation and value, in a new state; without a shift, the shared one.
EngineShaderProgramState* getColorSwapAndShiftGLPState(const std::string& colorMapFile, const EngineVec4& shift);
