#pragma once

#include <string>

#include "model/host/Pluggable.h"
#include "model/rewards/RewardData.h"
#include "platform/base/EngineValue.h"

/// Everything the model reports to analytics, under the names of the event catalogue. By default nothing is
/// reported. GL thread only, except where noted.
class ModelAnalytics : public Pluggable<ModelAnalytics> {
public:
    virtual void seasonRestarted(const EngineValueMap& /*values*/) {}
    virtual void chapterRestarted(const EngineValueMap& /*values*/) {}
    virtual void prizeMoneyChanged(int /*prizeMoney*/, int /*change*/) {}
    virtual void castMemberIntroduced(const std::string& /*name*/, int /*characterId*/, int /*age*/,
                                      const std::string& /*country*/, const EngineValueMap& /*personality*/) {}

    virtual void dateStarted(int /*characterId*/, const std::string& /*name*/) {}
    virtual void dateEnded(int /*characterId*/, const std::string& /*name*/, int /*points*/) {}
    virtual void meterChanged(int /*characterId*/, const std::string& /*name*/, const std::string& /*kind*/,
                              int /*amount*/) {}
    virtual void popUpShown(const std::string& /*objectName*/, const std::string& /*description*/,
                            const std::string& /*placement*/) {}

    /// `level` counts from 1.
    virtual void achievementMade(const std::string& /*title*/, int /*achievementId*/, int /*level*/,
                                 RewardData /*reward*/) {}

    /// These two are for attribution. The first is called by the worker that decodes a save.
    virtual void setVeskId(const std::string& /*veskId*/) {}
    virtual void logRegular(int /*consecutiveDays*/) {}
};
