#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/base/AutoManagedPtr.h"
#include "platform/base/Geometry.h"
#include "platform/render/EngineShaderProgram.h"
#include "platform/render/EngineTexture.h"

/// A program together with values for its uniforms; nodes and skeleton slots draw with one. A uniform that was never
/// set is zero, and a name that the program does not use is ignored. GL thread only.
class EngineShaderProgramState : public EngineRef {
public:
    /// A fresh state. Null for a null program.
    static EngineShaderProgramState* create(EngineShaderProgram* program);

    /// The program's one shared state, which lives for as long as anyone holds it. Null for a null program.
    static EngineShaderProgramState* getShared(EngineShaderProgram* program);

    ~EngineShaderProgramState() override;

    EngineShaderProgram* getProgram() const { return program.get(); }

    void setUniformFloat(std::string_view name, float value);
    void setUniformVec2(std::string_view name, const EngineVec2& value);
    void setUniformVec4(std::string_view name, const EngineVec4& value);
    void setUniformTexture(std::string_view name, EngineTexture* texture);

    /// For the renderer: hands the values to the program, which is in use and about to draw `drawnTexture`.
    void apply(const EngineTexture& drawnTexture) const;

private:
    struct Value {
        std::array<float, 4> numbers = {};
        AutoManagedPtr<EngineTexture> texture;
    };

    explicit EngineShaderProgramState(EngineShaderProgram* program);
    Value* find(std::string_view name);

    AutoManagedPtr<EngineShaderProgram> program;
    std::vector<Value> values;  ///< One for each of the program's own uniforms.
};
