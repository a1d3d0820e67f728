/*
 * Changes the look on the visible model in answer to taps, arrows, colours and the shuffle button.
 * Each edit has two halves that must agree: the model wears the item, and the choices record its
 * index, from which the marker and the arrows work. Arrows and taps meet in lookClicked, so both
 * follow the same rules for putting on and taking off. The bubble about vitiligo is shown and
 * hidden here as well.
 */
#include "closet/screen/ClosetMenu.h"
#include "closet/screen/ClosetNodes.h"
#include "closet/screen/VitiligoHintBubble.h"
#include "menus/hud/HudLayer.h"
#include "model/looks/ChangeLookHelper.h"
#include "model/records/AppearanceProfiles.h"
#include "model/state/GameState.h"
#include "platform/input/EngineMenu.h"
#include "story/characters/Model.h"
#include "ui/popups/GenericPopup.h"

namespace {

/// Lets the picture of the old look cover the model before its colour changes.
constexpr float kColorDelay = 0.04f;

constexpr int kVitiligoBubbleTag = 360;
constexpr float kVitiligoBubbleDrop = 225;
constexpr float kVitiligoBubbleSeconds = 6;

/// Where an arrow leads. Past either end of an optional category it stays, which takes the item off.
int steppedPosition(int current, int step, int count, bool isOptional) {
    // With nothing selected, stepping back starts at the last item and stepping on at the first.
    // Of 5 items, a step on from 4 gives (5 + 5) % 5 = 0 in a required category. In an optional
    // one it stays at 4, and lookClicked then sees the selected item clicked again and takes it
    // off.
    if (current == ClosetChoices::kNothing) return step < 0 ? count - 1 : 0;
    const int next = current + step;
    if (isOptional && (next < 0 || next >= count)) return std::min(current, count - 1);
    return (next + count) % count;
}

}  // namespace

void ClosetMenu::lookClicked(EngineNode* cell, int localIndex, SwipeDirection direction) {
    const int id = cell->getTag();
    // Compares real indexes, because localIndex counts only within the options shown. A different
    // item is put on; the selected one is taken off, but only where the category may be left
    // empty.
    if (choices.getRealIndex(currentLookType, id, localIndex) != choices.getSelectedIndex(currentLookType)) {
        applyLook(id, direction);
        choices.selectLookIndexes(currentLookType, id, localIndex);
        setOverlayToCell(cell);
    } else if (canSubcategoryBeDeselected(currentLookType)) {
        animateModelFadeOut();
        removeLookAndDeselectIndex(currentLookType);
        layoutNode("selectedOverlay")->removeFromParent();
    }
    if (currentLookType == ChangeLookType::Vitiligo) checkAndHideVitiligoBubble();
}

void ClosetMenu::applyLook(int id, SwipeDirection direction) {
    // In these categories the thumbnails stand for colours, so the id is a colour id and no look
    // profile is fetched.
    if (thumbPickColorTypes.contains(currentLookType)) {
        animateModelFadeOut();
        return applyColor(id, thumbPickColorTypes.at(currentLookType));
    }
    const CharacterLookProfile* item = ChangeLookHelper::getLookForProfileType(currentLookType, id);
    if (!item) return;

    Model& model = getVisibleModel();
    // A new body is not added to the model like other items; switchBody receives the current look
    // as the base to carry over.
    if (currentLookType == ChangeLookType::Body) return switchBody(*item, *model.getLook(), direction);

    animateModelFadeOut();
    // Runs before the new item is added, so the rival categories are already off the model and
    // deselected when it arrives.
    handleRemoveForSingularChoice();
    model.addFromLook(item->look, currentLookType);
    if (currentLookType == ChangeLookType::Hairstyle) model.setCharacterHairstyleId(id);
    if (currentLookType == ChangeLookType::EyebrowShape) model.setFacialEyebrowId(id);
    if (currentLookType == ChangeLookType::EyeShadow) model.setFacialEyeshadowId(id);
}

void ClosetMenu::removeLookAndDeselectIndex(ChangeLookType type) {
    // Model and choices are changed together; with only one of them done, the marker would
    // disagree with what the model wears.
    getVisibleModel().removeFromLookType(type);
    choices.deselect(type);
}

void ClosetMenu::handleRemoveForSingularChoice() {
    if (!singularChoiceLookTypes.contains(currentLookType)) return;
    for (const ChangeLookType type : singularChoiceLookTypes) {
        if (type != currentLookType) removeLookAndDeselectIndex(type);
    }
}

void ClosetMenu::selectLook(SwipeDirection direction) {
    const std::vector<int> shown = choices.getUpdatedOptions(currentLookType);
    if (shown.size() < 2) return;

    const int current = choices.getLocalSelectedIndex(currentLookType, shown);
    const int target = steppedPosition(current, static_cast<int>(direction), static_cast<int>(shown.size()),
                                       canSubcategoryBeDeselected(currentLookType));
    // The grid holds only the pages loaded so far, so an arrow may lead to an item that has no
    // cell yet. Pages are added until the target has one. The loop ends because loadOptions raises
    // allOptionsLoaded at the end of the list, and also when a cell could not be made.
    const EngineNode* grid = layoutNode("itemsNode");
    while (target >= std::ssize(grid->getChildren()) && !allOptionsLoaded) loadOptions(false);
    EngineNode* cell = grid->getChildByTag(shown[target]);
    if (!cell) return;
    lookClicked(cell, target, direction);

    const bool isEmptyNow = choices.getSelectedIndex(currentLookType) == ClosetChoices::kNothing;
    // Scrolls only when the row changes: with 4 columns, going from item 3 to 4 moves from row 0
    // to row 1. If the step took the item off, the grid returns to the top.
    const int row = isEmptyNow ? 0 : target / columns;
    if (row != current / columns) scrollToRow(row);
}

void ClosetMenu::colorClicked(EngineNode* cell, int index) {
    animateModelFadeOut();
    // The row is captured at the click, because another tab could change currentColorType during
    // the delay, and the colour would then land on the wrong part. The cell is held along with it
    // for the same span.
    const auto recolor = [this, cell = AutoManagedPtr<EngineNode>(cell), index, row = currentColorType] {
        applyColor(cell->getTag(), row);
        choices.selectColor(row, index);
        setOverlayToColorCell(cell);
    };
    runAction(EngineSequence::create(EngineDelayTime::create(kColorDelay), CallLambda::create(recolor)));
}

void ClosetMenu::applyColor(int colorId, ChangeColorType row) {
    if (!ChangeLookHelper::getColorProfileForColorType(row, colorId)) return;
    getVisibleModel().setColorId(row, colorId);
    // The thumbnails of hairstyles take their colour from the model, so this has to follow
    // setColorId.
    if (row == ChangeColorType::Hair) recolorThumbs();
}

void ClosetMenu::shuffleClicked() {
    // The first click in this closet only explains the button and changes nothing; the exchange
    // sets the flag as it tests it, so later clicks go on to shuffle.
    if (!std::exchange(randomNoticeShown, true)) {
        auto* notice =
            GenericPopup::create("Create a Random look",
                                 "By clicking on this button, a new, randomised look will be created for "
                                 "you and your current look will be discarded.",
                                 "Ok", {}, "", {}, displayMode, GenericPopupTapOutsideAction::CancelOrConfirm);
        return HudLayer::get()->showMenuOnTop(notice, true);
    }

    const PlayerLook* look = choices.generateRandomLook();
    // Read after generateRandomLook, so that it names the body that goes with the new look.
    const int bodyId = choices.getIdForSelectedIndex(ChangeLookType::Body);
    const CharacterLookProfile* body = ChangeLookHelper::getLookForProfileType(ChangeLookType::Body, bodyId);
    // Without a body that fits the gender of the choices, the model keeps its present body type
    // and gets the random look on that.
    if (body && body->gender == choices.getGender()) {
        switchBody(*body, *look, SwipeDirection::Next);
    } else {
        animateModelFadeOut();
        changeGenderBodyType(getVisibleModel(), choices.getGender(), getVisibleModel().getLook()->bodyType, *look);
    }

    // The shuffle changed selections in many places at once, so the colour strip, the grid or its
    // marker, and the hair colour of the thumbnails are all brought up to date.
    loadColors();
    isFaceOrMouth(currentLookType) ? loadOptions(true) : markSelectedCell();
    recolorThumbs();
}

void ClosetMenu::checkAndShowVitiligoBubble() {
    // Shown once per saved game state, and not while a bubble is still up. The flag is set only
    // after a bubble was really created, so a failed attempt leaves the hint for later.
    if (GameState::get()->vitiligoHintSeen || getChildByTag(kVitiligoBubbleTag)) return;
    VitiligoHintBubble* bubble = VitiligoHintBubble::create();
    if (!bubble) return;

    bubble->setPositionY(LuxDeviceInfo::getDeviceSize().height - kVitiligoBubbleDrop * ipadRetinaScaleFactor);
    bubble->setTag(kVitiligoBubbleTag);
    addChild(bubble);
    GameState::get()->vitiligoHintSeen = true;
    layoutNode<EngineMenu>("editNameMenu")->setEnabled(false);
    runAction(EngineSequence::create(EngineDelayTime::create(kVitiligoBubbleSeconds),
                                     CallLambda::create([this] { checkAndHideVitiligoBubble(); })));
}

void ClosetMenu::checkAndHideVitiligoBubble() {
    auto* bubble = dynamic_cast<VitiligoHintBubble*>(getChildByTag(kVitiligoBubbleTag));
    // Both the timer and a click on a vitiligo option lead here, so the second call may find the
    // bubble gone or already leaving.
    if (!bubble || bubble->isExiting) return;
    bubble->exitMenu();
    // Name editing returns only if the look is unsaved and the pencil is visible; onEnter hides it
    // where the name may not be changed.
    layoutNode<EngineMenu>("editNameMenu")->setEnabled(editing && layoutNode("editSprite")->isVisible());
}
