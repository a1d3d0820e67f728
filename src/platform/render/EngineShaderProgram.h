#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/EngineRef.h"

class EngineShaderProgramState;

/// A linked GL program with the standard attribute layout. The renderer feeds its built-in uniforms at every draw;
/// the values of its own uniforms live in an `EngineShaderProgramState`. Programs made from the same sources share
/// one GL program, since a driver can spend a megabyte or more on each. See docs/rendering.md. GL thread only.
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

    /// The GL program, with the projection last given to it, which is GL's state and so shared too.
    struct Linked {
        unsigned glProgram;
        float projectedWidth = 0;
        float projectedHeight = 0;

        explicit Linked(unsigned glProgram) : glProgram(glProgram) {}
        Linked(const Linked&) = delete;
        Linked& operator=(const Linked&) = delete;
        ~Linked();
    };

    explicit EngineShaderProgram(std::shared_ptr<Linked> linked);

    std::shared_ptr<Linked> linked;
    std::vector<Uniform> ownUniforms;
    int projectionLocation = -1;
    int premultipliedLocation = -1;
    EngineShaderProgramState* sharedState = nullptr;  ///< Cleared by the state, which holds the program.
};
