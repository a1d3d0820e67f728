#pragma once

#include <vector>

#include "ui/popups/ListPopup.h"

class EngineLabel;

/// Lists the game's languages, the one in use first. Confirming another reloads the game in it. GL thread only.
class ChangeLanguageMenu : public ListPopup {
public:
    static ChangeLanguageMenu* create() { return createObjectFunction<ChangeLanguageMenu>(); }
    using ListPopup::init;
    bool init() override;
    MenuType getType() const override { return MenuType::ChangeLanguageMenu; }
    MenuHandler getHandleForSelector(std::string_view name) override;

private:
    void setAppearance();
    /// Language profile ids, the applied one first.
    static std::vector<int> getLanguagesOrder();
    void generateLanguageCell(int index, int languageId, float rowStep, float gap, float width, EngineNode* parent);
    void checkCellTouches(const EngineTouch* touch) override;
    void languageClicked(EngineNode* row);
    void selectLabel(EngineLabel* label);
    void confirmButtonClicked();

    std::string selectedCode;
    EngineLabel* selectedLabel = nullptr;
};
