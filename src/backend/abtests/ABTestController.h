#pragma once

#include <mutex>
#include <string>

#include "core/app/Current.h"
#include "model/host/ModelServer.h"
#include "platform/base/EngineRef.h"

class EngineDictionary;

/// The A/B test that the server has put the player in during this run. The assignment is copied into the saved state
/// and into the settings store. GL thread only, except that any thread may read the assignment.
class ABTestController : public EngineRef, public Current<ABTestController> {
public:
    /// Posted after every answer, with or without an assignment.
    static constexpr const char* kReceivedNotification = "ABTestReceived";

    /// Takes the data of the server's answer, which may be null. One without an assignment changes nothing.
    void responseReceived(EngineDictionary* data);

    ABTestAssignment getAssignment() const;
    bool isABTestActive() const { return getAssignment().isActive; }
    std::string getABTestName() const { return getAssignment().name; }
    /// Groups count from 1.
    std::string getABTestGroup() const { return getAssignment().group; }
    std::string getABTestId() const { return getAssignment().id; }
    void setDefaultValues() { setAssignment({}); }

    /// The last assignment of any run, as "<id>_<group>".
    static std::string getABTestData();
    static void setABTestData(const std::string& text);
    static void onNewGameSelected() { setABTestData({}); }

private:
    void assign(const EngineDictionary& test);
    void setAssignment(ABTestAssignment newAssignment);

    mutable std::mutex mutex;
    ABTestAssignment assignment;
};
