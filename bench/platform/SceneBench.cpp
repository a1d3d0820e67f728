/*
 * Times the walk over a tree of bare nodes, once at rest and once with an endless movement on
 * every node. The tree is the director's running scene while a Tree lives, and the director is
 * reset when it goes.
 */
#include <benchmark/benchmark.h>

#include "platform/actions/Actions.h"
#include "platform/scene/EngineDirector.h"
#include "platform/scene/EngineScene.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60;

/// A running scene of nodes that draw nothing, ten children to a node.
struct Tree {
    explicit Tree(std::size_t count) {
        constexpr std::size_t kChildrenEach = 10;
        // The first ten nodes hang on the scene, and any later node i on node i / 10 - 1: nodes 10
        // to 19 on node 0, nodes 20 to 29 on node 1. A parent's index is always lower than its
        // child's, so it is already in the list.
        for (std::size_t i = 0; i < count; ++i) {
            EngineNode* node = EngineNode::create();
            node->setPosition(1, 2);
            (i < kChildrenEach ? scene : nodes[i / kChildrenEach - 1])->addChild(node);
            nodes.push_back(node);
        }
        EngineDirector::get().runWithScene(scene);
        EngineDirector::get().setNextScene();
    }
    ~Tree() { EngineDirector::get().reset(); }

    // Created before the constructor's body runs, which adds the nodes to it.
    EngineScene* scene = EngineScene::create();
    std::vector<EngineNode*> nodes;
};

void visitStillNodes(benchmark::State& state) {
    const Tree tree(state.range(0));
    for (auto _ : state) tree.scene->visit();
}
BENCHMARK(visitStillNodes)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void stepAndVisitAnimatedNodes(benchmark::State& state) {
    const Tree tree(state.range(0));
    for (EngineNode* node : tree.nodes) {
        auto* away = EngineEaseSineInOut::create(EngineMoveBy::create(1, {50, 0}));
        // The way back undoes the way out, so the nodes do not wander off however many rounds run.
        node->runAction(EngineRepeatForever::create(EngineSequence::create(away, EngineMoveBy::create(1, {-50, 0}))));
    }
    for (auto _ : state) {
        // The frame only updates, and the visit is made by hand, so that both are timed without
        // the rest of a frame.
        EngineDirector::get().runFrame(kFrameSeconds, FrameMode::UpdateOnly);
        tree.scene->visit();
    }
}
BENCHMARK(stepAndVisitAnimatedNodes)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
