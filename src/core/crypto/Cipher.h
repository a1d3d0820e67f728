#pragma once

#include <string>
#include <string_view>

/// The cipher of the save files: base64, then each letter and digit shifted by a repeating key. It keeps a save from
/// being edited casually and is no real protection. Any thread.
namespace veskutils::encryption {

/// `c` shifted by the key character's place in the cipher's alphabet; `c` itself when either is not in it.
char convertChar(char c, char key, bool forward);
/// An empty key changes nothing.
std::string convertMessage(std::string text, std::string_view key, bool forward);

/// The result can begin or end with spaces, which are part of it: never trim it.
std::string encrypt(std::string_view text, std::string_view key);
/// A wrong key is not noticed; it gives garbage.
std::string decrypt(std::string text, std::string_view key);

}  // namespace veskutils::encryption
