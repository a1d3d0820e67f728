/*
 * Fills a scrolling list with a row for each language and remembers the chosen code until the
 * player confirms. Each row carries its language code as its node name, so a tap reads the choice
 * straight from the row and no separate table links rows to languages. The selection itself is one
 * background node and one enlarged label, both handed from row to row. Nothing outside this menu
 * changes until confirmButtonClicked passes the code on.
 */
#include "menus/settings/ChangeLanguageMenu.h"

#include <utility>

#include "core/app/ApplicationShell.h"
#include "model/data/GameProfile.h"
#include "model/localization/LocalizationController.h"
#include "platform/text/EngineLabel.h"
#include "ui/nodes/NodeGeometry.h"

namespace {

constexpr int kNameTag = 212;

// Layout units
constexpr float kGap = 5;
constexpr float kPlainFontSize = 32;
constexpr float kSelectedFontSize = 40;

}  // namespace

bool ChangeLanguageMenu::init() {
    if (!LuxLayer::init("ChangeLanguageMenu.plist", true, MenuDisplayMode::WithFooter)) return false;

    showExitButton = true;
    // Confirming without having tapped a row passes on this code, the one already applied.
    selectedCode = LocalizationController::get()->getAppliedLanguageCode();
    addChild(layoutNode("rootNode"));
    setAppearance();
    return true;
}

MenuHandler ChangeLanguageMenu::getHandleForSelector(std::string_view name) {
    if (name == "confirmBtnClicked") return &ChangeLanguageMenu::confirmButtonClicked;
    return &ChangeLanguageMenu::exitMenu;
}

// Without an applied profile no language is moved to the front, and the list keeps the order of
// the profiles.
std::vector<int> ChangeLanguageMenu::getLanguagesOrder() {
    std::vector<int> order;
    const LanguageProfile* applied = LocalizationController::get()->getLanguageProfile();
    if (applied) order.push_back(applied->profileId);
    for (const LanguageProfile* language : GameProfile::all<LanguageProfile>()) {
        if (!applied || language->profileId != applied->profileId) order.push_back(language->profileId);
    }
    return order;
}

void ChangeLanguageMenu::setAppearance() {
    const float width = layoutNode("scrollableArea")->getContentSize().width;
    const float gap = kGap * ipadRetinaScaleFactor;
    const float rowStep = gap + layoutNode("cell")->getContentSize().height;

    // The first row is the template itself, so it alone opens with the look of the selection.
    selectLabel(dynamic_cast<EngineLabel*>(layoutNode("cell")->getChildByTag(kNameTag)));
    // From here on the background travels with a row, and languageClicked moves it on to the next
    // one.
    changeNodeParent(layoutNode("selectedBackground"), layoutNode("cell"));

    const std::vector<int> order = getLanguagesOrder();
    for (std::size_t index = 0; index < order.size(); ++index) {
        generateLanguageCell(static_cast<int>(index), order[index], rowStep, gap, width, layoutNode("scrollContent"));
    }
    // One gap above the first row, then a step for each: with a gap of 5, a cell of 60 and 3 rows,
    // 5 + 3 * 65 = 200.
    setupClippingAndScrollableLayer(gap + rowStep * static_cast<float>(order.size()));
}

void ChangeLanguageMenu::generateLanguageCell(int index, int languageId, float rowStep, float gap, float width,
                                              EngineNode* parent) {
    const LanguageProfile* language = GameProfile::find<LanguageProfile>(languageId);
    if (!language) return;

    // The name has to be in the label before the row is taken from the layout, so that the row
    // leaves with its own text.
    setLabel("languageName", language->displayName);
    EngineNode* row = widget->detachAndClone("cell");
    if (!row) return;

    row->setName(language->languageCode);
    // Rows run downwards from zero. With a gap of 5 and a step of 65, the row with index 2 lies at
    // -135.
    row->setPosition(width / 2, -gap - static_cast<float>(index) * rowStep);
    parent->addChild(row);
}

void ChangeLanguageMenu::checkCellTouches(const EngineTouch* touch) {
    if (!isInsideList(touch)) return;
    for (EngineNode* row : layoutNode("scrollContent")->getChildren()) {
        if (isTouchWithinNode(touch, row)) return languageClicked(row);
    }
}

void ChangeLanguageMenu::languageClicked(EngineNode* row) {
    selectedCode = row->getName();
    selectLabel(dynamic_cast<EngineLabel*>(row->getChildByTag(kNameTag)));
    changeNodeParent(layoutNode("selectedBackground"), row);
}

// A second tap on the selected row changes nothing. Otherwise the old label shrinks before the new
// one grows, so no more than one is large.
void ChangeLanguageMenu::selectLabel(EngineLabel* label) {
    if (!label || label == selectedLabel) return;
    if (EngineLabel* previous = std::exchange(selectedLabel, label))
        previous->setSystemFontSize(kPlainFontSize * ipadRetinaScaleFactor);
    label->setSystemFontSize(kSelectedFontSize * ipadRetinaScaleFactor);
}

void ChangeLanguageMenu::confirmButtonClicked() {
    // Until this popup has gone.
    blockScreen();
    exitMenu();
    // The code is copied, so the reload does not depend on a member of a menu that is already
    // closing.
    ApplicationShell::get().changeLanguageAndReloadGame(std::string(selectedCode));
}
