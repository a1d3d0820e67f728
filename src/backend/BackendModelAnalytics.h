/*
 * Passes each report on, with its arguments unchanged, to a function that needs no object, and
 * keeps no state of its own. Game events go to `AnalyticsController`, while the two calls at the
 * end go to `AppsFlyerController`. `override` makes the compiler reject a method here whose
 * signature no longer matches `ModelAnalytics`.
 */
#pragma once

#include "backend/analytics/AnalyticsController.h"
#include "backend/analytics/AppsFlyerController.h"
#include "model/host/ModelAnalytics.h"

/// Hands what the model reports to the event catalogue and to attribution. The application installs one.
class BackendModelAnalytics : public ModelAnalytics {
public:
    void seasonRestarted(const EngineValueMap& values) override { AnalyticsController::seasonRestarted(values); }
    void chapterRestarted(const EngineValueMap& values) override { AnalyticsController::chapterRestarted(values); }
    // Total comes before change. Both are `int`, so a swap would compile without a word.
    void prizeMoneyChanged(int total, int change) override { AnalyticsController::prizeMoneyChanged(total, change); }
    // Here the name comes before the id, whereas the date, meter and achievement reports differ in
    // their order, so check it when adding a call.
    void castMemberIntroduced(const std::string& name, int id, int age, const std::string& country,
                              const EngineValueMap& personality) override {
        AnalyticsController::castMemberIntroduced(name, id, age, country, personality);
    }
    void dateStarted(int id, const std::string& name) override { AnalyticsController::dateStarted(id, name); }
    void dateEnded(int id, const std::string& name, int points) override {
        AnalyticsController::dateEnded(id, name, points);
    }
    void meterChanged(int id, const std::string& name, const std::string& kind, int amount) override {
        AnalyticsController::meterChanged(id, name, kind, amount);
    }
    void popUpShown(const std::string& objectName, const std::string& description,
                    const std::string& placement) override {
        AnalyticsController::popUpShown(objectName, description, placement);
    }
    void achievementMade(const std::string& title, int id, int level, RewardData reward) override {
        AnalyticsController::achievementMade(title, id, level, reward);
    }
    // These two bypass the event catalogue and reach attribution alone.
    void setVeskId(const std::string& veskId) override { AppsFlyerController::setVeskId(veskId); }
    void logRegular(int days) override { AppsFlyerController::logRegular(days); }
};
