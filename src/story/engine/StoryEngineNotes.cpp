/*
 * Keeps the chapter's notes and puts them into texts. makeNote is the single way in and copies a
 * note to the season when asked; expandNotes is the way out and takes each bracketed key through
 * replacementFor. Variants by pronoun depend on an index that is not saved, so
 * updatePlayerPronounIndex has to run after loading, as `start` does.
 */
#include "core/text/StringUtils.h"
#include "model/cast/PlayerCastState.h"
#include "model/localization/Translate.h"
#include "model/season/SeasonState.h"
#include "story/engine/LeadingInteger.h"
#include "story/engine/NoteKeys.h"
#include "story/engine/StoryEngine.h"
#include "story/flow/StoryReadingController.h"

namespace {

constexpr std::string_view kGenderPrefix = "g:";

/// The sum when both texts are numbers, and otherwise the new text.
std::string added(const std::string& oldText, const std::string& newText) {
    const std::optional<int> a = leadingInteger(oldText);
    const std::optional<int> b = leadingInteger(newText);
    // "10" and "5" give "15". A note that did not exist yet is empty and so no number, which makes
    // the first addition store the new text. The sum is taken in 64 bits, since two ints can add
    // up to more than an int holds.
    return a && b ? std::to_string(std::int64_t{*a} + *b) : newText;
}

SeasonState* findSeason(bool forDebug) {
    const StoryReadingController* reader = StoryReadingController::get();
    if (!reader) return nullptr;
    return forDebug ? reader->getActiveSeasonStateForDebug() : reader->getActiveSeasonState();
}

}  // namespace

void StoryEngine::makeNote(const std::string& key, const std::string& value, bool save, bool addNumbers,
                           bool forDebug) {
    std::string& note = notes[key];
    note = addNumbers ? added(note, value) : value;
    if (!save) return;

    notesToSave.insert(key);
    // Stores the finished note, so after an addition the season gets the sum and not the amount
    // added.
    if (SeasonState* season = findSeason(forDebug)) season->notes[key] = note;
}

void StoryEngine::addNotes(const Notes& more) {
    // Overwrites notes of the same key. When `start` passes the season's notes, they win over
    // those saved with the engine.
    for (const auto& [key, value] : more) makeNote(key, value, false);
}

void StoryEngine::expandNotes(std::string& text) const {
    for (std::size_t open = text.find('['); open != std::string::npos;) {
        const std::size_t close = text.find(']', open);
        if (close == std::string::npos) return;

        std::size_t rest = close + 1;
        if (const auto replacement = replacementFor(text.substr(open + 1, close - open - 1))) {
            text.replace(open, rest - open, *replacement);
            // The search goes on behind the inserted text, so brackets inside a note are not
            // expanded and cannot loop. In "Hi [playerName]!" the key is cut from 3 to 14, and
            // with a name of three letters the search resumes at 6. An unknown key stays as
            // written.
            rest = open + replacement->size();
        }
        open = text.find('[', rest);
    }
}

std::string StoryEngine::expanded(std::string text) const {
    expandNotes(text);
    return text;
}

std::optional<std::string> StoryEngine::replacementFor(const std::string& key) const {
    if (key.starts_with(kGenderPrefix)) return selectGenderText(key.substr(kGenderPrefix.size()));
    const auto note = notes.find(key);
    return note != notes.end() ? std::optional(translate(note->second)) : std::nullopt;
}

std::string StoryEngine::selectGenderText(const std::string& text) const {
    const std::vector<std::string> variants = split(text, '/');
    // With index 1, "he/she/they" gives "she". Without a known player, or with fewer variants than
    // the index needs, the whole text comes back unchanged.
    return playerPronounIndex >= 0 && playerPronounIndex < std::ssize(variants) ? variants[playerPronounIndex] : text;
}

std::string StoryEngine::getPlayerName() const {
    return replacementFor(kPlayerNameNote).value_or(std::string());
}

void StoryEngine::updatePlayerPronounIndex() {
    const SeasonState* season = findSeason(false);
    const PlayerCastState* player = season ? season->getPlayerCastState() : nullptr;
    // The enum's value serves directly as the index, so scripts must list their variants in the
    // enum's order.
    playerPronounIndex = player ? static_cast<int>(player->pronounGender) : kNoPronouns;
}

void StoryEngine::capitalize(std::string& text) {
    if (!text.empty()) text.replace(0, 1, veskutils::string::toUpper(text.substr(0, 1)));
}
