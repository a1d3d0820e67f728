#pragma once

#include <string>

#include "platform/base/EngineValue.h"

/// One JSON file of design data, as text and as parsed. Any thread.
struct DesignDataFile {
    /// Takes the first copy in the search paths, which is the downloaded one if there is one. When that does not hold
    /// a `root`, takes the shipped copy; failing that too, both fields are empty.
    static DesignDataFile read(const std::string& name, EngineValue::Type root);
    /// Files read as empty while the director is paused, which must not be taken for missing data.
    static bool isReadingSuspended();

    std::string text;
    EngineValue value;
};

/// Has the next loading run check the required downloads again, since other design data may need other files.
void requestDownloadCheck();
