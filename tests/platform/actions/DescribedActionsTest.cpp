/*
 * Builds actions from dictionaries, as property lists or JSON would describe them, and checks what
 * they do to a sprite. Small helpers put a description together from a class name, its keys and
 * nested descriptions, and the fixture turns it into an action and runs the untimed first frame.
 * The tests cover nesting, missing or out-of-range numbers, and descriptions that must give no
 * action at all.
 */
#include "platform/actions/Actions.h"
#include "platform/base/EngineDictionary.h"
#include "platform/render/EngineSprite.h"
#include "support/SceneTest.h"

namespace {

/// A value of a description: a text, as property lists give it, or any object.
struct Value {
    // Both constructors are implicit, so a list of keys can mix plain text with numbers and nested
    // descriptions.
    Value(const char* text) : object(EngineString::create(text)) {}
    Value(EngineRef* object) : object(object) {}

    EngineRef* object;
};

EngineDictionary* describe(const char* className, std::initializer_list<std::pair<const char*, Value>> keys = {}) {
    auto* description = EngineDictionary::create();
    description->setObject(className, "className");
    for (const auto& [key, value] : keys) description->setObject(value.object, key);
    return description;
}

EngineDictionary* group(const char* className, std::initializer_list<EngineRef*> actions) {
    return describe(className, {{"actions", EngineArray::create(actions)}});
}

struct DescribedActions : SceneTest {
    void start(EngineDictionary* description) {
        ASSERT_NE(sprite->runAction(EngineAction::createWithDict(description)), nullptr);
        frame();
    }

    EngineSprite* sprite = add<EngineSprite>();
};

}  // namespace

TEST_F(DescribedActions, NestAndRunInOrder) {
    auto* move = describe("MoveTo", {{"duration", "2"}, {"positionX", JsonNumber::create(100)}});
    auto* blink = describe("Repeat", {{"action", describe("ToggleVisibility")}, {"times", "3"}});
    start(group("Sequence", {group("Sequence", {describe("DelayTime", {{"duration", "1"}})}),
                             group("Spawn", {describe("EaseIn", {{"action", move}}), blink}),
                             describe("FlipY", {{"flip", "1"}}), describe("RemoveSelf")}));
    // Keeps the sprite alive for the checks after the last step has taken it out of the scene.
    const AutoManagedPtr<EngineSprite> held = sprite;
    sprite->schedule("kept", [](float) {});

    // One second goes to the delay and one to the move, which is then halfway. With no rate given
    // the easing squares the progress: 0.5 becomes 0.25, so x is 25. Three toggles leave the
    // sprite hidden.
    frame(2);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 25);
    EXPECT_FALSE(sprite->isVisible());
    frame(1);
    EXPECT_TRUE(sprite->isFlippedY());
    EXPECT_EQ(sprite->getParent(), nullptr);
    // Being removed by the action must not clean up the sprite, so its schedule stays.
    EXPECT_TRUE(sprite->isScheduled("kept"));
}

TEST_F(DescribedActions, MissingNumbersAreZeroAndChannelsKeepTheirLowBits) {
    // Without a duration everything ends in the first frame. Opacity 300 keeps its low eight bits,
    // 300 - 256 = 44; likewise 256 gives 0 and -1 gives 255, while 255.9 is cut to 255. The
    // missing scaleY and repeat count are zero, so Hide does not run.
    start(group("Spawn", {describe("ScaleTo", {{"scaleX", "2"}}), describe("FadeTo", {{"opacity", "300"}}),
                          describe("TintTo", {{"red", "255.9"}, {"green", "256"}, {"blue", "-1"}}),
                          describe("RotateTo", {{"angle", "45"}}), describe("SkewTo", {{"skewY", "5"}}),
                          describe("Repeat", {{"action", describe("Hide")}})}));
    EXPECT_THAT(sprite->getWorldScale(), IsAt(2, 0));
    EXPECT_EQ(sprite->getOpacity(), 44);
    EXPECT_EQ(sprite->getColor(), EngineColor3B(255, 0, 255));
    EXPECT_THAT(sprite->getRotationComponents(), IsAt(45, 45));
    EXPECT_EQ(sprite->getSkewY(), 5);
    EXPECT_TRUE(sprite->isVisible());
}

TEST_F(DescribedActions, AFailureAtAnyDepthGivesNull) {
    // Each row fails for its own reason, among them an unknown class inside a group, a text in
    // place of a description, and an easing or endless repeat around an action that has no length.
    EngineDictionary* const broken[] = {
        nullptr,
        EngineDictionary::create(),
        describe("Sequence"),
        group("Spawn", {}),
        group("Sequence", {describe("Wobble"), describe("Show")}),
        group("Sequence", {describe("Show"), EngineString::create("Hide")}),
        describe("Repeat", {{"times", "2"}}),
        describe("RepeatForever", {{"action", describe("Show")}}),
        describe("EaseOut", {{"action", describe("Show")}}),
        describe("QXAnimateNormalImage"),
        describe(EngineArray::create()->encodeType()),
    };
    for (std::size_t i = 0; i < std::size(broken); ++i)
        EXPECT_EQ(EngineAction::createWithDict(broken[i]), nullptr) << i;
}
