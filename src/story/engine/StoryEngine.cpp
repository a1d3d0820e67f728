/*
 * Creates, saves and restores the engine of a chapter, and looks up instructions by id or
 * position. The script itself is not saved, only the map from ids to indices. A loaded engine
 * therefore needs setAndCheckInstructions before it steps, which supplies the script and compares
 * it with that map.
 */
#include "story/engine/StoryEngine.h"

#include "core/codec/Decoder.h"
#include "core/codec/Encoder.h"
#include "menus/hud/StoryHud.h"
#include "platform/base/CreateObject.h"
#include "reading/screen/ConversationMenu.h"
#include "story/engine/NoteKeys.h"
#include "story/flow/StoryReadingController.h"

namespace {

const FactoryRegister<StoryEngine> factoryReg(StoryEngine::kClassName);

constexpr const char* kPlatform = "android";

// Null entries and entries with id 0 get no key but still take up an index: ids 5, null, 0, 9 give
// 5 at 0 and 9 at 3. Of two entries with the same id the later one wins.
std::map<int, int> indexIds(const StoryInstructionProfiles& instructions) {
    std::map<int, int> indices;
    for (int index = 0; index < std::ssize(instructions); ++index) {
        const StoryInstructionProfile* profile = instructions[index];
        if (profile && profile->id != 0) indices[profile->id] = index;
    }
    return indices;
}

}  // namespace

StoryEngine* StoryEngine::get() {
    const StoryReadingController* reader = StoryReadingController::get();
    return reader ? reader->getEngine() : nullptr;
}

StoryEngine* StoryEngine::create(int conversationId, const StoryInstructionProfiles& profiles) {
    return createObjectFunction<StoryEngine>(conversationId, profiles);
}

StoryEngine::StoryEngine() = default;

StoryEngine::~StoryEngine() {
    // The menu may be held elsewhere and outlive the engine, so its pointer back is cleared.
    if (menu) menu->setEngine(nullptr);
}

bool StoryEngine::init(int conversation, const StoryInstructionProfiles& profiles) {
    conversationId = conversation;
    instructions = profiles;
    idToIndex = indexIds(instructions);
    // Not marked for saving, so the platform stays out of the season's notes.
    makeNote(kPlatformNote, kPlatform, false);
    menu = ConversationMenu::create(this);
    return menu != nullptr;
}

bool StoryEngine::setAndCheckInstructions(const StoryInstructionProfiles& profiles) {
    // The map is deliberately not rebuilt here: it still describes the script at the time of the
    // save, and checkIsOK needs that to notice a change.
    if (instructions.empty()) instructions = profiles;
    // A save whose screen cannot be rebuilt still has its place in the story.
    if (!menu) menu = ConversationMenu::create(this);
    return checkIsOK();
}

bool StoryEngine::checkIsOK() {
    // The saved indices are only valid while each id keeps its place. An entry inserted before id
    // 7 moves it from, say, 3 to 4, and the maps differ; an entry without an id added at the end
    // changes nothing.
    if (indexIds(instructions) == idToIndex) return true;

    // The restart drops the state that owns this engine.
    const AutoManagedPtr<StoryEngine> keepAlive(this);
    if (StoryReadingController* reader = StoryReadingController::get()) reader->restartActiveConversation();
    return false;
}

// Takes any position, also kNotStarted or one past the end, so callers need no range check of
// their own.
StoryInstructionProfile* StoryEngine::profileAt(int position) const {
    return position >= 0 && position < std::ssize(instructions) ? instructions[position].get() : nullptr;
}

std::optional<int> StoryEngine::findIndexOf(int id) const {
    const auto found = idToIndex.find(id);
    return found != idToIndex.end() ? std::optional(found->second) : std::nullopt;
}

StoryInstructionProfile* StoryEngine::getInstructionWithId(int id) const {
    const std::optional<int> position = findIndexOf(id);
    return position ? profileAt(*position) : nullptr;
}

StoryInstructionProfile* StoryEngine::getInstructionBefore(int id) const {
    const std::optional<int> position = findIndexOf(id);
    // The neighbour in the script, not the step taken before. For the first instruction this asks
    // for position -1 and gets null.
    return position && profileAt(*position) ? profileAt(*position - 1) : nullptr;
}

// One list serves both saving and loading, so the two cannot drift apart. The keys are the save
// format: "instructionsIndices" and "layerOldPostition" must keep their spelling, or values in
// existing saves are no longer found under them.
void StoryEngine::members(auto& coder, auto& self) {
    coder.member("conversationId", self.conversationId);
    coder.member("index", self.index);
    coder.member("instantExecution", self.instantExecution);
    coder.member("writeInstructions", self.writeInstructions);
    coder.member("instructionsExecuted", self.instructionsExecuted);
    coder.member("numberOfSpawnedInstructions", self.numberOfSpawnedInstructions);
    coder.member("notesToSave", self.notesToSave);
    coder.member("notes", self.notes);
    coder.member("menu", self.menu);
    coder.member("idToIndex", self.idToIndex);
    coder.member("instructionsIndices", self.trace);
    coder.member("currentlyPlaying", self.currentlyPlaying);
    coder.member("layerOldPostition", self.layerOldPostition);
    coder.member("layerOldScale", self.layerOldScale);
}

void StoryEngine::encode(Encoder& encoder) const {
    members(encoder, *this);
}

void StoryEngine::initWithDecoder(Decoder& decoder) {
    members(decoder, *this);
}
