/*
 * Builds the stage of one place from its property list and answers lookups over it. init has the
 * place file turned into child objects, hides the player and the conversation items, and then
 * measures what depends on the resulting scale. Each entry passes the occasion test and is built
 * by class name through the factory. The lookups keep no index but walk the direct children, so
 * they see what is on the layer at that moment; only the player's model has a field of its own.
 */
#include "story/stage/GameLayer.h"

#include <algorithm>
#include <cmath>

#include "core/codec/VeskObjectFactory.h"
#include "model/data/GameProfile.h"
#include "model/records/PlaceProfile.h"
#include "model/state/GameState.h"
#include "platform/files/PropertyList.h"
#include "platform/scene/EngineDirector.h"
#include "story/characters/Model.h"
#include "story/stage/StageHost.h"
#include "story/stage/WindowPicture.h"
#include "story/stage/objects/ConversationItem.h"

namespace {

const FactoryRegister<GameLayer> factoryReg("GameLayer");

constexpr std::string_view kPlayerName = "player";
constexpr std::string_view kSpriteClass = "LevelSprite";
constexpr int kForegroundZOrder = 1;

template <class Object, class Test>
Object* findChild(const EngineNode& parent, Test matches) {
    for (EngineNode* child : parent.getChildren()) {
        auto* object = dynamic_cast<Object*>(child);
        // The first match in child order wins, so of two objects with the same id or name the
        // later one is not found.
        if (object && matches(*object)) return object;
    }
    return nullptr;
}

template <class Object>
Object* findChildWithId(const EngineNode& parent, int id) {
    return findChild<Object>(parent, [id](const Object& object) { return object.getObjectId() == id; });
}

/// An object that names an occasion is only there for it.
bool isBuiltFor(const EngineDictionary& entry, const std::vector<std::string>& occasions) {
    const std::string occasion = entry.stringForKey("occasion");
    return occasion.empty() || std::ranges::find(occasions, occasion) != occasions.end();
}

const PlayerLook* findPlayersBonusLook() {
    const std::optional<int> conversationId = StageHost::get().getActiveBonusConversationId();
    GameState* state = GameState::get();
    return conversationId && state ? state->getBonusLookForCast(*conversationId, kPlayerId) : nullptr;
}

}  // namespace

GameLayer* GameLayer::create(int placeId, const std::vector<std::string>& occasions) {
    return createObjectFunction<GameLayer>(placeId, occasions);
}

bool GameLayer::init(int place, const std::vector<std::string>& builtFor) {
    if (!ScrollableLayer::init(kBothAxes)) return false;

    // Both fields must be set before setAppearance, which finds the place by the id and filters
    // its entries by the occasions.
    placeId = place;
    occasions = builtFor;
    setTouchEnabled(false);
    setAppearance();
    hideCharacters();

    const EngineSize window = EngineDirector::get().getWinSize();
    // Turns a share of the window's width into place units, which needs the scale that
    // setAppearance has set. At position 0 and scale 0.5, a share of 0.3 in a window 1000 wide
    // gives 300 / 0.5 = 600.
    const auto offsetOf = [&](float share) {
        return std::abs(getPositionX() + convertToNodeSpace({share * window.width, 0}).x);
    };
    screenOffset30 = offsetOf(0.3f);
    screenOffset60 = offsetOf(0.6f);
    setViewSize({window.width + 2 * kEdgeMargin, window.height});
    // If no place could be loaded, coverWindow never ran and baseScale is still 0; the layer's own
    // scale then takes its place.
    baseScale = getScale();
    return true;
}

// Reads the same entries with the same occasion test as the real loading, but builds nothing. A
// file that two sprites use is listed twice.
std::vector<std::string> GameLayer::picturesOf(int placeId, const std::vector<std::string>& occasions) {
    const auto* profile = GameProfile::find<PlaceProfile>(placeId);
    const EngineDictionary* place = profile ? PropertyList::readDictionary(profile->fileName) : nullptr;
    const EngineArray* entries = place ? place->arrayForKey("levelObjects") : nullptr;
    if (!entries) return {};

    std::vector<std::string> pictures;
    for (EngineRef* object : *entries) {
        const auto* entry = dynamic_cast<const EngineDictionary*>(object);
        // Pictures from a sheet are frames, not files.
        if (!entry || !isBuiltFor(*entry, occasions) || entry->arrayForKey("spritesheets")) continue;
        if (entry->stringForKey("className") != kSpriteClass) continue;
        if (std::string file = entry->stringForKey("fileName"); !file.empty()) pictures.push_back(std::move(file));
    }
    return pictures;
}

void GameLayer::setAppearance() {
    if (const auto* place = GameProfile::find<PlaceProfile>(placeId)) loadFromDict(place->fileName);
}

void GameLayer::loadFromDict(const std::string& path) {
    // Everything that can fail is checked before the first change, so a missing file or a bad size
    // leaves the layer and its children as they were.
    const EngineDictionary* place = PropertyList::readDictionary(path);
    if (!place) return;
    const EngineSize placeSize{place->floatForKey("width"), place->floatForKey("height")};
    // Written so that a size that is not a number fails too.
    const bool hasArea = placeSize.width > 0 && placeSize.height > 0;
    if (!hasArea) return;

    setScrollAxes(place->intForKey("scrollMask", getScrollAxes()));
    coverWindow(placeSize);
    removeAllChildren();
    if (const EngineArray* entries = place->arrayForKey("levelObjects")) {
        for (EngineRef* entry : *entries) loadLevelObject(dynamic_cast<EngineDictionary*>(entry));
    }
    // Comes after the loop because it searches the finished children by name. A place without a
    // player object sets playerModel to null, which also lets go of the model of an earlier load.
    adoptPlayerModel();
}

void GameLayer::coverWindow(const EngineSize& placeSize) {
    const EngineSize window = EngineDirector::get().getWinSize();
    // The larger ratio leaves no bare strip. For a window of 1000 x 500 and a place of 2000 x 800
    // the ratios are 0.5 and 0.625; at 0.625 the place measures 1250 x 500, while 0.5 would leave
    // 100 of the height empty.
    baseScale = std::max(window.width / placeSize.width, window.height / placeSize.height);
    setContentSize(placeSize * baseScale);
    setAnchorPoint({0, 0});
    setScale(baseScale);
}

void GameLayer::adoptPlayerModel() {
    playerModel = dynamic_cast<Model*>(getLevelObjectByName(kPlayerName));
    if (!playerModel) return;

    const PlayerLook* bonusLook = findPlayersBonusLook();
    // The look of an active bonus conversation goes before the one the player wears otherwise.
    playerModel->setLook(bonusLook ? bonusLook : Model::getActivePlayerLook());
}

/// Characters appear when the story brings them on.
void GameLayer::hideCharacters() {
    for (EngineNode* child : getChildren()) {
        // Other models that stand directly on the layer are not touched here.
        if (child == playerModel || dynamic_cast<ConversationItem*>(child)) child->setVisible(false);
    }
}

EngineNode* GameLayer::loadLevelObject(EngineDictionary* entry) {
    if (!entry || !isBuiltFor(*entry, occasions)) return nullptr;

    EngineNode* object = createLevelObject(entry);
    if (!object) return nullptr;

    addChild(object);
    // An object with a positive Z but no order of its own is lifted in front of its siblings at 0.
    // An order that its entry has set is kept.
    if (object->getPositionZ() > 0 && object->getLocalZOrder() == 0) object->setLocalZOrder(kForegroundZOrder);
    return object;
}

EngineNode* GameLayer::createLevelObject(EngineDictionary* entry) {
    if (!entry) return nullptr;
    const auto node = VeskObjectFactory::createManaged<EngineNode>(entry->stringForKey("className"));
    auto* object = dynamic_cast<LevelObject*>(node.get());
    if (!object || !object->init(entry, this)) return nullptr;

    // The local pointer gives up its reference on return. The extra autoreleased one keeps the
    // object alive until the caller has added it or the pool is drained.
    node->retain();
    node->autorelease();
    return node;
}

Model* GameLayer::getModelById(int id) const {
    // A model on the layer itself goes before one with the same id in a conversation item. The
    // player's id skips that search and ends at playerModel.
    Model* standing = id == kPlayerId ? nullptr : findStandingModel(id);
    return standing ? standing : getConversationModelById(id);
}

Model* GameLayer::getConversationModelById(int id) const {
    if (id == kPlayerId) return playerModel;
    const ConversationItem* item = findItemHolding(id);
    return item ? item->getModel() : nullptr;
}

EngineVec2 GameLayer::getPositionOfModel(int id) const {
    // The item is asked first because it is a direct child, so its position is in this layer's
    // coordinates. An unknown id gives (0, 0), which can't be told from a real position there.
    const EngineNode* place = id == kPlayerId ? nullptr : findItemHolding(id);
    if (!place) place = getModelById(id);
    return place ? place->getPosition() : EngineVec2();
}

EngineNode* GameLayer::getLevelObjectByName(std::string_view objectName) const {
    // LevelObject is not itself a node, so the result is cast across to the node side of the same
    // object; null stays null.
    return dynamic_cast<EngineNode*>(
        findChild<LevelObject>(*this, [&](const LevelObject& object) { return object.getName() == objectName; }));
}

EngineNode* GameLayer::getLevelObjectById(int id) const {
    return dynamic_cast<EngineNode*>(findChildWithId<LevelObject>(*this, id));
}

ConversationItem* GameLayer::getConversationItemById(int id) const {
    return findChildWithId<ConversationItem>(*this, id);
}

Model* GameLayer::findStandingModel(int id) const {
    return findChildWithId<Model>(*this, id);
}

ConversationItem* GameLayer::findItemHolding(int modelId) const {
    return findChild<ConversationItem>(*this, [modelId](const ConversationItem& item) {
        // An item may hold no model, hence the test before its id is read.
        return item.getModel() && item.getModel()->getObjectId() == modelId;
    });
}

EngineSprite* GameLayer::getScreenshot() {
    return takeWindowPicture(*this);
}
