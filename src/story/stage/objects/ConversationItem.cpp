/*
 * Builds a camera spot from its entry, with a model if the object id is not 0.
 */
#include "story/stage/objects/ConversationItem.h"

#include "core/codec/VeskObjectFactory.h"
#include "story/characters/Model.h"

namespace {

const FactoryRegister<ConversationItem> factoryReg("ConversationItem");

}  // namespace

bool ConversationItem::init(EngineDictionary* entry, GameLayer* layer) {
    // The base reads the object id that is tested below.
    if (!LevelItem::init(entry, layer)) return false;

    flipX = entry->boolForKey("flipX", flipX);
    if (getObjectId() != 0) addModel(Model::create(entry, layer));
    setEnabled(false);
    return true;
}

void ConversationItem::addModel(Model* held) {
    if (!held) return;
    if (model) model->removeFromParent();

    model = held;
    // The size is taken before the position, which needs it: a width of 300 puts the model at x
    // 150.
    setContentSize(model->getBoundingBox().size);
    model->setAnchorPoint({0.5f, 0});
    model->setPosition(getContentSize().width / 2, 0);
    model->setFlippedX(flipX);
    addChild(model);
}
