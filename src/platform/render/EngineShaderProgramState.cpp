/*
 * Keeps uniform values on the CPU side and sends them to GL when something is drawn with them. The
 * setters find a value by name and only store it; `apply` walks values and uniforms by the same
 * index and uploads them to the current program.
 */
#include "platform/render/EngineShaderProgramState.h"

#include <GLES2/gl2.h>

namespace {

/// A sampler without a texture reads black, rather than whatever was drawn last.
void bindSampler(GLint location, GLint unit, EngineTexture* texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    if (texture) {
        texture->bind();
    } else {
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    // Unit 0 becomes active again, since the drawn texture is bound there.
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(location, unit);
}

}  // namespace

EngineShaderProgramState* EngineShaderProgramState::create(EngineShaderProgram* program) {
    if (!program) return nullptr;
    auto* state = new EngineShaderProgramState(program);
    state->autorelease();
    return state;
}

EngineShaderProgramState* EngineShaderProgramState::getShared(EngineShaderProgram* program) {
    if (!program) return nullptr;
    // The program keeps a bare pointer while the state holds the program, so the two do not keep
    // each other alive. The new state is autoreleased, so a caller that wants to keep it must
    // retain it.
    if (!program->sharedState) program->sharedState = create(program);
    return program->sharedState;
}

EngineShaderProgramState::EngineShaderProgramState(EngineShaderProgram* program)
    : program(program), values(program->ownUniforms.size()) {}

EngineShaderProgramState::~EngineShaderProgramState() {
    // Only the shared state clears the pointer; the end of a separate one from `create` must not
    // cut the program off from it.
    if (program->sharedState == this) program->sharedState = nullptr;
}

EngineShaderProgramState::Value* EngineShaderProgramState::find(std::string_view name) {
    for (size_t i = 0; i < values.size(); ++i) {
        if (program->ownUniforms[i].name == name) return &values[i];
    }
    return nullptr;
}

void EngineShaderProgramState::setUniformFloat(std::string_view name, float value) {
    setUniformVec4(name, {value, 0, 0, 0});
}

void EngineShaderProgramState::setUniformVec2(std::string_view name, const EngineVec2& value) {
    setUniformVec4(name, {value.x, value.y, 0, 0});
}

void EngineShaderProgramState::setUniformVec4(std::string_view name, const EngineVec4& value) {
    if (Value* slot = find(name)) slot->numbers = {value.x, value.y, value.z, value.w};
}

void EngineShaderProgramState::setUniformTexture(std::string_view name, EngineTexture* texture) {
    if (Value* slot = find(name)) slot->texture = texture;
}

void EngineShaderProgramState::apply(const EngineTexture& drawnTexture) const {
    glUniform1f(program->premultipliedLocation, drawnTexture.hasPremultipliedAlpha() ? 1 : 0);

    // Unit 0 belongs to the drawn texture, so two samplers of the program's own get units 1 and 2.
    GLint nextUnit = 1;
    for (size_t i = 0; i < values.size(); ++i) {
        const EngineShaderProgram::Uniform& uniform = program->ownUniforms[i];
        const float* numbers = values[i].numbers.data();
        // The type in the shader decides how many of the four numbers are read, whichever setter
        // stored them.
        switch (uniform.type) {
            case GL_FLOAT: glUniform1fv(uniform.location, 1, numbers); break;
            case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, numbers); break;
            case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, numbers); break;
            case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, numbers); break;
            case GL_SAMPLER_2D: bindSampler(uniform.location, nextUnit++, values[i].texture.get()); break;
            default: break;
        }
    }
}
