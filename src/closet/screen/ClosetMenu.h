#pragma once

#include <array>
#include <functional>

#include "closet/choices/ClosetChoices.h"
#include "ui/screen/LuxLayer.h"
#include "ui/touch/SwipeDirection.h"

class EngineClippingNode;
class Model;
class ScrollableLayer;

/// The screen on which the player makes the avatar, and changes any cast member's look (docs/closet.md). Nothing
/// reaches the season before the look is saved. Its source files follow the headings below. GL thread only.
class ClosetMenu : public LuxLayer {
public:
    using Callback = std::function<void()>;

    /// Of a story's closet in the HUD's story node.
    static constexpr int kTag = 317;
    static constexpr int kZOrder = 13;

    /// Null for a season that is not begun. `onClose`, which may be empty, is called a second after saving.
    static ClosetMenu* create(int seasonId, int castId, const LookOptionsByGender& lookOptions,
                              CharacterDataDomain domain, bool isAvatarCreation, Callback onClose);
    /// The story's closet, or null. One that the menu queue shows is not found.
    static ClosetMenu* get();
    /// What the layout shows as the closet opens, for loading ahead of it. Read once, which leaves the layout parsed
    /// for the closet too.
    static const std::vector<LuxWidget::ShownPicture>& picturesOfLayout();
    ClosetMenu();
    ~ClosetMenu() override;
    using LuxLayer::init;
    bool init(int season, int cast, const LookOptionsByGender& lookOptions, CharacterDataDomain lookDomain,
              bool isAvatarCreation, Callback closeCallback);

    MenuType getType() const override { return MenuType::ClosetMenu; }
    MenuHandler getHandleForSelector(std::string_view name) override;
    void onEnter() override;
    float runExitMenuActions() override;
    bool onTouchBegan(EngineTouch* touch, EngineEvent* event) override;
    void onTouchMoved(EngineTouch* touch, EngineEvent* event) override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;
    void onTouchCancelled(EngineTouch* touch, EngineEvent* event) override;

    /// Until the look is saved.
    bool isEditing() const { return editing; }
    const ClosetChoices& getChoices() const { return choices; }
    ChangeLookType getCurrentLookType() const { return currentLookType; }
    Model& getVisibleModel() const;

    // Who the new player is, as the pickers tell it

    void setChosenPronouns(PronounGender pronouns);
    void setChosenName(const std::string& name);
    void setAstrologySign(int id);
    int getAstrologySign() const { return astrologySign; }
    void setInterests(const std::set<int>& ids) { interests = ids; }
    const std::set<int>& getInterests() const { return interests; }
    void editName(bool animated);
    bool chooseNameButtonTouched(const EngineVec2& worldPoint);

private:
    enum class BottomNodePosition { Normal, Raised, Lowered };
    enum class ZoomType { In, Out, Middle };

    void setSelectedTabAndLookType();
    void setAppearance();
    void stepNameCardDown();
    void editNameClicked() { editName(true); }

    // Editing

    void lookClicked(EngineNode* cell, int localIndex, SwipeDirection direction);
    void applyLook(int id, SwipeDirection direction);
    void removeLookAndDeselectIndex(ChangeLookType type);
    void handleRemoveForSingularChoice();
    void selectLook(SwipeDirection direction);
    void leftArrowClicked() { selectLook(SwipeDirection::Previous); }
    void rightArrowClicked() { selectLook(SwipeDirection::Next); }
    void colorClicked(EngineNode* cell, int index);
    void applyColor(int colorId, ChangeColorType row);
    void shuffleClicked();
    void checkAndShowVitiligoBubble();
    void checkAndHideVitiligoBubble();

    // Preview

    void createModels();
    Model& getHiddenModel() const;
    static float getModelScaleForGender(CharacterGender gender);
    void switchBody(const CharacterLookProfile& body, const PlayerLook& baseLook, SwipeDirection direction);
    void changeGenderBodyType(Model& model, CharacterGender gender, BodyType bodyType, const PlayerLook& baseLook);
    void animateBodySwitch(SwipeDirection direction);
    void animateModelFadeOut();
    void updateZoomParameters();
    void zoomAndPosition(ZoomType type, bool animated, const Model& model);
    EngineVec2 calculateNewPosition(const Model& model, float zoom);
    void animateZoomAndMove(float zoom, const EngineVec2& target);
    void updateZoomButtons();
    void zoomInButtonClicked() { zoomAndPosition(ZoomType::In, true, getVisibleModel()); }
    void zoomOutButtonClicked() { zoomAndPosition(ZoomType::Out, true, getVisibleModel()); }

    // Tabs, and the strip of colours or sub-categories

    void setTabs();
    void centerTabs();
    void fitTabsToScreen(EngineNode& row);
    EngineNode* tabNode(std::string_view stem, ClosetTabs tab);
    void tabSelected(EngineRef* button);
    void subTabSelected(EngineRef* button);
    void showCurrentLookType();
    void applyClicked();
    void animateTabButtonSwitch(ClosetTabs newTab);
    void animateTabContentSwitch();
    void setUpStrips();
    void setScrollableLayerSubMenus();
    void loadFilterNode(bool reloadSubCategories);
    void loadSubCategories(const std::vector<ChangeLookType>& types);
    void updateSubMenusScrollability(std::size_t count);
    void loadColors();
    void updateClosetCategoryName();

    // Grid, and the panel that holds it

    void setUpGrid();
    void loadOptions(bool reset);
    void addOptionCell(int id, int position, bool isAchievementItem);
    EngineShaderProgramState* thumbColoring() const;
    void recolorThumbs();
    void checkIfLastRowShown();
    void updateScrollBounds();
    void scrollToRow(int row);
    bool isNewItem(int id) const { return isOutsideStory && newItemIds.contains(id); }
    void setOverlayToCell(EngineNode* cell);
    void setOverlayToColorCell(EngineNode* cell);
    void markSelectedCell();
    void animateOptions();
    void toggleShowMore();
    void toggleExpand();
    /// Back to the normal panel, as every change of tab or sub-category leaves it.
    void resetBottomNodeState() { setBottomNodePosition(BottomNodePosition::Normal, true); }
    void setBottomNodePosition(BottomNodePosition position, bool blockTouches);
    float getBottomOffsetFor(BottomNodePosition position);
    void animateNodeToHeight(EngineNode* node, int height, bool blockTouches);

    // Touches

    void forEachScroller(const std::function<void(ScrollableLayer&)>& forward);
    bool isInOptions(const EngineTouch* touch) const;
    bool isInColors(const EngineTouch* touch);
    bool tapOption(const EngineTouch* touch);
    bool tapColor(const EngineTouch* touch);
    bool tapSubCategory(const EngineTouch* touch);
    void tapModel(const EngineTouch* touch);

    // Saving

    void confirmButtonClicked();
    void saveLook();
    void storeLook(SeasonState& season, const PlayerLook* look);
    void createPlayer(SeasonState& season, const PlayerLook* look);
    void collectAllLooks(SeasonState& season) const;
    void saveSelectedLooks(SeasonState& season) const;
    void animateSaved();
    void sendAnalyticEvent(const SeasonState& season) const;
    EngineValueMap describeChoices() const;

    int seasonId = 0;
    int castId = kPlayerId;
    CharacterDataDomain domain = CharacterDataDomain::Season;
    Callback onClose;
    bool isOutsideStory = false;
    bool isNewPlayer = false;
    bool editing = true;
    bool randomNoticeShown = false;
    std::set<int> newItemIds;
    ClosetChoices choices;

    PronounGender pronounGender = PronounGender::Nonbinary;
    std::string playerName;
    int astrologySign = 0;
    std::set<int> interests;

    std::array<AutoManagedPtr<Model>, 2> models;
    std::size_t activeModelIndex = 0;
    EngineVec2 modelNodePosition;
    std::vector<float> zoomLevels;
    std::vector<std::string> zoomFocusSlots;
    int zoomIndex = 0;

    ClosetTabs currentTab = ClosetTabs::Outfits;
    int currentSubTab = -1;
    ChangeLookType currentLookType = ChangeLookType::Outfit;
    ChangeColorType currentColorType = ChangeColorType::Skin;
    bool colorStripFromSubTab = false;
    bool subCategoriesScrollable = false;
    float tabImageScale = 1;
    EngineVec2 filterNodePosition;
    AutoManagedPtr<ScrollableLayer> colorScroller;
    AutoManagedPtr<ScrollableLayer> subCategoryScroller;

    AutoManagedPtr<EngineClippingNode> optionsClipNode;
    AutoManagedPtr<ScrollableLayer> optionsScroller;
    EngineVec2 itemsNodePosition;
    int columns = 1;
    bool allOptionsLoaded = false;
    BottomNodePosition bottomNodePosition = BottomNodePosition::Normal;
    float bottomOffset = 0;
    /// Where the grid's frame ends above the save bar, in the closet's space.
    float gridBottom = 0;
};
