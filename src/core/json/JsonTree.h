#pragma once

#include <cjson/cJSON.h>

#include <memory>
#include <string>

/// Ownership of cJSON trees, for the converters' source files only. Any thread.
struct JsonTreeDeleter {
    void operator()(cJSON* tree) const { cJSON_Delete(tree); }
};
using JsonTree = std::unique_ptr<cJSON, JsonTreeDeleter>;

/// Null for no text and for one that does not parse.
inline JsonTree parseJsonTree(const char* text) {
    return JsonTree(cJSON_Parse(text));
}

inline std::string printJsonTree(const JsonTree& tree) {
    const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_PrintUnformatted(tree.get()), cJSON_free);
    return text ? text.get() : "";
}
