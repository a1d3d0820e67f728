#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/AutoManagedPtr.h"
#include "platform/base/Color.h"
#include "platform/base/CreateObject.h"
#include "platform/base/EngineRef.h"
#include "platform/base/Geometry.h"
#include "platform/scene/ScheduleKey.h"

class EngineAction;
class EngineDictionary;
class EngineRenderer;
class EngineRenderTexture;
class EngineShaderProgram;
class EngineShaderProgramState;
class EngineTouch;

/// One element of the scene graph: it has a place in its parent, owns its children, and runs actions and schedules
/// while it is in the scene. Units are points, y is up, angles are degrees clockwise. GL thread only.
class EngineNode : public EngineRef {
public:
    using Children = std::vector<AutoManagedPtr<EngineNode>>;
    static constexpr int kNoTag = -1;
    static constexpr std::uint8_t kOpaque = 255;

    static EngineNode* create();
    EngineNode();
    ~EngineNode() override;
    virtual bool init();

    /// Applies the placement and colour keys of a stage object's description; `factor` enlarges position and size.
    virtual void loadFromDict(EngineDictionary* description, float factor);

    // Identity

    int getTag() const { return tag; }
    void setTag(int newTag) { tag = newTag; }
    const std::string& getName() const { return name; }
    void setName(std::string newName) { name = std::move(newName); }
    EngineRef* getUserObject() const { return userObject.get(); }
    void setUserObject(EngineRef* object) { userObject = object; }
    /// The user object as a dictionary, made on first use; null when the user object is of another kind.
    EngineDictionary* getUserDictionary();
    /// The effect that this node, as a menu item, plays in place of the usual click. An empty name removes it.
    void setSoundInUserDictionary(const std::string& fileName);
    void removeSoundInUserDictionary();
    std::string getSoundInUserDictionary(const std::string& fallback) const;

    // Placement

    const EngineVec2& getPosition() const { return position; }
    float getPositionX() const { return position.x; }
    float getPositionY() const { return position.y; }
    virtual void setPosition(const EngineVec2& newPosition);
    void setPosition(float x, float y) { setPosition(EngineVec2{x, y}); }
    void setPositionX(float x) { setPosition(x, position.y); }
    void setPositionY(float y) { setPosition(position.x, y); }
    /// Not a depth: the parallax factor by which a scrolling layer shifts this child.
    float getPositionZ() const { return positionZ; }
    void setPositionZ(float z) { positionZ = z; }

    const EngineSize& getContentSize() const { return contentSize; }
    virtual void setContentSize(const EngineSize& size);
    const EngineVec2& getAnchorPoint() const { return anchorPoint; }
    virtual void setAnchorPoint(const EngineVec2& anchor);
    EngineVec2 getAnchorPointInPoints() const;
    /// While on, the position is that of the lower left corner; scaling and turning still pivot on the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);

    float getScale() const { return scale.x; }
    float getScaleX() const { return scale.x; }
    float getScaleY() const { return scale.y; }
    virtual void setScale(float both);
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scale.y); }
    void setScaleY(float y) { setScale(scale.x, y); }
    /// Scales the content to cover `size`. An axis without content keeps its scale.
    void scaleToSize(const EngineSize& size);

    float getRotation() const { return rotation.x; }
    void setRotation(float degrees) { setRotationComponents({degrees, degrees}); }
    /// x turns the node's vertical lines and y its horizontal ones; a plain rotation has both equal.
    const EngineVec2& getRotationComponents() const { return rotation; }
    void setRotationComponents(const EngineVec2& degrees);
    /// Turns the node like a card, seen without perspective.
    float getRotationAboutY() const { return rotationAboutY; }
    void setRotationAboutY(float degrees);
    float getSkewX() const { return skew.x; }
    float getSkewY() const { return skew.y; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);

    // Spaces and hit tests

    const EngineTransform& getNodeToParentTransform() const;
    EngineTransform getNodeToWorldTransform() const;
    EngineVec2 convertToWorldSpace(const EngineVec2& nodePoint) const;
    EngineVec2 convertToNodeSpace(const EngineVec2& worldPoint) const;
    EngineVec2 convertTouchToNodeSpace(const EngineTouch* touch) const;
    EngineVec2 convertToOtherNodeSpace(const EngineNode* other, const EngineVec2& nodePoint) const;
    /// The anchor point in world space.
    EngineVec2 getWorldPosition() const;
    EngineVec2 getWorldScale() const;
    /// The content rectangle in the parent's space.
    virtual EngineRect getBoundingBox() const;
    /// The content rectangle in world space.
    EngineRect getScreenSpaceBB() const;
    /// The box around this node and its visible descendants, in the parent's space.
    EngineRect enclosingBox() const;
    virtual bool isPointInRect(const EngineVec2& worldPoint);
    virtual bool isBeingTouched(const EngineTouch* touch);

    // Appearance

    bool isVisible() const { return visible; }
    virtual void setVisible(bool show) { visible = show; }
    /// Whether this node and all its ancestors are visible.
    bool isVisibleInTree() const;

    std::uint8_t getOpacity() const { return opacity; }
    virtual void setOpacity(std::uint8_t newOpacity);
    /// The opacity to draw with: the node's own, faded by a parent that cascades.
    std::uint8_t getDisplayedOpacity() const { return displayedOpacity; }
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    bool isCascadeOpacityEnabled() const { return cascadesOpacity; }
    void setCascadeOpacityEnabled(bool cascade);

    const EngineColor3B& getColor() const { return color; }
    virtual void setColor(const EngineColor3B& newColor);
    const EngineColor3B& getDisplayedColor() const { return displayedColor; }
    virtual void updateDisplayedColor(const EngineColor3B& parentColor);
    bool isCascadeColorEnabled() const { return cascadesColor; }
    void setCascadeColorEnabled(bool cascade);

    /// Draws this node (not its children) with the program's shared state; null brings back the plain drawing.
    virtual void setGLProgram(EngineShaderProgram* program);
    EngineShaderProgram* getGLProgram() const;
    void setGLProgramState(EngineShaderProgramState* state);
    EngineShaderProgramState* getGLProgramState() const { return programState; }

    // Family

    EngineNode* getParent() const { return parent; }
    virtual void setParent(EngineNode* newParent) { parent = newParent; }
    /// In insertion order until `sortAllChildren` or a visit puts them in drawing order. Copy the list to change it
    /// while walking it.
    const Children& getChildren() const { return children; }
    std::size_t getChildrenCount() const { return children.size(); }
    bool isDescendantOf(const EngineNode* ancestor) const;
    EngineNode* getChildByTag(int childTag) const;
    EngineNode* getChildByName(std::string_view childName) const;

    /// Null is ignored, and a child of another node is taken from it without cleanup.
    virtual void addChild(EngineNode* child, int zOrder, int childTag);
    void addChild(EngineNode* child, int zOrder);
    void addChild(EngineNode* child);
    /// A removed node lives until the autorelease pool is next drained, so code that removed its own screen may go on.
    virtual void removeChild(EngineNode* child, bool cleanup = true);
    void removeChildByTag(int childTag, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }

    int getLocalZOrder() const { return localZOrder; }
    void setLocalZOrder(int zOrder);
    /// Orders this node's own drawing (not its children's) against the whole scene; 0 for nearly everything.
    int getGlobalZOrder() const { return globalZOrder; }
    void setGlobalZOrder(int zOrder) { globalZOrder = zOrder; }
    void sortAllChildren();
    /// Whether a frame would draw this node over `other`; needs no frame to have been drawn.
    bool isDrawnAfter(const EngineNode& other) const;

    // Life in the scene

    bool isRunning() const { return running; }
    virtual void onEnter();
    virtual void onExit();
    /// Stops the actions and schedules of this node and its descendants. Listeners stay.
    virtual void cleanup();
    /// Calls `onEnter` or `onExit` unless that has happened already: for scenes, stencils and other parentless nodes.
    void enterScene();
    void exitScene();
    /// Has `callback` called once, right after this node's next `onExit`.
    void callOnNextExit(std::function<void()> callback) { exitCallbacks.push_back(std::move(callback)); }

    // Actions

    /// Starts (or restarts) the action; its first step comes with the next frame in which this node is running.
    EngineAction* runAction(EngineAction* action);
    void stopAction(EngineAction* action);
    void stopActionByTag(int actionTag);
    void stopAllActionsByTag(int actionTag);
    void stopAllActions();
    EngineAction* getActionByTag(int actionTag) const;
    std::size_t getNumberOfRunningActions() const { return actions.size(); }

    // Schedules: by name with any callable, or by member function, as in `schedule(&Meter::tick)`.

    void schedule(ScheduleKey key, ScheduleCallback callback, ScheduleTiming timing = {});
    template <class Node>
    void schedule(void (Node::*method)(float), ScheduleTiming timing = {}) {
        schedule(method, bindScheduled(static_cast<Node*>(this), method), timing);
    }
    void scheduleOnce(ScheduleKey key, ScheduleCallback callback, float delay);
    template <class Node>
    void scheduleOnce(void (Node::*method)(float), float delay) {
        schedule(method, ScheduleTiming::once(delay));
    }
    void unschedule(const ScheduleKey& key);
    bool isScheduled(const ScheduleKey& key) const;
    void unscheduleAllCallbacks();
    /// Has `update` called every frame.
    void scheduleUpdate() { schedule(&EngineNode::update); }
    void unscheduleUpdate() { unschedule(&EngineNode::update); }
    virtual void update(float /*dt*/) {}

    // Drawing

    /// Draws the node and its descendants: `beforeDraw`, children of negative z, the node, the others, `afterDraw`.
    virtual void visit(EngineRenderer& renderer, const EngineTransform& parentWorld);
    /// Visits with the director's renderer as if the node had no parent.
    void visit();
    /// Queues the node's own drawing, at its global z order. `world` takes the node's space to world space.
    virtual void draw(EngineRenderer& /*renderer*/, const EngineTransform& /*world*/) {}
    virtual void beforeDraw() {}
    virtual void afterDraw() {}

    // Drawing off screen, at once; not while a frame is being drawn.

    /// Draws the node alone, with `offset` of its parent's space at the texture's lower left corner.
    EngineRenderTexture* renderToTexture(const EngineVec2& offset, const EngineSize& size, const EngineColor4F& clear);
    /// Draws the bounding box, begun `left` and `bottom` earlier and made `extraWidth` and `extraHeight` larger.
    EngineRenderTexture* renderToTextureAutoFit(const EngineColor4F& clear, int left, int extraWidth, int extraHeight,
                                                int bottom);
    EngineRenderTexture* renderToTextureAutoFitToSize(const EngineSize& size, const EngineColor4F& clear, int left,
                                                      int extraWidth, int extraHeight, int bottom);
    EngineRenderTexture* renderToTextureTransform(const EngineSize& size, const EngineVec2& at, float scaleFactor,
                                                  float angle);
    /// The colour that this node and its descendants draw at a point.
    EngineColor4B getColorAtPoint(const EngineVec2& worldPoint);
    bool isPointNonTransparent(const EngineVec2& worldPoint);

protected:
    // The steps of `visit`, for nodes that write their own.

    EngineTransform worldTransformUnder(const EngineTransform& parentWorld) const;
    /// Draws the node between its children, each of which goes through `visitChild`.
    void drawWithChildren(EngineRenderer& renderer, const EngineTransform& world);
    virtual void visitChild(EngineNode& child, EngineRenderer& renderer, const EngineTransform& world);

    /// The displayed colour or opacity was worked out anew.
    virtual void onDisplayedColorChanged() {}

private:
    friend class EngineActionManager;
    friend class EngineEventDispatcher;
    friend class EngineScheduler;

    /// A node's place in the drawing order of its siblings.
    using Rank = std::pair<int, std::uint64_t>;

    EngineTransform computeTransform() const;
    std::uint8_t inheritedOpacity() const;
    EngineColor3B inheritedColor() const;
    static void dismiss(EngineNode& child, bool cleanup);
    Rank rank() const { return {localZOrder, arrival}; }

    mutable EngineTransform transform;
    mutable bool transformIsStale = true;
    bool visible = true;
    bool childrenAreSorted = true;
    bool ignoresAnchor = false;
    bool running = false;
    bool exiting = false;
    bool hasListeners = false;
    bool hasSchedules = false;
    bool cascadesOpacity = false;
    bool cascadesColor = false;
    std::uint8_t opacity = kOpaque;
    std::uint8_t displayedOpacity = kOpaque;
    EngineColor3B color = EngineColor3B::WHITE;
    EngineColor3B displayedColor = EngineColor3B::WHITE;
    int localZOrder = 0;
    int globalZOrder = 0;
    Children children;
    AutoManagedPtr<EngineShaderProgramState> programState;

    EngineVec2 position{0, 0};
    EngineVec2 anchorPoint{0, 0};
    EngineSize contentSize{0, 0};
    EngineVec2 scale{1, 1};
    EngineVec2 rotation{0, 0};
    EngineVec2 skew{0, 0};
    float rotationAboutY = 0;
    float positionZ = 0;

    EngineNode* parent = nullptr;
    std::uint64_t arrival = 0;  ///< Breaks ties between siblings of equal z.
    int tag = kNoTag;
    std::string name;
    AutoManagedPtr<EngineRef> userObject;
    std::vector<std::function<void()>> exitCallbacks;
    std::vector<EngineAction*> actions;  ///< In start order; the action manager owns them.
};
