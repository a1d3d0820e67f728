/*
 * Shows a tutorial one page at a time, where a tap fades to the next page and a tap on the last
 * one closes it. show builds the menu, turns it away if the queue already holds its like, reports
 * the first page and hands it to the HUD. The index currentStage drives everything on a page:
 * picture, text, tip, lit dot and report. A timer started with each page brings up the prompt to
 * tap, and a tap cancels it. The completion callback waits in onClose until the menu leaves the
 * screen.
 */
#include "menus/tutorials/TutorialMenu.h"

#include "backend/analytics/AnalyticsController.h"
#include "core/text/StringUtils.h"
#include "menus/hud/HudLayer.h"
#include "model/cast/PlayerCastState.h"
#include "model/data/GameProfile.h"
#include "model/localization/Translate.h"
#include "model/prompts/TutorialController.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/actions/Actions.h"
#include "platform/render/EngineSprite.h"
#include "story/engine/StoryEngine.h"
#include "ui/queue/ExecutionController.h"
#include "ui/queue/MenuExecutionObject.h"

namespace {

constexpr char kDotImage[] = "onboarding_dot.png";
constexpr char kSelectedDotImage[] = "onboarding_dot_selected.png";
constexpr float kDotGap = 10;

constexpr float kFadeSeconds = 0.3f;
constexpr float kSecondsBeforePrompt = 1.5f;

/// A tutorial covers as much as the screen that it explains.
MenuDisplayMode getTutorialDisplayMode(const HudLayer& hud) {
    // The cast preview does not lend its mode while the main menu is active: the footer then stays
    // visible. Outside the main menu its own mode is used after all.
    const LuxLayer* top = hud.getTopActiveObject();
    if (top && top->getType() != MenuType::CastPreviewMenu) return top->displayMode;
    if (GameState::get()->isMainMenuActivated) return MenuDisplayMode::WithFooter;
    return top ? top->displayMode : MenuDisplayMode::FullScreen;
}

// Without a season or a player the answer is Male, so expand has a variant to pick even then.
PronounGender getPronounGender() {
    const SeasonState* season = GameState::get()->getLastSeasonState();
    const PlayerCastState* player = season ? season->getPlayerCastState() : nullptr;
    return player ? player->pronounGender : PronounGender::Male;
}

}  // namespace

bool TutorialMenu::show(TutorialType type, std::function<void()> onClose, bool force, bool queue) {
    HudLayer* hud = HudLayer::get();
    TutorialMenu* menu = hud ? create(type, std::move(onClose), getTutorialDisplayMode(*hud), force) : nullptr;
    if (!menu || hud->getMenuQueue()->isDuplicate(*MenuExecutionObject::create(menu))) return false;

    // Reported only after the duplicate check, so a menu that is turned away leaves no trace in
    // the analytics. Later pages are reported by animateStageSwitch.
    menu->reportStage();
    hud->showMenu(menu, queue);
    return true;
}

bool TutorialMenu::init(TutorialType type, std::function<void()> completion, MenuDisplayMode mode, bool force) {
    const auto* record = GameProfile::find<TutorialProfile>(static_cast<int>(type));
    // A record without pages is refused here, since the rest of the class reads
    // stages[currentStage] without asking.
    if (!record || record->stages.empty() || !LuxLayer::init("TutorialMenu.plist", false, mode)) return false;

    showExitButton = true;
    stages = record->stages;
    analyticsName = TutorialController::getNameForAnalytics(type);
    onClose = std::move(completion);

    widget->adoptInto(this);
    setAppearance(force, record->name);
    return true;
}

void TutorialMenu::setAppearance(bool force, const std::string& name) {
    // With cascading on, the opacity of this layer reaches its children, so the whole tutorial
    // starts invisible and onEnter can fade it in with one action.
    setCascadeOpacityEnabled(true);
    setOpacity(0);
    setDots();
    setStageAppearance();
    if (!force) return;

    setLabel("headerTitle", name);
    layoutNode("bg")->setVisible(false);
    layoutNode("bgTutorialList")->setVisible(true);
}

void TutorialMenu::setDots() {
    EngineNode* row = layoutNode("dotsNode");
    const auto count = static_cast<float>(stages.size());
    for (int index = 0; index < std::ssize(stages); ++index) {
        EngineSprite* dot = EngineSprite::create(kDotImage);
        if (!dot) return;

        dot->setScale(ipadRetinaScaleFactor);
        // Three dots 20 wide with gaps of 10 need 80 at a factor of 1. Each dot sits in the middle
        // of an equal share, here at about 13, 40 and 67.
        const EngineSize size{count * dot->getBoundingBox().size.width + (count - 1) * kDotGap * ipadRetinaScaleFactor,
                              row->getContentSize().height};
        row->setContentSize(size);
        dot->setPosition((static_cast<float>(index) + 0.5f) * size.width / count, size.height / 2);
        // setStageAppearance compares this tag with currentStage to find the dot to light.
        dot->setTag(index);
        row->addChild(dot);
    }
}

void TutorialMenu::setStageAppearance() {
    const TutorialStage& stage = stages[currentStage];
    layoutNode<EngineSprite>("icon")->setLocalizedTexture(stage.imageName);

    std::string text = stage.text;
    const StoryEngine* engine = StoryEngine::get();
    // A running story expands the notes itself. Outside one, expand handles the pronoun tags
    // alone. Either way this comes before the text goes to translate.
    engine ? engine->expandNotes(text) : expand(text);
    setLabel("textLabel", translate(text));

    layoutNode("hotTipNode")->setVisible(!stage.hotTipText.empty());
    setLabel("hotTipLabel", stage.hotTipText);

    for (EngineNode* dot : layoutNode("dotsNode")->getChildren()) {
        static_cast<EngineSprite*>(dot)->setTexture(dot->getTag() == currentStage ? kSelectedDotImage : kDotImage);
    }
    scheduleTapToContinue();
}

void TutorialMenu::scheduleTapToContinue() {
    scheduleOnce(&TutorialMenu::showTapToContinue, kSecondsBeforePrompt);
}

void TutorialMenu::unscheduleTapToContinue() {
    unschedule(&TutorialMenu::showTapToContinue);
}

void TutorialMenu::reportStage() const {
    AnalyticsController::tutorialShown(analyticsName, stages[currentStage].text, currentStage + 1);
}

// Walks from bracket to bracket and swaps a pronoun tag for one variant: in "[g:he/she/they]",
// index 1 leaves "she". An opening bracket that is never closed ends the walk with the rest
// untouched.
void TutorialMenu::expand(std::string& text) {
    constexpr std::string_view kTagStart = "[g:";
    const auto pronouns = static_cast<size_t>(getPronounGender());

    size_t position = 0;
    while ((position = text.find('[', position)) != std::string::npos) {
        const size_t close = text.find(']', position);
        if (close == std::string::npos) return;

        const std::string_view tag = std::string_view(text).substr(position, close - position);
        const auto variants =
            tag.starts_with(kTagStart) ? split(tag.substr(kTagStart.size()), '/') : std::vector<std::string>();
        if (pronouns < variants.size()) {
            // The tag was cut without its closing bracket, hence the + 1.
            text.replace(position, tag.size() + 1, variants[pronouns]);
            // Goes on behind the inserted words, so a bracket inside a variant is not expanded in
            // turn.
            position += variants[pronouns].size();
        } else {
            // Other tags, and those with too few variants for this player, stay in the text as
            // they are.
            position = close + 1;
        }
    }
}

void TutorialMenu::onTouchEnded(EngineTouch*, EngineEvent*) {
    // A tap during the closing fade would otherwise push currentStage further past the last page
    // and close the menu again.
    if (isExiting) return;

    unscheduleTapToContinue();
    // The index moves before it is compared: with 3 pages the third tap makes it 3 and closes the
    // menu.
    ++currentStage < std::ssize(stages) ? animateStageSwitch() : exitMenu();
}

void TutorialMenu::animateStageSwitch() {
    // Taps stay blocked until the last step of the sequence, or a second one would skip a page in
    // the middle of the fade.
    blockScreen();
    hideTapToContinue();
    const auto turnPage = [this] {
        setStageAppearance();
        reportStage();
    };
    // The page is turned while the node is at zero opacity, so the change of picture and text is
    // not seen.
    layoutNode("stageNode")
        ->runAction(EngineSequence::create(EngineFadeTo::create(kFadeSeconds, 0), CallLambda::create(turnPage),
                                           EngineFadeTo::create(kFadeSeconds, kOpaque),
                                           CallLambda::create([this] { unblockScreen(); })));
}

void TutorialMenu::animateTapToContinue(bool show) {
    EngineNode* prompt = layoutNode("tapToContinue");
    // A fade still running the other way would fight the new one over the same opacity.
    prompt->stopAllActions();
    prompt->runAction(EngineFadeTo::create(kFadeSeconds, show ? kOpaque : 0));
}

void TutorialMenu::onEnter() {
    LuxLayer::onEnter();
    runAction(EngineFadeTo::create(kFadeSeconds, kOpaque));
}

float TutorialMenu::runExitMenuActions() {
    runAction(EngineFadeTo::create(kFadeSeconds, 0));
    // Must match the length of the fade started above.
    return kFadeSeconds;
}

void TutorialMenu::onExit() {
    // The callback is taken out before it runs, so it cannot run twice, even if it leads back
    // here.
    if (const auto completion = std::exchange(onClose, {})) completion();
    LuxLayer::onExit();
}
