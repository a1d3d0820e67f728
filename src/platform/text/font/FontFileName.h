#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view kTrueTypeExtension = ".ttf";
/// The font of every label that names none, or one that cannot be loaded.
inline constexpr const char* kDefaultFontName = "NotoSans-Regular";

inline std::string withFontExtension(std::string name) {
    if (!name.ends_with(kTrueTypeExtension)) name += kTrueTypeExtension;
    return name;
}

inline std::string withoutFontExtension(std::string name) {
    if (name.ends_with(kTrueTypeExtension)) name.resize(name.size() - kTrueTypeExtension.size());
    return name;
}
