/*
 * Checks the renderer as a whole: the order of drawing, blending, the joining of sprites into draw
 * calls, the skipping of hidden ones, simple shapes, and shader programs with their uniforms. Most
 * tests show a few boxes, call look() to draw a frame and then read pixels with at(). Some also
 * read the statistics of the last frame, which must be fetched before another frame replaces them.
 * Renderer and Shaders are two names for the same fixture and only group the tests.
 */
#include <limits>

#include "RenderTest.h"
#include "platform/render/EngineDrawNode.h"
#include "platform/render/EngineShaderProgramCache.h"

namespace {

using Renderer = RenderTest;
using Shaders = RenderTest;

TEST_F(Renderer, DrawsByGlobalZThenLocalZThenArrival) {
    // The two greatest ints differ by 1, a difference that is lost when they pass through a float.
    // White is shown before black, so with equal keys black would cover it.
    constexpr int kTop = std::numeric_limits<int>::max();
    scene->addChild(box({20, 20, 200, 200}, kRed), 1);
    scene->addChild(box({100, 100, 200, 200}, kGreen), 1);
    // Blue arrives last but has the lowest local Z, so it must lie beneath red and green.
    scene->addChild(box({0, 0, 390, 390}, kBlue), -1);
    show(box({150, 150, 30, 30}, kWhite))->setGlobalZOrder(kTop);
    show(box({140, 140, 50, 50}, kBlack))->setGlobalZOrder(kTop - 1);

    look("order");
    EXPECT_THAT(at(10, 10), Is(kBlue));
    EXPECT_THAT(at(50, 50), Is(kRed));
    EXPECT_THAT(at(110, 110), Is(kGreen));
    // The point is in the black box but outside the white one, which starts at 150.
    EXPECT_THAT(at(145, 145), Is(kBlack));
    EXPECT_THAT(at(160, 160), Is(kWhite));
}

TEST_F(Renderer, BlendsPremultipliedAndStraightTexturesAlike) {
    const EngineImage halfRed = paint(80, 80, [](int, int) { return EngineColor4B{255, 0, 0, 128}; });
    // Both images describe the same look, one with colour multiplied by alpha and one without. The
    // flag given to createWithImage() tells which kind it is.
    EngineImage premultiplied = halfRed;
    premultiplied.premultiplyAlpha();
    show(box({0, 0, 400, 300}, kBlue));
    show(place(spriteOf(premultiplied), 10, 10))->setOpacity(128);
    show(place(EngineSprite::createWithTexture(EngineTexture::createWithImage(halfRed, false)), 110, 10))
        ->setOpacity(128);
    show(box({210, 10, 80, 80}, kGreen))->setBlendFunc(EngineBlendFunc::additive());
    show(place(spriteOf(quarters()), 310, 10))->setOpacity(128);

    look("blending");
    // Alpha and opacity multiply: 128 / 255 twice is about 0.25, so red is 64 and blue keeps 191.
    // The straight texture has to give the same.
    EXPECT_THAT(at(50, 50), IsColor(64, 0, 191));
    EXPECT_THAT(at(150, 50), IsColor(64, 0, 191));
    EXPECT_THAT(at(250, 50), IsColor(0, 255, 255));
    EXPECT_THAT(at(315, 45), IsColor(128, 0, 127));
}

TEST_F(Renderer, OneTextureIsOneDrawCallUntilItsIndicesRunOut) {
    EngineTexture* texture = EngineTexture::createWithImage(paint(2, 2, [](int, int) { return kGreen; }), true);
    const auto addSprites = [&](int count, float left) {
        for (int i = 0; i < count; ++i) show(place(EngineSprite::createWithTexture(texture), left, 0));
    };
    // At four vertices a sprite, 16,384 sprites use 65,536, which is as many as a 16-bit index can
    // tell apart.
    addSprites(16'384, 0);
    // These lie wholly left of the screen and must be dropped before they are counted, or they
    // would force a second draw call.
    addSprites(10, -50);
    look();
    EXPECT_EQ(renderer().getLastFrameStats().drawCalls, 1);
    EXPECT_EQ(renderer().getLastFrameStats().triangles, 2 * 16'384);

    // One more visible sprite no longer fits and starts a second call. Its colour is checked to
    // show that its indices did not wrap round to the first sprites.
    addSprites(1, 100);
    look();
    EXPECT_EQ(renderer().getLastFrameStats().drawCalls, 2);
    EXPECT_THAT(at(100, 0), Is(kGreen));
}

TEST_F(Renderer, SkipsOnlyWhatAnOpaqueFullScreenQuadReallyHides) {
    show(place(spriteOf(quarters()), 0, 0));
    EngineSprite* cover = show(box({0, 0, kSide, kSide}, kRed));
    look();
    // The opaque cover hides the sprite beneath, so only the cover itself is drawn.
    EXPECT_EQ(renderer().getLastFrameStats().drawCalls, 1);

    // A cover that lets light through hides nothing, and the blue beneath must show through the
    // red.
    cover->setOpacity(128);
    look();
    EXPECT_THAT(at(5, 5), IsColor(128, 0, 127));

    cover->setOpacity(255);
    cover->setAnchorPoint(EngineVec2::CENTER);
    cover->setPosition(200, 200);
    // Turned by 45 degrees, the square's bounding box still covers the screen but the screen's
    // corners are bare. Bounds alone must therefore not decide that something is hidden.
    cover->setRotation(45);
    look();
    EXPECT_THAT(at(5, 5), Is(kBlue));
}

TEST_F(Renderer, DrawNodeDrawsDotsAndRoundEndedSegments) {
    EngineDrawNode* shapes = show(EngineDrawNode::create());
    shapes->drawDot({100, 300}, 40, EngineColor4F(kRed));
    shapes->drawSegment({100, 100}, {300, 200}, 20, {0, 1, 0, 0.5f});

    look("draw-node");
    EXPECT_THAT(at(135, 300), Is(kRed));
    // The point is 35 away both across and up, about 49 from the centre, so a square of the same
    // reach would cover it but a dot of radius 40 does not.
    EXPECT_THAT(at(135, 335), Is(kBlack));
    EXPECT_THAT(at(200, 165), IsColor(0, 128, 0));
    // The point lies beyond the segment's start, about 17 from it, and is covered only because the
    // ends are rounded with the radius of 20.
    EXPECT_THAT(at(85, 93), IsColor(0, 128, 0));
    // This is 30 straight above the middle of the segment but about 27 from its slanting line,
    // which is still more than 20.
    EXPECT_THAT(at(200, 180), Is(kBlack));
}

// Only the fragment shader varies in these tests. The result is null when compiling fails, and the
// reason is written to `errors` if it is given.
EngineShaderProgram* compile(std::string_view fragmentSource, std::string* errors = nullptr) {
    return EngineShaderProgram::createWithSources(EngineShaderProgram::kBuiltInVertexSource, fragmentSource, errors);
}

TEST_F(Shaders, EachStateDrawsWithItsOwnUniforms) {
    EngineShaderProgram* program = compile(R"(
        precision mediump float;
        uniform sampler2D u_texture, map;
        uniform float gain;
        uniform vec2 spot;
        uniform vec4 added;
        varying mediump vec2 v_texCoord;
        void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * texture2D(map, spot) * gain + added; })");
    ASSERT_NE(program, nullptr);
    auto* mapped = EngineShaderProgramState::create(program);
    mapped->setUniformTexture("map", EngineTexture::createWithImage(quarters(), true));
    mapped->setUniformVec2("spot", {0.75f, 0.25f});
    mapped->setUniformFloat("gain", 0.5f);
    // The shader has no uniform of this name, and setting it must change nothing.
    mapped->setUniformFloat("unknown", 1);
    auto* flat = EngineShaderProgramState::create(program);
    // This state sets neither gain nor map. Its gain must count as 0 and not as the 0.5 of the
    // other state, so that only the added blue is left.
    flat->setUniformVec4("added", {0, 0, 1, 1});
    show(box({0, 0, 50, 50}, kWhite))->setGLProgramState(mapped);
    show(box({50, 0, 50, 50}, kWhite))->setGLProgramState(flat);

    look();
    // In the second frame the program still holds what the first one left in it, so each state has
    // to set all its uniforms again.
    look();
    EXPECT_THAT(at(25, 25), IsColor(0, 128, 0));
    EXPECT_THAT(at(75, 25), Is(kBlue));
}

TEST_F(Shaders, AFailedCompileGivesNullAndItsReason) {
    std::string errors;
    EXPECT_EQ(compile("void main() { nonsense; }", &errors), nullptr);
    EXPECT_THAT(errors, testing::HasSubstr("nonsense"));
    // The caller gives no string for the errors here, so a failure must also work without one.
    EXPECT_EQ(compile(""), nullptr);
}

TEST_F(Shaders, TheCacheKeepsAProgramAndItsSharedState) {
    EngineShaderProgram* program = compile("uniform lowp vec4 fill; void main() { gl_FragColor = fill; }");
    EngineShaderProgramCache::get().addProgram(program, "fill");
    EngineShaderProgramState::getShared(program)->setUniformVec4("fill", {0, 1, 0, 1});
    // Frames drain the pool that the program was made in, so after this only what the cache keeps
    // is left and the program is fetched again by its name.
    player.step(2);

    // The node is given only a program, so it draws with that program's shared state and the fill
    // set there before.
    show(box({0, 0, 50, 50}, kWhite))->setGLProgram(EngineShaderProgramCache::get().getProgram("fill"));
    look();
    EXPECT_THAT(at(25, 25), Is(kGreen));
}

TEST_F(Shaders, ProgramsOfTheSameSourcesKeepSharedStatesOfTheirOwn) {
    constexpr std::string_view kFill = "uniform lowp vec4 fill; void main() { gl_FragColor = fill; }";
    EngineShaderProgram* green = compile(kFill);
    EngineShaderProgram* blue = compile(kFill);
    // Equal sources must still give two programs. If they were one, the second fill below would
    // replace the first and both boxes would be blue.
    ASSERT_NE(green, blue);
    EngineShaderProgramState::getShared(green)->setUniformVec4("fill", {0, 1, 0, 1});
    EngineShaderProgramState::getShared(blue)->setUniformVec4("fill", {0, 0, 1, 1});

    show(box({0, 0, 50, 50}, kWhite))->setGLProgram(green);
    show(box({50, 0, 50, 50}, kWhite))->setGLProgram(blue);
    look();
    EXPECT_THAT(at(25, 25), Is(kGreen));
    EXPECT_THAT(at(75, 25), Is(kBlue));
}

}  // namespace
