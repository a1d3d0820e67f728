/*
 * Creates, copies and saves the state of one chapter. A new state gets its story engine from the
 * object factory by class name, and the engine is then started with the script from the chapter's
 * profile. Saving and loading share one list of members, and copyConversation() runs a state
 * through both in memory to get independent objects.
 */
#include "model/season/ConversationState.h"

#include "core/codec/Decoder.h"
#include "core/codec/Encoder.h"
#include "model/data/GameProfile.h"
#include "model/records/ConversationProfile.h"
#include "platform/base/CreateObject.h"

namespace {

constexpr const char* kClassName = "ConversationState";
const FactoryRegister<ConversationState> factoryReg(kClassName);

}  // namespace

ConversationState* ConversationState::create(int conversationId) {
    return createObjectFunction<ConversationState>(conversationId);
}

bool ConversationState::init(int id) {
    // Stands in for the script of a chapter without a profile, so the engine is still started,
    // with no instructions.
    static const StoryInstructionProfiles kNoScript;

    // Must come first, because getProfile() looks the profile up by this id.
    conversationId = id;
    ConversationProfile* profile = getProfile();
    engine = VeskObjectFactory::createManaged<ConversationEngine>(ConversationEngine::kClassName);
    // An engine that fails to start is dropped, but the state itself is still made, so getEngine()
    // can give null for a new state too.
    if (engine && !engine->init(id, profile ? profile->getInstructions() : kNoScript)) engine.reset();
    return true;
}

ConversationState* ConversationState::copyConversation(const ConversationState* source) {
    if (!source) return nullptr;

    Encoder encoder;
    encoder.encodeData(*source);
    Decoder decoder;
    decoder.loadFromString(encoder.createString().value_or(std::string()));
    if (decoder.isEmpty()) return nullptr;

    // create() starts a fresh engine, and decoding then fills in the saved members over it. What
    // members() does not list, such as playerPosition, is not carried over from the source.
    ConversationState* copy = create(source->conversationId);
    decoder.decodeData(*copy);
    return copy;
}

ConversationProfile* ConversationState::getProfile() const {
    return GameProfile::find<ConversationProfile>(conversationId);
}

int ConversationState::getPickedDialogOptionForChoice(const std::string& choiceId) const {
    const auto found = dialogChoices.find(choiceId);
    // An option index of 0 is a real pick, so a choice without an entry needs the separate value
    // -1.
    return found == dialogChoices.end() ? kNotPicked : found->second;
}

// One body serves both directions: self is const when encoding and writable when decoding. The
// strings name the values in the save, so keep their spelling as it stands.
void ConversationState::members(auto& coder, auto& self) {
    coder.member("conversationId", self.conversationId);
    coder.member("placeId", self.placeId);
    coder.member("moneyLost", self.moneyLost);
    coder.member("moneyGained", self.moneyGained);
    coder.member("layerScale", self.layerScale);
    coder.member("layerPostition", self.layerPostition);
    coder.member("engine", self.engine);
    coder.member("placeOccasions", self.placeOccasions);
    coder.member("dialogChoices", self.dialogChoices);
    coder.member("isPrizeMoneyVisible", self.isPrizeMoneyVisible);
    coder.member("greenWatchCharacters", self.greenWatchCharacters);
    coder.member("redWatchCharacter", self.redWatchCharacter);
    coder.member("infoShownCharacter", self.infoShownCharacter);
    coder.member("statusCardsOwed", self.statusCardsOwed);
    coder.member("isBonus", self.isBonus);
    coder.member("scoredRelationshipPoints", self.scoredRelationshipPoints);
    coder.member("scoredPersonalityPoints", self.scoredPersonalityPoints);
    coder.member("scoredPrizeMoney", self.scoredPrizeMoney);
    coder.member("seasonAtCheckpoint", self.seasonAtCheckpoint);
}

const char* ConversationState::encodeType() const {
    return kClassName;
}
void ConversationState::encode(Encoder& encoder) const {
    members(encoder, *this);
}
void ConversationState::initWithDecoder(Decoder& decoder) {
    members(decoder, *this);
}
