/*
 * Checks shader effects by the colour they leave on screen. The fixture paints small pictures to
 * files, loads them with or without premultiplied alpha and shows one at a time in the corner; a
 * test then sets a program or program state on the sprite and reads a pixel back. Programs are
 * cached by name while uniform values sit in a state, so some tests also compare which of the two
 * is shared. The expected colours are worked out for a black background.
 */
#include "platform/files/EngineFileUtils.h"
#include "platform/render/EngineShaderProgramCache.h"
#include "platform/render/EngineSprite.h"
#include "platform/render/EngineTextureCache.h"
#include "support/EngineTest.h"
#include "support/TestFigure.h"
#include "ui/shaders/ShaderEffects.h"

namespace {

constexpr int kSide = 64;
constexpr EngineVec2 kMiddle{kSide / 2.f, kSide / 2.f};
constexpr EngineColor4B kOrange{200, 100, 50, 255};

class ShaderEffects : public EngineTest {
protected:
    // The shader sources are found through this path; the last test takes it away to make them
    // missing.
    ShaderEffects() { EngineFileUtils::get().addSearchPath("shaders"); }

    /// Shows the picture alone, in the screen's lower left corner.
    EngineSprite* showPicture(const TestFigure::Painter& painter, bool premultiplied = true) {
        EngineTextureCache::get().setPremultiplyOnLoad(premultiplied);
        // The running number gives each picture a file name of its own, so the texture cache
        // cannot return an earlier one.
        auto* sprite = EngineSprite::create(files.paint(std::to_string(++pictures) + ".png", kSide, kSide, painter));
        // The switch belongs to the shared cache, so it goes back at once, before a colour map or
        // another picture is loaded.
        EngineTextureCache::get().setPremultiplyOnLoad(true);
        sprite->setPosition(kMiddle);
        // The previous sprite loses its parent here; a test that still needs it has to hold a
        // reference.
        scene->removeAllChildren();
        return show(sprite);
    }

    EngineSprite* showPlain(EngineColor4B color, bool premultiplied = true) {
        return showPicture([color](int, int) { return color; }, premultiplied);
    }

    /// Grey g becomes (g + 100, g, 20), and white stays white.
    std::string colorMap(uint8_t alpha = 255) {
        // One column for each grey level. The alpha is part of the name so that maps of different
        // alpha do not share a file.
        return files.paint("map" + std::to_string(alpha) + ".png", 256, 2, [alpha](int grey, int) {
            return grey == 255 ? EngineColor4B::WHITE : EngineColor4B(std::min(grey + 100, 255), grey, 20, alpha);
        });
    }

    TestFigure files;
    int pictures = 0;
};

TEST_F(ShaderEffects, GreyAndDreamTints) {
    EngineSprite* sprite = showPlain(kOrange);
    sprite->setGLProgram(getGrayscaleShader());
    // A weighted grey, about 0.21 * 200 + 0.72 * 100 + 0.07 * 50.
    EXPECT_THAT(player.pixel(kMiddle), IsColor(118, 118, 118));

    sprite->setGLProgram(getBlackAndWhiteTimedShader());
    EXPECT_THAT(player.pixel(kMiddle), IsColor(200, 100, 50));
    sprite->getGLProgramState()->setUniformFloat(kGrayscaleFactorUniform, 0.5f);
    // Halfway between colour and grey: (200 + 118) / 2 = 159, and likewise 109 and 84. Before the
    // factor is set, the colour stays as it is.
    EXPECT_THAT(player.pixel(kMiddle), IsColor(159, 109, 84));

    sprite->setGLProgram(getDreamShader());
    // 85 percent of the colour plus 15 percent of full blue: 50 * 0.85 + 255 * 0.15 is about 81.
    // The blue is added even where the picture is clear, hence the 38 below.
    EXPECT_THAT(player.pixel(kMiddle), IsColor(170, 85, 81));
    showPlain(EngineColor4B::CLEAR)->setGLProgram(getDreamShader());
    EXPECT_THAT(player.pixel(kMiddle), IsColor(0, 0, 38));
}

TEST_F(ShaderEffects, OpacityNeedsTheNodeToHaveAProgram) {
    for (const bool premultiplied : {true, false}) {
        EngineSprite* sprite = showPlain({200, 100, 40, 128}, premultiplied);
        setOpacityShaderPercentage(sprite, 0.5f);
        // The call had no effect without a program: 200 * 128 / 255 is about 100, the picture's
        // own alpha alone. With the program set first, it halves that to 50.
        EXPECT_THAT(player.pixel(kMiddle), IsColor(100, 50, 20));

        sprite->setGLProgram(getOpacityShader());
        setOpacityShaderPercentage(sprite, 0.5f);
        EXPECT_THAT(player.pixel(kMiddle), IsColor(50, 25, 10));
    }
}

TEST_F(ShaderEffects, GradientsOfNearlyOneFactorShareAProgramButNotAState) {
    // Held because showing the next picture removes this one from the scene.
    const AutoManagedPtr<EngineSprite> other = showPlain(kOrange);
    EngineSprite* sprite = showPlain(kOrange);
    setBottomUpGradientShader(other, 0.501f);
    setBottomUpGradientShader(sprite, 0.5f);

    // The factor enters the name with two decimals, so 0.501 and 0.5 both give 0.50.
    EXPECT_EQ(other->getGLProgram(), EngineShaderProgramCache::get().getProgram("bottomUpGradient_0.50"));
    EXPECT_EQ(sprite->getGLProgram(), other->getGLProgram());
    EXPECT_NE(sprite->getGLProgramState(), other->getGLProgramState());
    // The top row keeps its colour and the bottom row is multiplied by the factor of 0.5.
    EXPECT_THAT(player.pixel({10, kSide - 0.5f}), IsColor(200, 100, 50));
    EXPECT_THAT(player.pixel({10, 0.5f}), IsColor(100, 50, 25));
}

TEST_F(ShaderEffects, BlurSoftensAnEdgeWithinItsRadius) {
    showPicture([](int x, int) {
        return x < kSide / 2 ? EngineColor4B::BLACK : EngineColor4B::WHITE;
    })->setBlurShader(10, 8);
    const auto brightness = [&](float offset) { return player.pixel(kMiddle + EngineVec2(offset, 0)).r; };

    EXPECT_EQ(brightness(-11.5f), 0);
    EXPECT_THAT(brightness(-3.5f), testing::AllOf(testing::Gt(20), testing::Lt(100)));
    // A symmetric blur makes points equally far from the edge add up to white.
    EXPECT_NEAR(brightness(-3.5f) + brightness(3.5f), 255, 2);
    EXPECT_EQ(brightness(11.5f), 255);
}

TEST_F(ShaderEffects, TheColourMapRuleHoldsForBothShadersAndBothKindsOfTexture) {
    // Grey art is looked up in the map. The blush lies 10, -5 and -5 from grey 128 and ends 18, -9
    // and -9 from that grey's mapped colour. The brown is too far from grey and stays. The soft
    // edge is the base's result at half strength.
    const std::pair<EngineColor4B, EngineColor3B> cases[] = {
        {{128, 128, 128, 255}, {228, 128, 20}},   // the base
        {{48, 48, 48, 255}, {148, 48, 20}},       // a line
        {{255, 255, 255, 255}, {255, 255, 255}},  // teeth
        {{138, 123, 123, 255}, {246, 119, 11}},   // blush
        {{107, 66, 38, 255}, {107, 66, 38}},      // a colour of its own
        {{128, 128, 128, 128}, {114, 64, 10}},    // a soft edge
    };
    // A hue shift of 1 is a full turn, so it must give the same as none while still taking the
    // path with a shift.
    for (const EngineVec4 noShift : {EngineVec4{}, EngineVec4{.x = 1}}) {
        for (const bool premultiplied : {true, false}) {
            for (const auto& [art, expected] : cases) {
                showPlain(art, premultiplied)->setGLProgramState(getColorSwapAndShiftGLPState(colorMap(), noShift));
                EXPECT_THAT(player.pixel(kMiddle), IsColor(expected.r, expected.g, expected.b)) << premultiplied;
            }
        }
    }
}

TEST_F(ShaderEffects, EnlargedArtHasNoDarkRimOnSkinOfItsOwnColour) {
    const EngineColor4B base(EngineColor3B::GRAY);
    for (const bool premultiplied : {true, false}) {
        EngineSprite* nose =
            showPicture([&](int x, int) { return x < kSide / 2 ? base : EngineColor4B::CLEAR; }, premultiplied);
        // Enlarging blends base and clear at the middle, giving a half-covered pixel. Looked up as
        // it stands, grey 64 would find (164, 64, 20), a darker rim; the grey has to be found
        // without the coverage first.
        nose->setScale(8);
        nose->setGLProgramState(getColorSwapGLPState(colorMap()));
        EngineSprite* skin = EngineSprite::createWithSizeAndColor({kSide, kSide}, {228, 128, 20}, 255);
        skin->setPosition(kMiddle);
        scene->addChild(skin, -1);

        EXPECT_THAT(player.pixel(kMiddle), IsColor(228, 128, 20)) << premultiplied;
    }
}

TEST_F(ShaderEffects, ASheerMapFadesTheArtAndAMissingOneLeavesItAsDrawn) {
    allowMissingImages();
    EngineSprite* sprite = showPlain({128, 128, 128, 255}, false);
    sprite->setGLProgramState(getColorSwapGLPState(colorMap(128)));
    // The art is opaque, so the halving comes from the map's alpha of 128.
    EXPECT_THAT(player.pixel(kMiddle), IsColor(114, 64, 10));

    sprite->setGLProgramState(getColorSwapGLPState("absent.png"));
    EXPECT_THAT(player.pixel(kMiddle), IsColor(128, 128, 128));
}

TEST_F(ShaderEffects, TheShiftChangesHueSaturationAndValueButSparesWhite) {
    const std::string map = colorMap();
    // A third of a turn moves each channel on by one, saturation -1 raises all to the largest, and
    // value -0.5 halves the colour rather than subtracting a fixed amount.
    const std::pair<EngineVec4, EngineColor3B> cases[] = {
        {{.x = 1 / 3.f}, {20, 228, 128}}, {{.y = -1}, {228, 228, 228}}, {{.z = -0.5f}, {114, 64, 10}}};
    for (const auto& [shift, expected] : cases) {
        showPlain({128, 128, 128, 255})->setGLProgramState(getColorSwapAndShiftGLPState(map, shift));
        EXPECT_THAT(player.pixel(kMiddle), IsColor(expected.r, expected.g, expected.b));
    }
    showPlain(EngineColor4B::WHITE)->setGLProgramState(getColorSwapAndShiftGLPState(map, {.z = -0.5f}));
    EXPECT_THAT(player.pixel(kMiddle), IsColor(255, 255, 255));

    // The fourth component does not count as a shift, so this returns the very state of the plain
    // swap. Real shifts get a new state on each call, even with equal values, so changing one
    // sprite's uniforms leaves others alone.
    EXPECT_EQ(getColorSwapAndShiftGLPState(map, {.w = 0.5f}), getColorSwapGLPState(map));
    EXPECT_NE(getColorSwapAndShiftGLPState(map, {.x = 0.1f}), getColorSwapAndShiftGLPState(map, {.x = 0.1f}));
    // The program's name joins the map's path and the three shifts with two decimals each.
    EXPECT_TRUE(EngineShaderProgramCache::get().getProgram("colorShiftShader" + map + "0.100.000.00"));
}

TEST_F(ShaderEffects, SourcesThatAreMissingOrBrokenGiveNull) {
    EngineFileUtils::get().removeSearchPath("shaders");

    EXPECT_EQ(createShaderProgram("broken", EngineShaderProgram::kBuiltInVertexSource, "void main() {"), nullptr);
    // A program that failed to compile must not stay in the cache, where a later lookup would find
    // it.
    EXPECT_EQ(EngineShaderProgramCache::get().getProgram("broken"), nullptr);
    EXPECT_EQ(getColorSwapAndShiftGLPState(colorMap(), {.x = 0.5f}), nullptr);
}

}  // namespace
