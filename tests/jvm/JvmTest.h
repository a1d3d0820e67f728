#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/threads/ThreadController.h"
#include "platform/java/EngineJniBridge.h"

/// Runs a real virtual machine inside the test, which loads the library as a phone's activity does: through a class
/// loader that native threads cannot see. Any complaint of the machine's JNI checks fails the test.
///
/// To test an export, declare it `static native` in its fixture class and call that method through `EngineJniBridge`.
/// To test a call, give the fixture class the method and have it call `Probe.record`.
class JvmTest : public testing::Test {
public:
    /// Starts the machine if need be, and leaves the bridge as it is. Null where no machine can run.
    static JavaSide* machine();

protected:
    static constexpr const char* kProbeClass = "fixtures/Probe";

    void SetUp() override;

    /// What the fixtures have recorded since the last time, each as "name(first, second)".
    static std::vector<std::string> takeCalls();

    ThreadController threads{1};
};
