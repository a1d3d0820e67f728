/*
 * Checks that observers of a game event get the caller's details with season and amount added as
 * strings, and that a chapter index is split into episode and chapter.
 */
#include <gtest/gtest.h>

#include "core/events/GameEvents.h"
#include "core/json/JsonUtils.h"
#include "platform/base/EngineDictionary.h"
#include "platform/base/EngineNotificationCenter.h"

TEST(GameEvents, CarryTheSeasonAndAmountAsTextsBesideTheirDetails) {
    std::string seen;
    // The string serves as the identity to register under; the work is done in the lambda.
    const auto observer = makeManaged<EngineString>();
    EngineNotificationCenter::get().addObserver(observer.get(), "prizeMoneyLost", [&](EngineRef* details) {
        seen = veskutils::json::fromEngineObject(details);
    });

    EngineDictionary* details = EngineDictionary::create();
    details->setObject("kiss", "cause");
    sendEventNotification("prizeMoneyLost", 1, details, 1);
    // Sending the same dictionary again must replace the two added entries, not keep the 1 and 1
    // of the first event.
    sendEventNotification("prizeMoneyLost", 4, details, -250);
    EXPECT_EQ(seen, R"({"cause":"kiss","eventSeasonId":"4","eventAmount":"-250"})");
}

TEST(GameEvents, AnEpisodeHasThreeChapters) {
    EXPECT_EQ(getRelativeEpisodeChapterFormat(0), std::pair(1, 1));
    EXPECT_EQ(getRelativeEpisodeChapterFormat(2), std::pair(1, 3));
    // Both parts count from 1: 7 / 3 + 1 is episode 3 and 7 % 3 + 1 is chapter 2.
    EXPECT_EQ(getRelativeEpisodeChapterFormat(7), std::pair(3, 2));
}
