#pragma once

#include <functional>
#include <vector>

#include "model/script/ChoiceData.h"
#include "model/script/StoryInstructionProfiles.h"
#include "ui/screen/LuxLayer.h"

class BaseSpeechBubble;
class EngineMenu;
class EngineMenuItemImage;
class StoryEngine;
struct CharacterProfile;

/// The answers under a question. A pick plays its exit, types the option's fill text into the question, and only then
/// gives the points and moves the story, in one go: a save never holds the one without the other. GL thread only.
class SpeechChoice : public LuxLayer {
public:
    static SpeechChoice* create(StoryEngine* engine, BaseSpeechBubble* questionBubble,
                                const StoryInstructionProfileChoice* choice) {
        return createObjectFunction<SpeechChoice>(engine, questionBubble, choice);
    }
    ~SpeechChoice() override;
    using LuxLayer::init;
    bool init(StoryEngine* storyEngine, BaseSpeechBubble* questionBubble, const StoryInstructionProfileChoice* choice);
    MenuType getType() const override { return MenuType::SpeechChoice; }

    /// The buttons come in one by one, and take touches once the last is there.
    void animate();

private:
    using Step = std::function<void()>;

    void setAppearance();
    /// False when the layout has no button left.
    bool buildButton(int index, const DialogueOption& option);
    void showMeters();
    /// True when the meter has to wait for the tutorial.
    bool showRelationshipTutorial();

    void nodeSelected(EngineNode* button);
    void fillLovePointsData(const DialogueOption& option, ChoiceData& data) const;
    void animationCheck(EngineNode* button, const ChoiceData& data);
    void finalizeSelection(const ChoiceData& data);
    void animateReverse(int index, Step continuation);
    Step getOnStorySequenceCallback(const DialogueOption& option, const ChoiceData& data);
    void giveRelationshipPoints(int points, ChoiceData& data) const;

    const CharacterProfile* getRelationshipInterest() const;

    StoryEngine* engine = nullptr;
    AutoManagedPtr<BaseSpeechBubble> question;
    std::vector<DialogueOption> options;
    int relationshipInterestId = 0;

    EngineMenu* menu = nullptr;
    std::vector<EngineMenuItemImage*> buttons;
};
