/*
 * Reads what place objects share from their entry: type, name, id, sprite sheets and named
 * actions. init comes first, and a class that has animations then calls loadAnimations, which
 * keeps the actions for runAnimation to start by name.
 */
#include "story/stage/objects/LevelObject.h"

#include "platform/actions/EngineAction.h"
#include "platform/render/EngineSpriteFrameCache.h"

bool LevelObject::init(EngineDictionary* entry, GameLayer*) {
    if (!entry) return false;

    type = entry->stringForKey("type");
    asNode().setName(entry->stringForKey("name"));
    objectId = entry->intForKey("objectId");
    return true;
}

bool LevelObject::loadSpritesheets(const EngineDictionary* entry) {
    const EngineArray* sheets = entry->arrayForKey("spritesheets");
    if (!sheets) return false;

    // The list ends at the first index that holds no string, so later sheets are not read.
    for (std::size_t index = 0; sheets->objectAtIndex<EngineString>(index); ++index)
        EngineSpriteFrameCache::get().addSpriteFramesWithFile(sheets->stringAtIndex(index));
    return true;
}

void LevelObject::loadAnimations(const EngineDictionary* entry) {
    if (const EngineDictionary* descriptions = entry->dictForKey("animations")) {
        animations = EngineDictionary::create();
        for (const EngineDictionary::Entry& named : *descriptions) {
            // A value that is not a dictionary is passed over.
            if (EngineDictionary* description = descriptions->dictForKey(named.key))
                animations->setObject(EngineAction::createWithDict(description), named.key);
        }
    }
    defaultAnimation = entry->stringForKey("defaultAnimation");
    // This follows the filling of `animations`, where the name is looked up.
    runAnimation(defaultAnimation);
}

void LevelObject::runAnimation(const std::string& animationName) {
    auto* action = animations ? animations->objectForKey<EngineAction>(animationName) : nullptr;
    if (!action) return;

    action->setTag(kAnimationTag);
    asNode().runAction(action);
}
