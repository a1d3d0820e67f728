/*
 * Blocks touches by keeping one filter layer in the main layer's "filterNode", and lifts the block
 * by removing that layer. Guards share a `Claim` that counts itself in and out, while unguarded
 * blocks use a second count on the same filter. The filter stays as long as either count is above
 * zero.
 */
#include "ui/touch/TouchBlock.h"

#include <algorithm>

#include "ui/UiHost.h"
#include "ui/touch/TouchableLayer.h"

namespace {

/// The filter over the whole screen. It carries the counts, so that they end with the game scene that they block.
class ScreenFilter : public TouchFilterLayer {
public:
    static ScreenFilter* find() {
        const EngineNode* holder = UiHost::get().findMainLayerNode(kHolderName);
        return holder ? dynamic_cast<ScreenFilter*>(holder->getChildByTag(kTag)) : nullptr;
    }

    // A new filter starts with both counts at zero, so callers count on it right away.
    static ScreenFilter* findOrPutUp() {
        if (ScreenFilter* filter = find()) return filter;
        EngineNode* holder = UiHost::get().findMainLayerNode(kHolderName);
        if (!holder) return nullptr;
        auto* filter = createObjectFunction<ScreenFilter>();
        holder->addChild(filter);
        return filter;
    }

    void count(int guards, int unguarded) {
        guardCount += guards;
        // With one guard and one unguarded block, two enables take this count from 1 to 0 and
        // leave it at 0; the guard still holds the filter.
        screenTouchDisableCount = std::max(0, screenTouchDisableCount + unguarded);
        if (guardCount == 0 && screenTouchDisableCount == 0) removeFromParent();
    }

private:
    static constexpr std::string_view kHolderName = "filterNode";

    int guardCount = 0;
    int screenTouchDisableCount = 0;
};

}  // namespace

class TouchBlock::Claim {
public:
    Claim() : filter(ScreenFilter::findOrPutUp()) {
        if (filter) filter->count(+1, 0);
    }
    ~Claim() { giveBack(); }

    void giveBack() {
        // The pointer is cleared before counting, so a second call does nothing.
        if (const auto held = std::exchange(filter, nullptr)) held->count(-1, 0);
    }
    // After `voidAll` the claim still points to its filter, but that filter has no parent and
    // blocks nothing.
    bool isHeld() const { return filter && filter->getParent(); }

private:
    AutoManagedPtr<ScreenFilter> filter;
};

TouchBlock::TouchBlock(EngineNode& holder) : claim(std::make_shared<Claim>()) {
    // A strong pointer here would keep the claim alive until the holder exits, even after the last
    // copy of the guard is gone.
    holder.callOnNextExit([weakClaim = std::weak_ptr(claim)] {
        if (const auto held = weakClaim.lock()) held->giveBack();
    });
}

void TouchBlock::release() const {
    if (claim) claim->giveBack();
}

bool TouchBlock::isHeld() const {
    return claim && claim->isHeld();
}

bool TouchBlock::isScreenBlocked() {
    return ScreenFilter::find() != nullptr;
}

void TouchBlock::addUnguarded(int blocks) {
    // Lowering the count never puts up a filter just to count down on it.
    if (ScreenFilter* filter = blocks > 0 ? ScreenFilter::findOrPutUp() : ScreenFilter::find())
        filter->count(0, blocks);
}

void TouchBlock::voidAll() {
    if (ScreenFilter* filter = ScreenFilter::find()) filter->removeFromParent();
}
