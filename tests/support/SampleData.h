#pragma once

#include "model/data/GameProfile.h"
#include "model/data/Parameters.h"
#include "model/localization/LocalizationController.h"

/// The ids of the sample game (sample/README.md).
namespace Sample {
inline constexpr int kSeason = 100002;
/// The chapters' ids count up from this one.
inline constexpr int kFirstChapter = 7001;
inline constexpr int kBonusConversation = 7101;
inline constexpr int kTerrace = 502;
inline constexpr int kBeach = 653;
inline constexpr int kDeck = 700;
}  // namespace Sample

namespace Cast {
enum : int { Tova = 5000, Imani, Mateo, Juno, Fergus };
}

/// The sample's design data and parameters, loaded and current, in English. Make it a member of any fixture: it adds
/// the packed sample behind the search paths that the test already has, so a test's own files win.
class SampleData {
public:
    SampleData();

    /// Loads everything again and applies a language, in the order of a launch. Any language but English needs the
    /// Java side (`JavaSideTest` or `EngineTest`), and the packed sample as its content, for its interface texts.
    void loadIn(const std::string& languageCode);

    LocalizationController localization;
    GameProfile profiles;
    Parameters parameters;
};
