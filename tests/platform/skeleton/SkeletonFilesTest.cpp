/*
 * Checks that atlas and skeleton files are read correctly, and that a damaged one gives null
 * rather than half-read data. The fixture's TestFigure writes the files and holds the sound JSON,
 * which tests load as it is or with a piece of its text replaced. The last test changes one digit
 * at a time and passes what the reader still accepts to exercise, which plays it far enough to use
 * its indices.
 */
#include <gmock/gmock.h>

#include "platform/skeleton/SkeletonAnimationNode.h"
#include "platform/skeleton/json/SkeletonJson.h"
#include "support/TestFigure.h"

namespace {

class SkeletonFiles : public testing::Test {
protected:
    std::shared_ptr<SkeletonAtlas> atlasOf(const std::string& text) const {
        return SkeletonAtlas::fromFile(figure.write("other.atlas", text));
    }

    TestFigure figure;
};

/// Runs every animation, and works out every vertex, so that a bad index would be used.
void exercise(const std::shared_ptr<const SkeletonData>& data) {
    Skeleton skeleton(data);
    SkeletonAnimationState state;
    for (const SkeletonAnimation& animation : data->animations) {
        state.setAnimation(0, animation, true);
        state.update(skeleton, 0.5f);
        for (const SkeletonSlot& slot : skeleton.getSlots()) {
            if (!slot.getAttachment()) continue;
            // There is one vertex for each texture coordinate, so this size is also the limit for
            // the triangle corners.
            std::vector<EngineVec2> vertices(slot.getAttachment()->getTextureCoordinates().size());
            slot.getAttachment()->computeWorldVertices(skeleton, slot, vertices);
            for (const uint16_t corner : slot.getAttachment()->getTriangles()) ASSERT_LT(corner, vertices.size());
        }
    }
}

TEST_F(SkeletonFiles, AnAtlasListsTheRegionsOfAllItsPagesInFileOrder) {
    figure.paint("second.png", EngineColor4B::WHITE);
    // The first line after a blank one names a page, so second.png is no region although z.png and
    // a.png are. The far corner of a.png lies at (4 + 4, 0 + 2), which is (1, 0.5) on a page of 8
    // by 4 pixels.
    const auto atlas = atlasOf("figure.png\r\nz.png\r\n size: 4, 4\r\n split: 1, 2, 3, 4\r\n\r\n"
                               "second.png\nformat: RGBA8888\na.png\n xy: 4, 0\n size: 4, 2");

    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->getRegions().size(), 2u);
    EXPECT_EQ(atlas->getRegions()[0].name, "z.png");
    EXPECT_EQ(atlas->findRegion("a"), nullptr);
    EXPECT_EQ(atlas->findRegion("a.png")->textureCoordinate({1, 1}), EngineVec2(1, 0.5f));
}

TEST_F(SkeletonFiles, TrimmedAndRotatedRegionsFindTheirPixels) {
    // The untrimmed 32 pixels are shown 64 wide, so each counts double. The kept part starts at
    // -32 + 4 * 2 = -24 across and -32 + 8 * 2 = -16 up, and its 32 by 16 end at 8 and 0.
    const std::string geometry = " xy: 8, 4\n size: 16, 8\n orig: 32, 32\n offset: 4, 8\n";
    const auto atlas = atlasOf("figure.png\nflat\n" + geometry + "turned\n rotate: true\n" + geometry);
    const SkeletonRegionAttachment flat("", *atlas->findRegion("flat"), {}, {64, 64});
    const SkeletonRegionAttachment turned("", *atlas->findRegion("turned"), {}, {64, 64});
    const auto pixel = [](float x, float y) { return EngineVec2(x / 64, y / 32); };

    using testing::ElementsAre;
    EXPECT_THAT(flat.worldCorners({}),
                ElementsAre(EngineVec2(-24, -16), EngineVec2(8, -16), EngineVec2(8, 0), EngineVec2(-24, 0)));
    EXPECT_EQ(turned.worldCorners({}), flat.worldCorners({}));
    EXPECT_TRUE(std::ranges::equal(flat.getTextureCoordinates(),
                                   std::array{pixel(8, 12), pixel(24, 12), pixel(24, 4), pixel(8, 4)}));
    // Turned, the region covers x from 8 to 16 and y from 4 to 20 of the page, and its lower left
    // corner is at (16, 20).
    EXPECT_TRUE(std::ranges::equal(turned.getTextureCoordinates(),
                                   std::array{pixel(16, 20), pixel(16, 4), pixel(8, 4), pixel(8, 20)}));

    // This is pixel (8, 20) of the untrimmed picture, counted from the top. Without the 4 trimmed
    // at the left and 32 - 8 - 8 = 16 at the top it is (4, 4), which turning takes to (8 + 4, 20 -
    // 4).
    const auto point = std::make_shared<SkeletonMeshGeometry>(SkeletonMeshGeometry{.uvs = {{0.25f, 0.625f}}});
    const SkeletonMeshAttachment mesh("", "", *atlas->findRegion("turned"), point, nullptr, {}, {});
    EXPECT_EQ(mesh.getTextureCoordinates()[0], pixel(12, 16));
}

TEST_F(SkeletonFiles, ADamagedAtlasGivesNull) {
    for (const char* text : {"", "size: 1, 1", "absent.png\na\n size: 1, 1", "figure.png\nsizeless",
                             "figure.png\na\n size: 4", "figure.png\na\n size: 4, x", "figure.png\na\n size: -4, 4",
                             "figure.png\na\n size: 4, 4\n rotate: maybe", "figure.png\nsize: 0, 0\na\n size: 4, 4"})
        EXPECT_EQ(atlasOf(text), nullptr) << text;
    EXPECT_EQ(SkeletonAtlas::fromFile("absent.atlas"), nullptr);
}

TEST_F(SkeletonFiles, TheScaleMultipliesLengthsButNotTheBounds) {
    const auto data = figure.read(0.5f);
    ASSERT_TRUE(data);
    Skeleton skeleton(data);
    SkeletonAnimationState state;
    state.setAnimation(0, *data->findAnimation("right"), false);
    state.update(skeleton, 0);

    EXPECT_EQ(data->bounds, EngineRect(-30, -5, 150, 125));
    EXPECT_NEAR(skeleton.findBone("hand")->world.tx, 200, 1e-3);
    EXPECT_NEAR(skeleton.findBone("hand")->world.ty, 45, 1e-3);
    EXPECT_EQ(skeleton.getAttachment(0, "body")->getSize(), EngineSize(30, 60));
    EXPECT_EQ(skeleton.getAttachment(3, "plain")->getSize(), EngineSize(8, 8));
    EXPECT_EQ(skeleton.getAttachment(0, "outline"), nullptr);
    EXPECT_EQ(data->animations.front().getName(), "wave");
    EXPECT_EQ(data->findAnimation("curves")->getDuration(), 3);
}

TEST_F(SkeletonFiles, ADamagedSkeletonGivesNull) {
    // Each pair is a piece of the sound JSON and what replaces it. The offset 2147483647 is the
    // largest int, so adding a slot's position to it would overflow before a range check could see
    // it.
    const std::pair<std::string, std::string> damages[] = {
        {R"("parent": "root")", R"("parent": "hand")"},
        {R"("bone": "arm")", R"("bone": "leg")"},
        {R"("x": 100)", R"("x": "100")"},
        {R"("x": 100)", R"("x": 1e300)"},
        {R"("color": "ffffff")", R"("color": "fffffg")"},
        {"[0, 1, 2, 2, 3, 0]", "[0, 1, 4]"},
        {"[0, 1, 2, 2, 3, 0]", "[0, 1]"},
        {"1, 2, 0, 10, 1]", "1, 3, 0, 10, 1]"},
        {"1, 2, 0, 10, 1]", "2000000000, 2, 0, 10, 1]"},
        {R"("parent": "sleeve")", R"("parent": "stiff")"},
        {R"("offset": 2, "vertices")", R"("offset": 9, "vertices")"},
        {R"("body", "offset": 2)", R"("body", "offset": 2147483647)"},
        {R"("body", "offset": 2})", R"("body", "offset": 2}, {"slot": "shirt", "offset": 1})"},
        {R"({"time": 3, "x": 120})", R"({"time": 1, "x": 120})"},
        {R"({"name": "clap", "int": 1})", R"({"name": "stamp"})"},
        {"[0.5, 0, 1, 0.5]", "[0.5]"},
    };
    for (const auto& [sound, damaged] : damages) {
        std::string json = TestFigure::json;
        // Replaces the first match. A piece that no longer occurs in the figure's JSON makes
        // replace throw, so a stale entry can't pass unnoticed.
        json.replace(json.find(sound), sound.size(), damaged);
        EXPECT_EQ(SkeletonJson(nullptr).readText(json), nullptr) << damaged;
    }
    // The long run of brackets would exhaust the stack of a parser that recurses without a limit.
    for (const std::string& json : {std::string(), std::string("[]"), std::string("{}"), std::string(200'000, '[')})
        EXPECT_EQ(SkeletonJson(nullptr).readText(json), nullptr);
}

TEST_F(SkeletonFiles, WhateverIsAcceptedAfterAChangedDigitCanBePlayed) {
    for (size_t at = 0; at < TestFigure::json.size(); ++at) {
        if (!std::isdigit(TestFigure::json[at])) continue;
        for (const char* digits : {"0", "9", "-1", "1e-30", "null"}) {
            const std::string json = std::string(TestFigure::json).replace(at, 1, digits);
            // Both outcomes are fine: "100" may become "-100", which can be read, or "1-10", which
            // is no JSON. What matters is that accepted data can be played.
            if (const auto data = SkeletonJson(nullptr).readText(json)) exercise(data);
        }
    }
}

}  // namespace
