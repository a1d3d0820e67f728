#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/EngineRef.h"

class EngineShaderProgramState;

/// A linked GL program with the standard attribute layout. The renderer feeds its built-in uniforms at every draw;
/// the values of its own uniforms live in an `EngineShaderProgramState`. See docs/rendering.md. GL thread only.
class EngineShaderProgram : public EngineRef {
public:
    /// The locations of "a_position", "a_color" and "a_texCoord".
    enum Attribute : unsigned { Position = 0, Color = 1, TexCoord = 2 };

    static constexpr std::string_view kProjectionUniform = "u_projection";
    static constexpr std::string_view kTextureUniform = "u_texture";
    static constexpr std::string_view kPremultipliedUniform = "u_premultiplied";

    /// Projects the world position and passes on "v_fragmentColor" and "v_texCoord".
    static const std::string_view kBuiltInVertexSource;

    /// Null when a source does not compile or the two do not link; `errors` then receives the driver's words.
    static EngineShaderProgram* createWithSources(std::string_view vertexSource, std::string_view fragmentSource,
                                                  std::string* errors = nullptr);
    ~EngineShaderProgram() override;

    /// For the renderer: makes the program current, for a target that spans the world from (0, 0) to this size.
    void use(float worldWidth, float worldHeight);

private:
    friend class EngineShaderProgramState;

    struct Uniform {
        std::string name;
        int location;
        unsigned type;
    };

    explicit EngineShaderProgram(unsigned glProgram);

    unsigned glProgram;
    std::vector<Uniform> ownUniforms;
    int projectionLocation = -1;
    int premultipliedLocation = -1;
    float projectedWidth = 0;
    float projectedHeight = 0;
    EngineShaderProgramState* sharedState = nullptr;  ///< Cleared by the state, which holds the program.
};
