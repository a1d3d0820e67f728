/*
 * Gathers what a season has announced, sorted by release time, and shows it as a scrolling column
 * of cells. setAppearance first fits the layout to the notch, then fills the list and finally
 * wraps it in a scroller; the later steps read sizes set by the earlier ones, so the order
 * matters. For each item the texts and pictures are written into the layout's cell nodes, and only
 * then is the cell taken from the widget and added to the list.
 */
#include "menus/seasons/UpcomingMenu.h"

#include "core/text/StringUtils.h"
#include "menus/seasons/EpisodeRelease.h"
#include "model/data/GameProfile.h"
#include "model/localization/Translate.h"
#include "model/records/CharacterProfile.h"
#include "model/records/ConversationProfile.h"
#include "model/records/SeasonProfile.h"
#include "platform/render/EngineClippingNode.h"
#include "platform/render/EngineSprite.h"
#include "platform/text/EngineLabel.h"
#include "story/characters/Model.h"
#include "story/pictures/AvatarCreator.h"
#include "story/pictures/ContentController.h"
#include "ui/nodes/LabelLayout.h"
#include "ui/nodes/NodeBuilders.h"
#include "ui/nodes/NodeGeometry.h"
#include "ui/scroll/ScrollableLayer.h"

namespace {

// Places are shares of the thumbnail's size.
constexpr EngineVec2 kCoverCentre{0.5f, 0.44f};
constexpr EngineVec2 kHeartCentre{0.35f, 0.38f};
constexpr float kHeartScale = 0.8f;
constexpr EngineVec2 kAvatarOffset{0.025f, 0.05f};
constexpr float kAvatarShareOfMask = 0.75f;
constexpr float kAvatarExtraScale = 0.06f;

}  // namespace

bool UpcomingMenu::init(int seasonId) {
    const SeasonProfile* season = GameProfile::find<SeasonProfile>(seasonId);
    // An unknown season is turned away before the layout is loaded.
    if (!season || !LuxLayer::init("UpcomingMenu.plist", false, MenuDisplayMode::FullScreen)) return false;

    showExitButton = true;
    headerOverlayType = HeaderOverlayType::None;
    addChild(layoutNode("rootNode"));
    setAppearance(*season);
    return true;
}

std::multimap<double, UpcomingData> UpcomingMenu::findUpcomingItems(const SeasonProfile& season) {
    std::multimap<double, UpcomingData> items;
    const auto addIfUpcoming = [&items](const UpcomingData& item) {
        // The single filter for both kinds of item. It also drops the null that stands for an
        // episode with nothing announced or for a conversation id that is not found.
        if (item.conversation && item.conversation->isUpcoming()) {
            items.emplace(item.conversation->upcomingTimestamp, item);
        }
    };

    // A multimap keeps equal keys in the order of insertion, so this loop has to stay ahead of the
    // one over the cast for episodes to win ties.
    for (int episode = 0; episode < std::ssize(season.episodes); ++episode) {
        addIfUpcoming({getComingSoonData(season, episode), episode + 1});
    }
    for (const int characterId : season.cast) {
        const CharacterProfile* character = GameProfile::find<CharacterProfile>(characterId);
        if (!character) continue;
        for (int number = 0; const int id : character->getAllBonusConversations()) {
            // The number goes up for released conversations too. If a character's first two are
            // out and the third is announced, it is listed as number 3.
            addIfUpcoming({GameProfile::find<ConversationProfile>(id), ++number, character});
        }
    }
    return items;
}

void UpcomingMenu::setAppearance(const SeasonProfile& season) {
    // Has to come first: fillList places cells from the holder's height, and the clip copies its
    // size.
    topNotchSizeUpdate();
    auto* title = layoutNode<EngineLabel>("title");
    title->setStringWithoutTranslation(
        stringReplaceCopy(title->getString(), "[num]", std::to_string(season.seasonIndex)));

    const float height = fillList(season);
    EngineNode* holder = layoutNode("upcomingHolder");
    EngineClippingNode* clip = EngineClippingNode::createWithRect({{}, holder->getContentSize()});
    clip->setContentSize(holder->getContentSize());
    layoutNode("scrollableArea")->addChild(clip);
    upcomingScroller = createScrollableLayer(clip, holder, height);
    upcomingScroller->setTouchEnabled(false);
}

void UpcomingMenu::topNotchSizeUpdate() {
    const float notch = getTopNotchOffset();
    // The header gains what the list loses. With a notch of 40, a header of 100 and a list of 500
    // become 140 and 460, and their sum stays the same.
    changeContentHeight(layoutNode("headerNode"), notch);
    changeContentHeight(layoutNode("upcomingHolder"), -notch);
    changeContentHeight(layoutNode("scrollableArea"), -notch);
}

float UpcomingMenu::fillList(const SeasonProfile& season) {
    EngineNode* holder = layoutNode("upcomingHolder");
    float height = 0;
    for (const auto& [timestamp, item] : findUpcomingItems(season)) {
        if (item.character) {
            generateBonusConversationCell(item);
        } else {
            generateEpisodeCell(item, season);
        }
        EngineNode* cell = widget->detachAndClone("upcomingCell");
        // Without a cell the list ends early, and the height so far is still right for the cells
        // already added.
        if (!cell) break;
        // Cells go down from the holder's top edge. In a holder 460 high, cells of 120 land at
        // 460, 340 and 220, and the height returned is 360.
        cell->setPositionY(holder->getContentSize().height - height);
        holder->addChild(cell);
        height += cell->getContentSize().height;
    }
    return height;
}

void UpcomingMenu::generateEpisodeCell(const UpcomingData& item, const SeasonProfile& season) {
    const std::string text =
        translateAndReplace("Episode [number] will be available: [date]", "[number]", std::to_string(item.number));
    // The text still has its "[date]" at this point, as only the number has been filled in.
    setLabel("upcomingDescription", withReleaseDate(text, *item.conversation));

    // Item numbers count from 1 but profiles are looked up from 0. Without a profile, the title
    // and thumbnail are not set here.
    if (const EpisodeProfile* episode = season.getEpisodeProfile(item.number - 1)) {
        setLabel("upcomingTitle", episode->title);
        setEpisodeThumb(*episode);
    }
}

void UpcomingMenu::setEpisodeThumb(const EpisodeProfile& episode) {
    addThumbPicture(smallCoverOfEpisode(episode.profileId), 1, kCoverCentre);
}

void UpcomingMenu::generateBonusConversationCell(const UpcomingData& item) {
    setLabel("upcomingDescription",
             withReleaseDate(translate("Bonus scene will be available: [date]"), *item.conversation));

    // The placeholders are filled after translation, so each language can put them in its own
    // order.
    std::string title = translate("[Character] Bonus Scene [number]: [Title]");
    stringReplace(title, "[Character]", item.character->name);
    stringReplace(title, "[number]", std::to_string(item.number));
    stringReplace(title, "[Title]", item.conversation->title);
    setLabel("upcomingTitle", title);
    setNpcThumb(*item.character);
}

void UpcomingMenu::setNpcThumb(const CharacterProfile& character) {
    EngineNode* thumb = layoutNode("upcomingThumb");
    const EngineSize size = thumb->getContentSize();
    auto* mask = layoutNode<EngineSprite>("upcomingMask");

    // With a mask of 100 by 100 and a scale factor of 2, the avatar is drawn at 100 * 0.75 * 2 =
    // 150 each way.
    const EngineSize avatarSize = mask->getContentSize() * (kAvatarShareOfMask * ipadRetinaScaleFactor);
    const EngineVec2 offset{size.width * kAvatarOffset.x, size.height * kAvatarOffset.y};
    const auto draw = [&] {
        return AvatarCreator::create(Model::create(&character), mask, avatarSize, false, false, kAvatarExtraScale,
                                     offset);
    };
    ContentController* pictures = ContentController::get();
    // With a ContentController, the drawing is handed over as a callback; without one, the avatar
    // is drawn right here. If neither way yields a sprite, the heart is still added below.
    if (EngineSprite* avatar = pictures ? pictures->getStagePicture(character, "upcoming", draw) : draw()) {
        avatar->setPosition(size.width / 2, 0);
        // Order 1 keeps the avatar in front of the heart, whose frame joins the thumbnail later at
        // the default order of 0.
        thumb->addChild(avatar, 1);
    }
    addThumbPicture("end_heart_background.png", kHeartScale, kHeartCentre);
}

void UpcomingMenu::addThumbPicture(const std::string& fileName, float scale, EngineVec2 centre) {
    EngineSprite* picture = EngineSprite::create(fileName);
    // Checked before the clipping nodes are made, so a picture that fails to load leaves no empty
    // frame behind.
    if (!picture) return;

    const EngineSize size = layoutNode("upcomingThumb")->getContentSize();
    picture->setScale(scale * ipadRetinaScaleFactor);
    // For a thumbnail of 200 by 100, the heart's centre of 0.35 and 0.38 comes out at 70 and 38.
    picture->setPosition(size.width * centre.x, size.height * centre.y);
    createClippingNodes()->addChild(picture);
}

EngineNode* UpcomingMenu::createClippingNodes() {
    EngineNode* thumb = layoutNode("upcomingThumb");
    // Clips twice: this rectangle cuts at the thumbnail's edges, and the stencil inside it cuts to
    // the mask's shape.
    EngineClippingNode* frame = EngineClippingNode::createWithRect({{}, thumb->getContentSize()});
    thumb->addChild(frame);

    const auto* mask = layoutNode<EngineSprite>("upcomingMask");
    // A second sprite with the mask's texture serves as the stencil, so the mask node keeps its
    // place in the layout. It needs the mask's scale as well to cover the same area.
    EngineSprite* stencil = EngineSprite::createWithTexture(mask->getTexture());
    stencil->setScale(mask->getScale());
    stencil->setPosition(thumb->getContentSize().center());
    return createClippedNode(frame, stencil, 0, true);
}
