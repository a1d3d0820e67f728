#pragma once

#include <string>

// The player's language and country. GL thread only.

/// Three letters, as the device gives them; empty when it does not.
std::string getDeviceCountryCodeISO3();
std::string getUserCountryCodeISO3();

/// The language that the logged-in player chose on this device, else that of their account; may be empty.
std::string getUserLanguageCode();
/// Remembers the logged-in player's choice and has the publisher's overlay follow it.
void setUserLanguageCode(const std::string& code);
