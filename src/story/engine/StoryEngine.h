#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/season/ConversationEngine.h"
#include "platform/base/Geometry.h"

class BookProgressBarLayer;
class ConversationMenu;
class StoryInstruction;

/// Steps through the script of one chapter (docs/story.md), and keeps its notes and its reading screen. It is saved
/// inside the chapter's `ConversationState`. GL thread only.
class StoryEngine : public ConversationEngine {
public:
    using Callback = std::function<void()>;
    using Notes = std::map<std::string, std::string>;

    static constexpr int kNotStarted = -1;
    /// As the target of a jump: the instruction that follows in the script.
    static constexpr int kFollowing = 0;

    /// The engine of the chapter being read; null when there is none.
    static StoryEngine* get();
    static StoryEngine* create(int conversationId, const StoryInstructionProfiles& profiles);
    StoryEngine();
    ~StoryEngine() override;
    bool init(int conversationId, const StoryInstructionProfiles& profiles) override;

    int getConversationId() const { return conversationId; }
    ConversationMenu* getMenu() const { return menu; }

    // The script

    /// A loaded engine gets its script here. Both are false, and restart the chapter, if ids have moved since the save.
    bool setAndCheckInstructions(const StoryInstructionProfiles& profiles);
    bool checkIsOK();
    /// An entry of an unknown type is null.
    const StoryInstructionProfiles& getInstructions() const { return instructions; }
    int getIndex() const { return index; }
    /// Each is null when there is no such instruction.
    StoryInstructionProfile* getCurrentProfile() const { return profileAt(index); }
    StoryInstructionProfile* getInstructionWithId(int id) const;
    StoryInstructionProfile* getInstructionBefore(int id) const;
    /// The indices of the steps taken so far.
    const std::vector<int>& getTrace() const { return trace; }
    /// What the story may reach within so many steps after the current one, each once: along the script, into every
    /// branch of a choice or condition on the way, and into the children of a spawn.
    std::vector<const StoryInstructionProfile*> upcomingProfiles(int steps) const;

    // Stepping. A call from outside a step returns when the story next waits or has ended. One from inside a step
    // returns at once, and the story moves on when that step has returned. While no step is under way (before `start`,
    // after `stop` or the end), nothing moves the story.

    void start(const Notes& seasonNotes);
    /// Runs the instruction at the current index, afresh.
    void execute();
    void next();
    /// An id that the script lacks goes on like `next()`.
    void next(int id);
    /// The step ends with the `count`th call of `next()`. Inside a spawn, all of them count as one child.
    void prepareSpawn(int count);
    /// Makes `action` the continuation of the current step: it runs once at most, and only while that step lasts.
    Callback continuation(Callback action);

    void waitBeforeNext();
    void finishWaitingBeforeNext();
    void stopWaitingBeforeNext();
    bool isWaitingBeforeNext() const { return waitingBeforeNext; }

    /// The player leaves the chapter. The next `start` takes the current step again.
    void stop();
    /// Ends the chapter, wherever it stands.
    void finish();

    /// Puts up the full-screen effect that the steps taken so far have left running.
    void retraceEffects();
    void initProgressBar();
    void updateProgressBar();
    void updateProgressSettings();

    // Notes

    /// `save` also writes it into the season, which with `forDebug` need not have a chapter open.
    void makeNote(const std::string& key, const std::string& value, bool save, bool addNumbers = false,
                  bool forDebug = false);
    void addNotes(const Notes& added);
    const Notes& getNotes() const { return notes; }
    const std::set<std::string>& getNotesToSave() const { return notesToSave; }

    /// Replaces each "[key]" by that note, translated, and each "[g:he/she/they]" by the player's variant.
    void expandNotes(std::string& text) const;
    [[nodiscard]] std::string expanded(std::string text) const;
    std::string selectGenderText(const std::string& text) const;
    /// Empty until the player has a name.
    std::string getPlayerName() const;
    void updatePlayerPronounIndex();
    static bool shouldCapitalize(int position) { return position == 0; }
    /// Only an ASCII letter changes.
    static void capitalize(std::string& text);

    const char* encodeType() const override { return kClassName; }
    void encode(Encoder& encoder) const override;
    void initWithDecoder(Decoder& decoder) override;

    /// The chapter's music. While the player skips, it is ahead of what is heard.
    std::string currentlyPlaying;
    /// The camera before a zoom. The scale is 0 while there is none.
    float layerOldScale = 0;
    EngineVec2 layerOldPostition;

private:
    static constexpr int kNoPronouns = -1;

    static void members(auto& coder, auto& self);

    StoryInstructionProfile* profileAt(int position) const;
    std::optional<int> findIndexOf(int id) const;
    int followingIndex() const;
    /// Where a jump from `position` to `id` leads; an id that the script lacks leads to the following instruction.
    int indexAfter(int position, int id) const;
    std::vector<int> successorsOf(int position) const;
    void goTo(int newIndex);
    void takeDueSteps();
    void takeStep();
    void recordStep();
    void findPlaceInTrace();
    void removeProgressBar();
    std::optional<std::string> replacementFor(const std::string& key) const;

    int conversationId = -1;
    StoryInstructionProfiles instructions;
    std::map<int, int> idToIndex;
    int index = kNotStarted;

    /// Null once the step has ended. Continuations watch it, and whoever runs it shares it meanwhile.
    std::shared_ptr<StoryInstruction> currentInstruction;
    /// The loop in `execute` is on the stack, and has another step to take.
    bool isStepping = false;
    bool isStepDue = false;
    /// The bar is moved once for a whole run of steps.
    bool isProgressDue = false;
    bool waitingBeforeNext = false;
    int numberOfSpawnedInstructions = 0;

    std::vector<int> trace;
    /// Behind the length of the trace only while that is being replayed.
    int instructionsExecuted = 0;
    bool instantExecution = false;
    bool writeInstructions = true;

    Notes notes;
    std::set<std::string> notesToSave;
    int playerPronounIndex = kNoPronouns;

    AutoManagedPtr<ConversationMenu> menu;
    AutoManagedPtr<BookProgressBarLayer> progressBar;
};
