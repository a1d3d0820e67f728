#pragma once

#include <vector>

#include "model/script/StoryInstructionProfiles.h"
#include "ui/screen/LuxLayer.h"
#include "ui/scroll/ScrollingScreen.h"

class StoryEngine;
struct CharacterProfile;

/// A grid of characters, of whom the player picks one and so decides where the story goes on. GL thread only.
class ChooseNPCMenu : public ScrollingScreen<LuxLayer> {
public:
    static constexpr int kTag = 320;

    /// Null when there is nobody to pick.
    static ChooseNPCMenu* create(const StoryInstructionProfileChooseNPC* instruction, StoryEngine* engine) {
        return createObjectFunction<ChooseNPCMenu>(instruction, engine);
    }
    using LuxLayer::init;
    bool init(const StoryInstructionProfileChooseNPC* instruction, StoryEngine* storyEngine);
    MenuType getType() const override { return MenuType::ChooseNPCMenu; }
    MenuHandler getHandleForSelector(std::string_view name) override;

    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;

    /// Each is tagged with its option's index.
    const std::vector<EngineNode*>& getCells() const { return cells; }

protected:
    ScrollableLayer* scrolledList() const override { return scroller; }
    /// All but the select button.
    bool startsDragging(const EngineTouch* touch) override {
        return !isTouchWithinNode(touch, layoutNode("selectNode"));
    }

private:
    static constexpr int kNothingSelected = -1;

    void setAppearance();
    /// Gives the height of all rows.
    float fillGrid();
    EngineNode* createCell(const CharacterProfile& character);
    void optionSelected(EngineNode* cell);
    void selectButtonClicked();

    StoryEngine* engine = nullptr;
    std::vector<ChooseNPCOption> options;
    std::string description;
    bool saveLoveInterest = false;
    int selectedIndex = kNothingSelected;

    ScrollableLayer* scroller = nullptr;
    std::vector<EngineNode*> cells;
};
