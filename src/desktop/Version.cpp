/*
 * Gives out the version text that the `MARVANE_VERSION` macro holds.
 */
#include "desktop/Version.h"

std::string_view appVersion() {
    return MARVANE_VERSION;
}
