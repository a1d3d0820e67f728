#pragma once

#include <string>

/// The Java side's locale services, through ICU. Any thread.
/// A language code is written "de", "pt-BR" or "pt_BR"; an empty one means the device's own.
class DesktopLocale {
public:
    /// An empty code takes the locale of the environment.
    explicit DesktopLocale(const std::string& deviceLocaleCode);

    std::string languageCode() const;
    std::string countryCode() const;
    std::string countryCodeIso3() const;

    /// `time` is in seconds since 1970, and is shown in the device's time zone.
    std::string shortDate(double time, const std::string& language) const;
    std::string monthAndYear(double time, const std::string& language) const;
    /// Uses ASCII digits and groups them with "," or "." in every language: story conditions strip just those two
    /// marks before they compare amounts.
    std::string number(const std::string& language, float value) const;

    /// Follows the rules of the device's language, since the game names none.
    std::string uppercase(const std::string& text) const;

private:
    const std::string& orDeviceLocale(const std::string& language) const;

    std::string deviceLocale;
};
