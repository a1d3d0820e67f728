// The instructions that change the saved state: notes, money, the ban, watches, dates, looks and achievements.

#include "core/events/GameEvents.h"
#include "model/cast/CastState.h"
#include "model/script/LookProfiles.h"
#include "model/script/StateProfiles.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "model/state/StateNotifications.h"
#include "platform/base/EngineDictionary.h"
#include "reading/screen/ConversationMenu.h"
#include "story/engine/NoteKeys.h"
#include "story/engine/StoryEngine.h"
#include "story/instructions/CharacterStage.h"
#include "story/instructions/InstructionFamilies.h"

namespace {

using enum WhenSkipping;

// Notes and money

void notePrizeMoney(StoryEngine& engine, const SeasonState& season) {
    // Writes the pot into the notes in its readable form, marked to be saved. The text may have
    // its digits in groups, which is why a branch strips the separators from its left side. Call
    // it after the pot has changed, since it reads the sum as it stands.
    engine.makeNote(SeasonState::kPrizeMoneyNote, season.formatPrizeMoney(), true);
}

struct StoryInstructionNote final : StoryInstructionCore<StoryInstructionProfileNote> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override {
        // The text is expanded here, so the note keeps the values of this moment and does not
        // follow later changes to the notes it was built from.
        engine.makeNote(profile.key, engine.expanded(profile.text), profile.save, profile.addNumbers);
        engine.next();
    }
};

struct StoryInstructionLoveInterestStageToNotes final
    : StoryInstructionCore<StoryInstructionProfileLoveInterestStageToNotes> {
    using StoryInstructionCore::StoryInstructionCore;

    // The script names the character through a token that may hold a note, so it is expanded
    // before the search by name.
    void execute(bool) override {
        const CharacterProfile* character = findCharacterNamed(engine.expanded(profile.inputToken));
        // An unknown character, a closed chapter or a missing stage writes nothing, and a note
        // from an earlier step keeps its value.
        if (const std::optional<int> stage = findRelationshipStage(activeSeason(), character)) {
            // The stage becomes text, as notes are. It is not saved.
            engine.makeNote(kLoveInterestStageNote, std::to_string(*stage), /*save=*/false, /*addNumbers=*/true);
        }
        engine.next();
    }
};

struct StoryInstructionPrizeMoneyToNotes final : StoryInstructionCore<StoryInstructionProfilePrizeMoneyToNotes> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override {
        // Brings the note up to date without touching the pot. With no open chapter there is no
        // sum to write.
        if (const SeasonState* season = activeSeason()) notePrizeMoney(engine, *season);
        engine.next();
    }
};

/// The pot changes in the same moment as the story goes on, so no save holds the one without the other.
struct StoryInstructionUpdatePrizeMoney final
    : StoryInstructionCore<StoryInstructionProfileUpdatePrizeMoney, PlaysAtOnce> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool animated) override {
        // In a skip there is nothing to wait for, so the payment and the step forward happen at
        // once.
        if (!animated) return payAndGoOn();
        // The season's pot is not changed here but in the callback. If the chapter is left before
        // that, the continuation does nothing and `payAndGoOn` does not run.
        menu().updatePrizeMoney(profile.amount, engine.continuation([this] { payAndGoOn(); }), profile.useOverlay);
    }

    // The order matters: the pot changes first, then the note is made from the new sum, then the
    // engine goes on, so a following branch on the note sees the new amount. With no season the
    // payment is dropped and the story still goes on.
    void payAndGoOn() {
        if (SeasonState* season = activeSeason()) {
            season->updatePrizeMoney(profile.amount);
            notePrizeMoney(engine, *season);
        }
        engine.next();
    }
};

struct StoryInstructionUpdateAchievement final : StoryInstructionCore<StoryInstructionProfileUpdateAchievement> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override {
        // The event carries the season's id, so without an open chapter it is not sent.
        if (const SeasonState* season = activeSeason()) {
            sendEventNotification(profile.trackingEvent, season->seasonId, eventDetails(), 1);
        }
        engine.next();
    }

    // Builds the details anew for each event, so that notes in the parameters are expanded with
    // their present values.
    EngineDictionary* eventDetails() const {
        EngineDictionary* details = EngineDictionary::create();
        for (const std::string& parameter : profile.parameters) {
            const std::string text = engine.expanded(parameter);
            // Each text is both value and key, so the receiver can look it up directly. Two
            // parameters that expand to the same text share one key.
            details->setObject(text, text);
        }
        // Here the key is the fixed `kUniqueKey` and the profile's text is the value. An empty one
        // leaves the entry out altogether.
        if (!profile.uniqueKey.empty()) details->setObject(profile.uniqueKey, GameEvent::kUniqueKey);
        return details;
    }
};

// The ban and the watches

struct StoryInstructionStartSexBanCounter final
    : StoryInstructionCore<StoryInstructionProfileStartSexBanCounter, PlaysAtOnce> {
    using StoryInstructionCore::StoryInstructionCore;

    // A skip still starts the counter, only without animation, because later steps may reduce it.
    // The story goes on when the menu calls back.
    void execute(bool animated) override { menu().startSexBanCounter(thenNext(), animated); }
};

struct StoryInstructionReduceSexBanCounter final
    : StoryInstructionCore<StoryInstructionProfileReduceSexBanCounter, PlaysAtOnce> {
    using StoryInstructionCore::StoryInstructionCore;

    // This menu call takes no callback, so the step goes on by itself and does not wait for the
    // animation.
    void execute(bool animated) override {
        menu().reduceSexBanCounter(profile.reduction, animated);
        engine.next();
    }
};

// The watch steps also run in a skip, without animation, so that an event started before or during
// it is properly stopped by its counterpart. The green event takes a group of characters, the red
// one a single character.
struct StoryInstructionStartGreenWatchEvent final
    : StoryInstructionCore<StoryInstructionProfileStartGreenWatchEvent, PlaysAtOnce> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool animated) override { menu().activateGreenWatchEvent(profile.characters, thenNext(), animated); }
};

struct StoryInstructionStopGreenWatchEvent final
    : StoryInstructionCore<StoryInstructionProfileStopGreenWatchEvent, PlaysAtOnce> {
    using StoryInstructionCore::StoryInstructionCore;

    // Names no characters: the menu ends the green event as a whole. Like the start, it goes on
    // through the callback.
    void execute(bool animated) override { menu().deactivateGreenWatchEvent(thenNext(), animated); }
};

struct StoryInstructionStartRedWatchEvent final
    : StoryInstructionCore<StoryInstructionProfileStartRedWatchEvent, PlaysAtOnce> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool animated) override { menu().activateRedWatchEvent(profile.character, thenNext(), animated); }
};

struct StoryInstructionStopRedWatchEvent final
    : StoryInstructionCore<StoryInstructionProfileStopRedWatchEvent, PlaysAtOnce> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool animated) override { menu().deactivateRedWatchEvent(thenNext(), animated); }
};

struct StoryInstructionToggleWatchesAvailability final
    : StoryInstructionCore<StoryInstructionProfileToggleWatchesAvailability> {
    using StoryInstructionCore::StoryInstructionCore;

    // Takes effect at once and in the same way in normal play, in a replay and in a skip.
    void execute(bool) override {
        menu().toggleWatches(profile.isEnabled, profile.excludePlayer);
        engine.next();
    }
};

// Dates. The reading screen continues the engine.

struct StoryInstructionStartDate final : StoryInstructionCore<StoryInstructionProfileStartDate, StopsAndNotifies> {
    using StoryInstructionCore::StoryInstructionCore;

    // No continuation is passed and `next()` is not called, so a caller must not expect the engine
    // to move on from here.
    void execute(bool) override { menu().startDate(&profile); }
};

struct StoryInstructionEndDate final : StoryInstructionCore<StoryInstructionProfileEndDate> {
    using StoryInstructionCore::StoryInstructionCore;

    // Runs in a skip as well, by way of `instantExecute`, so a date does not stay open when the
    // player skips past its end.
    void execute(bool) override { menu().endDate(); }
};

// Looks

struct StoryInstructionChangeLook final : StoryInstructionCore<StoryInstructionProfileChangeLook> {
    using StoryInstructionCore::StoryInstructionCore;

    // Does not wait for anything, and is carried out in a skip too, so the character wears the
    // right look afterwards.
    void execute(bool) override {
        menu().changeLook(profile.character, profile.characterLookDomain, profile.looks);
        engine.next();
    }
};

// A skip ends here, because the closet has to be on the screen for the player. The story goes on
// only when the closet calls back.
struct StoryInstructionCloset final : StoryInstructionCore<StoryInstructionProfileCloset, StopsAndNotifies> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override {
        menu().showCloset(profile.character, profile.characterLookDomain, profile.chooseAvatar, profile.looks,
                          thenNext());
    }
};

struct StoryInstructionResetCastSeasonLook final
    : StoryInstructionCore<StoryInstructionProfileResetCastSeasonLook, PlaysAtOnce> {
    using StoryInstructionCore::StoryInstructionCore;

    // There is nothing to animate, so the flag is ignored and a skip does the same work as normal
    // play.
    void execute(bool) override {
        const SeasonState* season = activeSeason();
        // A missing season gives a null member, as does a character the season has no state for.
        // Either way nothing is reset and the story goes on.
        if (CastState* member = season ? season->getCastState(profile.characterId) : nullptr) {
            // Touches the season's look only; looks in other domains stay.
            member->resetLook(CharacterDataDomain::Season);
        }
        engine.next();
    }
};

// Stores the player's look under the id of a bonus scene. The look is read when this step runs, so
// it has to stand in the script after the changes that should be part of it.
struct StoryInstructionSaveOutfitForBonus final : StoryInstructionCore<StoryInstructionProfileSaveOutfitForBonus> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override {
        if (const SeasonState* season = activeSeason()) {
            // The look goes into the game state, not the season state it is read from.
            GameState::get()->setBonusLookForCast(profile.bonusSceneId, kPlayerId, season->getCurrentPlayerLook());
        }
        engine.next();
    }
};

}  // namespace

// An instruction that is missing from this list still compiles, but its profile finds no maker and
// the factory gives null.
std::unique_ptr<StoryInstruction> createStateInstruction(StoryEngine& engine, StoryInstructionProfile& profile) {
    return createOneOf<StoryInstructionNote, StoryInstructionLoveInterestStageToNotes,
                       StoryInstructionPrizeMoneyToNotes, StoryInstructionUpdatePrizeMoney,
                       StoryInstructionUpdateAchievement, StoryInstructionStartSexBanCounter,
                       StoryInstructionReduceSexBanCounter, StoryInstructionStartGreenWatchEvent,
                       StoryInstructionStopGreenWatchEvent, StoryInstructionStartRedWatchEvent,
                       StoryInstructionStopRedWatchEvent, StoryInstructionToggleWatchesAvailability,
                       StoryInstructionStartDate, StoryInstructionEndDate, StoryInstructionChangeLook,
                       StoryInstructionCloset, StoryInstructionResetCastSeasonLook, StoryInstructionSaveOutfitForBonus>(
        engine, profile);
}
