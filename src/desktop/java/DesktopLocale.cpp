/*
 * Answers locale questions from one stored code, which the constructor completes to language and
 * country and nothing changes afterwards. The date and number methods take a language of their own
 * and fall back on the stored code when it is empty. They build an ICU locale and formatter for
 * each call and return UTF-8, so calls share no formatter.
 */
#include "desktop/java/DesktopLocale.h"

#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/numsys.h>

#include <memory>

namespace {

constexpr double kMillisecondsPerSecond = 1000;
constexpr int kMostFractionDigits = 3;

std::string toUtf8(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

icu::Locale localeOf(const std::string& code) {
    return icu::Locale::createCanonical(code.c_str());
}

/// A phone always knows its country, so a bare language gets its likeliest one. The "C" locale becomes en_US.
std::string completeLocaleCode(const std::string& code) {
    // Example: "de" grows to de_Latn_DE here, and the return below drops the script again, which
    // leaves "de_DE". A script still helps to pick the country: "zh_Hant" ends as "zh_TW".
    icu::Locale locale = code.empty() ? icu::Locale::getDefault() : localeOf(code);
    if (std::string_view(locale.getLanguage()).size() < 2) locale = icu::Locale::getUS();
    UErrorCode status = U_ZERO_ERROR;
    locale.addLikelySubtags(status);
    return icu::Locale(locale.getLanguage(), locale.getCountry()).getName();
}

// ICU counts dates in milliseconds, hence the factor. A format that ICU could not create arrives
// as null and gives an empty text.
std::string formatDate(std::unique_ptr<icu::DateFormat> format, double time) {
    if (!format) return {};
    icu::UnicodeString text;
    return toUtf8(format->format(time * kMillisecondsPerSecond, text));
}

/// Where a language groups with a space or an apostrophe, the mark that its decimals leave free is used.
icu::DecimalFormatSymbols plainSymbols(const icu::Locale& locale, UErrorCode& status) {
    using Symbols = icu::DecimalFormatSymbols;
    // A default NumberingSystem is the Latin one. Without it, a locale such as Egyptian Arabic
    // could bring digits of its own.
    const icu::NumberingSystem latinDigits;
    Symbols symbols(locale, latinDigits, status);
    const bool decimalComma = symbols.getSymbol(Symbols::kDecimalSeparatorSymbol) == u",";
    // German has a decimal comma and gets "1.234,5"; Swiss German has a decimal point and gets
    // "1,234.5" in place of its apostrophe.
    symbols.setSymbol(Symbols::kGroupingSeparatorSymbol, decimalComma ? u"." : u",");
    // Some languages, Swedish among them, write a minus sign outside ASCII.
    symbols.setSymbol(Symbols::kMinusSignSymbol, u"-");
    return symbols;
}

}  // namespace

DesktopLocale::DesktopLocale(const std::string& deviceLocaleCode)
    : deviceLocale(completeLocaleCode(deviceLocaleCode)) {}

std::string DesktopLocale::languageCode() const {
    return localeOf(deviceLocale).getLanguage();
}

std::string DesktopLocale::countryCode() const {
    return localeOf(deviceLocale).getCountry();
}

std::string DesktopLocale::countryCodeIso3() const {
    return localeOf(deviceLocale).getISO3Country();
}

std::string DesktopLocale::shortDate(double time, const std::string& language) const {
    const icu::Locale locale = localeOf(orDeviceLocale(language));
    return formatDate(
        std::unique_ptr<icu::DateFormat>(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale)), time);
}

std::string DesktopLocale::monthAndYear(double time, const std::string& language) const {
    const icu::Locale locale = localeOf(orDeviceLocale(language));
    UErrorCode status = U_ZERO_ERROR;
    return formatDate(
        std::unique_ptr<icu::DateFormat>(icu::DateFormat::createInstanceForSkeleton(u"yMMMM", locale, status)), time);
}

std::string DesktopLocale::number(const std::string& language, float value) const {
    const icu::Locale locale = localeOf(orDeviceLocale(language));
    UErrorCode status = U_ZERO_ERROR;
    return toUtf8(icu::number::NumberFormatter::withLocale(locale)
                      .symbols(plainSymbols(locale, status))
                      .grouping(UNUM_GROUPING_ON_ALIGNED)
                      .precision(icu::number::Precision::maxFraction(kMostFractionDigits))
                      .formatDouble(value, status)
                      .toString(status));
}

// The locale matters for letters such as the Turkish "i", which becomes "İ". The result can be
// longer than the text: "ß" becomes "SS".
std::string DesktopLocale::uppercase(const std::string& text) const {
    return toUtf8(icu::UnicodeString::fromUTF8(text).toUpper(localeOf(deviceLocale)));
}

// Returns a reference to the argument or to the member, so use it while both live. The callers
// turn it into a Locale at once.
const std::string& DesktopLocale::orDeviceLocale(const std::string& language) const {
    return language.empty() ? deviceLocale : language;
}
