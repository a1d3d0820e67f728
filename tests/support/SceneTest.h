#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/AutoreleasePool.h"
#include "platform/scene/EngineDirector.h"
#include "platform/scene/EngineScene.h"

/// A running scene with no screen, whose frames are as long as the test says. An engine object that outlives the test
/// fails it.
class SceneTest : public testing::Test {
protected:
    SceneTest() {
        director.runWithScene(scene);
        director.setNextScene();
    }
    ~SceneTest() override {
        director.reset();
        EXPECT_LE(EngineRef::liveObjectCount(), objectsBefore);
    }

    void frame(float seconds = 0) { director.runFrame(seconds, FrameMode::UpdateOnly); }

    template <class Node = EngineNode>
    Node* add(EngineNode* parent = nullptr, int zOrder = 0) {
        Node* node = createObjectFunction<Node>();
        (parent ? parent : scene)->addChild(node, zOrder);
        return node;
    }

    /// A function that writes `entry` into the log, whatever it is called with.
    auto logs(std::string entry) {
        return [this, entry](auto&&...) { log += entry; };
    }
    std::string takeLog() { return std::exchange(log, {}); }

    const std::size_t objectsBefore = EngineRef::liveObjectCount();
    EngineDirector& director = EngineDirector::get();
    EngineScene* scene = EngineScene::create();
    std::string log;
};

MATCHER_P2(IsAt, x, y, "") {
    constexpr float kTolerance = 1e-3f;
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return arg.distance(EngineVec2(x, y)) < kTolerance;
}

/// A node that reports what happens to it. The first two hooks run before the base class has done its part.
template <class Base>
class Reporting : public Base {
public:
    std::function<void()> entering = [] {};
    std::function<void()> leaving = [] {};
    std::function<void()> drawing = [] {};

    void onEnter() override {
        entering();
        Base::onEnter();
    }
    void onExit() override {
        leaving();
        Base::onExit();
    }
    void draw(EngineRenderer&, const EngineTransform&) override { drawing(); }
};
using ReportingNode = Reporting<EngineNode>;
