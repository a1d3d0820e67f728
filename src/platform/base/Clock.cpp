/*
 * Time is read through one atomic pointer, which starts at the system's clock; a manual clock
 * points it at itself while it lives, then puts back the one it found.
 */
#include "platform/base/Clock.h"

#include <chrono>

namespace {

class SystemClock final : public Clock {
public:
    double wallSeconds() const override { return secondsOf<std::chrono::system_clock>(); }
    double steadySeconds() const override { return secondsOf<std::chrono::steady_clock>(); }

private:
    template <class Source>
    static double secondsOf() {
        return std::chrono::duration<double>(Source::now().time_since_epoch()).count();
    }
};

constinit const SystemClock systemClock;
// Constant initialisation lets static constructors in other files already ask for the time.
constinit std::atomic<const Clock*> currentClock{&systemClock};

}  // namespace

const Clock& Clock::get() {
    return *currentClock;
}
bool Clock::isReplaced() {
    return currentClock != &systemClock;
}

// Nested clocks must end in reverse order, or the pointer is left at one that has gone.
ManualClock::ManualClock(double wallSeconds) : wallAtStart(wallSeconds), replaced(currentClock) {
    currentClock = this;
}
ManualClock::~ManualClock() {
    currentClock = replaced;
}
