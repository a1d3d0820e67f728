#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/EngineScene.h"
#include "support/TestPlayer.h"

/// A test of the engine, or of something built on it, without the game: real GL, the packed sample with its base
/// search paths, a clock that the player moves, and an empty running scene.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(const EngineSize& screenSize = TestPlayer::kReferenceScreen);

    /// Puts a node into the scene and hands it back.
    template <class Node>
    Node* show(Node* node) {
        scene->addChild(node);
        return node;
    }

    /// For tests that ask for a missing image on purpose; otherwise that fails the test.
    static void allowMissingImages();

    TestPlayer player;
    EngineScene* scene;
};

/// Matches a colour whose red, green and blue are each within `tolerance` of those given.
testing::Matcher<EngineColor4B> IsColor(int red, int green, int blue, int tolerance = 2);
