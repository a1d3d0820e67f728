/*
 * Builds the closet screen, opens and closes it, and keeps what the pickers report about a new
 * player. The build runs in a fixed order: who is being dressed, then the choices open to them,
 * then the models, and last the layout with its tabs and grid, each stage reading what the earlier
 * ones stored. On entering, a player who is not yet in the season is asked for a name and
 * pronouns. The popups find the screen through its tag in the HUD and write their answers into its
 * fields and labels.
 */
#include "closet/screen/ClosetMenu.h"

#include "closet/popups/NameAndPronounPopup.h"
#include "core/threads/ThreadController.h"
#include "menus/hud/HudLayer.h"
#include "model/data/GameProfile.h"
#include "model/records/CharacterProfile.h"
#include "model/records/PersonalityProfiles.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "model/state/ReadingNotifications.h"
#include "platform/actions/Actions.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/files/PropertyList.h"
#include "platform/input/EngineMenu.h"
#include "platform/input/EngineMenuItem.h"
#include "platform/render/EngineClippingNode.h"
#include "platform/render/EngineSprite.h"
#include "platform/scene/EngineDirector.h"
#include "platform/text/EngineLabel.h"
#include "story/characters/Model.h"
#include "story/flow/StoryReadingController.h"
#include "ui/layout/LuxWidget.h"
#include "ui/scroll/ScrollableLayer.h"

namespace {

// Shared by init and picturesOfLayout, so the pictures loaded ahead are those of the layout that
// is really built.
constexpr char kLayout[] = "ClosetMenu.plist";
/// The arrows stay clear of the panel on a short screen.
constexpr float kLowestArrowY = 736;
/// By then the closet is gone, and with it the last use of its thumbnails.
constexpr double kTextureReleaseDelay = 0.1;

}  // namespace

ClosetMenu* ClosetMenu::create(int seasonId, int castId, const LookOptionsByGender& lookOptions,
                               CharacterDataDomain domain, bool isAvatarCreation, Callback onClose) {
    return createObjectFunction<ClosetMenu>(seasonId, castId, lookOptions, domain, isAvatarCreation,
                                            std::move(onClose));
}

ClosetMenu* ClosetMenu::get() {
    const HudLayer* hud = HudLayer::get();
    // The cast turns a missing child, and a child of another type under the same tag, into null
    // alike.
    return hud ? dynamic_cast<ClosetMenu*>(hud->getStoryNode()->getChildByTag(kTag)) : nullptr;
}

const std::vector<LuxWidget::ShownPicture>& ClosetMenu::picturesOfLayout() {
    // Lives as long as the program, so the returned reference stays valid. An empty result is not
    // remembered and would be read again on the next call.
    static std::vector<LuxWidget::ShownPicture> pictures;
    if (pictures.empty()) pictures = LuxWidget::picturesShownAsBuilt(PropertyList::readDictionary(kLayout));
    return pictures;
}

// Constructor and destructor are defined here because the header only forward-declares Model,
// ScrollableLayer and EngineClippingNode, which its managed pointers refer to.
ClosetMenu::ClosetMenu() = default;

ClosetMenu::~ClosetMenu() = default;

bool ClosetMenu::init(int season, int cast, const LookOptionsByGender& lookOptions, CharacterDataDomain lookDomain,
                      bool isAvatarCreation, Callback closeCallback) {
    // The three checks come before any field of the closet is filled, so a failed init leaves no
    // half-described closet behind.
    SeasonState* seasonState = GameState::findSeason(season);
    if (!seasonState) return false;
    if (!LuxLayer::init(kLayout, false, MenuDisplayMode::FullScreen)) return false;
    if (!widget->getNode("rootNode")) return false;

    const StoryReadingController* reader = StoryReadingController::get();
    // Decides more than the exit button and the back key: it also controls the marks on new items,
    // and whether leaving clears the season's list of them.
    isOutsideStory = !reader || !reader->isActive();
    showExitButton = backKeyExits = isOutsideStory;
    if (isOutsideStory) headerOverlayType = HeaderOverlayType::Half;

    seasonId = season;
    castId = cast;
    domain = lookDomain;
    onClose = std::move(closeCallback);
    isNewPlayer = isAvatarCreation && castId == kPlayerId;
    // A copy, so the marks do not depend on what later happens to the season's own set.
    newItemIds = seasonState->newItems;
    // Has to be ready before the calls below, since the first tab, its look type and the grid's
    // options are all read from it.
    choices = ClosetChoices(*seasonState, {castId, isAvatarCreation, isOutsideStory}, lookOptions);

    setSelectedTabAndLookType();
    createModels();
    updateZoomParameters();
    setAppearance();
    setTabs();
    loadOptions(true);
    loadFilterNode(true);
    updateClosetCategoryName();
    // Added after setUpGrid has added the grid's clip, so that the save bar is drawn over the rows
    // that reach below the grid's frame.
    addChild(layoutNode("createAvatarNode"));
    return true;
}

void ClosetMenu::setSelectedTabAndLookType() {
    // With no visible tab the defaults from the class stay in force. Otherwise the first tab
    // opens, at its first look type.
    if (choices.getVisibleTabs().empty()) return;
    currentTab = *choices.getVisibleTabs().begin();
    currentLookType = choices.getLookTypeForTab(currentTab, 0);
    currentColorType = colorTypeIn(tabColorTypes, currentTab);
}

void ClosetMenu::setAppearance() {
    // The layout has to hang in the closet before setUpGrid, which converts positions from the
    // layout's space to the closet's.
    addChild(layoutNode("rootNode"));
    zoomAndPosition(ZoomType::Middle, false, getVisibleModel());
    setUpGrid();
    setUpStrips();

    for (const char* name : {"nameNode", "pronounsInfoLabel", "nameInfoLabel", "shuffleButton", "randomBubble"}) {
        layoutNode(name)->setVisible(isNewPlayer);
    }
    EngineNode* nameNode = layoutNode("nameNode");
    nameNode->setPositionY(nameNode->getPositionY() - getTopNotchOffset());
    // Checked after the notch shift. A card starting at x 300 beside a header that ends at 340
    // overlaps it and has to step down.
    if (nameNode->getBoundingBox().getMinX() < layoutNode("headerRoom")->getBoundingBox().getMaxX()) {
        stepNameCardDown();
    }

    EngineNode* background = layoutNode("background");
    const float backgroundHeight = background->getBoundingBox().size.height;
    // Only enlarges: a background 1000 high on a screen 1300 high is scaled by 1.3, while one that
    // is high enough keeps its scale. The test for zero guards the division.
    if (backgroundHeight > 0 && backgroundHeight < getContentSize().height) {
        background->setScale(background->getScale() * getContentSize().height / backgroundHeight);
    }
    for (EngineNode* arrow : {layoutNode("leftArrow"), layoutNode("rightArrow")}) {
        arrow->setPositionY(std::max(arrow->getPositionY(), kLowestArrowY * ipadRetinaScaleFactor));
    }
}

// A narrow phone has no room for the name card beside the header: the card takes the zoom buttons' row, and they stand
// side by side below it.
void ClosetMenu::stepNameCardDown() {
    EngineNode* nameNode = layoutNode("nameNode");
    EngineNode* zoomIn = layoutNode("zoomInButton");
    EngineNode* zoomOut = layoutNode("zoomOutButton");
    // Measured before anything moves. With the buttons at y 900 and 800 the step is 100: the card
    // drops by 100, zoom-in goes to 800, and zoom-out stands at 800 too, 100 to the left of
    // zoom-in.
    const float step = zoomIn->getPositionY() - zoomOut->getPositionY();
    nameNode->setPositionY(nameNode->getPositionY() - step);
    zoomIn->setPositionY(zoomOut->getPositionY());
    zoomOut->setPosition(zoomIn->getPositionX() - step, zoomIn->getPositionY());
}

MenuHandler ClosetMenu::getHandleForSelector(std::string_view name) {
    return handlerNamed(name, {{"tabSelected", &ClosetMenu::tabSelected},
                               {"subTabSelected", &ClosetMenu::subTabSelected},
                               {"applyClicked", &ClosetMenu::applyClicked},
                               {"leftArrowClicked", &ClosetMenu::leftArrowClicked},
                               {"rightArrowClicked", &ClosetMenu::rightArrowClicked},
                               {"shuffleButton", &ClosetMenu::shuffleClicked},
                               {"confirmButtonClicked", &ClosetMenu::confirmButtonClicked},
                               {"moreButtonClicked", &ClosetMenu::toggleShowMore},
                               {"expandButtonClicked", &ClosetMenu::toggleExpand},
                               {"zoomInButtonClicked", &ClosetMenu::zoomInButtonClicked},
                               {"zoomOutButtonClicked", &ClosetMenu::zoomOutButtonClicked},
                               {"editNameClicked", &ClosetMenu::editNameClicked}});
}

void ClosetMenu::onEnter() {
    LuxLayer::onEnter();
    EngineNotificationCenter::get().postNotification(kNotificationClosetEnter);
    // The grid trails the finger and glides on after it, so its last row can come into view in any frame.
    schedule("nextPage", [this](float) { checkIfLastRowShown(); });

    const SeasonState* season = GameState::findSeason(seasonId);
    // True only while the season holds no state for the player, which is when a name is still
    // needed. The popup then proposes its own pronouns and name, since its last argument is false.
    if (castId == kPlayerId && season && !season->getPlayerCastState()) {
        // A frame later, because the start of the chapter is about to empty the menu queue.
        runAction(CallLambda::create([this] {
            HudLayer::get()->showMenu(NameAndPronounPopup::create(pronounGender, playerName, true, false), true);
            layoutNode<EngineMenuItem>("createButton")->setEnabled(true);
        }));
        return;
    }
    // Past this point the name is not up for change. The hidden pencil also serves as a record of
    // that: checkAndHideVitiligoBubble reads it before turning the menu on again.
    layoutNode<EngineMenu>("editNameMenu")->setEnabled(false);
    layoutNode("editSprite")->setVisible(false);
    layoutNode<EngineMenuItem>("createButton")->setEnabled(true);
}

float ClosetMenu::runExitMenuActions() {
    // Inside a story the new items are neither marked nor cleared, so they are still new when the
    // closet is next opened outside one.
    if (SeasonState* season = GameState::findSeason(seasonId); season && isOutsideStory) season->newItems.clear();
    EngineNotificationCenter::get().postNotification(kNotificationClosetExit);
    runWithDelay([] { EngineDirector::get().releaseUnusedCachedTextures(); }, kTextureReleaseDelay);
    return 0;
}

void ClosetMenu::setChosenPronouns(PronounGender pronouns) {
    // Kept as well as shown, because editName passes the value back to the popup. The season is
    // not touched here.
    pronounGender = pronouns;
    layoutNode<EngineLabel>("pronounsLabel")->setString(CharacterProfile::characterPronounGenderToText(pronouns));
}

void ClosetMenu::setChosenName(const std::string& name) {
    playerName = name;
    setLabel("nameLabel", name);
}

void ClosetMenu::setAstrologySign(int id) {
    astrologySign = id;
    auto* icon = layoutNode<EngineSprite>("astrologyIcon");
    // Zero, the starting value, means that no sign is chosen, so the icon is hidden.
    if (id < 1) {
        icon->setVisible(false);
    } else if (const auto* sign = GameProfile::find<AstrologySignProfile>(id)) {
        icon->setTexture(sign->iconName + "_mini.png");
        icon->setVisible(true);
    }
}

void ClosetMenu::editName(bool animated) {
    // The last argument keeps the given values, so the player finds the earlier answers again
    // instead of a random proposal.
    HudLayer::get()->showMenu(NameAndPronounPopup::create(pronounGender, playerName, animated, true), true);
}

bool ClosetMenu::chooseNameButtonTouched(const EngineVec2& worldPoint) {
    return layoutNode("nameButton")->isPointInRect(worldPoint);
}
