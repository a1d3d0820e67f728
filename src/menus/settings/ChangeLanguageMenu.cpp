#include "menus/settings/ChangeLanguageMenu.h"

#include <algorithm>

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
    addChild(layoutNode("rootNode"));
    setAppearance();
    return true;
}

MenuHandler ChangeLanguageMenu::getHandleForSelector(std::string_view name) {
    if (name == "confirmBtnClicked") return &ChangeLanguageMenu::confirmButtonClicked;
    return &ChangeLanguageMenu::exitMenu;
}

std::vector<const LanguageProfile*> ChangeLanguageMenu::getLanguagesOrder() {
    const auto& records = GameProfile::all<LanguageProfile>();
    std::vector<const LanguageProfile*> languages(records.begin(), records.end());
    const std::string applied = LocalizationController::get()->getAppliedLanguageCode();
    std::ranges::stable_partition(languages,
                                  [&](const LanguageProfile* language) { return language->languageCode == applied; });
    return languages;
}

void ChangeLanguageMenu::setAppearance() {
    EngineNode* list = layoutNode("scrollContent");
    const float gap = kGap * ipadRetinaScaleFactor;
    float height = gap;
    for (const LanguageProfile* language : getLanguagesOrder()) {
        setLabel("languageName", language->displayName);
        EngineNode* row = widget->detachAndClone("cell");
        if (!row) break;

        row->setName(language->languageCode);
        row->setPosition(layoutNode("scrollableArea")->getContentSize().width / 2, -height);
        list->addChild(row);
        height += row->getContentSize().height + gap;
        if (selectedCode.empty()) languageClicked(row);
    }
    setupClippingAndScrollableLayer(height);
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

void ChangeLanguageMenu::selectLabel(EngineLabel* label) {
    if (!label) return;
    if (EngineLabel* previous = std::exchange(selectedLabel, label))
        previous->setSystemFontSize(kPlainFontSize * ipadRetinaScaleFactor);
    label->setSystemFontSize(kSelectedFontSize * ipadRetinaScaleFactor);
}

void ChangeLanguageMenu::confirmButtonClicked() {
    // Until this popup has gone.
    blockScreen();
    exitMenu();
    ApplicationShell::get().changeLanguageAndReloadGame(std::string(selectedCode));
}
