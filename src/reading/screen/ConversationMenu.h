#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/records/CharacterProfile.h"
#include "model/script/StoryInstructionProfiles.h"
#include "platform/render/EngineTextureCache.h"
#include "reading/screen/ActorAttributes.h"
#include "ui/screen/LuxLayer.h"

class BaseSpeechBubble;
class GameLayer;
class HeadshotsNode;
class Model;
class PersonalityMeter;
class RelationshipMeter;
class SkipProgress;
class SpeechChoice;
class EngineTexture;
class StagePreparation;
class StoryEngine;
class TapToContinue;
enum class CastIntroductionColor;
enum class ScreenLocation;
enum class SpeechBubbleType;
enum class WatchState;

/// The reading screen. It acts only when told: each instruction calls one operation, with a completion that lets the
/// story go on. A completion may run inside the call, and may end the chapter, so every operation finishes its own
/// changes first. Its engine owns and saves it; it leaves and re-enters the scene as one object. GL thread only.
class ConversationMenu : public LuxLayer {
public:
    using Completion = std::function<void()>;

    /// Where the story node takes it.
    static constexpr int kZOrder = 10;

    // Life and saving (ConversationMenu.cpp)

    static ConversationMenu* create(StoryEngine* storyEngine) {
        return createObjectFunction<ConversationMenu>(storyEngine);
    }
    ConversationMenu();
    ~ConversationMenu() override;
    using LuxLayer::init;
    /// Does nothing the second time.
    bool init(StoryEngine* storyEngine);
    MenuType getType() const override { return MenuType::ConversationMenu; }
    void onExit() override;

    /// The engine is not retained; one that dies first sets null.
    void setEngine(StoryEngine* storyEngine) { engine = storyEngine; }
    /// While the engine replays a trace, scenes change at once.
    void setInstantExecution(bool instant) { instantExecution = instant; }
    /// Rebuilds actors and widgets from what was saved; also initialises a screen that came from a save.
    void resumeConversationMenu();
    void onStartConversation();
    /// Notes how every actor stands, for the next save.
    void saveMenu();
    /// At the chapter's end.
    void finish();

    const char* encodeType() const override;
    void encode(Encoder& encoder) const override;
    void initWithDecoder(Decoder& decoder) override;

    /// For those who write scripts: a popup with the condition that held, or with all that did not.
    static void showIfInstructionSatisfied(const std::string& left, const std::string& right, const std::string& op);
    static void showIfInstructionNotSatisfied(const EngineValueVector& conditions);

    // Actors (ConversationMenuActors.cpp)

    /// Made on first use. Null without a stage, and for a character who has no record.
    Model* getActor(int id);
    const CharacterProfile* getActorProfile(int id) const;
    const std::vector<int>& getActiveCharacters() const { return actorsActivated; }
    /// `kNobody` while no speaker is shown.
    int getCurrentSpeaker() const { return currentCharacterId; }
    static constexpr int kNobody = -1;

    void setModelEnter(const StoryInstructionProfileEnter* enter, const Completion& completion);
    void setModelExit(const StoryInstructionProfileExit* exit, const Completion& completion);
    void setModelPosition(const StoryInstructionProfileDialogueLine* line);
    void changeLook(int id, CharacterDataDomain domain,
                    const std::unordered_map<CharacterGender, std::map<ChangeLookType, int>>& looks);
    void setModelLookAndGender(int id, CharacterGender gender, const PlayerLook* look);
    /// Before each step: starts loading the pictures of the characters and places that the next steps bring in, and
    /// lets go of those prepared earlier that neither this step nor the next ones need.
    void prepareStage(const StoryInstructionProfile& current,
                      const std::vector<const StoryInstructionProfile*>& upcoming);

    // Turns, camera and scenes (ConversationMenuStage.cpp)

    /// The speaker walks out and `id` walks in; the same speaker simply goes on.
    void swapCharacters(int id, float enterDuration, Completion completion, const std::string& animation,
                        bool animated);
    /// Has the next speaker walk in even if they are the current one.
    void forceReentry() { forcedReentry = true; }
    /// The speaker walks out. The completion, if any, comes in a later frame.
    void exitCharacter(Completion completion);
    void changeScene(const StoryInstructionProfileScene* scene, Completion completion);
    void animateZoomIn(int id, float duration, float scale, EngineVec2 position, Completion completion, bool animated);
    void animateZoomOut(int id, float duration, Completion completion, bool animated);

    // Lines and choices (ConversationMenuLines.cpp). Their completions run when the text has been typed.

    void animateSpeechBubble(const StoryInstructionProfileDialogueLine* line, const std::string& text,
                             Completion completion);
    void showNarration(const std::string& text, bool characterStay, Completion completion);
    void animateCharacterWithoutBubble(int id, const std::string& animation, Completion completion);
    /// The pick itself continues the engine.
    void animateChoice(const StoryInstructionProfileChoice* choice);
    void showCloset(int id, CharacterDataDomain domain, bool chooseAvatar, const LookOptionsByGender& looks,
                    Completion completion);
    void removeEverything(bool keepBubble);
    void removeBubble();
    void removeChoice();

    // Tap, hold and skip (ConversationMenuTouch.cpp)

    bool onTouchBegan(EngineTouch* touch, EngineEvent* event) override;
    void onTouchMoved(EngineTouch* touch, EngineEvent* event) override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;
    void onTouchCancelled(EngineTouch* touch, EngineEvent* event) override;
    bool canSkipForward() const { return tapMode == TapMode::Next && fastForwardAllowed; }
    void simulateTap();
    /// Ends the chapter at once.
    void skip();
    /// The engine has begun to wait for a tap.
    void waitingActions();
    void hideTapToContinue();
    void unscheduleTapToContinue();
    void updateFastForwardStatus();

    // Sounds, props and cards (ConversationMenuEffects.cpp)

    void playSound(const StoryInstructionProfilePlaySound* sound);
    void playVoiceover(const std::string& file, float duration);
    void startSpineAnimation(const StoryInstructionProfileStartSpineAnimation* animation, const Completion& completion);
    void startVideo(const std::string& name, Completion completion);
    void delay(const StoryInstructionProfileDelay* wait, Completion completion);
    void showOverlay(const StoryInstructionProfileShowOverlay* overlay, const Completion& completion);

    // Events that change the saved state (ConversationMenuEvents.cpp)

    void activateGreenWatchEvent(const std::vector<int>& characters, Completion completion, bool animated);
    void deactivateGreenWatchEvent(const Completion& completion, bool animated);
    void activateRedWatchEvent(int characterId, const Completion& completion, bool animated);
    void deactivateRedWatchEvent(const Completion& completion, bool animated);
    void toggleWatches(bool isEnabled, bool excludePlayer);
    void showCharacterIntroduction(int characterId, CastIntroductionColor color, const Completion& completion,
                                   bool animated, bool rightDirection);
    void startSexBanCounter(Completion completion, bool animated);
    void reduceSexBanCounter(int reduction, bool animated);
    /// These two continue the engine themselves.
    void startDate(const StoryInstructionProfileStartDate* date);
    void endDate();
    /// The completion is what changes the pot.
    void updatePrizeMoney(int delta, const Completion& completion, bool useOverlay);

    // Meters, counters and hints (ConversationMenuWidgets.cpp)

    void showHintBubble(const StoryInstructionProfileShowHintBubble* hint, bool animated);
    void hideHintBubble(bool animated);
    void togglePrizeMoneyVisibility(bool show, float delay, const Completion& completion, bool animated);
    void showCharacterInfo(int characterId, bool record);
    void hideCharacterInfo();
    /// The menu continues the engine itself.
    void showChooseNPCMenu(const StoryInstructionProfileChooseNPC* choice);
    /// A hidden meter waits for its `show...`.
    void createRelationshipMeter(int characterId, bool hidden);
    void showRelationshipMeter();
    void createPersonalityMeter(bool hidden);
    void showPersonalityMeter();
    /// Each is null unless it is up.
    RelationshipMeter* getRelationshipMeter() const;
    PersonalityMeter* getPersonalityMeter() const;
    bool canHeadshotsBeVisible() const;

private:
    enum class TapMode { Nothing, FinishTyping, Next };

    static void members(auto& coder, auto& self);
    void forgetActors();
    void restoreActors();
    void runAfter(float seconds, Completion work);

    void createPlayer();
    void createCharacter(int id, const std::string& name, CharacterGender gender, const PlayerLook* look);
    void createActor(int id);
    void applyDefaultSettingsToActor(Model& actor, int id);
    void setModelPosition(Model& actor, ScreenLocation side);
    void placeAtItsSide(Model& actor, float offset) const;
    float getPositionX(ScreenLocation side, EngineSize size, float offset) const;
    void hideFiguresOfThePlace() const;
    void updateHeadshots();
    /// The look that the character would wear on entering now.
    const PlayerLook* lookOfNewActor(int id) const;
    void stepStagePreparation(float);
    /// The profile pictures that the date cards of the coming steps show.
    void prepareDatePortraits(const StoryInstructionProfile& current,
                              const std::vector<const StoryInstructionProfile*>& upcoming);
    void stepDatePortraits(float);
    void prepareDateCardPictures(bool isDateAhead);
    /// False when all are loaded.
    bool loadNextDateCardPicture();
    /// Lets go of everything loaded or drawn ahead.
    void dropPreparation();

    void makeRoomFor(Model& actor, int id, bool animated);
    float moveGameLayerXPosition(float duration, Model& actor, bool reverse);
    void animateSceneTransition(const StoryInstructionProfileScene& scene, Completion completion);

    void dropIncompatibleBubbleAndChoice(SpeechBubbleType type, int id, bool thinking);
    void createBubble(int id, const std::string& text, bool thinking);
    void createNarration(const std::string& text);
    void createChoice(const StoryInstructionProfileChoice& choice);
    void setAndAddBubble(BaseSpeechBubble* bubble);
    void setTalkBubblePosition(BaseSpeechBubble& bubble, const Model* speaker) const;
    void animateBubbleAndCharacter(Completion completion, int id, const std::string& animation,
                                   const std::string& writtenText, float delayFactor);
    void animateCharacter(int id, const std::string& animation);

    void cancelHold();
    void showTapToContinue(float);
    void showSkipDialogueTutorial();
    void createSkipProgress();

    /// The speaker leaves, the bubble goes, and the card comes up; without a card the story goes on at once.
    void interruptWith(LuxLayer* card, const Completion& completion);
    void toggleGreenWatchVisibility(bool on, const std::vector<int>& characters, const Completion& completion,
                                    bool animated);
    void toggleRedWatchVisibility(bool on, int characterId, const Completion& completion, bool animated);
    void setWatch(int id, WatchState state);

    void restoreWidgets();
    void removeWidgets();
    /// Each kind of widget has a tag of its own.
    template <class Widget>
    Widget* findWidget() const {
        return dynamic_cast<Widget*>(getChildByTag(Widget::kTag));
    }
    template <class Widget>
    void addWidget(Widget* added, int zOrder = 0) {
        added->setTag(Widget::kTag);
        addChild(added, zOrder);
    }
    template <class Meter>
    Meter* findMeterForAChoice();
    /// False when the counter is up already.
    bool showPrizeMoney(float delay, bool animated);
    void addHintBubble(bool animated);
    void showDateMeter();
    void showSexBanCounter(int secondsLeft);
    void updateHeadshotsVisibility();

    StoryEngine* engine = nullptr;
    bool initialised = false;
    bool instantExecution = false;

    AutoManagedPtr<BaseSpeechBubble> currentBubble;
    AutoManagedPtr<SpeechChoice> currentChoice;
    AutoManagedPtr<TapToContinue> tapPrompt;
    AutoManagedPtr<SkipProgress> skipIndicator;
    AutoManagedPtr<HeadshotsNode> headshots;

    TapMode tapMode = TapMode::Nothing;
    /// The touch has become a hold or a drag, and is no tap any more.
    bool touchDropped = false;
    bool fastForwardAllowed = false;
    bool skipTutorialSeen = false;

    std::map<int, AutoManagedPtr<Model>> actors;
    /// For those who have no record: the player.
    std::map<int, CharacterProfile> actorProfiles;
    bool forcedReentry = false;
    /// Never saved: a resumed chapter prepares afresh.
    std::unique_ptr<StagePreparation> stagePreparation;
    /// Frames since the story or a closet last did something; a portrait is drawn ahead only after a few of them.
    int framesWithoutPortraitWork = 0;
    bool isDateCardAhead = false;
    /// The present step opens a closet, in which a look is still to be chosen until it is saved.
    bool isClosetAtHand = false;
    struct DateCardPicture {
        AutoManagedPtr<EngineTexture> texture;
        /// As the card's layout asks for it.
        EngineTextureCache::Keeping keeping = EngineTextureCache::Keeping::Exact;
        /// It was in no cache before.
        bool broughtIn = false;
        bool isMissing = false;
    };
    /// By file name; those not loaded yet hold nothing.
    std::map<std::string, DateCardPicture> dateCardPictures;
    /// The sound of the last prop animation; shared with that animation's listeners, which may outlive this screen.
    std::shared_ptr<int> spineSoundId = std::make_shared<int>();

    // Saved
    std::map<int, ActorAttributes> savedAttributes;
    /// Those who have entered and not left, in the order of their entry.
    std::vector<int> actorsActivated;
    /// The hint's text and its delay.
    std::optional<std::pair<std::string, float>> hintBubbleData;
    int currentCharacterId = kNobody;
    float zoomedInScale = 0;
    EngineVec2 zoomedInPosition;
    int zoomedInCharacterId = kNobody;
};
