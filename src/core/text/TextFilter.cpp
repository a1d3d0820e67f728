/*
 * Looks for listed words in a normalised copy of a text: lower case, whitespace taken out, digits
 * turned into letters. To censor, `normalize` also records in `denormalizationMap` where blanks
 * were removed, so that a match in the copy can be starred at the right places in the caller's
 * text. The map belongs to the last text normalised with positions, so `denormalizePosition` makes
 * sense only after that step.
 */
#include "core/text/TextFilter.h"

#include <algorithm>
#include <utility>

#include "core/text/StringUtils.h"
#include "platform/files/PropertyList.h"

namespace {

constexpr std::string_view kWordListFile = "55000-profanity_list.plist";
constexpr char kStar = '*';

constexpr std::pair<char, char> kLeetTable[] = {{'0', 'o'}, {'1', 'i'}, {'3', 'e'}, {'4', 'a'},
                                                {'5', 's'}, {'6', 'g'}, {'7', 't'}};

/// Tries ever longer beginnings of the text for as long as some word begins that way, so the cost hardly depends on
/// the size of the list.
bool beginsWithOneOf(const TextFilter::Words& words, std::string_view text) {
    for (std::size_t length = 1; length <= text.size(); ++length) {
        const std::string_view beginning = text.substr(0, length);
        // Words that share a beginning stand together in the sorted set, and a word equal to it
        // comes first. The one entry found here therefore settles both tests below.
        const auto word = words.lower_bound(beginning);
        if (word == words.end() || !word->starts_with(beginning)) return false;
        if (word->size() == length) return true;
    }
    return false;
}

}  // namespace

bool TextFilter::isTextAllowed(const std::string& text) {
    std::string normalized = text;
    // No positions are needed here, so the map stays as it was.
    normalize(normalized, false);
    return !holdsListedWord(normalized);
}

std::string TextFilter::censor(const std::string& text) {
    std::string normalized = text;
    normalize(normalized, true);

    std::string result = text;
    // This call also loads the list, which the loop below reads directly from the member.
    if (holdsListedWord(normalized)) {
        for (const std::string& word : blacklistedWords) censorWord(word, normalized, result);
    }
    return result;
}

bool TextFilter::holdsListedWord(std::string_view normalized) {
    const Words& words = getBlacklistedWords();
    for (; !normalized.empty(); normalized.remove_prefix(1)) {
        if (beginsWithOneOf(words, normalized)) return true;
    }
    return false;
}

void TextFilter::censorWord(const std::string& word, std::string& normalized, std::string& result) {
    const int hiddenLetters = static_cast<int>(word.size()) - 1;
    for (int at = search(word, normalized, 0); at >= 0; at = search(word, normalized, at + 1)) {
        const int last = denormalizePosition(at + hiddenLetters);
        // Blanks between hidden letters are starred too. For "bad" in "b a d" the map is {1:1,
        // 2:1}, so normalised positions 1 to 2 become 2 to 4, giving "b ***".
        for (int i = denormalizePosition(at + 1); i <= last; ++i) result[i] = kStar;

        // The match collapses, so that its letters cannot be part of another word.
        normalized.replace(at, word.size(), 1, kStar);
        updateDenormalizationMap(at, hiddenLetters);
    }
}

void TextFilter::normalize(std::string& text, bool rememberPositions) {
    text = veskutils::string::toLower(text);
    normalizeWhitespace(text, rememberPositions);
    // Replaces one character by one, so the positions just recorded stay valid.
    removeLeetSpeak(text);
}

void TextFilter::normalizeWhitespace(std::string& text, bool rememberPositions) {
    if (rememberPositions) denormalizationMap.clear();
    std::string kept;
    for (const char c : text) {
        if (veskutils::string::kWhiteSpace.find(c) == std::string_view::npos) {
            kept += c;
        } else if (rememberPositions) {
            // The key is the place the next kept character will take, and blanks in a row add up:
            // "a  b" gives {1:2}.
            ++denormalizationMap[static_cast<int>(kept.size())];
        }
    }
    text = std::move(kept);
}

void TextFilter::removeLeetSpeak(std::string& text) {
    for (const auto& [digit, letter] : kLeetTable) std::ranges::replace(text, digit, letter);
}

const TextFilter::Words& TextFilter::getBlacklistedWords() {
    // An empty set counts as not loaded, so a failed read is tried again on the next call.
    if (blacklistedWords.empty()) {
        for (const EngineValue& word : PropertyList::readValueVector(kWordListFile)) {
            blacklistedWords.insert(word.asString());
        }
        blacklistedWords.erase("");  // It would be found everywhere, without end.
    }
    return blacklistedWords;
}

int TextFilter::search(const std::string& word, const std::string& text, std::size_t from) {
    const std::size_t position = text.find(word, from);
    return position == std::string::npos ? -1 : static_cast<int>(position);
}

int TextFilter::denormalizePosition(int position) const {
    int original = position;
    for (const auto& [key, removed] : denormalizationMap) {
        // Keys ascend, so no later entry can lie before the position.
        if (key > position) break;
        original += removed;
    }
    return original;
}

void TextFilter::updateDenormalizationMap(int position, int removed) {
    std::map<int, int> updated{{position, removed}};
    for (const auto& [key, count] : denormalizationMap) {
        // Blanks inside the match go with it; they must not land before it.
        updated[key <= position ? key : std::max(key - removed, position)] += count;
    }
    denormalizationMap = std::move(updated);
}
