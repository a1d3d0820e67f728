/*
 * Builds a tutorial with its pages from one record, then lays translated texts over them. Pictures
 * and the list flag come from the design record alone.
 */
#include "model/records/TutorialProfile.h"

#include <algorithm>

#include "model/data/ValueLists.h"

TutorialStage::TutorialStage(const EngineValueMap& page)
    : imageName(stringForKey(page, "imageName")),
      text(stringForKey(page, "text")),
      hotTipText(stringForKey(page, "hotTipText")) {}

TutorialProfile::TutorialProfile(const EngineValueMap& record)
    : LocalizedProfile(record),
      stages(recordsForKey<TutorialStage>(record, "stages")),
      name(stringForKey(record, "name")),
      hideFromList(boolForKey(record, "hideFromList")) {}

void TutorialProfile::setLocalizedText(const EngineValueMap& localized) {
    setLocalizedTextIfItExists(localized, name, "name");
    const EngineValueVector& pages = valueVectorForKey(localized, "stages");
    // Pages pair up by position, so a translation must keep their order. With 3 stages and 2
    // translated pages, the third stage keeps its design text; surplus translated pages are
    // ignored.
    for (std::size_t i = 0; i < std::min(stages.size(), pages.size()); ++i) {
        setLocalizedTextIfItExists(pages[i].asValueMap(), stages[i].text, "text");
        setLocalizedTextIfItExists(pages[i].asValueMap(), stages[i].hotTipText, "hotTipText");
    }
}
