#pragma once

#include "closet/screen/ClosetMenu.h"
#include "menus/hud/HudLayer.h"
#include "model/cast/PlayerCastState.h"
#include "story/characters/Model.h"
#include "support/ReadingTest.h"

/// The whole game with a closet open. Each touch waits until the closet takes touches again.
class ClosetTest : public ReadingTest {
protected:
    using ReadingTest::ReadingTest;

    /// The closet of a fresh install, past its three popups.
    void openCreation() {
        launch();
        introducePlayer();
        settle();
    }

    /// `keys` are those of the closet instruction, in JSON. A narration, "Dressed.", follows it.
    void openStoryCloset(const std::string& keys, const Preparation& prepare = {}) {
        openScript(R"([{"type": "closet", )" + keys + R"(}, {"type": "narration", "text": "Dressed."}])", prepare);
        player.waitFor<ClosetMenu>();
        settle();
    }

    /// As the cast screen opens it.
    void openOwnCloset() {
        const LookOptionsByGender looks(season().collectedLooks.begin(), season().collectedLooks.end());
        HudLayer::get()->showMenu(
            ClosetMenu::create(Sample::kSeason, kPlayerId, looks, CharacterDataDomain::Season, false, {}), true);
        player.waitFor<ClosetMenu>();
        settle();
    }

    void goHome() {
        player.pressBackKey();
        player.waitUntil([] { return !reader().isActive(); });
        player.wait(2);
    }

    void settle() {
        player.waitUntil([] { return !TouchBlock::isScreenBlocked(); });
        player.wait(0.2F);
    }

    void touch(std::string_view name) {
        player.tap(name);
        settle();
    }
    void touch(const EngineNode* node) {
        player.tap(node);
        settle();
    }
    void openTab(ClosetTabs tab) { touch("tab_" + std::to_string(static_cast<int>(tab))); }
    void openSubCategory(int position) { touch("subCategory_" + std::to_string(position)); }
    void tapOption(int position) { touch(cells().at(position)); }

    ClosetMenu& closet() { return *player.waitFor<ClosetMenu>(); }
    const EngineNode::Children& cells() { return closet().layoutNode("itemsNode")->getChildren(); }
    PlayerLook& worn() { return *closet().getVisibleModel().getLook(); }
    /// The id in the cell that has the selection's outline; 0 for none.
    int markedOption() {
        const EngineNode* marker = player.find("selectedOverlay");
        return marker ? marker->getParent()->getTag() : 0;
    }

    /// All that a save keeps of a look.
    static auto contentsOf(const PlayerLook& look) {
        return std::tuple(look.itemIds, look.bodyType, look.slotToSkinColorMapId, look.characterHairstyleId,
                          look.facialEyebrowId, look.facialEyeshadowId, look.characterSkinColorId,
                          look.characterHairColorId, look.characterEyeColorId, look.characterLipColorId,
                          look.characterEyeshadowColorId, look.characterEyebrowColorId);
    }
};
