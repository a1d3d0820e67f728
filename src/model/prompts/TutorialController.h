#pragma once

#include <functional>
#include <map>
#include <string>

#include "model/records/TutorialProfile.h"
#include "platform/base/EngineRef.h"

/// The saved record of the tutorials seen, and the one way to ask for a tutorial. `GameState` owns it; the screen
/// itself is put up by `ModelScreens`. GL thread only.
class TutorialController : public EngineRef {
public:
    /// Null while there is no game state.
    static TutorialController* get();
    static std::string getNameForAnalytics(TutorialType type);

    /// `onClose`, which may be empty, runs exactly once: at once when nothing is shown. A tutorial counts as seen from
    /// the moment it is put up, unless it is forced.
    void showTutorial(TutorialType type, std::function<void()> onClose = {}, bool force = false, bool queue = false);
    bool wasTutorialShown(TutorialType type) const;
    bool hasShownAny() const { return !shownTutorials.empty(); }

    /// For the debug tools.
    void completeAllTutorials();
    void resetAllTutorials() { shownTutorials.clear(); }

    const char* encodeType() const override;
    void encode(Encoder& encoder) const override;
    void initWithDecoder(Decoder& decoder) override;

private:
    std::map<TutorialType, bool> shownTutorials;
};
