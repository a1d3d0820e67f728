#pragma once

#include <optional>

#include "model/host/Pluggable.h"

/// What analytics asks of the reading flow. With nothing plugged in, no chapter is being read. GL thread only.
class AnalyticsHost : public Pluggable<AnalyticsHost> {
public:
    struct Chapter {
        int seasonId;
        int conversationId;
    };

    virtual std::optional<Chapter> getChapterBeingRead() { return std::nullopt; }
};
