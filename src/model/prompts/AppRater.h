#pragma once

#include <set>

#include "platform/base/EngineRef.h"
#include "platform/base/EngineValue.h"

/// Decides after which chapters the player is invited to rate the game. `GameState` owns it. GL thread only.
class AppRater : public EngineRef {
public:
    /// The section of the parameters, and the map of the popup's texts inside it.
    static constexpr const char* kSettingsKey = "appRateSettings";
    static constexpr const char* kPopupTextsKey = "appRatePopupText";
    /// Settings-store flag: the player chose to rate. It belongs to the device and not to the save.
    static constexpr const char* kDidRateGameKey = "didRateGame";

    /// Null while there is no game state.
    static AppRater* get();

    explicit AppRater(const EngineValueMap& settings);

    /// Shows the invitation when exactly one of the listed numbers of chapters has been read.
    void checkRating(int chapterCount, const EngineValueMap& popupTexts);
    /// Asks the store for its review; the invitation never comes again.
    void requestAppRating();

private:
    std::set<int> chapters;
};
