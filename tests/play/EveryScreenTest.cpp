#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

#include "closet/popups/AstrologySignPopup.h"
#include "closet/popups/InterestsPopup.h"
#include "closet/popups/NameAndPronounPopup.h"
#include "closet/screen/ClosetMenu.h"
#include "menus/intro/IntroCutsceneMenu.h"
#include "menus/rewards/CollectRewardMenu.h"
#include "menus/tutorials/TutorialMenu.h"
#include "model/cast/PlayerCastState.h"
#include "model/rewards/PendingRewardController.h"
#include "platform/input/EngineMenuItem.h"
#include "platform/render/EngineClippingNode.h"
#include "platform/text/EngineLabel.h"
#include "reading/banners/InGameNotificationMenu.h"
#include "reading/recap/ChapterCompletedMenu.h"
#include "support/RewardsTest.h"
#include "ui/layout/LuxDeviceInfo.h"
#include "ui/popups/GenericPopup.h"
#include "ui/scroll/CEFlowLayout.h"

namespace {

using namespace Challenge;

constexpr float kSmallestText = 26;
constexpr float kSmallestTouch = 88;
/// Texts keep the margin to the sides of the screen, give or take rounding.
constexpr float kSmallestMargin = 30;
/// Rounding, and the shrinking of a text to its box, may miss by this much.
constexpr float kTextTolerance = 0.6f;
constexpr float kEdgeTolerance = 1;
/// In points of the screen.
constexpr float kOverlap = 4;
/// A text fainter than this is coming or going, and is not read.
constexpr int kReadableOpacity = 64;
/// More than the name box takes, so that this many back keys empty it.
constexpr std::size_t kLongestTypedName = 30;

struct Screen {
    EngineSize size;
    const char* locale;
    const char* language;
};

std::string nameOf(const testing::TestParamInfo<Screen>& info) {
    const Screen& screen = info.param;
    return std::to_string(static_cast<int>(screen.size.width)) + 'x' +
           std::to_string(static_cast<int>(screen.size.height)) + '_' + screen.language;
}

std::string quoted(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return '"' + text + '"';
}

/// A scrolled list cuts its texts at its edge on purpose, and a card of a carousel peeks in from the side.
bool isCutOnPurpose(const EngineNode& node) {
    const EngineRect window{{0, 0}, EngineDirector::get().getWinSize()};
    for (const EngineNode* above = node.getParent(); above; above = above->getParent()) {
        if (dynamic_cast<const EngineClippingNode*>(above) || dynamic_cast<const CEFlowLayout*>(above)) return true;
        if (const auto* card = dynamic_cast<const LuxLayer*>(above)) {
            const EngineSize& size = card->getContentSize();
            const EngineVec2 corners[] = {card->convertToWorldSpace({0, 0}),
                                          card->convertToWorldSpace({size.width, size.height})};
            if (!window.containsPoint(corners[0]) || !window.containsPoint(corners[1])) return true;
        }
    }
    return false;
}

float worldLengthOf(const EngineNode& node, EngineVec2 unit) {
    return (node.convertToWorldSpace(unit) - node.convertToWorldSpace({0, 0})).length();
}

/// Where the letters of a label lie on the screen.
EngineRect inkOf(const EngineLabel& label) {
    const EngineSize& content = label.getContentSize();
    const EngineSize text = label.getTextSize();
    const float left = (content.width - text.width) * shareBefore(label.getHorizontalAlignment());
    const float bottom = (content.height - text.height) * (1 - shareAbove(label.getVerticalAlignment()));
    const EngineVec2 from = label.convertToWorldSpace({left, bottom});
    const EngineVec2 to = label.convertToWorldSpace({left + text.width, bottom + text.height});
    return {{std::min(from.x, to.x), std::min(from.y, to.y)}, {std::abs(to.x - from.x), std::abs(to.y - from.y)}};
}

/// The screen or cell that a node belongs to.
const LuxLayer* ownerOf(const EngineNode& node) {
    for (const EngineNode* above = node.getParent(); above; above = above->getParent()) {
        if (const auto* layer = dynamic_cast<const LuxLayer*>(above)) return layer;
    }
    return nullptr;
}

/// The scrolled list that cuts a node at its edge, if any.
const EngineNode* clipOf(const EngineNode& node) {
    for (const EngineNode* above = node.getParent(); above; above = above->getParent()) {
        if (dynamic_cast<const EngineClippingNode*>(above) || dynamic_cast<const CEFlowLayout*>(above)) return above;
    }
    return nullptr;
}

/// Texts of one screen or cell that are written over each other. What a list cuts off may lie under what stands
/// beside the list.
std::vector<std::string> overlapsAmong(const std::vector<const EngineLabel*>& labels) {
    std::vector<std::string> faults;
    for (std::size_t first = 0; first < labels.size(); ++first) {
        // Lines touch where a text is set close, so only ink that reaches well into another text counts.
        const EngineRect one = inkOf(*labels[first]);
        const EngineRect inner{one.origin + EngineVec2{kOverlap, kOverlap},
                               {one.size.width - 2 * kOverlap, one.size.height - 2 * kOverlap}};
        for (std::size_t second = first + 1; second < labels.size(); ++second) {
            if (ownerOf(*labels[first]) != ownerOf(*labels[second]) ||
                clipOf(*labels[first]) != clipOf(*labels[second]))
                continue;
            if (inner.size.width > 0 && inner.size.height > 0 && inner.intersectsRect(inkOf(*labels[second]))) {
                faults.push_back(quoted(labels[first]->getString()) + " overlaps " +
                                 quoted(labels[second]->getString()));
            }
        }
    }
    return faults;
}

/// Whether a text still holds a tag of a script, such as [playerName], [g:he/she/they] or a note's name, that was to be
/// filled in before it showed.
bool holdsATag(const std::string& text) {
    for (std::size_t open = text.find('['); open != std::string::npos; open = text.find('[', open + 1)) {
        const std::size_t close = text.find_first_of("[] \n", open + 1);
        if (close != std::string::npos && close > open + 1 && text[close] == ']') return true;
    }
    return false;
}

/// What keeps a label from being read: a tag left in it, a text under the smallest size, one that spills out of its
/// box, or one that the edge of the screen cuts.
std::vector<std::string> faultsOf(const EngineLabel& label) {
    std::vector<std::string> faults;
    const std::string text = quoted(label.getString());
    if (holdsATag(label.getString())) faults.push_back(text + " shows a tag that was not filled in");
    const float scale = LuxDeviceInfo::getDeviceScale();

    const float fontSize = label.getRenderedFontSize() * worldLengthOf(label, {0, 1}) / scale;
    if (!label.getSystemFontName().empty() && fontSize < kSmallestText - kTextTolerance) {
        faults.push_back(text + " is " + std::to_string(std::lround(fontSize)) + " units high");
    }

    const EngineSize& box = label.getDimensions();
    const EngineSize textSize = label.getTextSize();
    if ((box.width > 0 && textSize.width > box.width + kEdgeTolerance) ||
        (box.height > 0 && textSize.height > box.height + kEdgeTolerance)) {
        faults.push_back(text + " spills out of its box");
    }

    if (isCutOnPurpose(label)) return faults;
    const EngineRect ink = inkOf(label);
    const EngineVec2 corners[] = {ink.origin, {ink.getMaxX(), ink.getMaxY()}};
    const EngineSize window = EngineDirector::get().getWinSize();
    const float lowest = std::min(corners[0].y, corners[1].y);
    const float highest = std::max(corners[0].y, corners[1].y);
    const bool isInView = corners[1].x > 0 && corners[0].x < window.width && highest > 0 && lowest < window.height;
    const bool isWhole = corners[0].x >= -kEdgeTolerance && corners[1].x <= window.width + kEdgeTolerance &&
                         lowest >= -kEdgeTolerance && highest <= window.height + kEdgeTolerance;
    if (isInView && !isWhole) faults.push_back(text + " runs off the screen");
    const float margin = kSmallestMargin * scale;
    const bool keepsMargin =
        corners[0].x >= margin - kEdgeTolerance && corners[1].x <= window.width - margin + kEdgeTolerance;
    if (isWhole && !keepsMargin) faults.push_back(text + " comes closer to the edge than the margin");
    return faults;
}

/// A button that a finger can miss.
std::vector<std::string> faultsOf(const EngineMenuItem& button) {
    const float scale = LuxDeviceInfo::getDeviceScale();
    const EngineSize& size = button.getContentSize();
    const float width = size.width * worldLengthOf(button, {1, 0}) / scale;
    const float height = size.height * worldLengthOf(button, {0, 1}) / scale;
    if (!button.isEnabled() || button.getDisplayedOpacity() < kReadableOpacity || isCutOnPurpose(button) ||
        std::min(width, height) >= kSmallestTouch - kEdgeTolerance) {
        return {};
    }
    return {"the button " + quoted(button.getName()) + " is " + std::to_string(std::lround(width)) + " by " +
            std::to_string(std::lround(height))};
}

/// Where a node lies on the screen.
EngineRect worldBoxOf(const EngineNode& node) {
    const EngineSize& size = node.getContentSize();
    const EngineVec2 from = node.convertToWorldSpace({0, 0});
    const EngineVec2 to = node.convertToWorldSpace({size.width, size.height});
    return {{std::min(from.x, to.x), std::min(from.y, to.y)}, {std::abs(to.x - from.x), std::abs(to.y - from.y)}};
}

/// The rows of a scrolled list that its edge cuts across: at rest, a list ends on a whole row.
std::vector<std::string> cutRowsOf(const EngineNode& list) {
    const EngineNode* clip = clipOf(list);
    if (!clip) return {"the list scrolls in no clip"};
    const EngineRect view = worldBoxOf(*clip);
    std::vector<std::string> faults;
    for (const EngineNode* row : list.getChildren()) {
        const EngineRect box = worldBoxOf(*row);
        const bool isOut =
            box.getMinY() >= view.getMaxY() - kEdgeTolerance || box.getMaxY() <= view.getMinY() + kEdgeTolerance;
        const bool isIn =
            box.getMinY() >= view.getMinY() - kEdgeTolerance && box.getMaxY() <= view.getMaxY() + kEdgeTolerance;
        if (!isOut && !isIn) faults.push_back("a row at " + std::to_string(std::lround(box.getMinY())) + " is cut");
    }
    return faults;
}

/// Goes to every screen of the game by taps, on a phone, a large phone and a tablet, in each language, and keeps a
/// picture of each. What the player could not read there fails the test.
class EveryScreen : public RewardsTest, public testing::WithParamInterface<Screen> {
protected:
    EveryScreen() : RewardsTest(GetParam().size, GetParam().locale) {}

    /// Keeps a picture of the screen as it is now, named by the screen, the size and the language.
    void look(const std::string& screen, bool checked = true) {
        player.screenshot("screen_" + screen + '_' + nameOf({GetParam(), 0}));
        if (checked) check(screen);
    }
    void check(const std::string& screen) {
        std::vector<std::string> faults;
        std::vector<const EngineLabel*> texts;
        for (EngineNode* node : player.shownNodes()) {
            if (const auto* label = dynamic_cast<EngineLabel*>(node)) {
                if (label->getString().empty() || label->getDisplayedOpacity() < kReadableOpacity) continue;
                std::ranges::move(faultsOf(*label), std::back_inserter(faults));
                texts.push_back(label);
            } else if (const auto* button = dynamic_cast<EngineMenuItem*>(node)) {
                std::ranges::move(faultsOf(*button), std::back_inserter(faults));
            }
        }
        std::ranges::move(overlapsAmong(texts), std::back_inserter(faults));
        for (const std::string& fault : faults) ADD_FAILURE() << "on " << screen << ": " << fault;
    }
    void settleAndLook(const std::string& screen) {
        settle();
        look(screen);
    }

    /// Looks at each screen, bubble, meter and card the first time that it shows.
    void lookAtWhatIsNew() {
        std::vector<std::string> fresh;
        for (EngineNode* node : player.shownNodes()) {
            const auto* layer = dynamic_cast<LuxLayer*>(node);
            if (!layer || layer->getLayoutFile().empty() || layer->isExiting) continue;
            std::string layout = layer->getLayoutFile();
            layout = layout.substr(0, layout.find('.'));
            if (seen.insert(layout).second) fresh.push_back(layout);
        }
        if (fresh.empty()) return;
        player.wait(0.6f);
        std::string name;
        for (const std::string& layout : fresh) name += (name.empty() ? "" : "+") + layout;
        look(chapter + name);
    }

    /// Reads to the chapter's end, taking the first option of each choice, and looks at what comes on the way.
    void readAndLook() {
        waitForTurn();
        while (isReading()) {
            lookAtWhatIsNew();
            check(chapter + "line " + std::to_string(engine().getTrace().size()));
            isChoiceOpen() ? chooseOption(0) : readLine();
        }
    }

    /// Until the chapter's completed screen has come to rest, with no banner over it.
    void awaitRecap() {
        player.waitFor<ChapterCompletedMenu>();
        player.waitUntil([this] {
            passTutorials();
            return !player.find<InGameNotificationMenu>() && !player.find<TutorialMenu>();
        });
        settle();
    }

    /// From the chapter's completed screen to the home screen.
    void leaveRecap() {
        awaitRecap();
        look("chapter_completed");
        while (!player.find("resumeButton") || player.find<ChapterCompletedMenu>()) {
            passTutorials();
            if (player.find<ChapterCompletedMenu>()) player.tap("resumeButton");
            settle();
        }
    }

    std::set<std::string> seen;
    /// Tells the pictures of one chapter from those of another.
    std::string chapter = "first_";
};

TEST_P(EveryScreen, FromTheFirstLaunchThroughTheFirstChapter) {
    beginLaunch();
    player.waitFor<GenericPopup>();
    player.wait(2);
    look("loading");
    player.tap("confirmOnlyBtn");

    player.waitFor<IntroCutsceneMenu>();
    player.wait(5.5f);
    look("intro", false);
    player.tapAt(TestPlayer::centreOf(*player.find<IntroCutsceneMenu>()));

    player.waitFor<NameAndPronounPopup>();
    player.wait(1);
    look("closet_name");
    // The name that the other tests give the player, so that the pictures of the README agree.
    player.tap("editNameNode");
    player.type(std::string(kLongestTypedName, '\b') + "Ada\n");
    player.tap("confirmButton");
    player.waitFor<AstrologySignPopup>();
    player.wait(1);
    player.tap(player.find("astrologyHolder")->getChildByTag(41005));
    look("closet_sign");
    player.tap("confirmButton");
    player.waitFor<InterestsPopup>();
    player.wait(1);
    for (const int interest : {42001, 42003, 42006})
        player.tap(player.find("interestsHolder")->getChildByTag(interest));
    look("closet_interests");
    player.tap("confirmButton");

    player.waitFor<ClosetMenu>();
    player.waitUntil([] { return !TouchBlock::isScreenBlocked(); });
    settleAndLook("closet");
    for (int tab = 1; tab < 8; ++tab) {
        tapAndSettle("tab_" + std::to_string(tab));
        look("closet_tab_" + std::to_string(tab));
    }
    player.tap("shuffleButton");
    settleAndLook("closet_random");
    tapAndSettle("confirmOnlyBtn");
    tapAndSettle("shuffleButton");
    player.tap("createButton");
    player.waitFor<GenericPopup>();
    settleAndLook("closet_confirm");
    player.tap("confirmBtn");

    readAndLook();
    leaveRecap();
    settleAndLook("home_first");
    passTutorials();
    settleAndLook("home_first_at_rest");
}

/// What the first chapter leaves when its first option is taken, for a tour that begins in a later chapter.
void satWithImani(GameState& game) {
    SeasonState& season = *game.getSeasonState(Sample::kSeason);
    season.loveInterestId = Cast::Imani;
    season.notes["favourite"] = "Imani";
}

TEST_P(EveryScreen, ThroughADate) {
    openChapter(Sample::kFirstChapter + 3, satWithImani);
    chapter = "date_";
    readAndLook();
    awaitRecap();
    look("chapter_completed_date");
}

TEST_P(EveryScreen, ThroughTheRestOfTheSeason) {
    openChapter(Sample::kFirstChapter + 1, satWithImani);
    chapter = "season_";
    for (int read = 2; read <= 6; ++read) {
        readAndLook();
        awaitRecap();
        check("recap " + std::to_string(read));
        player.waitUntil([this] {
            passTutorials();
            if (player.find("rateLaterBtn")) {
                look("rating");
                player.tap("rateLaterBtn");
                player.waitUntil([this] { return !player.find("rateLaterBtn"); });
            }
            for (const char* wayOn : {"resumeButton", "theEndButton"}) {
                if (player.find<ChapterCompletedMenu>() && player.find(wayOn)) player.tap(wayOn);
            }
            return isLineWaiting() || topScreen() == MenuType::SeasonEpilogueMenu;
        });
    }
    settleAndLook("epilogue_of_the_season");
}

struct Card {
    const char* name;
    const char* instruction;
    float seconds;
};

const Card kCards[] = {
    {"card_title", R"({"type": "show_overlay", "overlayType": 0})", 1.91f},
    {"card_rule_break", R"({"type": "show_overlay", "overlayType": 1})", 1.49f},
    {"card_universal", R"({"type": "show_overlay", "overlayType": 2, "text": "Next day"})", 2.08f},
    {"card_small", R"({"type": "show_overlay", "overlayType": 3, "character": 5002})", 2.8f},
    {"card_big", R"({"type": "show_overlay", "overlayType": 4, "character": 5004, "showBg": true})", 2.8f},
    {"card_workshop", R"({"type": "show_overlay", "overlayType": 5})", 1.49f},
    {"card_money", R"({"type": "update_prize_money", "amount": -3000, "useOverlay": true})", 5.58f},
    {"card_ban", R"({"type": "start_sex_ban_counter"})", 3.48f},
    {"card_cast", R"({"type": "introduce_character", "characterId": 5004, "color": 3})", 7.46f},
    {"card_player", R"({"type": "introduce_character", "characterId": 0, "color": 2})", 7.46f},
};

TEST_P(EveryScreen, ThroughTheCardsOfAChapter) {
    std::string script = R"([{"type": "scene", "location": 502}, {"type": "enter", "character": 5001, "to": 2},
                              {"type": "toggle_watches_availability", "isEnabled": true})";
    for (const Card& card : kCards) {
        script += std::string(R"(, {"type": "narration", "text": ")") + card.name + R"("}, )" + card.instruction;
    }
    openScript(script + R"(, {"type": "narration", "text": "The end."}])");
    for (const Card& card : kCards) {
        readUntil(card.name);
        // A tap is lost while the camera moves, so it is given again until the card shows.
        player.waitUntil([this] {
            for (EngineNode* child : HudLayer::get()->getStoryNode()->getChildren()) {
                const auto* layer = dynamic_cast<LuxLayer*>(child);
                if (layer && layer->getLayoutFile().ends_with("Overlay.plist")) return true;
            }
            if (isLineWaiting()) player.tapAt(kPage);
            return false;
        });
        player.wait(std::min(card.seconds * 0.45f, 1.3f));
        look(card.name);
    }
    readUntil("The end.");
}

TEST_P(EveryScreen, AroundTheHomeScreen) {
    launchHome(6, [](SeasonState& begun) {
        begun.crossPromoPopupShown = false;
        // As the pickers of a first launch leave the player's page.
        PlayerCastState& robin = *begun.getPlayerCastState();
        robin.astrologySignProfileId = 41008;
        robin.interestsIds = {42001, 42003, 42009};
    });
    ASSERT_EQ(topScreen(), MenuType::CrossPromoPopup);
    player.wait(3);
    look("cross_promotion");
    tapAndSettle("exitButton");
    settleAndLook("home");

    tapAndSettle("tab_1");
    look("seasons");
    player.drag(TestPlayer::centreOf(*player.find("tab_1")) + EngineVec2{0, 600},
                TestPlayer::centreOf(*player.find("tab_1")) + EngineVec2{0, 1100});
    settleAndLook("episodes");
    tapAndSettle("tab_0");

    tapAndSettle("reunionButton");
    look("upcoming");
    tapAndSettle("exitButton");

    player.tapText("Imani");
    settleAndLook("cast");
    player.tapAt(TestPlayer::centreOf(*player.find("exitButton")));
    settle();
    player.tapText("Robin");
    settleAndLook("cast_player");

    finish({PageTurner, WorthEveryCent, TableForTwo});
    tapAndSettle("galleryButton");
    look("gallery");
    player.tap(player.find("galleryNode")->getChildren()[1]);
    settleAndLook("photo_viewer");
    player.pressBackKey();
    settle();
    player.pressBackKey();
    settle();
    player.pressBackKey();
    settle();

    reachEnding(kEndingWithPrize, Cast::Mateo, 47000);
    achievement(SweetTalker).currentCount = 2;
    openChallenges();
    look("challenges");
    player.tap("collectButton");
    player.wait(1.2f);
    look("reward_collected");
    player.waitUntil([this] { return !player.find<CollectRewardMenu>(); });
    settleAndLook("challenges_after");
    tapAndSettle("rewardsButton");
    look("rewards");
    player.pressBackKey();
    settle();
    tapAndSettle("seasonEndLocked");
    look("popup");
    tapAndSettle("confirmOnlyBtn");
    tapAndSettle("seasonEndFull");
    look("epilogue");
    tapAndSettle("backButton");
    tapAndSettle("tab_0");

    PendingRewardController::get()->addPendingRewardWithPopup("Well done!", "Tova has found you something to wear.", 2,
                                                              RewardType::Cloth, "Collect", true);
    settleAndLook("reward_popup");
    player.pressBackKey();
    settle();
}

TEST_P(EveryScreen, ThatOthersLookAfter) {
    launchHome(6);
    tapAndSettle("tab_3");
    look("settings");
    tapAndSettle("languageButton");
    look("language");
    player.pressBackKey();
    settle();
    tapAndSettle("tutorials");
    look("tutorials");
    for (const std::string& fault : cutRowsOf(*player.find("menu"))) ADD_FAILURE() << "on tutorials: " << fault;
    player.pressBackKey();
    settle();
    tapAndSettle("tab_1");
    tapAndSettle("restartButton");
    look("reset_season");
}

INSTANTIATE_TEST_SUITE_P(Sizes, EveryScreen,
                         testing::Values(Screen{{750, 1448}, "en_US", "en"}, Screen{{750, 1448}, "es_ES", "es"},
                                         Screen{{1080, 1920}, "en_US", "en"}, Screen{{1080, 1920}, "es_ES", "es"},
                                         Screen{{1536, 2048}, "en_US", "en"}, Screen{{1536, 2048}, "es_ES", "es"}),
                         nameOf);

}  // namespace
