/*
 * Exercises the menu queue that decides which screen runs next in a slot. The fixture makes bare
 * layers of a chosen type; the tests pass them to the queue, close the running one with exitMenu()
 * and check which takes over. Closing a screen drives the queue on, so the order of queueing and
 * closing matters in each test.
 */
#include "platform/base/EngineNotificationCenter.h"
#include "support/ScreenTest.h"

namespace {

struct TypedScreen : LuxLayer {
    MenuType getType() const override { return type; }
    MenuType type{};
};

struct DelayedEntry : MenuExecutionObject {
    float getDelay() const override { return 1; }
};

class MenuQueue : public ScreenTest {
protected:
    // Hands back a layer that is not queued yet. The reference in screens keeps it alive after the
    // queue lets go of it.
    LuxLayer* screen(int type, int slot = 0, MenuDisplayMode mode = MenuDisplayMode::FullScreen) {
        auto* made = createObjectFunction<TypedScreen>("", false, mode);
        made->type = static_cast<MenuType>(type);
        made->queueSlot = slot;
        return screens.emplace_back(made);
    }

    std::vector<AutoManagedPtr<LuxLayer>> screens;
};

TEST_F(MenuQueue, ScreensTakeTurnsByPriorityAndThenByArrival) {
    LuxLayer* showing = queue(screen(1));
    LuxLayer* last = queue(screen(2));
    LuxLayer* second = queue(screen(3), 1);
    LuxLayer* third = queue(screen(4), 1);
    LuxLayer* otherSlot = queue(screen(5, 2));

    for (LuxLayer* next : {second, third, last}) {
        EXPECT_FALSE(next->isRunning());
        // The notice has to come after the closed screen has left the active ones and before the
        // next has joined them.
        EngineNotificationCenter::get().addObserver(this, kNotificationMenuClosed,
                                                    [&] { EXPECT_EQ(menuQueue->getActiveObjectsCount(), 0); });
        showing->exitMenu();
        EngineNotificationCenter::get().removeAllObservers(this);
        EXPECT_TRUE(next->isRunning());
        showing = next;
    }
    // The last screen of slot 0 still runs here; it takes select() to make slot 2 the top one.
    EXPECT_FALSE(otherSlot->isRunning());
    menuQueue->select();
    EXPECT_EQ(menuQueue->getTopSlot(), 2);
}

TEST_F(MenuQueue, DropsDuplicatesUnlessAllowed) {
    queue(screen(1));
    queue(screen(1));
    EXPECT_EQ(menuQueue->getQueueCount(), 0);
    queue(screen(2));
    // Another slot does not make a waiting type new, so the count stays at 1.
    queue(screen(2, 3));
    EXPECT_EQ(menuQueue->getQueueCount(), 1);

    LuxLayer* stacked = screen(1);
    menuQueue->add(entryFor(stacked, 0, true));
    menuQueue->add(entryFor(screen(1, 1)));
    EXPECT_EQ(menuQueue->getActiveObject(0)->getLuxMenu(), stacked);
    EXPECT_EQ(menuQueue->getActiveObjectsCount(), 3);
}

TEST_F(MenuQueue, HidesTheBarsThatAScreenLeavesNoRoomFor) {
    // Each row gives the mode, how often the header is hidden, whether the footer shows and the y
    // at which the layer starts.
    const std::tuple<MenuDisplayMode, int, bool, float> modes[] = {
        {MenuDisplayMode::FullScreen, 1, false, 0},
        {MenuDisplayMode::WithFooter, 1, true, 100},
        {MenuDisplayMode::WithHeader, 0, false, 0},
        {MenuDisplayMode::WithHeaderAndFooter, 0, true, 100},
    };
    for (const auto& [mode, headerHides, isFooterVisible, bottom] : modes) {
        LuxLayer* shown = queue(screen(1, 0, mode));
        EXPECT_EQ(host.headerHides, headerHides);
        EXPECT_EQ(host.isFooterVisible, isFooterVisible);
        EXPECT_EQ(shown->getScreenSpaceBB().origin, EngineVec2(0, bottom));
        shown->exitMenu();
        EXPECT_EQ(host.headerHides, 0);
        EXPECT_TRUE(host.isFooterVisible);
    }
}

TEST_F(MenuQueue, AfterRemovingAllTheNextScreenStartsAlsoIfNoneHadEntered) {
    for (const bool isSceneRunning : {true, false}) {
        // Without the main layer in the scene the screens never enter, so removeAll() must also
        // clear screens that get no exit.
        if (!isSceneRunning) host.mainLayer->removeFromParent();
        LuxLayer* showing = queue(screen(1));
        LuxLayer* waiting = queue(screen(2));

        menuQueue->removeAll();
        EXPECT_FALSE(showing->getParent() || waiting->getParent());
        EXPECT_EQ(host.headerHides, 0);
        EXPECT_TRUE(queue(screen(3))->getParent());
        menuQueue->removeAll();
    }
}

TEST_F(MenuQueue, ADelayedEntryStartsLaterOrWaitsAgainIfItsSlotWasTaken) {
    LuxLayer* delayed = screen(1);
    menuQueue->addToQueue(createObjectFunction<DelayedEntry>(delayed));
    LuxLayer* quicker = queue(screen(2));
    player.wait(2);
    EXPECT_FALSE(delayed->isRunning());

    // The delay ran out while the slot was taken, yet it runs again in full: one second from this
    // exit.
    quicker->exitMenu();
    EXPECT_NEAR(player.waitUntil([&] { return delayed->isRunning(); }), 1, 0.035f);
}

}  // namespace
