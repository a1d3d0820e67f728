/*
 * Keeps one process-wide list of PEM texts under a mutex. Reading hands out a copy, so a caller
 * can loop over it without holding the lock; removing drops every entry equal to the given text.
 */
#include "platform/net/TrustedAuthorities.h"

#include <mutex>

namespace {

std::mutex mutex;
std::vector<std::string> authorities;

}  // namespace

void TrustedAuthorities::add(std::string pem) {
    const std::scoped_lock lock(mutex);
    authorities.push_back(std::move(pem));
}

void TrustedAuthorities::remove(const std::string& pem) {
    const std::scoped_lock lock(mutex);
    std::erase(authorities, pem);
}

void TrustedAuthorities::clear() {
    const std::scoped_lock lock(mutex);
    authorities.clear();
}

std::vector<std::string> TrustedAuthorities::all() {
    const std::scoped_lock lock(mutex);
    return authorities;
}
