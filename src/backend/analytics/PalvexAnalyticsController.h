#pragma once

#include <string>

#include "platform/base/EngineValue.h"

class EngineDictionary;

/// Says the game's events in the publisher's vocabulary of six types. The game's own `fields`, which are never changed,
/// travel as texts under "customFields". GL thread only.
struct PalvexAnalyticsController {
    static void logProgressStart(const std::string& type, const std::string& name, const EngineDictionary* fields);
    static void logProgressEnd(const std::string& type, const std::string& name, const std::string& outcome,
                               const EngineDictionary* fields);
    /// An empty receiver is left out.
    static void logAction(const std::string& name, const EngineDictionary* fields, const std::string& receiver = {});
    static void logChoice(const EngineDictionary* fields);
    /// Of the fields, only the amount is kept.
    static void logResource(const std::string& type, const std::string& name, int amount,
                            const EngineDictionary* fields);
    static void logCharacter(const std::string& outcome, const EngineValueMap& attributes,
                             const EngineDictionary* fields);
};
