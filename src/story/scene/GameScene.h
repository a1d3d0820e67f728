#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/app/Current.h"
#include "platform/scene/EngineScene.h"

class EngineSprite;
class GameLayer;
class MainLayer;
class OverlayEffect;
class StoryReadingController;
struct StoryInstructionProfileScene;

/// The one scene that runs once loading is over: the stage of the place being read, an effect over it, and the main
/// layer with the HUD on top. The application makes it current once it is built. GL thread only.
class GameScene : public EngineScene, public Current<GameScene, BecomesCurrent::WhenTold> {
public:
    using Callback = std::function<void()>;

    /// The settings-store flag that the game left for the background, set then and cleared at each start as earlier
    /// versions expect. Whether a start goes on reading is for the save to say.
    static constexpr const char* kResumeReadingKey = "dc66f230-8bd6-405e-9df7-a73f4b12c670";

    static GameScene* create() { return createObjectFunction<GameScene>(); }
    bool init() override;
    void update(float dt) override;
    void cleanup() override;

    MainLayer* getMainLayer() const { return mainLayer; }
    StoryReadingController* getReadingController() const { return readingController; }
    /// Null while no place is shown, and while no effect runs.
    GameLayer* getCurrentLayer() const { return currentLayer; }
    OverlayEffect* getEffect() const { return effect; }

    void runIntro();

    // Places

    /// A place without a record gives way to the fallback. On failure the stage stays as it is.
    bool loadPlace(int placeId, const std::vector<std::string>& occasions, bool withTransition,
                   const StoryInstructionProfileScene* sceneInstruction);
    void setLayer(GameLayer* layer, bool withTransition, const StoryInstructionProfileScene* sceneInstruction);
    /// Clears the stage now, or else when the chapter-completed screen closes.
    void pauseStory(bool now);
    void clearLayer();

    // The effect over the stage

    void setEffect(OverlayEffect* newEffect, Callback callback, bool animated);
    void dropEffect(Callback callback, bool animated);
    /// Keeps a picture of the running effect, to cover the next change of place with.
    void prepareEffectTransitionSprite();

private:
    void gameStarted();
    void coverChangeOfPlace(const StoryInstructionProfileScene* sceneInstruction);

    AutoManagedPtr<StoryReadingController> readingController;
    AutoManagedPtr<MainLayer> mainLayer;
    AutoManagedPtr<GameLayer> currentLayer;
    AutoManagedPtr<OverlayEffect> effect;
    AutoManagedPtr<EngineSprite> transitionSprite;
};
