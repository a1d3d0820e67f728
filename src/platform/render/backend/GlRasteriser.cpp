/*
 * Turns a finished DrawPass into GL calls. draw() binds the target if there is one, clears,
 * uploads the pass's vertices and indices together, then walks the command lists from the root. A
 * batch goes to drawBatch(); a clip goes to drawClip(), which stamps its shape into one stencil
 * bit and calls drawList() again for its content. Program, texture, blending, scissor and vertex
 * offset are compared with `known`, which is emptied for each pass, so that GL calls that would
 * change nothing are skipped.
 */
#include "platform/render/backend/GlRasteriser.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "platform/render/backend/GlCapabilities.h"

namespace {

constexpr unsigned kAllStencilBits = 0xFF;
// A threshold from here up means no alpha test. The shader would discard every texel at 1, so
// stampShape() draws whole triangles with the plain colour program instead.
constexpr float kKeepEveryTexel = 1;

constexpr std::string_view kColorSource = R"(
precision mediump float;
varying lowp vec4 v_fragmentColor;
void main() { gl_FragColor = v_fragmentColor; }
)";

constexpr std::string_view kTextureSource = R"(
precision mediump float;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() { gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord); }
)";

/// A texture of one channel, such as glyphs', is white of its alpha.
constexpr std::string_view kCoverageSource = R"(
precision mediump float;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() { gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord).a; }
)";

constexpr std::string_view kAlphaTestSource = R"(
precision mediump float;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float alphaThreshold;
void main() {
    if (texture2D(u_texture, v_texCoord).a <= alphaThreshold) discard;
    gl_FragColor = vec4(1.0);
}
)";

EngineShaderProgram* buildProgram(std::string_view fragmentSource) {
    return EngineShaderProgram::createWithSources(EngineShaderProgram::kBuiltInVertexSource, fragmentSource);
}

/// GL takes offsets into the bound buffer in the place of pointers.
const void* bufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// ES 2 cannot add a base vertex to the indices when drawing, so the attribute pointers move
// instead: with `vertex` at 1000, index 5 reads vertex 1005. The pointers refer to the array
// buffer bound at this moment, which uploadGeometry() has left bound.
void pointAttributesAt(size_t vertex) {
    constexpr GLsizei kStride = sizeof(EngineVertex);
    const auto member = [=](size_t offset) { return bufferOffset(vertex * kStride + offset); };
    glVertexAttribPointer(EngineShaderProgram::Position, 2, GL_FLOAT, GL_FALSE, kStride,
                          member(offsetof(EngineVertex, x)));
    glVertexAttribPointer(EngineShaderProgram::Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          member(offsetof(EngineVertex, color)));
    glVertexAttribPointer(EngineShaderProgram::TexCoord, 2, GL_FLOAT, GL_FALSE, kStride,
                          member(offsetof(EngineVertex, u)));
}

/// Records `wanted` as known, and says whether GL has to be told.
template <typename T>
bool changes(std::optional<T>& known, const T& wanted) {
    // An empty optional equals no value, so the first use in a pass reaches GL.
    if (known == wanted) return false;
    known = wanted;
    return true;
}

/// Binds the screen's framebuffer again, whichever the host made it, after a render target has had its turn.
class FramebufferGuard {
public:
    FramebufferGuard() { glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer); }
    ~FramebufferGuard() { glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer)); }
    FramebufferGuard(const FramebufferGuard&) = delete;
    FramebufferGuard& operator=(const FramebufferGuard&) = delete;

private:
    GLint framebuffer = 0;
};

}  // namespace

GlRasteriser::GlRasteriser()
    : colorProgram(buildProgram(kColorSource)),
      textureProgram(buildProgram(kTextureSource)),
      coverageProgram(buildProgram(kCoverageSource)),
      alphaTest(EngineShaderProgramState::create(buildProgram(kAlphaTestSource))),
      whiteTexture(EngineTexture::createPlainWhite()) {
    GlCapabilities::learn();
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
}

GlRasteriser::~GlRasteriser() {
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void GlRasteriser::draw(const DrawPass& pass) {
    if (!colorProgram || !textureProgram || !coverageProgram || !alphaTest) return;

    const DrawPass::Surface& surface = pass.getSurface();
    // Filled before the target is bound, so that it remembers the framebuffer from before and
    // restores it on the early return as well.
    std::optional<FramebufferGuard> guard;
    if (surface.target) {
        guard.emplace();
        if (!surface.target->bindAsTarget(pass.usesStencil())) return;
    }

    // Other code may have changed GL's state since the last pass, so nothing is taken as known and
    // the first batch sets what it needs.
    known = {};
    glViewport(surface.viewport.x, surface.viewport.y, surface.viewport.width, surface.viewport.height);
    glDisable(GL_DITHER);
    clear(pass);
    uploadGeometry(pass);

    // glClear obeys the scissor test, so the test goes on only after clear() and off again at the
    // end; an old rectangle would otherwise limit the next clear.
    glEnable(GL_SCISSOR_TEST);
    drawList(pass, DrawPass::kRootList, {});
    glDisable(GL_SCISSOR_TEST);
}

void GlRasteriser::read(EngineTexture& target, const EnginePixelRect& area, std::span<uint8_t> rgba) {
    const FramebufferGuard guard;
    if (!target.bindAsTarget(false)) return;
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

void GlRasteriser::clear(const DrawPass& pass) {
    GLbitfield buffers = 0;
    if (const auto& color = pass.getSurface().clearColor) {
        glClearColor(color->r, color->g, color->b, color->a);
        buffers |= GL_COLOR_BUFFER_BIT;
    }
    // glClear obeys the stencil mask too, and an earlier clip leaves only its own bit writable, so
    // all bits are opened first.
    if (pass.usesStencil()) {
        // Depth is never used, but it shares its memory with the stencil, and both together clear much faster.
        glStencilMask(kAllStencilBits);
        buffers |= GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    }
    if (buffers != 0) glClear(buffers);
}

void GlRasteriser::uploadGeometry(const DrawPass& pass) const {
    const auto upload = [](GLenum kind, GLuint buffer, auto data) {
        glBindBuffer(kind, buffer);
        glBufferData(kind, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
    };
    upload(GL_ARRAY_BUFFER, vertexBuffer, pass.getVertices());
    upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, pass.getIndices());
    glEnableVertexAttribArray(EngineShaderProgram::Position);
    glEnableVertexAttribArray(EngineShaderProgram::Color);
    glEnableVertexAttribArray(EngineShaderProgram::TexCoord);
}

void GlRasteriser::drawList(const DrawPass& pass, size_t list, StencilTest test) {
    for (const DrawPass::Command& command : pass.getList(list)) {
        if (command.clip) {
            drawClip(pass, *command.clip, test);
        } else {
            drawBatch(pass, command);
        }
    }
}

void GlRasteriser::drawBatch(const DrawPass& pass, const DrawPass::Command& batch) {
    if (batch.programState) {
        // A custom program may sample a texture where the batch has none; white leaves a colour
        // multiplied by it unchanged.
        EngineTexture& texture = batch.texture ? *batch.texture : *whiteTexture;
        useProgram(pass, *batch.programState->getProgram());
        useTexture(texture);
        batch.programState->apply(texture);
    } else if (batch.texture) {
        useProgram(pass, batch.texture->isCoverage() ? *coverageProgram : *textureProgram);
        useTexture(*batch.texture);
    } else {
        useProgram(pass, *colorProgram);
    }
    // What the pass reports as opaque is drawn with blending off, whatever blend the batch names.
    useBlend(pass.isOpaque(batch) ? EngineBlendFunc::replace() : batch.blend);
    drawElements(batch);
}

void GlRasteriser::drawClip(const DrawPass& pass, const DrawPass::Clip& clip, StencilTest outer) {
    const bool hasShape = !pass.getList(clip.shapeList).empty();
    // An empty shape lets nothing through, or everything when inverted; the inverted case goes on
    // below with the outer test alone.
    if (pass.getList(clip.contentList).empty() || (!hasShape && !clip.inverted)) return;

    // The mask is a run of low ones, so adding 1 gives the next free bit: 0 gives 1, 1 gives 2, 3
    // gives 4. Inside eight stencilled clips the mask is 255 and the next bit, 256, does not fit,
    // so deeper content keeps only the outer test.
    const unsigned bit = outer.mask + 1;
    if (!hasShape || bit > kAllStencilBits) {
        drawList(pass, clip.contentList, outer);
        return;
    }

    // Draws the shape into the stencil alone, and the mask leaves the outer clips' bits untouched.
    // GL_ALWAYS also marks pixels outside the outer clips, which does not show because the inner
    // test checks the outer bits too.
    const auto writeBit = [&](unsigned value, float alphaThreshold) {
        glEnable(GL_STENCIL_TEST);
        glStencilMask(bit);
        glStencilFunc(GL_ALWAYS, static_cast<GLint>(value), bit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        stampShape(pass, clip.shapeList, alphaThreshold);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    };
    // Within an outer clip of mask 1 and expected 1, `bit` is 2. A plain clip then tests mask 3
    // for 3; an inverted one tests mask 3 for 1, which holds where its shape was not stamped.
    const StencilTest inner{outer.mask | bit, clip.inverted ? outer.expected : outer.expected | bit};

    writeBit(bit, clip.alphaThreshold);
    useStencilTest(inner);
    drawList(pass, clip.contentList, inner);

    // Stamping the shape again wipes the bit for the next clip at a fraction of the cost of a full clear.
    writeBit(0, kKeepEveryTexel);
    useStencilTest(outer);
}

// Blending needs no setting here, as writeBit() has turned colour writes off. With a threshold of
// 0.5, a texel of alpha 0.5 is discarded and one of 0.6 changes the bit; a command without a
// texture is stamped whole.
void GlRasteriser::stampShape(const DrawPass& pass, size_t list, float alphaThreshold) {
    for (const DrawPass::Command& command : pass.getList(list)) {
        if (command.clip) {
            stampShape(pass, command.clip->contentList, alphaThreshold);
            continue;
        }
        if (command.texture && alphaThreshold < kKeepEveryTexel) {
            useProgram(pass, *alphaTest->getProgram());
            useTexture(*command.texture);
            alphaTest->setUniformFloat("alphaThreshold", alphaThreshold);
            alphaTest->apply(*command.texture);
        } else {
            useProgram(pass, *colorProgram);
        }
        drawElements(command);
    }
}

void GlRasteriser::drawElements(const DrawPass::Command& batch) {
    if (changes(known.scissor, batch.scissor)) {
        glScissor(batch.scissor.x, batch.scissor.y, batch.scissor.width, batch.scissor.height);
    }
    if (changes(known.baseVertex, batch.baseVertex)) pointAttributesAt(batch.baseVertex);
    // The offset counts bytes, two to an index: a `firstIndex` of 6 starts at byte 12.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_SHORT,
                   bufferOffset(batch.firstIndex * sizeof(uint16_t)));
}

void GlRasteriser::useProgram(const DrawPass& pass, EngineShaderProgram& program) {
    const EngineSize& world = pass.getSurface().worldSize;
    // The world size belongs to the pass, and `known` is emptied between passes, so a program
    // still in use already has the right size.
    if (changes(known.program, &program)) program.use(world.width, world.height);
}

void GlRasteriser::useTexture(EngineTexture& texture) {
    if (changes(known.texture, &texture)) texture.bind();
}

void GlRasteriser::useBlend(const EngineBlendFunc& blend) {
    if (!changes(known.blend, blend)) return;
    if (blend == EngineBlendFunc::replace()) {
        glDisable(GL_BLEND);
        return;
    }

    // Weighting alpha by itself would leave soft edges see-through in a render target.
    const auto source = static_cast<GLenum>(blend.source);
    const auto destination = static_cast<GLenum>(blend.destination);
    glEnable(GL_BLEND);
    // With GL_ONE_MINUS_SRC_ALPHA as destination, alpha 0.5 over an opaque pixel gives 0.5 * 1 + 1
    // * 0.5 = 1; weighting the source alpha too would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(source, destination, source == GL_SRC_ALPHA ? GL_ONE : source, destination);
}

// Turns the test off but never on: a test with bits in its mask is set only after a writeBit(),
// which has enabled it.
void GlRasteriser::useStencilTest(StencilTest test) {
    if (test.mask == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glStencilFunc(GL_EQUAL, static_cast<GLint>(test.expected), test.mask);
    // The clip's bit is still writable, so keeping in all three cases is what stops the content
    // from altering it.
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}
