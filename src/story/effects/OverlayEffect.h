#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/EngineLayer.h"

class EngineSprite;

/// A mood laid over the whole stage: each frame it draws the stage into a texture, and shows that through its shader
/// under nodes of its own. Every `done` may be empty. GL thread only.
class OverlayEffect : public EngineLayer {
public:
    using Callback = std::function<void()>;

    bool init() override;
    /// The program is for the picture of the stage; null shows a plain copy.
    void setGLProgram(EngineShaderProgram* program) override;

    /// Takes this frame's picture of the stage. The owner calls it while updating, never while drawing.
    virtual void draw(EngineLayer* layer, float dt);
    using EngineLayer::draw;

    /// Without animation both call `done` at once.
    virtual void onStart(Callback done, bool animated);
    virtual void onEnd(Callback done, bool animated);
    /// The picture from which a change of place starts.
    virtual EngineSprite* getTransitionSprite();

protected:
    bool initWithProgram(EngineShaderProgram* program);
    virtual void startEffect(Callback done);
    virtual void endEffect(Callback done);
    EngineSprite* getStageSprite() const { return stageSprite; }

private:
    AutoManagedPtr<EngineRenderTexture> renderTexture;
    AutoManagedPtr<EngineSprite> stageSprite;
};

/// "FadeOut", "Dreaming", "Flashback" or "BlackAndWhite", spelled exactly so; null for any other name.
OverlayEffect* createOverlayEffect(std::string_view name);
/// The sound that the mood of that name plays as it starts or ends, animated; null for one that plays none.
const char* soundOfOverlayEffect(std::string_view name);
