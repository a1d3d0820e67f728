#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "core/app/Current.h"

/// Finds forbidden words in what the player types, also inside longer words, and through upper case, inserted blanks
/// and digits for letters. The word list is read on first use. GL thread only.
class TextFilter : public Current<TextFilter> {
public:
    using Words = std::set<std::string, std::less<>>;

    bool isTextAllowed(const std::string& text);
    /// A copy in which every forbidden word is starred from its second letter on.
    std::string censor(const std::string& text);

    /// Brings a text into the form in which the list holds its words. With `rememberPositions`, `denormalizePosition`
    /// afterwards leads from the result back to the text as it was.
    void normalize(std::string& text, bool rememberPositions);
    void normalizeWhitespace(std::string& text, bool rememberPositions);
    static void removeLeetSpeak(std::string& text);

    /// Empty while the list cannot be read.
    const Words& getBlacklistedWords();
    /// The first position of the word at or after `from`, or -1.
    static int search(const std::string& word, const std::string& text, std::size_t from);

    int denormalizePosition(int position) const;
    /// Notes that the `removed` characters after `position` have left the normalised text.
    void updateDenormalizationMap(int position, int removed);

private:
    bool holdsListedWord(std::string_view normalized);
    void censorWord(const std::string& word, std::string& normalized, std::string& result);

    Words blacklistedWords;
    /// For a position in the normalised text, how many characters were removed just before it.
    std::map<int, int> denormalizationMap;
};
