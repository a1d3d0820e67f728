/*
 * Checks how a place is built from a property list: its scale, the objects that its entries
 * describe, and what each kind of object does with its keys. The tests write their entries as
 * JSON, which is turned into a property list in a temporary folder and then loaded by name like
 * the game's own files. Faulty entries and missing files are part of the input, since a place has
 * to load without them.
 */
#include "platform/files/EngineFileUtils.h"
#include "platform/files/PropertyList.h"
#include "platform/input/EngineTouch.h"
#include "story/characters/Model.h"
#include "story/stage/GameLayer.h"
#include "story/stage/objects/ConversationItem.h"
#include "story/stage/objects/LevelParticleEmitter.h"
#include "story/stage/objects/LevelSpine.h"
#include "story/stage/objects/LevelSprite.h"
#include "support/Json.h"
#include "support/StageTest.h"
#include "ui/skeleton/VeskSkeletonAnimation.h"

namespace {

class PlaceFile : public StageTest {
protected:
    // Adds the temporary folder to the search path, so the files that a test writes are found by
    // their bare names.
    PlaceFile() { EngineFileUtils::get().addSearchPath(files.path()); }

    void writePlist(const std::string& name, const std::string& json) {
        files.write(name, PropertyList::serialize(EngineValue(jsonMap(json))));
    }
    // The layer is created with the id 0 and shown before the list is loaded into it. Each load
    // writes the same file again, so a test may load several places in turn.
    GameLayer* load(const std::string& json, const std::vector<std::string>& occasions = {}) {
        writePlist("test.plist", json);
        GameLayer* place = show(GameLayer::create(0, occasions));
        place->loadFromDict("test.plist");
        return place;
    }
    /// A place of the window's size.
    GameLayer* loadObjects(const std::string& entries, const std::vector<std::string>& occasions = {}) {
        return load(R"({"width": 750, "height": 1448, "levelObjects": [)" + entries + "]}", occasions);
    }
    // The object is called "it" so that it can be found again. The result is null when the entry
    // was left out or gave an object of another class. The keys follow a comma, so there has to be
    // at least one.
    template <class Object>
    Object* loadOne(const std::string& className, const std::string& keys) {
        GameLayer* place = loadObjects(R"({"name": "it", "className": ")" + className + "\", " + keys + "}");
        return dynamic_cast<Object*>(place->getLevelObjectByName("it"));
    }
    LevelSpine* loadFire(const std::string& keys) {
        return loadOne<LevelSpine>("LevelSpine",
                                   R"("spineFileName": "campfire.json", "atlasFileName": "campfire.atlas", )" + keys);
    }

    TemporaryFolder files;
};

TEST_F(PlaceFile, ThePlaceIsScaledToCoverTheWindow) {
    const GameLayer* wide = load(R"({"width": 2000, "height": 724})");
    // The larger of the two ratios is used, so no edge stays bare: 750 / 2000 is 0.375 and 1448 /
    // 724 is 2, which gives 4000 by 1448. For 250 by 1000 the width decides with 3 against 1.448,
    // and the place becomes 750 by 3000.
    EXPECT_EQ(wide->getScale(), 2);
    EXPECT_EQ(wide->getBaseScale(), 2);
    EXPECT_EQ(wide->getContentSize(), EngineSize(4000, 1448));
    EXPECT_EQ(load(R"({"width": 250, "height": 1000})")->getContentSize(), EngineSize(750, 3000));
}

TEST_F(PlaceFile, OneThatIsMissingOrHasNoSizeGivesAnEmptyLayerWhoseCameraStillCallsBack) {
    // Ends with the brace that closes the place, so it has to come last. The sprite in it shows
    // that objects are not built either when the size is missing or negative.
    const std::string objects = R"("levelObjects": [{"className": "LevelSprite"}]})";
    GameLayer* missing = show(GameLayer::create(0, {}));
    missing->loadFromDict("nowhere.plist");

    for (GameLayer* place : {missing, load("{" + objects), load(R"({"width": 9, "height": -1, )" + objects)}) {
        EXPECT_EQ(place->getChildrenCount(), 0u);
        EXPECT_EQ(place->getScale(), 1);
        EXPECT_EQ(place->getModelById(kPlayerId), nullptr);

        int calls = 0;
        // A story waits for these callbacks to go on, so an empty place must still give them, even
        // for a spot that it does not have.
        place->moveToConversationItem(
            1, 11, true, [&] { ++calls; }, false, 0);
        player.waitUntil([&] { return calls == 1; });
        place->zoomIn(1.5f, 0, nullptr, {}, [&] { ++calls; });
        // Counted without a wait: a zoom that takes no time calls back within the call.
        EXPECT_EQ(calls, 2);
    }
}

TEST_F(PlaceFile, EntriesThatCannotBeBuiltOrAreForAnotherOccasionAreLeftOut) {
    // Some of the entries below name images that do not exist on purpose.
    allowMissingImages();
    // Twelve entries, of which two are built. The others have no class, are no dictionary, name a
    // class that is unknown or no object of a place, lack a file that they need, belong to an
    // unknown character, or are meant for the day while only the night was asked for. An entry
    // without an occasion is kept for any.
    const GameLayer* place = loadObjects(R"(
        {"name": "no class"}, 7, {"className": "Nonsense"}, {"className": "GameLayer"}, {"className": "PlayerLook"},
        {"className": "LevelSpine", "spineFileName": "campfire.json", "flipX": 1},
        {"className": "LevelParticleEmitter"}, {"className": "LevelParticleEmitter", "fileName": "nowhere.plist"},
        {"className": "Model", "objectId": 5999},
        {"className": "LevelSprite", "name": "by day", "occasion": "day"},
        {"className": "LevelSprite", "name": "by night", "occasion": "night", "objectId": 4, "vertexZ": 0.5},
        {"className": "LevelSprite", "name": "untextured", "fileName": "nowhere.png", "x": 12.5})",
                                         {"night"});

    ASSERT_EQ(place->getChildrenCount(), 2u);
    EXPECT_EQ(place->getLevelObjectById(4), place->getLevelObjectByName("by night"));
    EXPECT_EQ(place->getLevelObjectById(4)->getLocalZOrder(), 1);
    EXPECT_EQ(place->getLevelObjectByName("untextured")->getPositionX(), 12.5f);
    // A missing image is no reason to leave a sprite out; it stays at its position and remembers
    // the name.
    EXPECT_EQ(dynamic_cast<LevelObject*>(place->getLevelObjectByName("untextured"))->getFileName(), "nowhere.png");
}

// A character can stand in a place alone or belong to a spot with the same id. The lookup by
// character must find both, while the one for conversations finds only the second.
TEST_F(PlaceFile, ModelsAreFoundStandingAloneOrHeldBySpots) {
    const GameLayer* place = loadObjects(R"(
        {"className": "Model", "name": "player", "objectId": 1, "x": 10},
        {"className": "Model", "objectId": 5002, "x": 20, "flipX": 1},
        {"className": "ConversationItem", "objectId": 5001, "x": 30, "flipX": true},
        {"className": "ConversationItem", "objectId": 5999}, {"className": "ConversationItem"})");

    const Model* mateo = place->getModelById(Cast::Mateo);
    EXPECT_FLOAT_EQ(mateo->getScale(), 0.46f);
    EXPECT_TRUE(mateo->isFlipX());
    EXPECT_EQ(place->getConversationModelById(Cast::Mateo), nullptr);

    const ConversationItem* spot = place->getConversationItemById(Cast::Imani);
    EXPECT_EQ(place->getModelById(Cast::Imani), spot->getModel());
    EXPECT_TRUE(spot->getModel()->isFlipX());
    // Relative to the spot: in the middle of its width and at its foot. The x of 30 belongs to the
    // spot itself.
    EXPECT_EQ(spot->getModel()->getPosition(), EngineVec2(spot->getContentSize().width / 2, 0));
    EXPECT_FALSE(spot->isEnabled());
    // A spot stays in the place even if its character is unknown. One without an id is found under
    // 0.
    EXPECT_EQ(place->getConversationItemById(5999)->getModel(), nullptr);
    EXPECT_EQ(place->getConversationItemById(0)->getModel(), nullptr);

    for (const auto& [id, x] : {std::pair{kPlayerId, 10}, {Cast::Mateo, 20}, {Cast::Imani, 30}, {Cast::Juno, 0}})
        EXPECT_EQ(place->getPositionOfModel(id).x, x) << id;
}

TEST_F(PlaceFile, ARepeatingSpriteTilesWhateverWidthItGets) {
    auto* sprite = loadOne<LevelSprite>("LevelSprite",
                                        R"("fileName": "far_lantern.png", "texRepeatHorizontal": 1, "contSizeX": 300)");
    EXPECT_TRUE(sprite->canTextureRepeat());
    // The image is 64 by 64 and repeats only sideways, so its rectangle takes the width of 300 but
    // keeps the height of 64.
    EXPECT_EQ(sprite->getTextureRect().size, EngineSize(300, 64));
    // Three tiles further on, at 32 + 192 = 224, the pattern must be the same.
    EXPECT_EQ(player.pixel({32 + 64 * 3, 32}), player.pixel({32, 32}));

    sprite->setContentSize({600, 100});
    EXPECT_EQ(sprite->getTextureRect().size, EngineSize(600, 64));
    sprite->setTextureRepeat(TextureRepeat::Clamp, TextureRepeat::Clamp);
    // Without repetition a larger rectangle would reach past the image, so it falls back to the
    // image's own size.
    EXPECT_EQ(sprite->getTextureRect().size, EngineSize(64, 64));
}

TEST_F(PlaceFile, NamedAnimationsRunAndStartAgain) {
    auto* sprite = loadOne<LevelSprite>("LevelSprite", R"("defaultAnimation": "go", "animations": {
        "go": {"className": "MoveTo", "duration": 1, "positionX": 100}, "broken": {"className": "Nonsense"}})");
    EXPECT_EQ(sprite->getDefaultAnimation(), "go");
    player.wait(0.5f);
    // Half of the way to 100, after half of the second. The tolerance allows for the frames.
    EXPECT_NEAR(sprite->getPositionX(), 50, 3);

    // The first two have nothing that can run. The last starts the full second again from about
    // 50, so after another half second it is midway between 50 and 100, at 75.
    for (const char* name : {"broken", "unknown", "go"}) sprite->runAnimation(name);
    // One action means that the new run replaced the old and did not join it.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
    player.wait(0.5f);
    EXPECT_NEAR(sprite->getPositionX(), 75, 3);
}

TEST_F(PlaceFile, ALoopingEmitterStartsAgainAfterItsPause) {
    writePlist("puff.plist", R"({"maxParticles": 5, "lifetime": 0.1, "duration": 2, "endColor": [1, 0, 0, 0.75]})");
    const auto* emitter = loadOne<LevelParticleEmitter>(
        "LevelParticleEmitter", R"("fileName": "puff.plist", "loop": 1, "loopDelay": 0.5, "startOpacity": 0.25)");
    // The key of the entry replaces the opacity of the start colour only, and the end colour keeps
    // the 0.75 of its file.
    EXPECT_EQ(emitter->getStartColor().a, 0.25f);
    EXPECT_EQ(emitter->getEndColor().a, 0.75f);

    EXPECT_NEAR(player.waitUntil([&] { return !emitter->isActive(); }), 2, 0.05);
    // The pause of 0.5 is counted from the end of the 2 seconds of emission.
    EXPECT_NEAR(player.waitUntil([&] { return emitter->isActive(); }), 0.5, 0.05);
}

TEST_F(PlaceFile, APropWaitsHiddenAndThenLoops) {
    const VeskSkeletonAnimation* fire = loadFire(R"("animation": "flare", "animationDelay": 2)")->getSkeleton();
    // The delay holds back the whole prop and not just its movement, so it is not visible until
    // then.
    EXPECT_NEAR(player.waitUntil([&] { return fire->isVisible(); }), 2, 0.05);
    EXPECT_EQ(fire->getCurrentAnimation(), "flare");
    EXPECT_EQ(fire->getPosition(), EngineVec2(100, 0));
}

TEST_F(PlaceFile, APropWithAnIntervalPlaysAtOnceAndThenAgain) {
    const VeskSkeletonAnimation* fire = loadFire(R"("animation": "flare", "animationInterval": 5)")->getSkeleton();
    EXPECT_NEAR(player.waitUntil([&] { return fire->isAnimationCompleted(); }), 1.6, 0.05);
    // The interval runs from start to start: the animation takes 1.6 of the 5 seconds, and 3.4
    // remain until it begins again.
    EXPECT_NEAR(player.waitUntil([&] { return !fire->isAnimationCompleted(); }), 3.4, 0.05);
}

TEST_F(PlaceFile, APropByNameNeedsAllThreeFiles) {
    EXPECT_TRUE(createLevelSpine("campfire")->runAnimation("idle", true));
    // Two of the three files exist, and the third is missing, so nothing may be built.
    files.write("half.json", "{}");
    files.write("half.atlas", "");
    EXPECT_EQ(createLevelSpine("half"), nullptr);
    EXPECT_FALSE(LevelSpine::create("", "")->runAnimation("idle", true));
}

TEST_F(PlaceFile, AnImageItemIsHitAsItsTouchModeSays) {
    const auto hits = [&](const std::string& keys) {
        auto* item = loadOne<LevelItemImage>("LevelItemImage", R"("fileName": "far_lantern.png", )" + keys);
        std::string result;
        // The image is 64 wide, so the points are its middle, a corner, and one 26 to the right of
        // its edge. Each gives an "x" for a hit or a dot for a miss.
        for (const EngineVec2 point : {EngineVec2(32, 32), {1, 1}, {90, 32}})
            result += item->isBeingTouched(EngineTouch::create(point)) ? 'x' : '.';
        return result;
    };
    EXPECT_EQ(hits(R"("touchMode": 0)"), "xx.");
    // The corner lies within the image's frame but is not hit, so this mode is stricter than the
    // frame.
    EXPECT_EQ(hits(R"("touchMode": 1)"), "x..");
    // This fits a rectangle moved by 30, from 30 to 94, which takes in 32 and 90 but not 1.
    EXPECT_EQ(hits(R"("touchMode": 2, "touchRectX": 30)"), "x.x");
}

TEST_F(PlaceFile, AnImageItemFlipsImagesThatComeLater) {
    auto* item = loadOne<LevelItemImage>("LevelItemImage", R"("flipX": 1, "fileName": "far_lantern.png")");
    EXPECT_EQ(item->getFileName(), "far_lantern.png");
    EngineSprite* later = EngineSprite::create();
    // The image is set after the item was flipped, so the item has to pass its own flip on to it.
    item->setSelectedImage(later);
    EXPECT_TRUE(later->isFlippedX());
    EXPECT_FALSE(later->isFlippedY());
}

}  // namespace
