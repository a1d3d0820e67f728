#pragma once

#include <string>

#include "core/app/Current.h"
#include "platform/base/EngineRef.h"

class EngineDictionary;

/// Carries analytics events to the analytics manager on the Java side, and starts and stops that around each run of
/// the game. GL thread only.
class DeltaDNAController : public EngineRef, public Current<DeltaDNAController> {
public:
    ~DeltaDNAController() override { stop(); }

    /// A run that is still open gets its "GameEnd" first.
    void restartDeltaDNA();
    void start(const std::string& userId);
    void stop();
    bool hasStarted() const;
    std::string getDeltaDNAUserId() const;

    /// The name goes out with its first letter in lower case and without blanks.
    void sendEvent(std::string name, const EngineDictionary* parameters);
};
