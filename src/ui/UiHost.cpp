/*
 * Hands out the installed host, or a built-in default one, and forgets an installed host when that
 * very host is destroyed.
 */
#include "ui/UiHost.h"

#include "platform/base/ValueAccessors.h"

namespace {

UiHost* installed = nullptr;

}  // namespace

UiHost& UiHost::get() {
    static UiHost defaults;
    return installed ? *installed : defaults;
}

void UiHost::install(UiHost* host) {
    installed = host;
}

UiHost::~UiHost() {
    if (installed == this) installed = nullptr;
}

const EngineValueMap& UiHost::getParameters() {
    return kEmptyValueMap;
}
