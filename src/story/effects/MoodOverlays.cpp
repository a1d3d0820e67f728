/*
 * Builds the moods that can lie over the stage and animates how they come and go. Each init first
 * lets the base class make the picture of the stage, then adds the lasting look: a shade, mist or
 * a shader. For animated changes the base class calls startEffect and endEffect, which add veils
 * or run actions on the overlay and hand `done` to the end of a timed sequence. The timed grey
 * advances with the calls of draw instead.
 */
#include "story/effects/MoodOverlays.h"

#include "platform/actions/Actions.h"
#include "platform/render/EngineParticleSystem.h"
#include "platform/render/EngineShaderProgramState.h"
#include "platform/render/EngineSprite.h"
#include "platform/scene/EngineDirector.h"
#include "ui/shaders/ShaderEffects.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr float kShadeSeconds = 1.5f;
constexpr std::uint8_t kShadeOpacity = 150;

constexpr const char* kDreamSound = "2910_dream_sfx.m4a";
constexpr float kMistFadeSeconds = 2;
constexpr std::uint8_t kDreamFlashOpacity = 200;
constexpr float kDreamFlashSeconds = 3;
constexpr float kWakingSeconds = 4;

constexpr const char* kFlashbackSound = "2911_flashback_sfx.m4a";

/// The picture rushes at the viewer and falls back.
struct Lunge {
    static constexpr float kScale = 4;
    static constexpr float kRushSeconds = 0.5f;

    float waitSeconds;
    float returnSeconds;

    // Run on the overlay itself, so the picture of the stage and the veils above it grow together.
    // `done` follows all three parts: 0.3 + 0.5 + 2 = 2.8 seconds for the dream, 0.1 + 0.5 + 0.5 =
    // 1.1 for the flashback.
    EngineAction* then(OverlayEffect::Callback done) const {
        return EngineSequence::create(EngineDelayTime::create(waitSeconds), EngineScaleTo::create(kRushSeconds, kScale),
                                      EngineScaleTo::create(returnSeconds, 1), CallLambda::create(std::move(done)));
    }
};
constexpr Lunge kDreamLunge{.waitSeconds = 0.3f, .returnSeconds = 2};
constexpr Lunge kFlashbackLunge{.waitSeconds = 0.1f, .returnSeconds = 0.5f};

EngineAction* callAfter(float seconds, OverlayEffect::Callback done) {
    return EngineSequence::create(EngineDelayTime::create(seconds), CallLambda::create(std::move(done)));
}

// The removal comes last, so that a faded node does not pile up among the overlay's children.
EngineAction* fadeAway(float seconds) {
    return EngineSequence::create(EngineFadeOut::create(seconds), EngineRemoveSelf::create());
}

EngineSprite* createVeil(const EngineColor3B& color, std::uint8_t opacity) {
    EngineSprite* veil = EngineSprite::createWithSizeAndColor(EngineDirector::get().getWinSize(), color, opacity);
    veil->setAnchorPoint({0, 0});
    return veil;
}

void playSound(const char* file) {
    if (SoundManager* sounds = SoundManager::get()) sounds->playEffect(file);
}

/// The mask, and particles along each edge of the window.
EngineNode* createMist() {
    const EngineSize window = EngineDirector::get().getWinSize();
    EngineNode* mist = EngineNode::create();
    // Lets a single fade of this node carry its children along, which is how DreamingOverlay
    // brings in the whole mist.
    mist->setCascadeOpacityEnabled(true);

    if (EngineSprite* mask = EngineSprite::create("mask.png")) {
        mask->setAnchorPoint({0, 0});
        mask->scaleToSize(window);
        mist->addChild(mask);
    }
    const auto addParticles = [mist](const char* file, EngineVec2 position) {
        EngineParticleSystem* particles = EngineParticleSystem::create(file);
        // A particle file that fails to load costs one edge its particles; the rest of the mist
        // still shows.
        if (!particles) return;
        particles->setPosition(position);
        mist->addChild(particles);
    };
    for (const float x : {0.0f, window.width}) addParticles("Side.plist", {x, window.height / 2});
    for (const float y : {0.0f, window.height}) addParticles("Top.plist", {window.width / 2, y});
    return mist;
}

}  // namespace

bool FadeOutOverlay::init() {
    if (!OverlayEffect::init()) return false;

    // The base init has already added the picture of the stage, so this shade comes to lie above
    // it.
    startEffect(nullptr);
    return true;
}

// Adds a shade on each call. At 150 of 255 one shade lets about 41% of the light through; an
// animated start puts a second over the one from init, which leaves about 17%.
void FadeOutOverlay::startEffect(Callback done) {
    newestShade = createVeil(EngineColor3B::BLACK, 0);
    addChild(newestShade);
    newestShade->runAction(EngineFadeTo::create(kShadeSeconds, kShadeOpacity));
    runAction(callAfter(kShadeSeconds, std::move(done)));
}

void FadeOutOverlay::endEffect(Callback done) {
    // A fade-in that is still running would otherwise go on setting the opacity against the
    // fade-out.
    newestShade->stopAllActions();
    newestShade->runAction(fadeAway(kShadeSeconds));
    runAction(callAfter(kShadeSeconds, std::move(done)));
}

bool DreamingOverlay::init() {
    if (!initWithProgram(getDreamShader())) return false;

    EngineNode* mist = createMist();
    mist->setOpacity(0);
    addChild(mist);
    mist->runAction(EngineFadeIn::create(kMistFadeSeconds));
    return true;
}

void DreamingOverlay::startEffect(Callback done) {
    EngineSprite* flash = createVeil(EngineColor3B::WHITE, kDreamFlashOpacity);
    // The flash takes 3 seconds to fade and the lunge 2.8, so `done` runs while a trace of white
    // is still there.
    addChild(flash);
    flash->runAction(fadeAway(kDreamFlashSeconds));
    runAction(kDreamLunge.then(std::move(done)));
    playSound(kDreamSound);
}

void DreamingOverlay::endEffect(Callback done) {
    EngineSprite* daylight = createVeil(EngineColor3B::WHITE, 0);
    addChild(daylight);
    // Reaches full white as `done` is called, and the veil is not removed, so the opaque white of
    // getTransitionSprite can follow without a jump in colour.
    daylight->runAction(EngineFadeIn::create(kWakingSeconds));
    runAction(callAfter(kWakingSeconds, std::move(done)));
    playSound(kDreamSound);
}

EngineSprite* DreamingOverlay::getTransitionSprite() {
    return createVeil(EngineColor3B::WHITE, kOpaque);
}

bool BlackAndWhiteOverlay::init() {
    return initWithProgram(getGrayscaleShader());
}

void FlashbackOverlay::startEffect(Callback done) {
    runAction(kFlashbackLunge.then(std::move(done)));
    playSound(kFlashbackSound);
}

BlackAndWhiteTimedOverlay* BlackAndWhiteTimedOverlay::create(float seconds) {
    return createObjectFunction<BlackAndWhiteTimedOverlay>(seconds);
}

bool BlackAndWhiteTimedOverlay::init(float seconds) {
    // The stage sprite used below exists only once this has succeeded.
    if (!OverlayEffect::init()) return false;

    duration = seconds;
    // A state of its own, since the factor differs from one effect to the next.
    getStageSprite()->setGLProgramState(EngineShaderProgramState::create(getBlackAndWhiteTimedShader()));
    return true;
}

void BlackAndWhiteTimedOverlay::draw(EngineLayer* layer, float dt) {
    // Set before the time is added, so the first picture uses the head start: with a duration of 2
    // the factor is 0.01 / 2 = 0.005. Once the time is up it stays at 1, and the comparison also
    // keeps a duration of 0 from being divided by.
    if (EngineShaderProgramState* state = getStageSprite()->getGLProgramState())
        state->setUniformFloat(kGrayscaleFactorUniform, elapsed < duration ? elapsed / duration : 1);
    elapsed += dt;
    OverlayEffect::draw(layer, dt);
}

// The names have to match those in createOverlayEffect, and the files those that startEffect and
// endEffect play.
const char* soundOfOverlayEffect(std::string_view name) {
    if (name == "Dreaming") return kDreamSound;
    if (name == "Flashback") return kFlashbackSound;
    return nullptr;
}
