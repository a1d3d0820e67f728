/*
 * Compiles and links GL programs and shares each one among the `EngineShaderProgram` objects built
 * from the same sources. `createWithSources` looks for a living GL program first and compiles only
 * when there is none; the constructor then asks GL for the program's uniforms and sets the
 * built-in ones apart. The last object to go deletes the GL program. `use` has to come before
 * uniforms are set, since GL sets them on the current program.
 */
#include "platform/render/EngineShaderProgram.h"

#include <GLES2/gl2.h>

#include <array>
#include <map>
#include <utility>

const std::string_view EngineShaderProgram::kBuiltInVertexSource = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_projection * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

namespace {

constexpr GLsizei kLongestMessage = 1024;
constexpr GLsizei kLongestUniformName = 256;

// `readLog` is the shader or the program variant of GL's log call, which take the same arguments.
// GL cuts a longer log to fit and ends it with a zero.
template <typename ReadLog>
void appendLog(std::string* errors, GLuint object, ReadLog readLog) {
    if (!errors) return;
    std::array<char, kLongestMessage> message = {};
    readLog(object, kLongestMessage, nullptr, message.data());
    *errors += message.data();
}

bool compileInto(GLuint program, GLenum stage, std::string_view source, std::string* errors) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.empty() ? "" : source.data();
    // The length is passed because a string view need not end in a zero.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(program, shader);
    } else {
        appendLog(errors, shader, glGetShaderInfoLog);
    }
    // An attached shader is only marked here and goes with its program; one that failed goes at
    // once, which is why its log is read first.
    glDeleteShader(shader);
    return compiled != GL_FALSE;
}

bool link(GLuint program, std::string* errors) {
    // Bindings take effect at the next link, so they must come before it.
    glBindAttribLocation(program, EngineShaderProgram::Position, "a_position");
    glBindAttribLocation(program, EngineShaderProgram::Color, "a_color");
    glBindAttribLocation(program, EngineShaderProgram::TexCoord, "a_texCoord");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) appendLog(errors, program, glGetProgramInfoLog);
    return linked != GL_FALSE;
}

GLuint compileAndLink(std::string_view vertexSource, std::string_view fragmentSource, std::string* errors) {
    const GLuint glProgram = glCreateProgram();
    if (glProgram == 0) return 0;
    if (!compileInto(glProgram, GL_VERTEX_SHADER, vertexSource, errors) ||
        !compileInto(glProgram, GL_FRAGMENT_SHADER, fragmentSource, errors) || !link(glProgram, errors)) {
        glDeleteProgram(glProgram);
        return 0;
    }
    return glProgram;
}

}  // namespace

EngineShaderProgram* EngineShaderProgram::createWithSources(std::string_view vertexSource,
                                                            std::string_view fragmentSource, std::string* errors) {
    // By their vertex and fragment sources; an entry outlives its program only until the next one is made.
    static std::map<std::pair<std::string, std::string>, std::weak_ptr<Linked>> linkedBySources;
    std::erase_if(linkedBySources, [](const auto& entry) { return entry.second.expired(); });

    std::pair<std::string, std::string> sources{vertexSource, fragmentSource};
    // The lookup inserts an empty entry for new sources, which locks to null; a failed build
    // removes it again.
    std::shared_ptr<Linked> linked = linkedBySources[sources].lock();
    if (!linked) {
        const GLuint glProgram = compileAndLink(vertexSource, fragmentSource, errors);
        if (glProgram == 0) {
            linkedBySources.erase(sources);
            return nullptr;
        }
        linked = std::make_shared<Linked>(glProgram);
        linkedBySources[std::move(sources)] = linked;
    }

    auto* program = new EngineShaderProgram(std::move(linked));
    program->autorelease();
    return program;
}

EngineShaderProgram::Linked::~Linked() {
    // Runs when the last program that shares it is gone, and needs the GL context to be current.
    glDeleteProgram(glProgram);
}

EngineShaderProgram::EngineShaderProgram(std::shared_ptr<Linked> shared) : linked(std::move(shared)) {
    const GLuint glProgram = linked->glProgram;
    GLint count = 0;
    glGetProgramiv(glProgram, GL_ACTIVE_UNIFORMS, &count);
    // GL lists only the uniforms that are active after linking, so one that the shaders declare
    // but do not use may get no entry. The order of `ownUniforms` is also the order of the values
    // in a state.
    for (GLint i = 0; i < count; ++i) {
        std::array<char, kLongestUniformName> text = {};
        GLint arraySize = 0;
        GLenum type = 0;
        glGetActiveUniform(glProgram, static_cast<GLuint>(i), kLongestUniformName, nullptr, &arraySize, &type,
                           text.data());
        const std::string name = text.data();
        const GLint location = glGetUniformLocation(glProgram, name.c_str());

        // The drawn texture's sampler needs no setting: it starts at unit 0, where that texture is bound.
        if (name == kProjectionUniform) {
            projectionLocation = location;
        } else if (name == kPremultipliedUniform) {
            premultipliedLocation = location;
        } else if (name != kTextureUniform) {
            ownUniforms.push_back({name, location, type});
        }
    }
}

EngineShaderProgram::~EngineShaderProgram() = default;

void EngineShaderProgram::use(float worldWidth, float worldHeight) {
    glUseProgram(linked->glProgram);
    // The stored size starts at 0 by 0, so the first use with a real size uploads a matrix; later
    // ones do so only when the size changes.
    if (worldWidth == linked->projectedWidth && worldHeight == linked->projectedHeight) return;

    linked->projectedWidth = worldWidth;
    linked->projectedHeight = worldHeight;
    // Written column by column, as GL expects. For a world 800 wide, x = 0 becomes -1, 400 becomes
    // 0 and 800 becomes 1; y does the same with the height.
    const float columns[4][4] = {{2 / worldWidth, 0, 0, 0}, {0, 2 / worldHeight, 0, 0}, {0, 0, 1, 0}, {-1, -1, 0, 1}};
    glUniformMatrix4fv(projectionLocation, 1, GL_FALSE, &columns[0][0]);
}
