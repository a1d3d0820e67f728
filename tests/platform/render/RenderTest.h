/*
 * Takes a rendering test from known pixels to a drawn screen and back to known pixels. A test
 * paints an image, wraps it in a sprite or writes it into the test folder, and puts it on the
 * screen; look then stores what was drawn, and at reads single pixels from that stored picture. A
 * change to the scene therefore shows up in at only after another call of look.
 */
#pragma once

#include <functional>

#include "platform/files/EngineFileUtils.h"
#include "platform/files/PropertyList.h"
#include "platform/render/EngineRenderer.h"
#include "platform/render/EngineSprite.h"
#include "platform/scene/EngineDirector.h"
#include "support/EngineTest.h"

/// A small screen, a folder of test files in the search paths, and plain pictures whose every pixel is known.
class RenderTest : public EngineTest {
protected:
    static constexpr int kSide = 400;
    static constexpr EngineColor4B kRed{255, 0, 0, 255};
    static constexpr EngineColor4B kGreen{0, 255, 0, 255};
    static constexpr EngineColor4B kBlue{0, 0, 255, 255};
    static constexpr EngineColor4B kWhite = EngineColor4B::WHITE;
    static constexpr EngineColor4B kBlack = EngineColor4B::BLACK;

    // The member files is constructed before this body runs, so its path is ready here, but it
    // would not be in the call of the base constructor.
    RenderTest() : EngineTest({kSide, kSide}) { EngineFileUtils::get().addSearchPath(files.path(), true); }

    static testing::Matcher<EngineColor4B> Is(const EngineColor4B& color) { return IsColor(color.r, color.g, color.b); }

    static EngineImage paint(int width, int height, const std::function<EngineColor4B(int x, int y)>& colorAt) {
        EngineImage image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) image.setPixel(x, y, colorAt(x, y));
        }
        return image;
    }

    /// 40 x 40: red and green above, blue and white below.
    static EngineImage quarters() {
        return paint(40, 40,
                     [](int x, int y) { return y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kWhite); });
    }

    /// 100 x 100: a white disc with clear corners.
    static EngineImage disc() {
        // Pixel indexes run from 0 to 99, so the centre lies at 49.5. Pixel (0, 49) is about
        // 49.502 away and white, while the corner (0, 0) is about 70 away and clear.
        return paint(100, 100,
                     [](int x, int y) { return std::hypot(x - 49.5, y - 49.5) < 50 ? kWhite : EngineColor4B::CLEAR; });
    }

    static EngineSprite* spriteOf(EngineImage image) {
        return EngineSprite::createWithTexture(EngineTexture::createWithImage(std::move(image), true));
    }

    template <class Node>
    static Node* place(Node* node, float left, float bottom) {
        // With the anchor at zero, the position below is that of the lower left corner.
        node->setAnchorPoint(EngineVec2::ZERO);
        node->setPosition(left, bottom);
        return node;
    }

    static EngineSprite* box(const EngineRect& rect, const EngineColor4B& color) {
        return place(EngineSprite::createWithSizeAndColor(rect.size, color.rgb(), color.a), rect.origin.x,
                     rect.origin.y);
    }

    void writeImage(const std::string& name, const EngineImage& image) {
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(image.saveToFile(files.path(name)));
    }
    void writeList(const std::string& name, EngineValueMap root) {
        files.write(name, PropertyList::serialize(std::move(root)));
    }

    /// Draws the screen for `at` to read; with a name it is also kept as a screenshot.
    void look(const std::string& name = {}) {
        screen = name.empty() ? player.capture() : player.screenshot("render-" + name);
    }
    // Takes y upwards from the bottom, while image rows count downwards: at(0, 0) reads row 399.
    // Before the first look the picture is 0 x 0 and has no pixel to read.
    EngineColor4B at(int x, int y) const { return screen.getPixel(x, kSide - 1 - y); }

    static EngineRenderer& renderer() { return EngineDirector::get().getRenderer(); }

    TemporaryFolder files;
    EngineImage screen{0, 0};
};
