/*
 * Records which tutorials were seen and passes requests for one on to the screens. showTutorial()
 * checks the record and whether dialogue is being skipped, then leaves the display to
 * ModelScreens, which can refuse. The record is a map from type to flag, and it is all that
 * encode() and initWithDecoder() carry.
 */
#include "model/prompts/TutorialController.h"

#include "core/codec/Decoder.h"
#include "core/codec/Encoder.h"
#include "model/data/GameProfile.h"
#include "model/host/ModelScreens.h"
#include "model/state/GameState.h"

namespace {

constexpr const char* kClassName = "TutorialController";
constexpr const char* kShownTutorialsKey = "shownTutorials";
const FactoryRegister<TutorialController> factoryReg(kClassName);

constexpr std::pair<TutorialType, const char*> kAnalyticsNames[] = {
    {TutorialType::WatchTurnsGreen, "Watch Turns Green"},
    {TutorialType::PlayerStats, "Player Stats"},
    {TutorialType::FriendshipMeter, "Friendship Meter"},
    {TutorialType::LoveMeter, "Love Meter"},
    {TutorialType::DateMeter, "Date Meter"},
    {TutorialType::AchievementsAndSoftCurrency, "Achievements And Soft Currency"},
    {TutorialType::AchievementsMenu, "Achievements Menu"},
    {TutorialType::Gallery, "Gallery"},
    {TutorialType::CastView, "Cast View"},
    {TutorialType::Closet, "Closet"},
    {TutorialType::NpcCloset, "NPC Closet"},
    {TutorialType::RestartSeason, "Restart Season"},
    {TutorialType::SkipDialogue, "Skip Dialogue"},
    {TutorialType::SexBan, "Sex Ban"},
};

}  // namespace

TutorialController* TutorialController::get() {
    return GameState::get() ? GameState::get()->tutorialController.get() : nullptr;
}

std::string TutorialController::getNameForAnalytics(TutorialType type) {
    for (const auto& [tutorial, name] : kAnalyticsNames) {
        if (tutorial == type) return name;
    }
    // A type without a row in the table has an empty name.
    return {};
}

void TutorialController::showTutorial(TutorialType type, std::function<void()> onClose, bool force, bool queue) {
    ModelScreens& screens = ModelScreens::get();
    const bool isWanted = force || !(wasTutorialShown(type) || screens.isSkippingDialogue());
    // onClose must not be moved into this call, since it is still needed below if the screens
    // refuse. Once they accept, running it is their task.
    if (isWanted && screens.showTutorial(type, onClose, force, queue)) {
        // A forced showing leaves the record alone, so the tutorial can still come up in its
        // normal place.
        if (!force) shownTutorials[type] = true;
    } else if (onClose) {
        onClose();
    }
}

bool TutorialController::wasTutorialShown(TutorialType type) const {
    // Uses find() because operator[] would add an entry for an unseen type, and hasShownAny()
    // would then be true.
    const auto found = shownTutorials.find(type);
    return found != shownTutorials.end() && found->second;
}

void TutorialController::completeAllTutorials() {
    for (const TutorialProfile* tutorial : GameProfile::all<TutorialProfile>()) {
        shownTutorials[static_cast<TutorialType>(tutorial->profileId)] = true;
    }
}

const char* TutorialController::encodeType() const {
    return kClassName;
}
void TutorialController::encode(Encoder& encoder) const {
    encoder.add(shownTutorials, kShownTutorialsKey);
}
void TutorialController::initWithDecoder(Decoder& decoder) {
    decoder.get(shownTutorials, kShownTutorialsKey);
}
