#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "story/characters/ModelTypes.h"
#include "ui/scroll/ScrollableLayer.h"

class ConversationItem;
class EngineSprite;
class Model;
class TouchBlock;

/// The stage of one place (docs/stage.md): the objects of its place file, scaled to cover the window, and the camera,
/// which is this layer's own position and scale. Every callback may be empty. GL thread only.
class GameLayer : public ScrollableLayer {
public:
    using Callback = std::function<void()>;

    /// How much of the place stays beyond each side of the window, for the pan towards a speaker.
    static constexpr float kEdgeMargin = 35;

    /// A place without a record or a readable file gives an empty layer.
    static GameLayer* create(int placeId, const std::vector<std::string>& occasions);
    using ScrollableLayer::init;
    virtual bool init(int placeId, const std::vector<std::string>& occasions);
    /// The picture files of the plain sprites that such a layer would show, in file order.
    static std::vector<std::string> picturesOf(int placeId, const std::vector<std::string>& occasions);

    int getPlaceId() const { return placeId; }
    const std::vector<std::string>& getOccasions() const { return occasions; }

    // Building

    virtual void setAppearance();
    virtual void loadFromDict(const std::string& path);
    using ScrollableLayer::loadFromDict;
    /// Both give null for an entry that cannot be built. The first also adds the object, and minds its occasion.
    virtual EngineNode* loadLevelObject(EngineDictionary* entry);
    EngineNode* createLevelObject(EngineDictionary* entry);

    // Lookups. Each gives null for what is not there; the model of id 0 is the player's.

    virtual Model* getPlayerModel() const { return playerModel; }
    virtual Model* getModelById(int id) const;
    /// Only among the models that conversation items hold.
    virtual Model* getConversationModelById(int id) const;
    EngineVec2 getPositionOfModel(int id) const;
    virtual EngineNode* getLevelObjectByName(std::string_view objectName) const;
    virtual EngineNode* getLevelObjectById(int id) const;
    virtual EngineNode* getLevelObjectByTag(int objectTag) const { return getChildByTag(objectTag); }
    ConversationItem* getConversationItemById(int id) const;
    /// The items of a place do nothing when they are touched.
    virtual EngineMenuItem::Callback getHandleForSelector(std::string_view /*selector*/) { return {}; }

    // Camera

    /// Frames a conversation spot from `side` (1, -1, or 0 for its middle), with touches blocked on the way.
    /// `fromEdge` starts a camera that has not moved yet at one end of the place.
    void moveToConversationItem(int side, int itemId, bool fromEdge, Callback callback, bool instant, double delay);
    float calculateMoveXDuration(double dx, bool instant) const;
    /// A duration of 0 jumps and calls back at once, without the delay. Any other stops the layer's actions first.
    void runMoveXActions(EngineVec2 target, float duration, Callback callback, float delay, bool ease);
    bool isMoving() const { return moving; }

    // Zoom. A `point` of (0, 0) means the model's face.

    void zoomIn(float factor, float duration, Model* model, EngineVec2 point, Callback callback);
    /// For a chapter that resumes while zoomed. Set the base scale and the position before the zoom first.
    void initZoomed(float factor, EngineVec2 point, Model* model);
    void zoomOut(float duration, Callback callback, Model* model);
    EngineVec2 getZoomInPositionOnModel(Model* model, float targetScale) const;
    EngineVec2 getZoomInPosition(EngineVec2 point, float targetScale) const;
    bool isZoomedIn() const { return zoomedIn; }

    /// The scale without any zoom.
    float getBaseScale() const { return baseScale; }
    void setBaseScale(float unzoomed) { baseScale = unzoomed; }
    /// Whoever zooms in sets this first: it is where `zoomOut` returns to.
    const EngineVec2& getPositionBeforeZoom() const { return positionBeforeZoom; }
    void setPositionBeforeZoom(const EngineVec2& unzoomed) { zoomReturnPosition = positionBeforeZoom = unzoomed; }

    /// A picture of the window's size that shows the stage as it is now.
    EngineSprite* getScreenshot();

    /// The player never drags the stage.
    void onTouchMoved(EngineTouch*, EngineEvent*) override {}

private:
    void coverWindow(const EngineSize& placeSize);
    void adoptPlayerModel();
    void hideCharacters();
    ConversationItem* findItemHolding(int modelId) const;
    Model* findStandingModel(int id) const;

    EngineVec2 getFocusFor(int side, int itemId) const;
    void startAtEdge(int side);
    void moveCamera(EngineVec2 target, float duration, Callback callback, float delay, bool ease, TouchBlock block);
    EngineVec2 getZoomTarget(Model* model, EngineVec2 point, float targetScale) const;
    float clampZoomedX(float x, float targetScale) const;
    void zoomTo(float targetScale, EngineVec2 target, float duration, Callback callback);

    int placeId = 0;
    std::vector<std::string> occasions;
    AutoManagedPtr<Model> playerModel;

    bool moving = false;
    /// 30 % and 60 % of the window's width, in the units of the place.
    float screenOffset30 = 0;
    float screenOffset60 = 0;

    bool zoomedIn = false;
    float baseScale = 0;
    EngineVec2 positionBeforeZoom;
    EngineVec2 zoomReturnPosition;
    ScreenLocation zoomScreenSide = ScreenLocation::None;
};
