#pragma once

#include <gtest/gtest.h>

#include "core/json/JsonUtils.h"

/// Design data written in a test. A text that does not parse fails the test.
inline EngineValue jsonValue(const std::string& text) {
    EngineValue value = veskutils::json::toEngineValue(text);
    EXPECT_FALSE(value.isNull()) << "not JSON: " << text;
    return value;
}

inline EngineValueMap jsonMap(const std::string& text) {
    return jsonValue(text).asValueMap();
}
