#pragma once

#include <string>
#include <vector>

/// The certificate authorities that this process trusts besides the system's own, as PEM texts. The host program
/// adds its local server's here; nothing ever switches verification off. Any thread.
class TrustedAuthorities {
public:
    static void add(std::string pem);
    static void remove(const std::string& pem);
    static void clear();
    static std::vector<std::string> all();
};
