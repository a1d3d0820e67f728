#include "core/app/ApplicationShell.h"

namespace {

constinit std::atomic<ApplicationShell*> installed{nullptr};

}  // namespace

ApplicationShell& ApplicationShell::get() {
    // Never destroyed: a worker may still read the flags while the process ends.
    static auto* const defaults = new ApplicationShell;
    ApplicationShell* shell = installed;
    return shell ? *shell : *defaults;
}

void ApplicationShell::install(ApplicationShell* shell) {
    installed = shell;
}

ApplicationShell::~ApplicationShell() {
    if (installed == this) installed = nullptr;
}
