/*
 * Puts the sample's content folders on the search path, then loads profiles and parameters from
 * them, in that order.
 */
#include "support/SampleData.h"

#include "platform/files/EngineFileUtils.h"
#include "support/TestPaths.h"

SampleData::SampleData() {
    for (const char* folder : {"", "common", "chapters"})
        EngineFileUtils::get().addSearchPath(TestPaths::content() + folder);
    profiles.loadLocal();
    parameters.loadLocal();
}

void SampleData::loadIn(const std::string& languageCode) {
    localization.applyUILocalization(languageCode);
    profiles.unload();
    profiles.loadLocal();
    parameters.loadLocal();
    // The profiles were loaded afresh above, so the language's texts go onto the new records.
    localization.setLanguageProfile(languageCode);
    localization.applyProfilesLocalization();
    localization.applyDownloadableUILocalization();
}
