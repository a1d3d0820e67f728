/*
 * Plays touches on a menu with two items and reads from one log what they set off. The fixture
 * installs itself as the engine's hooks, so click sounds land in the same string as the names
 * written by the item callbacks, which makes their order visible. tap() hands out the log and
 * empties it; after a separate press and lift the log is read directly or by the next tap. Some
 * tests call the menu's handlers or run actions on items without a player's touch.
 */
#include "desktop/java/DesktopJava.h"
#include "platform/actions/Actions.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/EngineHooks.h"
#include "platform/input/EngineEventDispatcher.h"
#include "platform/input/EngineMenu.h"
#include "platform/input/EngineMenuItemLabel.h"
#include "platform/input/EngineMenuItemSprite.h"
#include "platform/java/JavaEngineSupport.h"
#include "platform/render/EngineSprite.h"
#include "support/EngineTest.h"
#include "support/NotificationLog.h"

namespace {

// The items are 100 wide and their places 200 apart, so no touch can hit both. The third place is
// off both of them.
constexpr EngineVec2 kLeft{100, 100};
constexpr EngineVec2 kRight{300, 100};
constexpr EngineVec2 kNowhere{600, 600};
const std::string kClick = kClickSound;

struct Menu : EngineTest, EngineHooks {
    // Runs after the member initialisers, so the menu and its items already exist when the hooks
    // are installed.
    Menu() { install(this); }
    void playClick(const std::string& sound) override { log += sound; }
    bool isHapticFeedbackOn() override { return haptics; }
    std::string getAppliedLanguageCode() override { return language; }

    static EngineSprite* image() { return EngineSprite::createWithSizeAndColor({100, 100}, EngineColor3B::RED, 255); }
    EngineMenuItemSprite* addItem(EngineMenu* parent, const std::string& name, const EngineVec2& at) {
        // The callback holds its own copy of the name, as the argument is usually a temporary
        // string. It reaches the log through this.
        auto* item = EngineMenuItemSprite::create(image(), image(), image(), [=, this](EngineRef*) { log += name; });
        item->setPosition(at);
        parent->addChild(item);
        return item;
    }
    std::string tap(const EngineVec2& at) {
        player.tapAt(at);
        return std::exchange(log, {});
    }

    std::string log;
    std::string language = "en";
    bool haptics = false;
    // The order of these members matters: the items are added to the menu by their initialisers,
    // so the menu has to come first.
    EngineMenu* menu = show(EngineMenu::create());
    EngineMenuItemSprite* left = addItem(menu, "left ", kLeft);
    EngineMenuItemSprite* right = addItem(menu, "right ", kRight);
};

}  // namespace

TEST_F(Menu, ATapCallsBackThenClicksAndGivesAnImpactWhenThatIsOn) {
    EXPECT_EQ(tap(kLeft), "left " + kClick);
    // Switched on only after the first tap, so the single haptic call counted below belongs to the
    // second one.
    haptics = true;
    left->setSoundInUserDictionary("chime.m4a");
    EXPECT_EQ(tap(kLeft), "left chime.m4a");
    EXPECT_EQ(player.phone().java().callCount(JavaEngineSupport::performHapticFeedback), 1u);

    // An empty name brings back the usual click.
    left->setSoundInUserDictionary("");
    EXPECT_EQ(tap(kLeft), "left " + kClick);
    // Without a callback the tap is silent too: no click follows.
    left->setCallback({});
    EXPECT_EQ(tap(kLeft), "");
}

TEST_F(Menu, ATouchGoesThroughWhatIsDisabledOrHidden) {
    EngineNode* holder = show(EngineNode::create());
    EngineMenu* front = EngineMenu::create();
    holder->addChild(front);
    // Lies exactly over the left item and was added later, so it gets the touch first while it
    // can.
    EngineMenuItemSprite* cover = addItem(front, "cover ", kLeft);
    EXPECT_EQ(tap(kLeft), "cover " + kClick);

    cover->setEnabled(false);
    EXPECT_TRUE(cover->getDisabledImage()->isVisible() && !cover->getNormalImage()->isVisible());
    EXPECT_EQ(tap(kLeft), "left " + kClick);
    cover->setEnabled(true);
    // Hides an ancestor; the item and its menu are themselves still set visible.
    holder->setVisible(false);
    EXPECT_EQ(tap(kLeft), "left " + kClick);
}

TEST_F(Menu, TheSelectionFollowsTheFinger) {
    player.press(kLeft);
    EXPECT_TRUE(left->getSelectedImage()->isVisible());
    player.moveTo(kNowhere);
    EXPECT_FALSE(left->isSelected());
    player.moveTo(kRight);
    player.lift();
    EXPECT_EQ(log, "right " + kClick);
    EXPECT_TRUE(right->getNormalImage()->isVisible());
}

TEST_F(Menu, AnItemThatWasSelectedBeforeStaysSelected) {
    left->selected();
    EXPECT_EQ(tap(kLeft), "left " + kClick);
    // A touch gives each item back the state it had before: left was selected by code and stays
    // so, right was not.
    player.drag(kLeft, kRight);
    EXPECT_TRUE(left->isSelected());
    EXPECT_FALSE(right->isSelected());
}

TEST_F(Menu, PostsSelectionsOnlyWhenAsked) {
    const NotificationLog posts({kNotificationMenuItemSelected, kNotificationMenuItemUnselected});
    // Made before posting is switched on. Only the two posts of the next tap may appear.
    tap(kLeft);
    menu->enableNotifySelectionState();
    tap(kRight);
    EXPECT_THAT(posts.names(), testing::ElementsAre("MenuItemSelected", "MenuItemUnselected"));
    EXPECT_EQ(posts.lastObject<EngineMenuItem>(), right);
}

TEST_F(Menu, AnInterruptedTouchActivatesNothingAndLeavesTheMenuWorking) {
    // The touch is cancelled, the menu is taken out and shown again, its touches are switched off
    // and on, the pressed item is removed, or all items are. The last one builds the right item
    // anew, because the tap after it needs one.
    const std::function<void()> interruptions[] = {
        [] { EngineEventDispatcher::get().cancelAllTouches(); },
        [&] { menu->removeFromParent(), show(menu); },
        [&] { menu->setTouchEnabled(false), menu->setTouchEnabled(true); },
        [&] { left->removeFromParent(); },
        [&] { menu->removeAllChildren(), right = addItem(menu, "right ", kRight); },
    };
    for (const auto& interrupt : interruptions) {
        // The removal of the pressed item leaves one child, so the next round needs a new left
        // item to press.
        if (menu->getChildrenCount() < 2) left = addItem(menu, "left ", kLeft);
        player.press(kLeft);
        interrupt();
        // The menu must let go of the item at the interruption itself, before the finger is
        // lifted.
        EXPECT_EQ(menu->getTrackedItem(), nullptr);
        player.lift();
        // tap() returns all that was logged since the last one, so this also shows that the lift
        // above set off nothing.
        EXPECT_EQ(tap(kRight), "right " + kClick);
    }
}

TEST_F(Menu, ACallbackMayDestroyTheMenuAndItselfAndStillGetsItsClick) {
    player.step();
    // The captured text is too long for the string's inner buffer and is read last, after the
    // callback has been replaced and the menu removed. The menu must therefore keep the running
    // callback alive until it returns.
    left->setCallback([this, word = std::string(40, 'x')](EngineRef*) {
        AutoreleasePool freesAtOnce;
        left->setCallback({});
        menu->removeAllChildren();
        menu->removeFromParent();
        log += word.front();
    });
    EXPECT_EQ(tap(kLeft), "x" + kClick);
    EXPECT_EQ(tap(kRight), "");
}

TEST_F(Menu, ItsHandlersCanBeCalledDirectlyAndWithoutATouch) {
    EXPECT_FALSE(menu->onTouchBegan(nullptr, nullptr));
    EXPECT_TRUE(menu->onTouchBegan(EngineTouch::create(kLeft), nullptr));
    // Refused because the first touch is still being tracked.
    EXPECT_FALSE(menu->onTouchBegan(EngineTouch::create(kRight), nullptr));
    menu->onTouchEnded(nullptr, nullptr);
    // The first end has already activated the item and closed the touch, so this one adds nothing
    // to the log.
    menu->onTouchEnded(nullptr, nullptr);
    EXPECT_EQ(log, "left " + kClick);
}

TEST_F(Menu, ALabelItemZoomsFromItsRestingScaleHoweverFastItIsPressed) {
    auto* item = show(EngineMenuItemLabel::create());
    item->setScale(2);
    item->setSelectedScaleFactor(1.5f);
    // Turns the zoom round before it has settled. If the item took its current scale for the
    // resting one, a press at 2.5 would aim at 3.75 instead of 2 * 1.5 = 3.
    for (int presses = 0; presses < 3; ++presses) {
        item->unselected();
        player.step(2);
        item->selected();
        player.step(4);
    }
    player.wait(0.1f);
    EXPECT_FLOAT_EQ(item->getScale(), 3);
    item->unselected();
    player.wait(0.2f);
    EXPECT_FLOAT_EQ(item->getScale(), 2);
}

TEST_F(Menu, AnImageItemTakesOnlyTheLanguageVariantsThatExist) {
    // The sample's pressed picture stands in for a translated one.
    auto* item = EngineMenuItemImage::create("card.png", "check_on.png");
    // Keeps the old image alive, so that a new one cannot get the same address and pass for it.
    const AutoManagedPtr<EngineNode> normal = item->getNormalImage();
    const AutoManagedPtr<EngineNode> pressed = item->getSelectedImage();
    item->setLocalizedTexture("button_primary_272x96.png", "check_on.png");
    EXPECT_EQ(item->getNormalImage(), normal.get());

    // Now a variant exists for the first name but not for the second, so only the normal image
    // changes.
    language = "pressed";
    item->setLocalizedTexture("button_primary_272x96.png", "check_on.png");
    EXPECT_NE(item->getNormalImage(), normal.get());
    EXPECT_EQ(item->getSelectedImage(), pressed.get());
    // The new image takes the place of the old one instead of joining it.
    EXPECT_EQ(item->getChildrenCount(), 2u);
}

TEST_F(Menu, AnActionCanPlayOnAnItemsNormalImageAlone) {
    // With no item named, the action works on the item that runs it. On the next line the menu
    // runs it for the item named.
    left->runAction(AnimateNormalImage::create(nullptr, EngineScaleTo::create(0, 2)));
    menu->runAction(AnimateNormalImage::create(right, EngineScaleTo::create(0, 2)));
    player.step();
    EXPECT_EQ(left->getNormalImage()->getScale(), 2);
    EXPECT_THAT((std::array{left->getScale(), right->getScale(), menu->getScale()}), testing::Each(1));
}
