/*
 * Keeps the tree of nodes: a parent holds its children in a list, and a child points back through
 * `parent`. A node has one parent at a time, so adding it elsewhere first takes it from the old
 * one. Z and arrival number together give the drawing order, and `childrenAreSorted` puts the
 * sorting off until it is needed. Leaving nodes exit the scene while still attached; as that may
 * change the tree, removal checks `parent` again afterwards.
 */
#include <algorithm>
#include <utility>

#include "platform/scene/EngineNode.h"

namespace {

std::uint64_t nextArrival() {
    static std::uint64_t arrivals = 0;
    return ++arrivals;
}

// The pool's reference keeps a node alive once the list lets go of it. `addChild` needs this when
// it takes a child from its old parent before storing it here.
void releaseWithPool(EngineNode& node) {
    node.retain();
    node.autorelease();
}

}  // namespace

bool EngineNode::isDescendantOf(const EngineNode* ancestor) const {
    return parent && (parent == ancestor || parent->isDescendantOf(ancestor));
}

EngineNode* EngineNode::getChildByTag(int childTag) const {
    const auto found = std::ranges::find_if(children, [&](const auto& child) { return child->tag == childTag; });
    return found == children.end() ? nullptr : found->get();
}

EngineNode* EngineNode::getChildByName(std::string_view childName) const {
    const auto found = std::ranges::find_if(children, [&](const auto& child) { return child->name == childName; });
    return found == children.end() ? nullptr : found->get();
}

void EngineNode::addChild(EngineNode* child) {
    if (child) addChild(child, child->localZOrder, child->tag);
}

void EngineNode::addChild(EngineNode* child, int zOrder) {
    if (child) addChild(child, zOrder, child->tag);
}

void EngineNode::addChild(EngineNode* child, int zOrder, int childTag) {
    // Adding a node under itself or its own descendant would close a loop, and walks up the
    // parents would not end.
    if (!child || child == this || isDescendantOf(child)) return;
    child->removeFromParentAndCleanup(false);

    // Equal z keeps the list in order, as the newcomer has the latest arrival: after z of 0 and 5,
    // another 5 fits at the end, but a 3 calls for a sort.
    if (!children.empty() && zOrder < children.back()->localZOrder) childrenAreSorted = false;
    children.emplace_back(child);
    child->localZOrder = zOrder;
    child->tag = childTag;
    child->arrival = nextArrival();
    child->setParent(this);

    // Both values are read through `parent`, so they follow `setParent`. Entering the scene comes
    // last, when the child has its place and colours.
    child->updateDisplayedOpacity(child->inheritedOpacity());
    child->updateDisplayedColor(child->inheritedColor());
    if (running) child->enterScene();
}

void EngineNode::removeChild(EngineNode* child, bool cleanup) {
    if (!child || child->parent != this) return;

    dismiss(*child, cleanup);
    if (child->parent != this) return;  // Its `onExit` has moved it.

    std::erase_if(children, [child](const auto& other) { return other.get() == child; });
    child->setParent(nullptr);
}

void EngineNode::removeChildByTag(int childTag, bool cleanup) {
    if (EngineNode* child = getChildByTag(childTag)) removeChild(child, cleanup);
}

void EngineNode::removeAllChildrenWithCleanup(bool cleanup) {
    // A copy, because an exit may add or remove children during the loop. The test of `parent`
    // skips those that an earlier exit has already moved.
    const Children leaving = children;
    for (EngineNode* child : leaving) {
        if (child->parent == this) dismiss(*child, cleanup);
    }

    // What the children added while they left stays.
    for (EngineNode* child : leaving) {
        if (child->parent == this) child->setParent(nullptr);
    }
    std::erase_if(children, [this](const auto& child) { return child->parent != this; });
}

void EngineNode::removeFromParentAndCleanup(bool cleanup) {
    if (parent) parent->removeChild(this, cleanup);
}

void EngineNode::dismiss(EngineNode& child, bool cleanup) {
    releaseWithPool(child);
    child.exitScene();
    if (cleanup) child.cleanup();
}

void EngineNode::setLocalZOrder(int zOrder) {
    if (std::exchange(localZOrder, zOrder) != zOrder && parent) parent->childrenAreSorted = false;
}

void EngineNode::sortAllChildren() {
    if (std::exchange(childrenAreSorted, true)) return;
    std::ranges::sort(children, {}, [](const auto& child) { return child->rank(); });
}

bool EngineNode::isDrawnAfter(const EngineNode& other) const {
    if (globalZOrder != other.globalZOrder) return globalZOrder > other.globalZOrder;

    // Among its children a node is drawn after those of negative z and before all others.
    constexpr Rank kOwnDrawing{0, 0};
    // Paths compare from the root down, so the first differing step decides. For a node and its
    // own child of z -1, the step {0, 0} meets a rank of negative z, and the node counts as drawn
    // after the child.
    const auto pathFromRoot = [&](const EngineNode* node) {
        std::vector<Rank> path{kOwnDrawing};
        for (; node; node = node->parent) path.push_back(node->rank());
        std::ranges::reverse(path);
        return path;
    };
    return pathFromRoot(this) > pathFromRoot(&other);
}
