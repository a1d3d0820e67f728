/*
 * Turns an actor's standing into plain values, puts those values back on an actor, and writes or
 * reads them for a save. The constructor takes the target position and visibility rather than the
 * present ones, so a save in mid-walk holds the walk's end.
 */
#include "reading/screen/ActorAttributes.h"

#include "core/codec/Decoder.h"
#include "core/codec/Encoder.h"
#include "story/characters/Model.h"

ActorAttributes::ActorAttributes(const Model& actor)
    : position(actor.getTargetPosition()),
      scale(actor.getScale()),
      flipX(actor.isFlipX()),
      anchorPoint(actor.getAnchorPoint()),
      visible(actor.getTargetVisibility()),
      screenLocation(static_cast<int>(actor.getScreenSide())),
      isEmpty(false),
      animation(actor.getCurrentExpression()),
      watchState(static_cast<int>(actor.getWatchState())) {}

// `isEmpty` is not consulted here: a default record hides the actor through its own `visible`,
// which is false.
void ActorAttributes::applyToModel(Model* actor) const {
    if (!actor) return;
    actor->setPosition(position);
    actor->setScale(scale);
    actor->setFlippedX(flipX);
    actor->setAnchorPoint(anchorPoint);
    actor->setVisible(visible);
    actor->setScreenSide(static_cast<ScreenLocation>(screenLocation));
    // What a new actor plays already, such as the host's endless glow, is not cut down to one round.
    if (!animation.empty() && animation != actor->getCurrentExpression()) actor->runAnimation(animation, false);
    actor->setWatchState(static_cast<WatchState>(watchState));
}

// One list serves saving and loading, so the two can't drift apart. The side and the watch are
// stored as plain ints, so renumbering those enums would change what existing saves mean.
void ActorAttributes::members(auto& coder, auto& self) {
    coder.member("position", self.position);
    coder.member("scale", self.scale);
    coder.member("flipX", self.flipX);
    coder.member("anchorPoint", self.anchorPoint);
    coder.member("visible", self.visible);
    coder.member("screenLocation", self.screenLocation);
    coder.member("isEmpty", self.isEmpty);
    coder.member("animation", self.animation);
    coder.member("watchState", self.watchState);
}

void ActorAttributes::encode(Encoder& encoder) const {
    members(encoder, *this);
}

void ActorAttributes::initWithDecoder(Decoder& decoder) {
    members(decoder, *this);
}
