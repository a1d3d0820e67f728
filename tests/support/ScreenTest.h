#pragma once

#include "support/EngineTest.h"
#include "support/FakeUiHost.h"
#include "ui/queue/ExecutionController.h"
#include "ui/screen/LuxLayer.h"

/// A test of screens without the game around them: a bare main layer with the holders that `ui` asks for, and a menu
/// queue to show them through.
class ScreenTest : public EngineTest {
protected:
    struct Host : FakeUiHost {
        EngineNode* findMainLayerNode(std::string_view name) override { return mainLayer->getChildByName(name); }
        void setHeaderVisible(bool visible) override { headerHides += visible ? -1 : 1; }
        void setFooterVisible(bool visible) override { isFooterVisible = visible; }

        AutoManagedPtr<EngineNode> mainLayer = EngineNode::create();
        int headerHides = 0;
        bool isFooterVisible = true;
    };

    explicit ScreenTest(const EngineSize& screenSize = TestPlayer::kReferenceScreen);
    ~ScreenTest() override;

    /// Queues a screen as the HUD would, and hands it back.
    template <class Screen>
    Screen* queue(Screen* screen, int priority = 0, bool allowDuplicate = false) {
        menuQueue->addToQueue(entryFor(screen, priority, allowDuplicate));
        return screen;
    }
    static MenuExecutionObject* entryFor(LuxLayer* screen, int priority = 0, bool allowDuplicate = false);

    Host host;
    AutoManagedPtr<ExecutionController> menuQueue = makeManaged<ExecutionController>();
};
