/*
 * Lays the interests out as chips in rows inside a clipped, scrolling area and lets up to three be
 * picked. One template is sized, coloured and cloned for each interest; the clones are then
 * grouped into rows and placed, and the height they need sets up the scroller. The selected set is
 * the state behind the screen: a tap changes it, and chips, button and counter are redrawn from
 * it. It is handed over in onExit, whichever button closed the popup.
 */
#include "closet/popups/InterestsPopup.h"

#include <algorithm>
#include <cmath>

#include "closet/popups/AstrologySignPopup.h"
#include "closet/screen/ClosetMenu.h"
#include "model/data/GameProfile.h"
#include "model/records/PersonalityProfiles.h"
#include "platform/render/EngineClippingNode.h"
#include "ui/animation/AnimationController.h"
#include "ui/nodes/NodeBuilders.h"
#include "ui/nodes/NodeGeometry.h"

namespace {

constexpr std::size_t kMostInterests = 3;
constexpr float kChipPadding = 38;
constexpr float kChipGap = 14;
constexpr float kListMargin = 10;
constexpr float kSmallestRowPitch = 62;
constexpr float kDisappearSeconds = 0.3f;
/// The picked chip's art is a light grey, which the interest's colour tints.
constexpr double kPickedChipShade = 196.0 / 255;

}  // namespace

InterestsPopup* InterestsPopup::create(PlayerCastState* castState) {
    return createObjectFunction<InterestsPopup>(castState);
}

bool InterestsPopup::init(PlayerCastState* player) {
    if (!GameProfile::get() || !initWithLayout("InterestsPopup.plist")) return false;
    castState = player;
    // An open closet goes before the given player, the same order in which onExit writes the picks
    // back.
    if (const ClosetMenu* closet = ClosetMenu::get()) {
        selected = closet->getInterests();
    } else if (castState) {
        selected = castState->interestsIds;
    }
    setAppearance();
    return true;
}

void InterestsPopup::setAppearance() {
    for (const auto* interest : GameProfile::get()->getPlayerChoiceInterests()) createInterestCell(*interest);
    // Rows need the chips' widths, and the scroller needs the height that placing the rows
    // returns, so the chips must be created first.
    setupScrollableLayer(updateCellPositions(setupInterestCellData()));
    showSelection();
    // Comes last because showSelection sets the counter's text, and with it the width to be
    // centred.
    centerTwoNodes(layoutNode("header"), layoutNode("nameTitle"), layoutNode("titleCounter"));
}

void InterestsPopup::createInterestCell(const InterestProfile& interest) {
    setLabel("interestNameSelected", interest.name);
    setLabel("interestNameUnselected", interest.name);
    // Divided by the scale factor because the result becomes part of a content size. With a factor
    // of 2, a label 200 wide counts as 100, and the padding makes the background 138.
    const float textWidth = layoutNode("interestNameSelected")->getBoundingBox().size.width / ipadRetinaScaleFactor;

    EngineNode* background = layoutNode("interestBgSelected");
    background->setColor(interest.color);
    background->setContentSize({textWidth + kChipPadding, background->getContentSize().height});
    // Both backgrounds get one size, so a chip keeps its width when it is picked.
    layoutNode("interestBgUnselected")->setContentSize(background->getContentSize());
    const EngineSize size = background->getBoundingBox().size;
    for (EngineNode* label : {layoutNode("interestNameSelected"), layoutNode("interestNameUnselected")}) {
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(size.center());
    }

    // The light ink of a picked chip reads on a dark colour, the dark ink of an idle one on a light colour.
    const EngineColor3B& lightInk = layoutNode("interestNameLightInk")->getColor();
    const EngineColor3B& darkInk = layoutNode("interestNameUnselected")->getColor();
    // Contrast is measured on the colour as drawn, not on the raw one: a channel of 200 becomes
    // 153.
    const auto shaded = [&](uint8_t channel) { return static_cast<uint8_t>(channel * kPickedChipShade); };
    const EngineColor3B drawn{shaded(interest.color.r), shaded(interest.color.g), shaded(interest.color.b)};
    const bool isLight = contrastOf(darkInk, drawn) > contrastOf(lightInk, drawn);
    // The two inks come from nodes that are not recoloured here, so the next interest starts from
    // the same pair.
    layoutNode("interestNameSelected")->setColor(isLight ? darkInk : lightInk);

    EngineNode* chip = widget->detachAndClone("interestNode");
    if (!chip) return;
    chip->setContentSize(size);
    chip->setTag(interest.profileId);
    layoutNode("interestsHolder")->addChild(chip);
}

// A full row's width includes the gap after its last chip.
std::vector<InterestsPopup::Row> InterestsPopup::setupInterestCellData() {
    const EngineNode* holder = layoutNode("interestsHolder");
    const float gap = kChipGap * ipadRetinaScaleFactor;
    std::vector<Row> rows(1);
    for (EngineNode* chip : holder->getChildren()) {
        const float width = chip->getContentSize().width;
        // In a holder 300 wide with a gap of 14, chips of 90 bring the row to 104 and then 208.
        // The third still fits, as 208 + 90 is 298; the row is then 312 and a fourth chip starts a
        // new one.
        if (rows.back().width + width > holder->getContentSize().width) rows.emplace_back();
        rows.back().chips.push_back(chip);
        rows.back().width += width + gap;
    }
    rows.back().width -= gap;
    return rows;
}

float InterestsPopup::updateCellPositions(const std::vector<Row>& rows) {
    const EngineSize area = layoutNode("interestsHolder")->getContentSize();
    const float margin = kListMargin * ipadRetinaScaleFactor;
    const auto count = static_cast<float>(rows.size());
    // Few rows spread over the holder, while many keep the smallest pitch and outgrow it. At a
    // factor of 1 and a height of 300, 4 rows get 280 / 4 = 70 and take 300 in all; 6 rows get 62
    // instead of about 47 and take 392.
    const float pitch = std::max((area.height - 2 * margin) / count, kSmallestRowPitch * ipadRetinaScaleFactor);

    float y = area.height - margin;
    for (const Row& row : rows) {
        float x = (area.width - row.width) / 2;
        for (EngineNode* chip : row.chips) {
            chip->setPosition(x, y);
            x += chip->getContentSize().width + kChipGap * ipadRetinaScaleFactor;
        }
        y -= pitch;
    }
    return 2 * margin + pitch * count;
}

void InterestsPopup::setupScrollableLayer(float contentHeight) {
    EngineNode* area = layoutNode("scrollableArea");
    auto* clip = EngineClippingNode::createWithRect({EngineVec2::ZERO, area->getContentSize()});
    clip->setContentSize(area->getContentSize());
    // Lets the chips follow when the popup fades.
    clip->setCascadeOpacityEnabled(true);
    area->addChild(clip);

    EngineNode* holder = layoutNode("interestsHolder");
    scroller = createScrollableLayer(clip, holder, contentHeight);
    scroller->setTouchEnabled(false);
    // Set after the scroller is created, so that this position of the holder stands.
    holder->setPositionY(0);
}

void InterestsPopup::onTouchEnded(EngineTouch* touch, EngineEvent* event) {
    ScrollingScreen::onTouchEnded(touch, event);
    // Chips scrolled out of the clip still have a place on the screen, so a tap outside the
    // visible area must not reach them.
    if (isExiting || !isTouchWithinNode(touch, layoutNode("scrollableArea"))) return;
    if (const EngineNode* chip = tappedCell(touch, layoutNode("interestsHolder"))) cellClicked(chip->getTag());
}

void InterestsPopup::cellClicked(int id) {
    // erase returns 1 for a picked id, which unpicks it and ends the test. A new id goes in only
    // while fewer than three are picked, so a tap on a fourth changes nothing.
    if (selected.erase(id) == 0 && selected.size() < kMostInterests) selected.insert(id);
    showSelection();
}

void InterestsPopup::showSelection() {
    for (EngineNode* chip : layoutNode("interestsHolder")->getChildren()) {
        updateSelection(chip, selected.contains(chip->getTag()));
    }
    updateCreateButtonStatus();
    updateTitleCounter();
}

void InterestsPopup::updateCreateButtonStatus() {
    layoutNode<EngineMenuItem>("confirmButton")->setEnabled(!selected.empty());
}

void InterestsPopup::updateTitleCounter() {
    setLabel("titleCounter", std::to_string(selected.size()) + "/" + std::to_string(kMostInterests));
}

MenuHandler InterestsPopup::getHandleForSelector(std::string_view name) {
    return handlerNamed(name, {{"confirmButtonClicked", &InterestsPopup::exitMenuConfirm},
                               {"backArrowClicked", &InterestsPopup::exitMenuBack}});
}

void InterestsPopup::exitMenuConfirm() {
    // A second click finds the flag set and does nothing. The flag is set before exitMenu so that
    // runExitMenuActions can see it.
    if (!std::exchange(confirmed, true)) exitMenu();
}

void InterestsPopup::exitMenuBack() {
    // Once confirmed, going back is ignored, so the previous step is not queued while this popup
    // disappears.
    if (confirmed) return;
    if (!castState) queueStep(AstrologySignPopup::create(nullptr));
    exitMenu();
}

float InterestsPopup::runExitMenuActions() {
    // Confirming fades the popup out; going back takes no time.
    return confirmed ? AnimationController::animatePopupDisappear(layoutNode("rootNode"), kDisappearSeconds, {}) : 0;
}

void InterestsPopup::onExit() {
    // An open closet receives the picks, and the given player is then left as it was.
    if (ClosetMenu* closet = ClosetMenu::get()) {
        closet->setInterests(selected);
    } else if (castState) {
        castState->interestsIds = selected;
    }
    LuxLayer::onExit();
}
