/*
 * Registers the engine's action classes under the names used in data, and builds an action from a
 * dictionary that gives one of them. `createWithDict` has the factory make the object, which then
 * sets itself up from the same dictionary. The registrations belong to a static object, so they
 * are made during start-up, and a lookup must not come before that.
 */
#include "core/codec/VeskObjectFactory.h"
#include "platform/actions/Actions.h"
#include "platform/base/EngineDictionary.h"

namespace {

/// The names by which place files ask for actions.
struct DescribedActions {
    FactoryRegister<EngineSequence> sequence{"Sequence"};
    FactoryRegister<EngineSpawn> spawn{"Spawn"};
    FactoryRegister<EngineRepeat> repeat{"Repeat"};
    FactoryRegister<EngineRepeatForever> repeatForever{"RepeatForever"};
    FactoryRegister<EngineDelayTime> delayTime{"DelayTime"};
    FactoryRegister<EngineMoveTo> moveTo{"MoveTo"};
    FactoryRegister<EngineRotateTo> rotateTo{"RotateTo"};
    FactoryRegister<EngineScaleTo> scaleTo{"ScaleTo"};
    FactoryRegister<EngineSkewTo> skewTo{"SkewTo"};
    FactoryRegister<EngineFadeTo> fadeTo{"FadeTo"};
    FactoryRegister<EngineTintTo> tintTo{"TintTo"};
    FactoryRegister<EngineShow> show{"Show"};
    FactoryRegister<EngineHide> hide{"Hide"};
    FactoryRegister<EngineToggleVisibility> toggleVisibility{"ToggleVisibility"};
    FactoryRegister<EngineRemoveSelf> removeSelf{"RemoveSelf"};
    FactoryRegister<EngineFlipX> flipX{"FlipX"};
    FactoryRegister<EngineFlipY> flipY{"FlipY"};
    FactoryRegister<EngineEaseIn> easeIn{"EaseIn"};
    FactoryRegister<EngineEaseOut> easeOut{"EaseOut"};
    FactoryRegister<EngineEaseInOut> easeInOut{"EaseInOut"};
    // Here the text is the class name with "QX" in front, while the engine classes above drop
    // their prefix; data must spell it this way.
    FactoryRegister<AnimateNormalImage> animateNormalImage{"QXAnimateNormalImage"};
};

const DescribedActions factoryReg;

}  // namespace

EngineAction* EngineAction::createWithDict(EngineDictionary* description) {
    if (!description) return nullptr;

    const auto action = VeskObjectFactory::createManaged<EngineAction>(description->stringForKey("className"));
    // An unknown class name and a description that the action refuses both give null.
    if (!action || !action->initWithDict(description)) return nullptr;

    // The local owner drops its reference on return. This extra one keeps the action alive past
    // that, and `autorelease` leaves it to the pool, so a caller that keeps the action must retain
    // it.
    action->retain();
    action->autorelease();
    return action;
}
