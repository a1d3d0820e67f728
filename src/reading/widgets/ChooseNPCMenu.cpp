/*
 * Lets the player tap one character in a scrolling grid and confirm with a button. init copies the
 * instruction's data, then setAppearance places the description, has fillGrid build the cells and
 * wraps the content in a scroller. A tap goes through onTouchEnded to optionSelected, which keeps
 * the index from the cell's tag; selectButtonClicked turns that index back into an option, records
 * it and sends the story on.
 */
#include "reading/widgets/ChooseNPCMenu.h"

#include <algorithm>

#include "backend/analytics/AnalyticsController.h"
#include "model/data/GameProfile.h"
#include "model/records/CharacterProfile.h"
#include "model/season/SeasonState.h"
#include "platform/input/EngineMenuItem.h"
#include "platform/render/EngineSprite.h"
#include "platform/text/EngineLabel.h"
#include "reading/screen/ActiveChapter.h"
#include "reading/widgets/WidgetParts.h"
#include "story/engine/StoryEngine.h"
#include "ui/nodes/NodeBuilders.h"
#include "ui/nodes/NodeGeometry.h"
#include "ui/scroll/ScrollableLayer.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr PortraitFraming kPortrait{.scale = 0.58f, .focus = 0.83f, .maskShift = 2.5f};

// Layout units
constexpr float kRoomBelowGrid = 70;
constexpr EngineVec2 kHighlightOffset{-2, 15};

}  // namespace

bool ChooseNPCMenu::init(const StoryInstructionProfileChooseNPC* instruction, StoryEngine* storyEngine) {
    if (!LuxLayer::init("ChooseNPCMenu.plist", false, MenuDisplayMode::FullScreen)) return false;

    blackOverlayOnEnter = true;
    engine = storyEngine;
    options = instruction->options;
    description = instruction->description;
    saveLoveInterest = instruction->saveLoveInterest;

    addChild(layoutNode("rootNode"));
    setAppearance();
    // Options without a profile get no cell, so a list that yields no cells makes init fail.
    return !cells.empty();
}

MenuHandler ChooseNPCMenu::getHandleForSelector(std::string_view name) {
    return handlerNamed(name, {{"selectButtonClicked", &ChooseNPCMenu::selectButtonClicked}});
}

void ChooseNPCMenu::setAppearance() {
    setLabel("description", description);
    const float textHeight = layoutNode("description")->getContentSize().height;
    EngineNode* grid = layoutNode("avatarsNode");
    // The grid starts lower by the height of the description, whose length varies.
    grid->setPositionY(grid->getPositionY() - textHeight);
    const float height = textHeight + fillGrid() + kRoomBelowGrid * ipadRetinaScaleFactor;

    EngineNode* content = layoutNode("scrollableNode");
    scroller = createScrollableLayer(layoutNode("rootNode"), content, 0);
    scroller->setTouchEnabled(false);
    scroller->setViewSize({getContentSize().width, scroller->getViewSize().height});
    // The excess over the content node is what can be scrolled: a height of 900 over a node of 700
    // gives 200, and content that fits gives 0.
    scroller->setMaxPosition({0, std::max(height - content->getContentSize().height, 0.0f)});
}

float ChooseNPCMenu::fillGrid() {
    EngineNode* grid = layoutNode("avatarsNode");
    const EngineSize row = grid->getContentSize();
    const float cellWidth = std::max(layoutNode("castCell")->getContentSize().width, 1.0f);
    // A row 1000 wide with cells of 300 takes 3 columns, each then 333.3 wide. The lower bounds of
    // 1 keep both divisions valid for an empty or too wide cell.
    const int columns = std::max(static_cast<int>(row.width / cellWidth), 1);
    const float columnWidth = row.width / static_cast<float>(columns);

    float height = 0;
    for (int index = 0; index < std::ssize(options); ++index) {
        const int column = index % columns;
        if (column == 0) height += row.height;

        const auto* character = GameProfile::find<CharacterProfile>(options[index].characterId);
        EngineNode* cell = character ? createCell(*character) : nullptr;
        // A skipped option leaves a gap in its row, as the column and the tag follow the option's
        // index and not the number of cells.
        if (!cell) continue;

        cell->setAnchorPoint({0.5f, 0});
        // Rows run downwards from the grid's origin: the first lies at y 0, the second at minus
        // one row's height.
        cell->setPosition(columnWidth * (static_cast<float>(column) + 0.5f), row.height - height);
        cell->setTag(index);
        grid->addChild(cell);
        cells.push_back(cell);
    }
    return height;
}

EngineNode* ChooseNPCMenu::createCell(const CharacterProfile& character) {
    layoutNode<EngineSprite>("npcPersonality")->setTexture(personalityIconName(character.personalityType));
    auto* name = layoutNode<EngineLabel>("npcName");
    name->enableWrap(false);
    name->setOverflow(TextOverflow::Shrink);
    name->setStringWithoutTranslation(character.name + ' ');
    addPortrait(*layoutNode("avatarHolder"), layoutNode("avatarMask"), character.profileId, ActiveChapter::seasonId(),
                kPortrait);
    // One layout cell serves as the pattern, so its icon, name and portrait must be set before it
    // is cloned.
    return widget->detachAndClone("castCell");
}

void ChooseNPCMenu::onTouchEnded(EngineTouch* touch, EngineEvent* event) {
    ScrollingScreen::onTouchEnded(touch, event);
    // The end of a scroll is not a tap, and a tap on the button's area must not pick a cell that
    // lies beneath it.
    if (isExiting || !isInputATap(touch, ipadRetinaScaleFactor) || isTouchWithinNode(touch, layoutNode("selectNode")))
        return;

    const auto touched =
        std::ranges::find_if(cells, [touch](const EngineNode* cell) { return isTouchWithinNode(touch, cell); });
    if (touched != cells.end()) optionSelected(*touched);
}

void ChooseNPCMenu::optionSelected(EngineNode* cell) {
    selectedIndex = cell->getTag();

    EngineNode* highlight = layoutNode("selectedOverlay");
    // One highlight node is handed from cell to cell, which also unmarks the cell picked before.
    changeNodeParent(highlight, cell);
    highlight->setAnchorPoint({0.5f, 1});
    highlight->setPosition(EngineVec2{cell->getContentSize().width / 2, cell->getContentSize().height} +
                           kHighlightOffset * ipadRetinaScaleFactor);

    layoutNode<EngineMenuItem>("selectButton")->setEnabled(true);
    SoundManager::get()->playEffect("2900_interface_click.m4a");
}

void ChooseNPCMenu::selectButtonClicked() {
    if (selectedIndex == kNothingSelected || isExiting) return;

    const ChooseNPCOption option = options[selectedIndex];
    // The new love interest is stored before next, so that the story that follows already finds
    // it.
    if (saveLoveInterest) ActiveChapter::season()->changeLoveInterest(option.characterId);
    // A cell, and so a selection, exists just for options whose profile was found when the grid
    // was filled.
    AnalyticsController::choiceMade(GameProfile::find<CharacterProfile>(option.characterId)->name, option.characterId,
                                    description);

    // Going on may end the chapter, and take this menu with it.
    const AutoManagedPtr keptAlive(this);
    engine->next(option.next);
    exitMenu();
}
