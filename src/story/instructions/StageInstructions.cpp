// The instructions that set the stage, and move the actors and the camera.

#include "model/script/StageProfiles.h"
#include "reading/screen/ConversationMenu.h"
#include "story/effects/OverlayEffect.h"
#include "story/engine/StoryEngine.h"
#include "story/instructions/InstructionFamilies.h"
#include "story/scene/GameScene.h"
#include "story/stage/GameLayer.h"

namespace {

using enum WhenSkipping;

// The layer can be null, and callers check for it. The scene itself must exist, as it is used
// without a check.
GameLayer* findPlace() {
    return GameScene::get()->getCurrentLayer();
}

struct StoryInstructionScene final : StoryInstructionCore<StoryInstructionProfileScene, StopsAndNotifies> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override {
        // An effect that has just ended is still the scene's, for as long as its continuation runs.
        if (engine.getInstructionBefore(profile.id)) GameScene::get()->prepareEffectTransitionSprite();
        // A zoom goes with the old place.
        engine.layerOldScale = 0;
        // The two steps above have to come before this call: the sprite is prepared while the old
        // place is still there, and a cleared scale makes the first zoom in the new place remember
        // that place's camera.
        menu().changeScene(&profile, thenNext());
    }
};

// Clears the conversation, then hands a new effect to the scene, which continues the story.
struct StoryInstructionStartEffect final : StoryInstructionCore<StoryInstructionProfileStartEffect> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override {
        menu().removeEverything(false);
        OverlayEffect* effect = createOverlayEffect(profile.effectName);
        // A name that yields no effect must not stop the story, so the engine goes on directly.
        // Otherwise the continuation does it.
        effect ? GameScene::get()->setEffect(effect, thenNext(), true) : engine.next();
    }
};

struct StoryInstructionEndEffect final : StoryInstructionCore<StoryInstructionProfileEndEffect> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override {
        menu().removeEverything(false);
        // The scene continues the story through the continuation, so there is no direct `next()`
        // here.
        GameScene::get()->dropEffect(thenNext(), true);
    }
};

// Actors and props

struct StoryInstructionEnter final : StoryInstructionCore<StoryInstructionProfileEnter> {
    using StoryInstructionCore::StoryInstructionCore;

    // With the default way of skipping, an entrance reaches `execute(true)` in a skip and in a
    // replay alike, so the actor is on the stage for the steps that follow. The exit works the
    // same way.
    void execute(bool) override { menu().setModelEnter(&profile, thenNext()); }
};

struct StoryInstructionExit final : StoryInstructionCore<StoryInstructionProfileExit> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override { menu().setModelExit(&profile, thenNext()); }
};

struct StoryInstructionAnimation final : StoryInstructionCore<StoryInstructionProfileAnimation> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override {
        // Decides who goes on. If the story does not wait, the menu gets an empty callback and the
        // engine is called below; if it waits, the callback calls the engine. Using both would
        // advance the story twice for one step.
        const bool goesOnAtOnce = profile.instantNextInstruction;
        menu().animateCharacterWithoutBubble(profile.character, profile.name, goesOnAtOnce ? [] {} : thenNext());
        if (goesOnAtOnce) engine.next();
    }
};

// A skip ends here, so the animation is seen in full.
struct StoryInstructionStartSpineAnimation final
    : StoryInstructionCore<StoryInstructionProfileStartSpineAnimation, Stops> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override { menu().startSpineAnimation(&profile, thenNext()); }
};

// The camera

/// The reading screen is hidden on the way.
struct StoryInstructionMoveCamera final : StoryInstructionCore<StoryInstructionProfileMoveCamera> {
    using StoryInstructionCore::StoryInstructionCore;

    // Runs in three parts, each started by the callback of the one before: the character leaves,
    // `pan` moves the layer, and `arrive` shows the screen again and goes on. A new way out has to
    // pass through `arrive`, or the reading screen stays hidden.
    void execute(bool) override {
        menu().setVisible(false);
        menu().forceReentry();
        menu().removeEverything(false);
        menu().exitCharacter(engine.continuation([this] { pan(); }));
    }

    void pan() {
        GameLayer* place = findPlace();
        // With no layer to move, the pan is left out, but the screen must still come back and the
        // story go on.
        if (!place) return arrive();
        // Asked only after the exit has called back, so it reflects the characters who are active
        // at that point.
        const bool fromEdge = menu().getActiveCharacters().empty();
        place->moveToConversationItem(profile.side, profile.convId, fromEdge, engine.continuation([this] { arrive(); }),
                                      false, 0);
    }

    void arrive() {
        menu().setVisible(true);
        engine.next();
    }
};

struct StoryInstructionZoomIn final : StoryInstructionCore<StoryInstructionProfileZoomIn, PlaysAtOnce> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool animated) override {
        GameLayer* place = findPlace();
        // A remembered scale of 0 means that no zoom is on.
        const bool isZoomed = engine.layerOldScale != 0;
        // Two zooms in a row keep the first camera. From scale 1 to 1.5 and then to 2, the
        // remembered scale stays 1, because at the second zoom the layer is already scaled.
        if (place && !isZoomed) rememberCamera(*place);
        menu().animateZoomIn(profile.character, profile.duration, profile.scale, profile.position, thenNext(),
                             animated);
    }

    // The camera is kept twice, in the engine and in the layer, and both must be written before
    // the zoom starts to change scale and position.
    void rememberCamera(GameLayer& place) {
        engine.layerOldScale = place.getScale();
        engine.layerOldPostition = place.getPosition();
        place.setBaseScale(place.getScale());
        place.setPositionBeforeZoom(place.getPosition());
    }
};

// Undoes a zoom, however many zooms in came before it. In a skip it runs without animation but
// still ends in `arrive`.
struct StoryInstructionZoomOut final : StoryInstructionCore<StoryInstructionProfileZoomOut, PlaysAtOnce> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool animated) override {
        menu().animateZoomOut(profile.character, profile.duration, engine.continuation([this] { arrive(); }), animated);
    }

    /// Only now is the zoom forgotten, so that a chapter which is left on the way still finds back.
    void arrive() {
        // The zero also lets the next zoom in remember the camera afresh.
        engine.layerOldScale = 0;
        engine.next();
    }
};

}  // namespace

// A profile that matches none of these types gives null.
std::unique_ptr<StoryInstruction> createStageInstruction(StoryEngine& engine, StoryInstructionProfile& profile) {
    return createOneOf<StoryInstructionScene, StoryInstructionStartEffect, StoryInstructionEndEffect,
                       StoryInstructionEnter, StoryInstructionExit, StoryInstructionAnimation,
                       StoryInstructionStartSpineAnimation, StoryInstructionMoveCamera, StoryInstructionZoomIn,
                       StoryInstructionZoomOut>(engine, profile);
}
