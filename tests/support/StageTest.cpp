/*
 * Sets up the sample season so that places and characters can be shown without the reading screen.
 * The reader answers the questions of both model and stage from its plain fields, and the helpers
 * then put a place or an actor in view.
 */
#include "support/StageTest.h"

#include "core/app/AppPaths.h"
#include "model/records/CharacterProfile.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/files/FileAccess.h"
#include "platform/scene/EngineDirector.h"
#include "story/characters/Model.h"
#include "story/pictures/ContentController.h"
#include "story/stage/GameLayer.h"

SampleStage::Reader::Reader() {
    ModelScreens::install(this);
    StageHost::install(this);
}

AutoManagedPtr<EngineRef> SampleStage::Reader::createContentController() {
    return makeManaged<ContentController>();
}

void SampleStage::Reader::removeProfilePicture(int castId, int season) {
    ContentController::get()->removeProfilePicture(castId, season);
}

SampleStage::SampleStage() {
    const std::string avatars = AppPaths::get().avatarsPath;
    createDirectories(avatars);
    // The avatars folder comes first and was made just above.
    for (const char* folder : {avatars.c_str(), "shaders", "places", "items-hd", "menus-hd", "common"})
        EngineFileUtils::get().addSearchPath(folder);

    state->contentController = reader.createContentController();
    beginSeason();
}

Model* SampleStage::addActor(GameLayer& place, int characterId, bool onTheLeft) {
    Model* actor = Model::create(GameProfile::find<CharacterProfile>(characterId));
    actor->setAnchorPoint({0.5f, 0});
    actor->setScale(place.getPlayerModel()->getScale());
    actor->setScreenSide(onTheLeft ? ScreenLocation::Left : ScreenLocation::Right);
    actor->setFlippedX(!onTheLeft);

    // The box is measured after scaling, and in the place's units. A box 300 wide in a place
    // scaled by 0.5 covers 150 of the window, so the actor's middle goes 75 from the edge and its
    // side touches it.
    const float halfWidth = actor->getBoundingBox().size.width * place.getScale() / 2;
    const float screenX = onTheLeft ? halfWidth : EngineDirector::get().getWinSize().width - halfWidth;
    // Only x is converted back into the place; the height is a fixed one for the kind of skeleton.
    actor->setPosition(place.convertToNodeSpace({screenX, 0}).x, actor->isGuySkeleton() ? -135 : -90);
    place.addChild(actor);
    return actor;
}

GameLayer* StageTest::showPlace(int placeId, int spot, const std::vector<std::string>& occasions) {
    GameLayer* place = show(GameLayer::create(placeId, occasions));
    place->moveToConversationItem(0, spot, false, nullptr, true, 0);
    return place;
}
