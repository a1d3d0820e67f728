/*
 * Fills the closing screen of a season from the stored data of one ending: names, prize, count of
 * endings, player, love interest and story text. `init` finds the ending and its profile before it
 * loads the layout, then `setAppearance` hands each part of the screen to its own method. The
 * season itself is not kept, just its id, which the reunion button later passes to the story
 * reader.
 */
#include "menus/epilogue/SeasonEpilogueMenu.h"

#include "core/device/IosFunctions.h"
#include "core/text/FormattedString.h"
#include "core/text/StringUtils.h"
#include "model/data/GameProfile.h"
#include "model/localization/LocalizationController.h"
#include "model/records/CharacterProfile.h"
#include "model/records/SeasonProfile.h"
#include "model/season/SeasonState.h"
#include "platform/render/EngineClippingNode.h"
#include "platform/render/EngineSprite.h"
#include "platform/text/EngineLabel.h"
#include "story/characters/Model.h"
#include "story/flow/StoryReadingController.h"
#include "story/pictures/AvatarCreator.h"
#include "ui/nodes/NodeGeometry.h"
#include "ui/scroll/ScrollableLayer.h"
#include "ui/scroll/ScrolledMenu.h"

namespace {

/// In layout units.
constexpr float kReunionFooterExtraHeight = 136;

/// The figure stands in its node from the hips up.
constexpr EngineVec2 kPlayerAnchor{0.5f, 0.54f};
constexpr float kPlayerScale = 0.82f;
// A male figure is drawn at 0.82 * 0.87, about 0.71, before the screen factor is applied.
constexpr float kMalePlayerFactor = 0.87f;

constexpr float kPortraitShareOfMask = 0.75f;
constexpr float kHeartStencilScale = 1.1f;
// The heart is added after the portrait but with the default order of 0, so this 1 keeps the
// portrait in front of it.
constexpr int kPortraitZOrder = 1;

}  // namespace

SeasonEpilogueMenu* SeasonEpilogueMenu::create(SeasonState* season, int endingIndex, bool reunion) {
    return createObjectFunction<SeasonEpilogueMenu>(season, endingIndex, reunion);
}

bool SeasonEpilogueMenu::init(SeasonState* season, int endingIndex, bool reunion) {
    // Each lookup depends on the one before, so a missing season, ending or profile ends in the
    // same refusal, before the layout is loaded or the season changed.
    const SeasonEndData* ending = season ? season->getSeasonEnding(endingIndex) : nullptr;
    const SeasonProfile* profile = ending ? season->getProfile() : nullptr;
    if (!profile || !LuxLayer::init("SeasonEpilogueMenu.plist", false, MenuDisplayMode::FullScreen)) return false;

    seasonId = season->seasonId;
    // Changes the season itself, not just this screen, and is reached only once the layout has
    // loaded.
    season->showRecap = false;
    showExitButton = true;
    headerOverlayType = HeaderOverlayType::None;
    widget->adoptInto(this);
    // Indices count from 0 and the footer from 1: index 2 of 5 endings reads "3/5".
    setAppearance(*ending, profile->seasonIndex, endingIndex + 1, season->getMaxSeasonEndingsCount(), reunion);
    return true;
}

void SeasonEpilogueMenu::setAppearance(const SeasonEndData& ending, int seasonNumber, int endingNumber, int endingCount,
                                       bool reunion) {
    if (ipadRetinaScaleFactor >= 1) stretchBackground();
    setNames(ending, seasonNumber);
    setPrize(ending.moneyReward);
    // Must come before `setDescriptionNode`, because a reunion resizes the node in which the
    // scroller is then built.
    setFooter(endingNumber, endingCount, reunion);
    setPlayerModel(ending);
    setNpcNode(ending.loveInterestId);
    setDescriptionNode(ending.endingProfileId);
}

void SeasonEpilogueMenu::stretchBackground() {
    const float stretch = LuxDeviceInfo::getMultiplierForVeskEditorDeviceWidth() * ipadRetinaScaleFactor;
    for (const char* name : {"line", "fullBackgroundHolder"}) layoutNode(name)->setScaleX(stretch);
}

void SeasonEpilogueMenu::setNames(const SeasonEndData& ending, int seasonNumber) {
    // The layout's own text holds the marker that is replaced. Once the result is written back the
    // marker is gone, so this works once for each screen.
    std::string heading = layoutNode<EngineLabel>("seasonEpilogueLabel")->getString();
    stringReplaceAll(heading, "[SEASON_NUM]", std::to_string(seasonNumber));
    setLabel("seasonEpilogueLabel", heading);

    // A player called "Home" is not called "Inicio" in Spanish.
    setLabel("playerName", ending.playerName);
    layoutNode<EngineLabel>("playerPronouns")
        ->setString(CharacterProfile::characterPronounGenderToText(ending.pronounGender));
}

void SeasonEpilogueMenu::setPrize(int money) {
    // Exactly one of the two titles shows. The fund line is filled in either case, with an amount
    // of 0 when there is no prize.
    layoutNode("titleNode")->setVisible(money != 0);
    layoutNode("noPrizeTitleNode")->setVisible(money == 0);

    const std::string language = LocalizationController::get()->getAppliedLanguageCode();
    setLabel("fundValue", "$" + IosFunctions::formatNumberForLocale(language, static_cast<float>(money)));
    // Comes after the label is set, because the centring depends on the width of the new text.
    centerTwoNodes(layoutNode("prizeFundNode"), layoutNode("fundText"), layoutNode("fundValue"));
}

void SeasonEpilogueMenu::setFooter(int endingNumber, int endingCount, bool reunion) {
    layoutNode("footerNode")->setVisible(!reunion);
    layoutNode("footerReunionNode")->setVisible(reunion);

    const char* value = reunion ? "footerReunionValue" : "footerValue";
    setLabel(value, getFormattedString("%d/%d", endingNumber, endingCount));
    centerTwoNodes(layoutNode(reunion ? "footerTextReunionNode" : "footerTextNode"),
                   layoutNode(reunion ? "footerReunionText" : "footerText"), layoutNode(value));
    if (!reunion) return;

    EngineNode* story = layoutNode("contentNode");
    const float room = kReunionFooterExtraHeight * ipadRetinaScaleFactor;
    // The reunion footer needs more room below the story. At a factor of 1 the story moves up by
    // 136 and loses the same 136 in height.
    story->setPositionY(story->getPositionY() + room);
    changeContentHeight(story, -room);
}

void SeasonEpilogueMenu::setPlayerModel(const SeasonEndData& ending) {
    // Uses the look and gender stored with the ending, not those the player has now.
    Model* model = Model::create(ending.look, ending.gender, true);
    if (!model) return;

    EngineNode* holder = layoutNode("playerNode");
    const float factor = ending.gender == CharacterGender::Male ? kMalePlayerFactor : 1;
    model->setAnchorPoint(kPlayerAnchor);
    model->setPosition(holder->getContentSize().width / 2, 0);
    model->setScale(kPlayerScale * factor * ipadRetinaScaleFactor);
    holder->addChild(model);
}

void SeasonEpilogueMenu::setNpcNode(int characterId) {
    EngineNode* holder = layoutNode("npcNode");
    // An id of 0 means that the ending has no love interest. That, or a figure that cannot be
    // made, hides the whole node, heart included.
    Model* model = characterId == 0 ? nullptr : Model::create(GameProfile::find<CharacterProfile>(characterId));
    if (!model) return holder->setVisible(false);

    auto* mask = layoutNode<EngineSprite>("heartMask");
    // A mask 200 wide gives a portrait 150 wide at a factor of 1.
    const EngineSize size = mask->getContentSize() * (kPortraitShareOfMask * ipadRetinaScaleFactor);
    if (EngineSprite* portrait = AvatarCreator::create(model, mask, size, false, false, 0, {})) {
        portrait->setPosition(holder->getContentSize().width / 2, 0);
        holder->addChild(portrait, kPortraitZOrder);
    }
    // The heart is drawn even when the portrait could not be made.
    addHeart(holder);
}

void SeasonEpilogueMenu::addHeart(EngineNode* parent) {
    EngineSprite* stencil = EngineSprite::create("end_heart_mask.png");
    EngineSprite* background = EngineSprite::create("end_heart_background.png");
    // Both pictures are needed; with one missing the portrait stands without a heart.
    if (!stencil || !background) return;

    const EngineVec2 centre = parent->getContentSize().center();
    stencil->setPosition(centre);
    stencil->setScale(kHeartStencilScale * ipadRetinaScaleFactor);
    background->setPosition(centre);
    background->setScale(ipadRetinaScaleFactor);

    EngineClippingNode* clip = EngineClippingNode::create(stencil);
    clip->setContentSize(parent->getContentSize());
    clip->setAlphaThreshold(0);
    // Inverted, the clip draws the background where the stencil is not. With the threshold at 0,
    // stencil pixels that are fully transparent cut nothing away.
    clip->setInverted(true);
    // Without this the heart would stay solid while its parent fades.
    clip->setCascadeOpacityEnabled(true);
    clip->addChild(background);
    parent->addChild(clip);
}

void SeasonEpilogueMenu::setDescriptionNode(int endingProfileId) {
    std::string story;
    if (const auto* ending = GameProfile::find<SeasonEndingProfile>(endingProfileId)) {
        // Pages "A" and "B" become "\nA\n\nB\n", which leaves an empty line above the first page
        // and between the two. An ending without a profile gives an empty text, and the scroller
        // is still built.
        for (const std::string& page : ending->description) story += '\n' + page + '\n';
    }
    auto* text = layoutNode<EngineLabel>("descriptionText");
    text->setStringWithoutTranslation(story);
    // The height is read after the text is set, since it grows with the number of lines.
    scrollLayer = createClippedScroller(layoutNode("contentNode"), text, text->getBoundingBox().size.height);
    scrollLayer->setTouchEnabled(false);
}

MenuHandler SeasonEpilogueMenu::getHandleForSelector(std::string_view name) {
    return handlerNamed(name, {{"reunionButton", &SeasonEpilogueMenu::reunionButtonClicked}});
}

void SeasonEpilogueMenu::reunionButtonClicked() {
    // Without a reader the button just closes the screen.
    if (auto* reader = StoryReadingController::get()) reader->setupStoryReadingFrameDelayed(seasonId);
    exitMenu();
}
