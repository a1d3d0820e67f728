/*
 * Builds records from JSON and checks how they treat odd or absent values, how a translation is
 * laid over them, and which item ids they ask to be fetched. Many cases construct one record
 * directly. Those that follow ids to other records first load these into the fixture's profiles,
 * because GameProfile::find looks there. Conversation scripts are separate files, read when the
 * instructions are first asked for and then kept.
 */
#include <gmock/gmock.h>

#include "model/data/GameProfile.h"
#include "model/records/AppearanceProfiles.h"
#include "model/records/CharacterProfile.h"
#include "model/records/ConversationProfile.h"
#include "model/records/PersonalityProfiles.h"
#include "model/records/SeasonProfile.h"
#include "model/records/TutorialProfile.h"
#include "platform/files/PropertyList.h"
#include "support/FileTest.h"
#include "support/Json.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Records : public FileTest {
protected:
    // The 7 in the name has to match the profileId of the chapters built below, since a chapter
    // finds its script by its id.
    void writeScript(const std::string& json) {
        content.write("instructions7.plist", PropertyList::serialize(jsonValue(json)));
    }

    GameProfile profiles;
};

TEST_F(Records, ACharactersTextsAreMatchedByTheirOwnRules) {
    const CharacterProfile shouting(jsonMap(R"({"gender": "F", "pronounGender": "M", "personalityType": "Naughty"})"));
    EXPECT_EQ(shouting.gender, CharacterGender::Female);
    EXPECT_EQ(shouting.pronounGender, PronounGender::Nonbinary);
    EXPECT_EQ(shouting.personalityType, PersonalityType::Sweet);

    // The two types fall back in opposite directions: here an unknown text means male, while for a
    // CharacterLookProfile even "male" is not recognised and means female. Sharing one parser
    // would change one of them.
    EXPECT_EQ(CharacterProfile(jsonMap(R"({"gender": "x"})")).gender, CharacterGender::Male);
    EXPECT_EQ(CharacterLookProfile(jsonMap(R"({"gender": "male"})")).gender, CharacterGender::Female);
    EXPECT_EQ(CharacterLookProfile(jsonMap(R"({"gender": "m"})")).gender, CharacterGender::Male);
}

TEST_F(Records, BonusConversationsNeedRequirementsAndEndingsNeedALoveInterest) {
    const CharacterProfile pal(jsonMap(R"({"relationshipType": "friend", "seasonEndings": [1], "bonusConversations":
        {"12": {"cost": 5, "bonusRequirements": [3]}, "7": {"cost": 2}, "9": {"bonusRequirements": [1]}}})"));
    // Sorted by number, although the ids are text keys in the JSON, and with a cost of 0 where
    // none is given.
    EXPECT_THAT(pal.bonusCosts, ElementsAre(Pair(7, 2), Pair(9, 0), Pair(12, 5)));
    // Conversation 7 has a cost but no requirements, so it is no bonus conversation. That puts 12
    // at index 1 and gives 7 the index -1.
    EXPECT_THAT(pal.getAllBonusConversations(), ElementsAre(9, 12));
    EXPECT_EQ(pal.getBonusConversationIndex(12), 1);
    EXPECT_EQ(pal.getBonusConversationIndex(7), -1);
    // The record does list an ending, but a friend gets 0, the same answer as for an index out of
    // range.
    EXPECT_EQ(pal.getSeasonEndingProfileIdForIndex(0), 0);

    const CharacterProfile love(jsonMap(R"({"relationshipType": "loveInterest", "seasonEndings": [4, 5]})"));
    EXPECT_EQ(love.getSeasonEndingProfileIdForIndex(1), 5);
    EXPECT_EQ(love.getSeasonEndingProfileIdForIndex(-1), 0);
}

TEST_F(Records, AnalyticsAndIconsKeepTheUntranslatedNames) {
    profiles.load(jsonMap(R"({"astrologySigns": [{"profileId": 1, "name": "Taurus"}, {"profileId": 2}],
        "interests": [{"profileId": 3, "name": "Books"}]})"),
                  false);
    auto* sign = GameProfile::find<AstrologySignProfile>(1);
    sign->setLocalizedText(jsonMap(R"({"name": "Tauro"})"));

    EngineValueMap values;
    // The interests come out in ascending order whatever the order given: 3 is Books, and 4 has no
    // record and leaves an empty text. The sign is reported as Taurus although its name is Tauro
    // by now.
    CharacterProfile::addPersonalityDataToMap(values, 1, {4, 3});
    EXPECT_EQ(values, jsonMap(R"({"AstrologySign": "Taurus", "Interests": ["Books", ""]})"));
    EXPECT_EQ(sign->name, "Tauro");
    // The icon follows the untranslated name too, so one image serves all languages.
    EXPECT_EQ(sign->iconName, "icon_taurus");
}

TEST_F(Records, AnIdIsReadLikeAnyNumberAndAnInterestsColourByItsName) {
    // Text with a number in it is converted, 12.9 is cut to 12, and text without a number gives 0,
    // just like an absent id.
    const std::pair<const char*, std::pair<int, int>> kIds[] = {{R"({})", {0, 0}},
                                                                {R"({"profileId": "12", "variantId": 2})", {12, 2}},
                                                                {R"({"profileId": 12.9, "variantId": "x"})", {12, 0}}};
    for (const auto& [json, ids] : kIds) {
        const Profile record(jsonMap(json));
        EXPECT_EQ(std::pair(record.profileId, record.variantId), ids) << json;
    }

    // Colour names are matched with their case, so "Blue" is unknown and gets the same colour as
    // "green", which is also the one for no name.
    const std::pair<const char*, EngineColor3B> kColours[] = {{R"({"color": "blue"})", {18, 136, 201}},
                                                              {R"({"color": "pink"})", {200, 8, 105}},
                                                              {R"({"color": "green"})", {48, 198, 16}},
                                                              {R"({"color": "Blue"})", {48, 198, 16}},
                                                              {R"({})", {48, 198, 16}}};
    for (const auto& [json, colour] : kColours) EXPECT_EQ(InterestProfile(jsonMap(json)).color, colour) << json;
}

TEST_F(Records, ATutorialKeepsThePagesAndTextsThatALanguageLacks) {
    TutorialProfile tutorial(jsonMap(R"({"name": "n", "stages": [{"text": "a", "hotTipText": "b"}, {"text": "c"}]})"));
    tutorial.setLocalizedText(jsonMap(R"({"name": "", "stages": [{"text": "A"}]})"));
    // The empty name keeps "n", the first page takes "A" but keeps its tip "b", and the second
    // page, absent from the translation, keeps "c".
    EXPECT_EQ(tutorial.name + tutorial.stages[0].text + tutorial.stages[0].hotTipText + tutorial.stages[1].text,
              "nAbc");
}

TEST_F(Records, ThreeChaptersMakeAnEpisode) {
    const SeasonProfile season(jsonMap(R"({"conversations": [10, 11, 12, 13, 14, 15]})"));
    // The number is the chapter's index divided by 3, plus 1: 12 has index 2 and gives 1, 13 has
    // index 3 and gives 2. An unknown id counts as the index after the last, 6, and gives 3.
    for (const auto& [id, episode] : {std::pair(10, 1), {12, 1}, {13, 2}, {15, 2}, {99, 3}}) {
        EXPECT_EQ(season.getEpisodeNumber(id), episode) << id;
    }
    EXPECT_EQ(season.getChapterIndex(14), 4);
    // An unknown chapter has the same index as the first one, so the result alone cannot tell them
    // apart.
    EXPECT_EQ(season.getChapterIndex(99), 0);
    EXPECT_EQ(season.getLastEpisodeProfile(), nullptr);
}

TEST_F(Records, ALanguageCutsTheChaptersThatItLacks) {
    // A positive count limits the list and clears the flag, even when 12 is more than the four
    // chapters there are. A count of 0 cuts nothing and the flag stays true.
    for (const auto& [translated, left, isWhole] :
         {std::tuple(3, 3, false), {12, 4, false}, {0, 4, true}, {-1, 0, true}}) {
        SeasonProfile season(jsonMap(R"({"conversations": [1, 2, 3, 4]})"));
        season.setLocalizedText({{"numberOfLocalizedChapters", translated}});
        EXPECT_EQ(std::ssize(season.conversations), left) << translated;
        EXPECT_EQ(season.allChaptersLocalized, isWhole) << translated;
    }
}

TEST_F(Records, AScriptIsReadOnceAndKeepsThePlacesOfUnknownEntries) {
    ConversationProfile chapter(jsonMap(R"({"profileId": 7})"));
    content.write("instructions7.plist", "<plist><array><dict>");
    // A script that cannot be parsed gives an empty list that is not kept, so the file written
    // next is read without clearing first.
    EXPECT_THAT(chapter.getInstructions(), IsEmpty());

    writeScript(R"([{"type": "dance"}, 4, {"type": "delay"}])");
    ASSERT_EQ(chapter.getInstructions().size(), 3U);
    // The unknown type and the number leave null entries, so "delay" keeps its index 2. Whoever
    // walks the list has to expect null.
    EXPECT_FALSE(chapter.getInstructions()[0] || chapter.getInstructions()[1]);

    writeScript(R"([{"type": "exit"}])");
    // The file now has one entry, but the kept list still has three until clearInstructions makes
    // the next call read it again.
    EXPECT_EQ(chapter.getInstructions().size(), 3U);
    chapter.clearInstructions();
    EXPECT_EQ(chapter.getInstructions().size(), 1U);
}

TEST_F(Records, ThePlayersClothesAreFetchedForEveryBodyAndTheCastsForTheirOwn) {
    profiles.load(jsonMap(R"({"characters": [{"profileId": 5001, "look": {"bodyType": 2, "itemIds": {"top": 100}}}],
        "characterOutfits": [{"profileId": 20, "look": {"itemIds": {"dress": 200}}},
                             {"profileId": 30, "look": {"itemIds": {"dress": 300}}}],
        "characterHairstyles": [{"profileId": 40, "look": {"itemIds": {"hair": 400}}}],
        "seasons": [{"profileId": 1, "cast": [5001, 5999], "episodes": [80, 90]}]})"),
                  false);
    writeScript(R"([{"type": "closet", "looks": {"f": {"outfits": [20], "hairstyles": [40]}}}, {"type": "dance"},
        {"type": "change_look", "character": 5001, "looks": {"f": {"outfits": 30}}},
        {"type": "dialogue_line", "voiceover": "3001_hello.m4a"}])");

    // The player's dress 200 is needed for each body, as 200, 201 and 202, while character 5001
    // with body type 2 needs 302 for the dress and 102 for the top. Hair 400 has no variants by
    // body. The option ids 20, 30 and 40 are in the set too, and the null entry left by "dance" is
    // passed over.
    EXPECT_THAT(ConversationProfile(jsonMap(R"({"profileId": 7})")).getRequiredItems(),
                ElementsAre(20, 30, 40, 102, 200, 201, 202, 302, 400, 3001, 23000, 64000, 64002, 64004, 64006));

    std::set<int> forMenus;
    GameProfile::find<SeasonProfile>(1)->insertItemsToDownload(forMenus);
    // Cast member 5999 has no record and is skipped; 5001 adds 102, from top 100 and body type 2.
    EXPECT_THAT(forMenus, ElementsAre(80, 81, 90, 102));
}

}  // namespace
