#pragma once

#include <memory>

#include "ui/screen/LuxLayer.h"

/// The column of buttons on the right of the home screen, which works on that screen's layout. Its one button is the
/// cross-promotion's, and once it has come it stays. GL thread only.
class MainMenuHudRight : public EngineNode {
public:
    static MainMenuHudRight* create(std::shared_ptr<LuxWidget> homeLayout);
    using EngineNode::init;
    bool init(std::shared_ptr<LuxWidget> homeLayout);

    void setAppearance() { updateCrossPromoVisibility(); }
    void setupForMainDisplay();
    void setupForReadingDisplay();

    static bool shouldShowCrossPromoButton();

private:
    void updateCrossPromoVisibility();

    /// Not held: it is this node's parent.
    EngineNode* column = nullptr;
    bool crossPromoButtonAdded = false;
};

/// Opens the cross-promotion popup.
class CrossPromoButton : public LuxLayer {
public:
    static CrossPromoButton* create(int seasonId) { return createObjectFunction<CrossPromoButton>(seasonId); }
    using LuxLayer::init;
    bool init(int promotedSeasonId);

    MenuType getType() const override { return MenuType::CrossPromoButton; }
    MenuHandler getHandleForSelector(std::string_view name) override;

private:
    void openCrossPromoPopup();

    int seasonId = 0;
};
