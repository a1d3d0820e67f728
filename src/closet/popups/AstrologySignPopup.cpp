/*
 * Shows the star signs as a grid, keeps the tapped one in signId and hands it over in onExit, so
 * going back keeps the choice as well. Each cell carries its sign's id as its tag, and taps and
 * highlighting work from these tags. A null castState means the player is still being made, and
 * the buttons then lead to the neighbouring steps; with a player given they just close the popup.
 */
#include "closet/popups/AstrologySignPopup.h"

#include "closet/popups/InterestsPopup.h"
#include "closet/screen/ClosetMenu.h"
#include "core/text/StringUtils.h"
#include "model/data/GameProfile.h"
#include "model/records/PersonalityProfiles.h"
#include "platform/input/EngineMenuItem.h"
#include "platform/render/EngineSprite.h"
#include "story/engine/NoteKeys.h"
#include "story/engine/StoryEngine.h"
#include "story/flow/StoryReadingController.h"

namespace {

// Four by three gives 12 places. Index 12 would get row 3 and y 0, the holder's bottom edge.
constexpr int kColumns = 4;
constexpr int kRows = 3;

}  // namespace

AstrologySignPopup* AstrologySignPopup::create(PlayerCastState* castState) {
    return createObjectFunction<AstrologySignPopup>(castState);
}

bool AstrologySignPopup::init(PlayerCastState* player) {
    if (!initWithLayout("AstrologySignPopup.plist")) return false;
    castState = player;
    setAppearance();
    return true;
}

void AstrologySignPopup::setAppearance() {
    for (int index = 0; const auto* sign : GameProfile::all<AstrologySignProfile>()) {
        createAstrologySignCell(*sign, index++);
    }
    const ClosetMenu* closet = ClosetMenu::get();
    // An open closet's sign goes before the given player's. With neither, 0 marks no cell and
    // leaves the confirm button off. The cells must exist by now, since selectSign walks them.
    selectSign(closet ? closet->getAstrologySign() : castState ? castState->astrologySignProfileId : 0);
}

// The layout's template nodes are filled first and then cloned, so anything set on them after the
// clone would miss this cell.
void AstrologySignPopup::createAstrologySignCell(const AstrologySignProfile& sign, int index) {
    layoutNode<EngineSprite>("astrologyIconActive")->setTexture(sign.iconName + "_active.png");
    layoutNode<EngineSprite>("astrologyIconInactive")->setTexture(sign.iconName + ".png");
    setLabel("astrologyNameActive", sign.name);
    setLabel("astrologyNameInactive", sign.name);
    EngineNode* cell = widget->detachAndClone("astrologyNode");
    if (!cell) return;

    EngineNode* holder = layoutNode("astrologyHolder");
    const EngineSize area = holder->getContentSize();
    const int column = index % kColumns;
    const int row = index / kColumns;
    const EngineVec2 place(column, row);
    // Rows fill from the top while y grows upwards, hence the subtraction. Index 6 is column 2,
    // row 1: half the width across and two thirds of the height up.
    cell->setPosition(area.width * place.x / kColumns, area.height - area.height * place.y / kRows);
    cell->setTag(sign.profileId);
    holder->addChild(cell);
}

void AstrologySignPopup::selectSign(int id) {
    signId = id;
    layoutNode<EngineMenuItem>("confirmButton")->setEnabled(id > 0);
    for (EngineNode* cell : layoutNode("astrologyHolder")->getChildren()) updateSelection(cell, cell->getTag() == id);
}

MenuHandler AstrologySignPopup::getHandleForSelector(std::string_view name) {
    return handlerNamed(name, {{"confirmButtonClicked", &AstrologySignPopup::exitMenuNext},
                               {"backArrowClicked", &AstrologySignPopup::exitMenuBack}});
}

void AstrologySignPopup::onTouchEnded(EngineTouch* touch, EngineEvent*) {
    // A touch that hits no cell keeps the current sign.
    if (const EngineNode* cell = tappedCell(touch, layoutNode("astrologyHolder"))) selectSign(cell->getTag());
}

void AstrologySignPopup::exitMenuNext() {
    if (!castState) queueStep(InterestsPopup::create(nullptr));
    exitMenu();
}

void AstrologySignPopup::exitMenuBack() {
    if (ClosetMenu* closet = ClosetMenu::get(); closet && !castState) closet->editName(false);
    exitMenu();
}

void AstrologySignPopup::onExit() {
    // handOver may look the sign up in GameProfile, so it is skipped once that is gone; the base
    // class still gets its onExit.
    if (GameProfile::get()) handOver();
    LuxLayer::onExit();
}

void AstrologySignPopup::handOver() {
    // An open closet takes the sign and ends the handover, leaving the given player and the notes
    // untouched.
    if (ClosetMenu* closet = ClosetMenu::get()) return closet->setAstrologySign(signId);
    if (!castState) return;

    castState->astrologySignProfileId = signId;
    const StoryReadingController* reader = StoryReadingController::get();
    StoryEngine* engine = reader ? reader->getEngineForDebug() : nullptr;
    // The player's sign is set in any case, but the notes are rewritten only with a running story
    // and a known sign.
    if (engine && GameProfile::find<AstrologySignProfile>(signId)) makeSignNotes(*engine, signId, true);
}

void AstrologySignPopup::makeSignNotes(StoryEngine& engine, int signId, bool forDebug) {
    const auto* sign = GameProfile::find<AstrologySignProfile>(signId);
    std::string name = sign ? sign->rawName : "";
    engine.makeNote(kAstrologySignNote, name, true, false, forDebug);
    // Lowers the first letter alone, so "Leo" becomes "leo". Position 0 is valid in an empty
    // string too, so an unknown sign's empty name passes through.
    name.replace(0, 1, veskutils::string::toLower(name.substr(0, 1)));
    engine.makeNote(kAstrologySignLowercaseNote, name, true, false, forDebug);
}
