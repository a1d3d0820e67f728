// The instructions that speak to the player, or ask them something.

#include "model/script/DialogueProfiles.h"
#include "reading/screen/ConversationMenu.h"
#include "story/engine/StoryEngine.h"
#include "story/instructions/InstructionFamilies.h"

namespace {

using enum WhenSkipping;

/// A sentence that opens with a note or a pronoun still opens with a capital.
std::string sentence(const StoryEngine& engine, const std::string& written) {
    // Notes are expanded first, and the test then looks at the text as written. "[name] smiles"
    // gets its capital after the note is filled in, while a line that begins with plain text keeps
    // the case it was written in.
    std::string text = engine.expanded(written);
    if (written.starts_with('[')) StoryEngine::capitalize(text);
    return text;
}

// A spoken line leaves nothing behind that later steps need from here, so a skip passes it over
// and a replay goes straight on.
struct StoryInstructionDialogueLine final : StoryInstructionCore<StoryInstructionProfileDialogueLine, IsPassedOver> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override {
        // The model is placed before its bubble appears. A position of zero or less leaves it
        // where it is.
        if (profile.position > 0) menu().setModelPosition(&profile);
        menu().animateSpeechBubble(&profile, sentence(engine, profile.text), thenWait());
    }
    void instantExecute() override { engine.next(); }
};

// Unlike a spoken line, it has no replay of its own: the inherited one runs `execute(true)`, so
// the narration is shown and waits.
struct StoryInstructionNaration final : StoryInstructionCore<StoryInstructionProfileNarration, IsPassedOver> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override {
        menu().playVoiceover(profile.voiceover, profile.voiceoverDuration);
        menu().showNarration(sentence(engine, profile.text), profile.characterStay, thenWait());
    }
};

/// The pick applies the option and continues the engine. A replay follows the trace instead.
struct StoryInstructionChoice final : StoryInstructionCore<StoryInstructionProfileChoice, Stops> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override {
        // The template stays untouched and the result goes into another field, so a choice that
        // comes round again is expanded with the notes of that moment. The options keep `text` and
        // `shownText` apart for the same reason.
        profile.text = engine.expanded(profile.textTemplate);
        for (DialogueOption& option : profile.options) option.shownText = engine.expanded(option.text);
        menu().animateChoice(&profile);
    }
    void instantExecute() override { engine.next(); }
};

// The menu gets the profile but no continuation, so nothing here goes on once it is shown.
struct StoryInstructionChooseNPC final : StoryInstructionCore<StoryInstructionProfileChooseNPC, StopsAndNotifies> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override { menu().showChooseNPCMenu(&profile); }
};

struct StoryInstructionShowHintBubble final : StoryInstructionCore<StoryInstructionProfileShowHintBubble, PlaysAtOnce> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool animated) override {
        // In place: a hint that comes round again reads as it did the first time.
        engine.expandNotes(profile.text);
        menu().showHintBubble(&profile, animated);
        // The story does not wait for the bubble. It stays a separate step to hide it.
        engine.next();
    }
};

struct StoryInstructionHideHintBubble final : StoryInstructionCore<StoryInstructionProfileHideHintBubble, PlaysAtOnce> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool animated) override {
        menu().hideHintBubble(animated);
        engine.next();
    }
};

}  // namespace

// Gives null for a profile of another family, which tells the factory to ask the next one.
std::unique_ptr<StoryInstruction> createDialogueInstruction(StoryEngine& engine, StoryInstructionProfile& profile) {
    return createOneOf<StoryInstructionDialogueLine, StoryInstructionNaration, StoryInstructionChoice,
                       StoryInstructionChooseNPC, StoryInstructionShowHintBubble, StoryInstructionHideHintBubble>(
        engine, profile);
}
