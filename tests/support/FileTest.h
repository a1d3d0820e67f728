#pragma once

#include <gtest/gtest.h>

#include "platform/base/AutoreleasePool.h"
#include "platform/files/EngineFileUtils.h"
#include "support/TemporaryFolder.h"

/// A test with an empty content folder, an empty writable folder and no search paths.
class FileTest : public testing::Test {
protected:
    FileTest() {
        files.setDefaultResourceRootPath(content.path());
        files.setWritablePath(data.path());
        files.setSearchPaths({});
    }

    TemporaryFolder content;
    TemporaryFolder data;
    EngineFileUtils& files = EngineFileUtils::get();
    AutoreleasePool pool;
};
