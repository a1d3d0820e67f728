/*
 * Loads design data from JSON maps and files, then looks the records up by id and by kind. Cases
 * about content hand a map straight to load, whose last argument tells a fresh load (false) from a
 * merge (true); cases about files write to content and data and use loadLocal or the worker.
 * GameProfile::find and GameProfile::all are static, yet they answer from what the fixture's
 * profiles member has loaded. After an asynchronous load, threads.wait() has to come before a
 * check of the state, and glThreadLoop() before a check of the notifications.
 */
#include <gmock/gmock.h>

#include "core/crypto/Digests.h"
#include "core/threads/ThreadController.h"
#include "model/data/GameProfile.h"
#include "model/data/Parameters.h"
#include "model/records/AppearanceProfiles.h"
#include "model/records/PlaceProfile.h"
#include "model/records/SeasonProfile.h"
#include "platform/base/EngineDictionary.h"
#include "platform/scene/EngineDirector.h"
#include "support/FileTest.h"
#include "support/Json.h"
#include "support/NotificationLog.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DesignData : public FileTest {
protected:
    DesignData() { files.addSearchPath(data.path("JsonFormat")); }

    static std::vector<std::string> listedPlaces() {
        std::vector<std::string> names;
        for (const PlaceProfile* place : GameProfile::all<PlaceProfile>()) names.push_back(place->name);
        return names;
    }
    // Gives "none" for an id without a record, so that a lookup that finds nothing shows up in a
    // comparison instead of dereferencing null.
    static std::string placeName(int id) {
        const auto* place = GameProfile::find<PlaceProfile>(id);
        return place ? place->name : "none";
    }

    // Members are built in this order and destroyed in reverse, so the threads and the log outlive
    // the two loaders below.
    ThreadController threads{1};
    NotificationLog log{GameProfile::kLoadedNotification, Parameters::kLoadedNotification};
    GameProfile profiles;
    Parameters parameters;
};

TEST_F(DesignData, EveryVariantIsFoundByIdButOnlyActiveOnesAreListed) {
    profiles.load(jsonMap(R"({"places": [
        {"profileId": 1, "_variants": [{"variantId": 3, "name": "three"}, {"variantId": 1, "name": "one"}]},
        {"profileId": 2, "_variants": [{"variantId": -2}, {"variantId": 0, "name": "zero", "profileId": 9}]},
        {"profileId": 3, "variantId": 2, "name": "idle"},
        {"profileId": 4, "name": "earlier"}, {"profileId": "4", "name": "later"}]})"),
                  false);

    // The id beside "_variants" counts, not the one inside a variant: "zero" belongs to 2, and 9
    // finds nothing. The text "4" is the same id as the number 4, and the later of the two records
    // is the one found.
    EXPECT_THAT((std::vector{placeName(1), placeName(2), placeName(3), placeName(4), placeName(9)}),
                ElementsAre("one", "zero", "idle", "later", "none"));
    // Only variant 0 is listed, which is also what a record without a variantId has. Places 1 and
    // 3 have other variants and stay out, while both records with id 4 are in.
    EXPECT_THAT(listedPlaces(), ElementsAre("zero", "earlier", "later"));
}

TEST_F(DesignData, DamagedRecordsAreSkipped) {
    profiles.load(jsonMap(R"({"unknown": [{"profileId": 1}], "seasons": 7, "places": [3, null, [],
        {"profileId": 1, "_variants": []}, {"_variants": [{"variantId": 0}]},
        {"profileId": 2, "_variants": [{"name": "no id"}, 5]}, {"profileId": 3, "name": "whole"}]})"),
                  false);

    // Entries that are no maps, an empty variant list, variants without an outer profileId and
    // variants without a variantId all drop out, and none of them stops the valid record at the
    // end from loading.
    EXPECT_THAT(listedPlaces(), ElementsAre("whole"));
    EXPECT_EQ(profiles.getProfile(1, "unknown"), nullptr);
    EXPECT_THAT(profiles.getAllSeasons(), IsEmpty());
}

TEST_F(DesignData, ChaptersAreReleasedUpToTheFirstUpcomingOne) {
    profiles.load(jsonMap(R"({"conversations": [{"profileId": 3, "upcomingTimestamp": 5}, {"profileId": 4}],
        "seasons": [{"profileId": 1, "conversations": [1, 2, 3, 4]}, {"profileId": 2, "conversations": [1, 2, 4]}]})"),
                  false);

    // Chapter 3 is upcoming, so season 1 counts only 1 and 2; chapter 4 comes after it and is not
    // counted either. Season 2 does not contain 3 and counts all its chapters, including 1 and 2,
    // which have no record here.
    EXPECT_EQ(GameProfile::find<SeasonProfile>(1)->releasedChapterCount, 2);
    EXPECT_EQ(GameProfile::find<SeasonProfile>(2)->releasedChapterCount, 3);
}

TEST_F(DesignData, AMergeReplacesItsKindsAndTheDigestFollowsValuesAlone) {
    profiles.load(jsonMap(R"({"places": [{"profileId": 1, "name": "a"}], "seasons": [{"profileId": 2}]})"), false);
    const std::string first = profiles.getProfilesHash();

    // Places are replaced whole, so place 1 goes, but the empty season list does not clear the
    // season that was loaded before.
    profiles.load(jsonMap(R"({"places": [{"profileId": 5, "name": "b"}], "seasons": []})"), true);
    EXPECT_THAT(listedPlaces(), ElementsAre("b"));
    EXPECT_EQ(profiles.getAllSeasons().size(), 1U);
    EXPECT_NE(profiles.getProfilesHash(), first);

    // Place 1 returns with its keys in another order. The digest equals the first one, so it
    // depends neither on key order nor on the loads in between.
    profiles.load(jsonMap(R"({"places": [{"name": "a", "profileId": 1}]})"), true);
    EXPECT_EQ(profiles.getProfilesHash(), first);
}

TEST_F(DesignData, ADamagedDownloadGivesWayToTheShippedFile) {
    const std::string shipped = R"([{"profileId": 1, "name": "shipped"}])";
    content.write("places.json", shipped);
    content.write("parameters.json", R"({"saveUploadInterval": 7})");
    data.write("JsonFormat/places.json", R"([{"profileId": 1, "name": "downloaded"}])");
    profiles.loadLocal();
    EXPECT_EQ(placeName(1), "downloaded");

    // The text breaks off inside a string and cannot be parsed. The "[]" below is valid JSON, but
    // a list where the parameters need a map; both cases fall back on the file in content.
    data.write("JsonFormat/places.json", R"([{"profileId": 1, "na)");
    data.write("JsonFormat/parameters.json", "[]");
    profiles.loadLocal();
    parameters.loadLocal();

    EXPECT_EQ(placeName(1), "shipped");
    // The hash belongs to the file that was used in the end, not to the damaged one that was tried
    // first.
    EXPECT_EQ(profiles.getFileHashes()->stringForKey("places"), veskutils::encryption::md5(shipped));
    EXPECT_EQ(intForKey(Parameters::getParameters(), "saveUploadInterval"), 7);
}

TEST_F(DesignData, LoadingOnTheWorkerFinishesWithoutFilesAndTellsTheGLThread) {
    content.write("places.json", "[]");
    profiles.load();
    parameters.load();
    threads.wait();
    EXPECT_TRUE(profiles.isLoaded() && parameters.isLoaded());
    // The loaded state is already set on the worker, but the notifications wait until the GL
    // thread runs its loop.
    EXPECT_THAT(log.names(), IsEmpty());

    threads.glThreadLoop();
    EXPECT_THAT(log.names(), ElementsAre(GameProfile::kLoadedNotification, Parameters::kLoadedNotification));
    // There is a hash entry for each kind, even without a file, so an entry does not prove that a
    // kind was read. An empty list does count as read.
    EXPECT_EQ(profiles.getFileHashes()->count(), 26U);
    EXPECT_TRUE(profiles.wasKindRead(ProfileKind::kPlaces));
    EXPECT_FALSE(profiles.wasKindRead(ProfileKind::kAchievements));
}

TEST_F(DesignData, APausedGameDoesNotTakeItsFilesForMissing) {
    EngineDirector::get().pause();
    // No file exists here either, but while the director is paused that does not complete a load,
    // as it does in the case above.
    profiles.loadLocal();
    parameters.loadLocal();
    EngineDirector::get().resume();
    EXPECT_FALSE(profiles.isLoaded() || parameters.isLoaded());
}

TEST_F(DesignData, UnloadingNeedsNoGameStateAndLeavesTheParametersReadable) {
    profiles.load(jsonMap(R"({"places": [{"profileId": 1}]})"), false);
    parameters.load(jsonMap(R"({"colors": {"pink": {"normal": "255, 105, 180"}}})"));
    profiles.unload();
    parameters.unload();
    // An empty map neither counts as a load nor wipes the earlier colours: pink is still found,
    // and an unknown name gives white.
    parameters.load(EngineValueMap());

    EXPECT_FALSE(profiles.isLoaded() || parameters.isLoaded());
    EXPECT_EQ(placeName(1), "none");
    EXPECT_EQ(parameters.getColor("pink"), EngineColor3B(255, 105, 180));
    EXPECT_EQ(parameters.getColor("teal"), EngineColor3B::WHITE);
}

TEST_F(DesignData, AccessoriesAndPickableColoursAreLookedUp) {
    profiles.load(jsonMap(R"({"characterAccessories": [{"profileId": 8, "look": {"itemIds": {"necklace": 810}}}],
        "characterLipColors": [{"profileId": 1, "colorPickerEnabled": false}, {"profileId": 2}]})"),
                  false);

    // 810 is the item worn in the look and 8 the record that holds it. Searching by 8 gives 0, the
    // answer for no match.
    EXPECT_EQ(profiles.getAccessoriesProfileIdByItemId(810), 8);
    EXPECT_EQ(profiles.getAccessoriesProfileIdByItemId(8), 0);
    // Record 2 does not mention colorPickerEnabled and is still offered, so only an explicit false
    // takes a colour out.
    EXPECT_THAT(GameProfile::getColorPickerColors(profiles.getProfiles(ProfileKind::kLipColors)),
                ElementsAre(testing::Field(&Profile::profileId, 2)));
}

}  // namespace
