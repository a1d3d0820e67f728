#include <random>
#include <set>

#include "closet/screen/ClosetMenu.h"
#include "menus/tutorials/TutorialMenu.h"
#include "model/prompts/TutorialController.h"
#include "model/script/DialogueProfiles.h"
#include "platform/render/EngineDrawNode.h"
#include "platform/render/EngineProgressTimer.h"
#include "platform/render/EngineScale9Sprite.h"
#include "platform/render/EngineSprite.h"
#include "platform/scene/EngineLayerColor.h"
#include "platform/text/EngineLabel.h"
#include "reading/banners/InGameNotificationMenu.h"
#include "reading/bubbles/BaseSpeechBubble.h"
#include "reading/overlays/BaseConversationOverlay.h"
#include "reading/screen/ConversationMenu.h"
#include "support/ReadingTest.h"
#include "ui/touch/TouchBlock.h"

namespace {

constexpr int kChapters = 6;
constexpr int kRunsPerChapter = 6;
/// The runs from this one on are a newcomer's, who reads the chapter for the first time and to whom every tutorial is
/// still new.
constexpr int kFirstNewcomerRun = 4;
/// A few taps on the way of a long chapter are enough to read it; a story that takes more runs in a circle.
constexpr int kMostTaps = 2000;

/// Where a tap lands: on the page above the story, and on the middle of the stage, over the bubble.
constexpr std::array kTapPoints{EngineVec2{375, 60}, EngineVec2{375, 700}};

std::string onOneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    const auto bothBlank = [](char left, char right) { return left == ' ' && right == ' '; };
    text.erase(std::unique(text.begin(), text.end(), bothBlank), text.end());
    return text;
}

bool isWithin(const EngineNode* node, const EngineNode* outer) {
    for (; node; node = node->getParent()) {
        if (node == outer) return true;
    }
    return false;
}

bool draws(const EngineNode* node) {
    return dynamic_cast<const EngineSprite*>(node) || dynamic_cast<const EngineScale9Sprite*>(node) ||
           dynamic_cast<const EngineLabel*>(node) || dynamic_cast<const EngineLayerColor*>(node) ||
           dynamic_cast<const EngineDrawNode*>(node) || dynamic_cast<const EngineProgressTimer*>(node);
}

EngineRect worldBox(const EngineNode& node) {
    const EngineSize& size = node.getContentSize();
    const EngineVec2 from = node.convertToWorldSpace({0, 0});
    const EngineVec2 to = node.convertToWorldSpace({size.width, size.height});
    return {EngineVec2{std::min(from.x, to.x), std::min(from.y, to.y)},
            EngineSize{std::abs(to.x - from.x), std::abs(to.y - from.y)}};
}

/// A line of the story, from the moment that the engine takes its step until it takes another.
struct Line {
    const StoryEngine* engine = nullptr;
    std::size_t step = 0;
    std::string text;
    bool seen = false;
    std::string lastCover;
};

/// Reads the sample's chapters with taps at random moments, and checks that no line is passed before the player could
/// read it: typed to its end, in its bubble, with nothing drawn over the bubble.
class RandomTaps : public ReadingTest, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override {
        player.afterEachFrame([this] { watchLine(); });
    }

    void readWithRandomTaps(unsigned seed) {
        std::mt19937 random(seed);
        player.waitUntil([] { return isReading(); });
        const AutoManagedPtr<StoryEngine> story(&engine());
        // Taps on the chapter's recap would open the next one.
        for (int taps = 0; StoryEngine::get() == story && reader().isActive(); ++taps) {
            ASSERT_LT(taps, kMostTaps);
            // A tutorial over the closet or a choice is tapped away like any other.
            const bool isTutorialUp = player.find<TutorialMenu>() != nullptr;
            if (!isTutorialUp && ClosetMenu::get()) {
                saveClosetBetweenTutorials();
            } else if (!isTutorialUp && isChoiceOpen()) {
                chooseOption(std::uniform_int_distribution(0, 3)(random));
            } else {
                tapAfterAWhile(random);
            }
        }
    }

    /// Each line that was passed before it was seen, with what was over it when last it was looked at.
    std::vector<std::string> unread;
    /// Each line whose bubble a banner stood over.
    std::set<std::string> underBanners;
    /// What let a tap through to the story beneath it.
    std::set<std::string> tapsThrough;

private:
    /// A tutorial that a banner left behind may come up over the closet, and take the tap meant for its button.
    void saveClosetBetweenTutorials() {
        const AutoManagedPtr<ClosetMenu> closet(ClosetMenu::get());
        player.waitUntil([&] {
            if (player.find<TutorialMenu>()) {
                player.tapAt(kTapPoints.front());
            } else if (const EngineNode* confirm = player.find("confirmBtn")) {
                player.tap(confirm);
            } else if (const EngineNode* save = player.find("createButton"); save && !TouchBlock::isScreenBlocked()) {
                player.tap(save);
            } else {
                player.step();
            }
            return !closet->isRunning();
        });
    }

    void tapAfterAWhile(std::mt19937& random) {
        // Mostly quick, as a reader who knows what is coming; now and then slow enough for every line to end.
        const float gap = std::bernoulli_distribution(0.4)(random) ? std::uniform_real_distribution(0.0f, 0.4f)(random)
                                                                   : std::uniform_real_distribution(0.4f, 3.0f)(random);
        player.wait(gap);
        const EngineVec2 point = pickPoint(random);
        const std::optional<std::string> cover = screenOverTheLine();
        const std::size_t steps = isReading() ? engine().getTrace().size() : 0;
        tapAt(point, random);
        // What was over the line takes the tap, and the line waits for one of its own.
        if (cover && isReading() && engine().getTrace().size() != steps) tapsThrough.insert(*cover);
    }

    void tapAt(const EngineVec2& point, std::mt19937& random) {
        // A mouse's click comes down and up between two frames.
        if (std::bernoulli_distribution(0.5)(random)) {
            player.phone().touch(TouchPhase::Began, point);
            player.phone().touch(TouchPhase::Ended, point);
            player.step();
            return;
        }
        player.press(point);
        player.step(std::uniform_int_distribution(0, 14)(random));
        player.lift();
    }

    /// The banner, card or tutorial that is up while a line waits for its tap.
    std::optional<std::string> screenOverTheLine() const {
        if (!isLineWaiting()) return std::nullopt;
        if (player.find<InGameNotificationMenu>()) return "a banner";
        if (player.find<BaseConversationOverlay>()) return "a card";
        if (player.find<TutorialMenu>()) return "a tutorial";
        return std::nullopt;
    }

    EngineVec2 pickPoint(std::mt19937& random) {
        // A banner that is up is a target too, as the finger that closes it.
        if (auto* banner = player.find<InGameNotificationMenu>(); banner && std::bernoulli_distribution(0.5)(random))
            return TestPlayer::centreOf(*banner->layoutNode("notification"));
        return kTapPoints[std::uniform_int_distribution<std::size_t>(0, kTapPoints.size() - 1)(random)];
    }

    /// The text that a line puts in its bubble.
    static std::optional<std::string> textOfLine(const StoryEngine& story) {
        const StoryInstructionProfile* profile = story.getCurrentProfile();
        std::string written;
        if (const auto* line = profile ? profile->as<StoryInstructionProfileDialogueLine>() : nullptr) {
            written = line->text;
        } else if (const auto* narration = profile ? profile->as<StoryInstructionProfileNarration>() : nullptr) {
            written = narration->text;
        } else {
            return std::nullopt;
        }
        std::string text = story.expanded(written);
        if (written.starts_with('[')) StoryEngine::capitalize(text);
        return onOneLine(text);
    }

    void watchLine() {
        const StoryEngine* story = StoryEngine::get();
        const std::size_t step = story ? story->getTrace().size() : 0;
        if (current && (current->engine != story || current->step != step)) passLine();
        if (!current && story && story->getCurrentProfile()) {
            if (const std::optional<std::string> text = textOfLine(*story)) current = Line{story, step, *text};
        }
        if (current && !current->seen) current->seen = isShownWhole(*current);
        if (current && isBubbleUnderBanner()) underBanners.insert(current->text);
    }

    void passLine() {
        const Line line = *std::exchange(current, std::nullopt);
        if (line.seen) return;
        // A line that ends the chapter, or that the chapter is left from, has not been passed by a tap.
        if (!StoryEngine::get() || StoryEngine::get() != line.engine) return;
        unread.push_back('"' + line.text + '"' + (line.lastCover.empty() ? "" : " under " + line.lastCover));
    }

    bool isShownWhole(Line& line) {
        const std::vector<EngineNode*> shown = player.shownNodes();
        const auto isLineLabel = [&](const EngineNode* node) {
            const auto* label = dynamic_cast<const EngineLabel*>(node);
            return label && label->getDisplayedOpacity() > 0 && onOneLine(label->getString()) == line.text &&
                   label->getParent() && dynamic_cast<const BaseSpeechBubble*>(bubbleOf(label));
        };
        const auto label = std::ranges::find_if(shown, isLineLabel);
        if (label == shown.end()) return false;

        const EngineNode* bubble = bubbleOf(*label);
        const EngineRect box = worldBox(*bubble);
        const EngineNode* menu = line.engine->getMenu();
        for (auto node = shown.begin(); node != label; ++node) {
            if (isWithin(*node, menu) || !draws(*node) || (*node)->getDisplayedOpacity() == 0) continue;
            if (!worldBox(**node).intersectsRect(box)) continue;
            line.lastCover = describe(**node);
            return false;
        }
        return true;
    }

    bool isBubbleUnderBanner() const {
        auto* banner = player.find<InGameNotificationMenu>();
        const auto* bubble = player.find<BaseSpeechBubble>();
        return banner && bubble && worldBox(*banner->layoutNode("notification")).intersectsRect(worldBox(*bubble));
    }

    static const EngineNode* bubbleOf(const EngineNode* node) {
        for (; node; node = node->getParent()) {
            if (dynamic_cast<const BaseSpeechBubble*>(node)) return node;
        }
        return nullptr;
    }

    static std::string describe(const EngineNode& node) {
        std::string path;
        for (const EngineNode* at = &node; at; at = at->getParent()) {
            if (const auto* screen = dynamic_cast<const LuxLayer*>(at); screen && !screen->getLayoutFile().empty())
                return screen->getLayoutFile() + path;
            if (!at->getName().empty()) path = '/' + at->getName() + path;
        }
        return "the node" + path;
    }

    std::optional<Line> current;
};

TEST_P(RandomTaps, NoLineIsPassedUnread) {
    const int chapter = std::get<0>(GetParam());
    const int run = std::get<1>(GetParam());
    const int chapterId = Sample::kFirstChapter + chapter;
    openChapter(chapterId, [&](GameState& state) {
        // A chapter read before can be skipped, and a hold may begin where a tap was meant.
        const bool isNewcomer = run >= kFirstNewcomerRun;
        if (isNewcomer) {
            state.tutorialController->resetAllTutorials();
        } else if (run % 2 == 1) {
            markAsPassed(state);
        }
    });
    readWithRandomTaps(static_cast<unsigned>(1000 * chapterId + run));
    EXPECT_THAT(unread, testing::IsEmpty());
    EXPECT_THAT(underBanners, testing::IsEmpty());
    EXPECT_THAT(tapsThrough, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Chapters, RandomTaps,
                         testing::Combine(testing::Range(0, kChapters), testing::Range(0, kRunsPerChapter)));

}  // namespace
