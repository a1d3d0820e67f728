#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/device/JavaClasses.h"
#include "core/threads/ThreadController.h"
#include "desktop/java/DesktopJava.h"
#include "platform/files/EngineFileUtils.h"
#include "support/TemporaryFolder.h"

/// A test of code that calls Java and needs no screen: the desktop's answers over empty folders, and the job queues.
class JavaSideTest : public testing::Test {
protected:
    JavaSideTest() { EngineFileUtils::get().setWritablePath(data.path()); }

    /// What a frame does for the two: Java's replies, then the GL jobs.
    void runFrame() {
        java.pump();
        threads.glThreadLoop();
    }

    TemporaryFolder data;
    TemporaryFolder content;
    DesktopJava java{{data.path(), content.path(), "en_US"}};
    ThreadController threads{1};
};
