/*
 * Plays through avatar creation in the running game, from the name, star sign and interests popups
 * to the closet itself and the story that follows. Most tests start from openCreation, which
 * leaves the popups behind and the closet open, then touch the layout's nodes by name. They judge
 * a touch by comparing contentsOf(worn()) before and after it, or by the cell or swatch that holds
 * the selection outline. Touches in the closet go through touch, openTab and tapOption, which wait
 * until the screen takes touches again, while a bare player.tap does not. The fixtures at the end
 * open the same flow at other screen sizes and do not run the earlier tests again.
 */
#include "ClosetTest.h"
#include "closet/popups/AstrologySignPopup.h"
#include "closet/popups/InterestsPopup.h"
#include "closet/popups/NameAndPronounPopup.h"
#include "closet/screen/VitiligoHintBubble.h"
#include "model/looks/ChangeLookHelper.h"
#include "model/looks/LookSlots.h"
#include "model/records/AppearanceProfiles.h"
#include "platform/text/EngineLabel.h"
#include "reading/screen/ConversationMenu.h"
#include "support/NotificationLog.h"

namespace {

using testing::ElementsAre;

constexpr int kLeo = 41005;
// A position among the cells, counted from zero, and not an id: tapOption(3) touches the fourth
// body.
constexpr int kFirstMaleBody = 3;
// Hair colour ids serve both as the tags of the swatches and as the value the look stores.
constexpr int kBlackHair = 97201;
constexpr int kBlondHair = 97204;

class AvatarCreation : public ClosetTest {
protected:
    using ClosetTest::ClosetTest;

    /// Replaces what the name box holds.
    void typeName(const std::string& name) {
        player.tap("editNameNode");
        // Thirty backspaces empty even the longest name, since the box keeps at most 30
        // characters. If that limit grows, this count has to grow with it, or the end of the old
        // name stays in front of the new one.
        player.type(std::string(30, '\b') + name + "\n");
    }

    bool canConfirm() { return static_cast<EngineMenuItem*>(player.find("confirmButton"))->isEnabled(); }

    // Needs an open colour row with at least two swatches. A touch must change the look unless its
    // swatch was already selected. The second swatch goes first: if it was selected, its touch
    // changes nothing, but the first swatch is then unselected and has to change the look, so at
    // least one real change is checked.
    void expectEveryColorToChangeThePreview() {
        const EngineNode::Children swatches = player.find("colorHolder")->getChildren();
        const float strip = TestPlayer::centreOf(*player.find("colorsNode")).y;
        for (EngineNode* swatch : {swatches.at(1).get(), swatches.at(0).get()}) {
            // Dragging the strip to the right brings the start of the row back into view, so that
            // the swatch can be touched.
            player.drag({100, strip}, {700, strip});
            player.wait(1);
            const bool wasSelected = player.find("selectedColorOverlay")->getParent() == swatch;
            const auto before = contentsOf(worn());
            touch(swatch);
            EXPECT_EQ(contentsOf(worn()) == before, wasSelected) << swatch->getTag();
            EXPECT_EQ(player.find("selectedColorOverlay")->getParent(), swatch);
        }
    }

    // Steps once through the open category with the right arrow. Where nothing may be worn, the
    // walk has to start from nothing: with three options it goes first, second, third, and one
    // more touch returns to nothing. Other categories may start anywhere, as the arrow wraps
    // round: from the second of three it goes third, first, second.
    void expectEveryOptionToChangeThePreview() {
        const ChangeLookType type = closet().getCurrentLookType();
        const std::size_t count = closet().getChoices().getUpdatedOptions(type).size();
        std::set<int> marked;
        for (std::size_t step = 0; step < count; ++step) {
            // contentsOf copies the fields, so this stays as it was while worn() refers to the
            // look that changes.
            const auto before = contentsOf(worn());
            touch("rightArrow");
            EXPECT_NE(contentsOf(worn()), before) << markedOption();
            marked.insert(markedOption());
        }
        // The set drops repeats, so equal sizes mean that no option came up twice and none was
        // passed over.
        EXPECT_EQ(marked.size(), count);
        player.screenshot("closet_" + ChangeLookHelper::changeLookTypeToString(type));
        if (!canSubcategoryBeDeselected(type)) return;

        touch("rightArrow");
        EXPECT_FALSE(worn().containsLookType(type));
        EXPECT_EQ(markedOption(), 0);
    }
};

TEST_F(AvatarCreation, MakesThePlayerWhoIsThenInTheStory) {
    launch();
    typeName("Sam");
    player.tapText("They / Them");
    player.wait(0.3F);
    player.screenshot("creation_name");
    player.tap("confirmButton");
    player.tapText("Leo");
    player.screenshot("creation_sign");
    player.tap("confirmButton");
    // Four taps against a limit of three: the counter stays at 3/3, and three ids are checked
    // after the save.
    for (const char* interest : {"Baking", "Films", "Swimming", "Books"}) player.tapText(interest);
    EXPECT_TRUE(player.sees("3/3"));
    player.screenshot("creation_interests");
    player.tap("confirmButton");
    player.wait(1);

    tapOption(kFirstMaleBody);
    player.screenshot("creation_body");
    for (const ClosetTabs tab : {ClosetTabs::Face, ClosetTabs::Hair, ClosetTabs::Outfits}) {
        openTab(tab);
        tapOption(2);
    }
    // Taken before the save, because worn() needs an open closet and the save closes it.
    const auto look = contentsOf(worn());
    // The log has to exist before the button is tapped in order to hear the save, which must
    // announce the look exactly once.
    const NotificationLog log({"lookChanged"});
    player.tap("createButton");
    player.waitForText("Interests and Star Sign");
    player.tapText("Yes");
    player.wait(0.8F);
    player.screenshot("creation_saved");
    // Together with the wait above, the closet has about 0.8 + 0.6 = 1.4 seconds after the answer
    // to be gone.
    EXPECT_LT(player.waitUntil([] { return !ClosetMenu::get(); }), 0.6F);

    // The body decides playerGender and the pronouns decide pronounGender, so a male body with
    // They / Them gives "male" and "nonbinary" side by side.
    EXPECT_THAT((std::array{note("playerName"), note("playerGender"), note("pronounGender"), note("astrologySign"),
                            note("astrologySignLowercase")}),
                ElementsAre("Sam", "male", "nonbinary", "Leo", "leo"));
    EXPECT_EQ(engine().expanded("[playerName] takes [g:his/her/their] time"), "Sam takes their time");
    EXPECT_THAT(season().getPlayerCastState()->interestsIds, ElementsAre(42002, 42003, 42006));
    EXPECT_EQ(log.names().size(), 1);
    // Stops the test here if the count is wrong, as the next line reads the first event.
    ASSERT_EQ(eventsNamed("appearance").size(), 1);
    EXPECT_EQ(eventsNamed("appearance")[0]["Category"].asString(), "start of season");

    readUntil("strangers");
    player.screenshot("creation_on_stage");
    EXPECT_EQ(engine().getMenu()->getActor(kPlayerId)->getGender(), CharacterGender::Male);
    // The item ids are the first element of the tuple that contentsOf builds, so a change of its
    // order breaks this line.
    EXPECT_EQ(engine().getMenu()->getActor(kPlayerId)->getLook()->itemIds, std::get<0>(look));
    // After a relaunch the look can only come from what was saved, so this compares every field
    // and not just the items.
    relaunch();
    readUntil("you must be Sam");
    EXPECT_EQ(contentsOf(*season().getCurrentPlayerLook()), look);
}

TEST_F(AvatarCreation, TakesAnyNameThatFitsAndFallsBackOnTheLastOne) {
    openCreation();
    const std::string thirty(30, 'n');
    // The order matters, since an empty or blank entry must fall back on the name kept by the case
    // before it. The first case types 34 characters and keeps 30, and the last loses only its
    // emoji.
    const std::pair<std::string, std::string> cases[] = {
        {thirty + "more", thirty}, {"Жанна", "Жанна"}, {"", "Жанна"}, {"   ", "Жанна"}, {"Jo😀", "Jo"}};
    for (const auto& [typed, kept] : cases) {
        player.wait(1);  // The header takes every touch while its buttons come back.
        player.tap("nameButton");
        typeName(typed);
        player.tap("confirmButton");
        EXPECT_EQ(closet().layoutNode<EngineLabel>("nameLabel")->getString(), kept);
        // Confirming the name leads on to the sign and the interests, so two more taps end the
        // round before the next case opens the name again.
        player.tap("confirmButton");
        player.tap("confirmButton");
        player.waitUntil([&] { return !player.find<InterestsPopup>(); });
    }
}

TEST_F(AvatarCreation, StepsBackKeepThePicksAndTheBackKeyClosesNoStep) {
    launch();
    player.tap("confirmButton");
    EXPECT_FALSE(canConfirm());
    player.tapText("Leo");
    player.tap("backArrow");
    player.waitFor<NameAndPronounPopup>();
    EXPECT_EQ(closet().getAstrologySign(), kLeo);

    // The first tap passes the name and the second the sign, which is possible without a new pick
    // because Leo was kept.
    player.tap("confirmButton");
    player.tap("confirmButton");
    EXPECT_FALSE(canConfirm());
    player.tapText("Music");
    player.tap("backArrow");
    player.tap("confirmButton");
    EXPECT_TRUE(player.sees("1/3"));
    // Unlike the back arrow, the device's back key must leave the step where it is.
    player.pressBackKey();
    player.wait(1);
    EXPECT_TRUE(player.find<InterestsPopup>());
}

TEST_F(AvatarCreation, BeginsAgainAfterARelaunchAndOnAReplay) {
    openCreation();
    // The popups were finished but the avatar was never saved, so the creation starts over from
    // the name.
    relaunch();
    player.waitFor<NameAndPronounPopup>();
    readUntil("Lantern Cove");
    goHome();

    season().resetSeason();
    // A sign popup is already up when the reading is set up again, and the name step must still
    // appear.
    HudLayer::get()->showMenu(AstrologySignPopup::create(nullptr), true);
    reader().setupStoryReading(Sample::kSeason);
    player.waitFor<NameAndPronounPopup>();
}

TEST_F(AvatarCreation, EveryOptionAndColorRowChangesThePreview) {
    openCreation();
    // The loop below opens every tab in the table, so all of them have to be visible for this
    // body.
    ASSERT_EQ(closet().getChoices().getVisibleTabs().size(), closetTabLookTypes.size());
    for (const auto& [tab, all] : closetTabLookTypes) {
        openTab(tab);
        const std::vector<ChangeLookType> types = closet().getChoices().getSubCategories(tab);
        for (int position = 0; position < std::ssize(types); ++position) {
            SCOPED_TRACE(ChangeLookHelper::getNameForChangeLookType(types[position]));
            // The first subcategory is already open when its tab opens.
            if (position > 0) openSubCategory(position);
            ASSERT_EQ(closet().getCurrentLookType(), types[position]);
            expectEveryOptionToChangeThePreview();
            if (player.find("colorHolder")) expectEveryColorToChangeThePreview();
            if (player.find("applyButton")) touch("applyButton");
        }
    }
}

TEST_F(AvatarCreation, TheHairstylesWearTheHairColourThatIsPicked) {
    openCreation();
    openTab(ClosetTabs::Hair);
    const float strip = TestPlayer::centreOf(*player.find("colorsNode")).y;
    // How light the upper half of the first thumbnail is, where the hair is.
    const auto lightnessOfFirstHairstyle = [this, strip](int colorId) {
        player.drag({100, strip}, {700, strip});
        player.wait(1);
        touch(player.find("colorHolder")->getChildByTag(colorId));
        EXPECT_EQ(worn().characterHairColorId, colorId);
        const EngineImage picture = player.screenshot("closet_hair_" + std::to_string(colorId));
        const EngineNode& thumb = *cells().at(0)->getChildByName("thumb");
        const EngineVec2 from = thumb.convertToWorldSpace({0, thumb.getContentSize().height / 2});
        const EngineVec2 to = thumb.convertToWorldSpace({thumb.getContentSize().width, thumb.getContentSize().height});
        long sum = 0;
        long count = 0;
        // Picture rows count down from the top while world y counts up from the bottom, so the
        // bounds are flipped. In a picture 1000 high, a box from y 300 to 400 covers rows 600 to
        // 699. World units are used as pixels directly, which needs a picture of the same scale.
        for (int y = picture.getHeight() - static_cast<int>(to.y); y < picture.getHeight() - static_cast<int>(from.y);
             ++y) {
            for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
                const EngineColor4B pixel = picture.getPixel(x, y);
                sum += pixel.r + pixel.g + pixel.b;
                ++count;
            }
        }
        // The mean of red, green and blue added together, from 0 to 765. An empty box gives 0
        // instead of a division by zero.
        return static_cast<double>(sum) / static_cast<double>(std::max(count, 1L));
    };
    const double black = lightnessOfFirstHairstyle(kBlackHair);
    const double blond = lightnessOfFirstHairstyle(kBlondHair);
    // On that scale 60 is an average of 20 for each channel.
    EXPECT_GT(blond, black + 60);
}

TEST_F(AvatarCreation, ABodyOfTheOtherGenderBringsItsOwnListsAndKeepsTheColors) {
    openCreation();
    // A copy, because worn() gives the live look that the next touches alter.
    const AutoManagedPtr<PlayerLook> before = worn().copy();
    tapOption(1);
    EXPECT_EQ(worn().bodyType, 1);
    EXPECT_EQ(worn().facialEyebrowId, before->facialEyebrowId);
    // Without this, the equality above would also hold for two looks with no eyebrows.
    EXPECT_NE(worn().facialEyebrowId, 0);

    tapOption(kFirstMaleBody);
    EXPECT_EQ(closet().getVisibleModel().getGender(), CharacterGender::Male);
    EXPECT_TRUE(worn().areColorsEqual(before));
    openTab(ClosetTabs::Outfits);
    EXPECT_EQ(markedOption(), 3100450);
}

TEST_F(AvatarCreation, TheRandomButtonExplainsItselfFirstAndItsLooksAreValid) {
    openCreation();
    const auto before = contentsOf(worn());
    player.tap("shuffleButton");
    player.tapText("Ok");
    player.wait(1);
    // The first tap only brings up the explanation, and closing it must not shuffle yet.
    EXPECT_EQ(contentsOf(worn()), before);
    touch("shuffleButton");
    player.screenshot("creation_random");
    EXPECT_NE(contentsOf(worn()), before);
    EXPECT_EQ(worn().facialEyebrowId, closet().getChoices().getIdForSelectedIndex(ChangeLookType::EyebrowShape));

    // The rounds work on a copy of the choices, half of them for each gender: even rounds are
    // female, odd ones male.
    ClosetChoices choices = closet().getChoices();
    for (int round = 0; round < 500; ++round) {
        choices.switchGender(round % 2 ? CharacterGender::Male : CharacterGender::Female);
        const PlayerLook* look = choices.generateRandomLook();
        for (const ChangeLookType type : choices.getVisibleLookTypes()) {
            if (type == ChangeLookType::LipColor) continue;
            const auto* item = ChangeLookHelper::getLookForProfileType(type, choices.getIdForSelectedIndex(type));
            // No item means that nothing was picked, which is allowed only where the category can
            // be deselected.
            ASSERT_TRUE(item || canSubcategoryBeDeselected(type));
            ASSERT_EQ(look->containsLookType(type), item != nullptr);
            if (!item) continue;
            ASSERT_EQ(item->gender, choices.getGender());
            for (const std::string& slot : slotsOfLookType(type)) {
                // Compares which slots are filled, not what is in them: the look fills a slot of
                // this category exactly when the chosen item does.
                ASSERT_EQ(look->itemIds.contains(slot), item->look->itemIds.contains(slot)) << slot;
            }
        }
    }
}

TEST_F(AvatarCreation, TheWordOnVitiligoComesOnce) {
    openCreation();
    openTab(ClosetTabs::SkinFeatures);
    player.waitFor<VitiligoHintBubble>();
    player.screenshot("closet_vitiligo_hint");
    // The bubble leaves by itself after 5 to 7 seconds, and coming back to the subcategory must
    // not bring it up again.
    EXPECT_NEAR(player.waitUntil([&] { return !player.find<VitiligoHintBubble>(); }), 6, 1);
    openSubCategory(1);
    openSubCategory(0);
    EXPECT_FALSE(player.find<VitiligoHintBubble>());
}

TEST_F(AvatarCreation, ThePanelAndTheZoomMove) {
    openCreation();
    const EngineNode* panel = player.find("selectNode");
    touch("moreButton");
    player.screenshot("closet_raised");
    EXPECT_GT(panel->getPositionY(), 200);
    EXPECT_FALSE(player.find("leftArrow"));
    tapOption(5);
    // Position 5 is the third male body, 5 - 3 = 2, as body types count from zero within a gender.
    EXPECT_EQ(worn().bodyType, 2);

    const EngineVec2 head{375, 1100};
    // A tap on the preview, outside the raised panel, brings the panel back to its resting height
    // of 0.
    player.tapAt(head);
    settle();
    EXPECT_EQ(panel->getPositionY(), 0);
    touch("shrinkButton");
    touch("zoomOutButton");
    player.screenshot("closet_lowered");
    EXPECT_LT(panel->getPositionY(), -600);
    EXPECT_LT(player.find("modelNode")->getScale(), 1);
    EXPECT_FALSE(closet().layoutNode<EngineMenuItem>("zoomOutButton")->isEnabled());
    // The buttons that bring the panel back stand clear of the save bar, where the player can see them.
    const EngineNode& bar = *player.find("createAvatarNode");
    const float barTop = bar.convertToWorldSpace({0, bar.getContentSize().height}).y;
    for (const char* name : {"expandButton", "moreButton"}) {
        // A node's own origin is its lower left corner, so this checks the bottom edge of each
        // button against the top of the bar.
        EXPECT_GE(player.find(name)->convertToWorldSpace({0, 0}).y, barTop) << name;
    }
    touch("expandButton");
    EXPECT_EQ(panel->getPositionY(), 0);
}

class AvatarCreationOnASmallPhone : public AvatarCreation {
protected:
    AvatarCreationOnASmallPhone() : AvatarCreation({375, 724}) {}

    // Converts two opposite corners to world space, so the scale of the node and its parents
    // counts: a width of 100 at scale 0.5 gives 50. The node must be on the screen and not
    // rotated.
    EngineRect boxOf(std::string_view name) {
        const EngineNode& node = *player.find(name);
        const EngineVec2 from = node.convertToWorldSpace({0, 0});
        const EngineVec2 to = node.convertToWorldSpace({node.getContentSize().width, node.getContentSize().height});
        return {from, {to.x - from.x, to.y - from.y}};
    }
};

TEST_F(AvatarCreationOnASmallPhone, NothingAboveThePanelMeetsAnythingElse) {
    openCreation();
    player.wait(3);
    player.screenshot("closet_small_phone");
    const char* const names[] = {"homeButton",   "storyNameNode", "nameNode",  "shuffleButton",
                                 "zoomInButton", "zoomOutButton", "leftArrow", "rightArrow",
                                 "shrinkButton", "moreButton",    "tabMenu"};
    for (std::size_t first = 0; first < std::size(names); ++first) {
        // Starting after the first name checks each pair once and no box against itself: 11 names
        // make 55 pairs.
        for (std::size_t second = first + 1; second < std::size(names); ++second) {
            EXPECT_FALSE(boxOf(names[first]).intersectsRect(boxOf(names[second])))
                << names[first] << " meets " << names[second];
        }
    }
    touch("zoomOutButton");
    EXPECT_LT(player.find("modelNode")->getScale(), 1);
}

TEST_F(AvatarCreationOnASmallPhone, EveryTabIsWhollyOnTheScreenAndOpens) {
    openCreation();
    player.screenshot("closet_small_phone_tabs");
    const float width = EngineDirector::get().getWinSize().width;
    for (int tab = 0; tab < 8; ++tab) {
        const std::string name = "tab_" + std::to_string(tab);
        const EngineRect box = boxOf(name);
        EXPECT_GE(box.getMinX(), 0) << name;
        EXPECT_LE(box.getMaxX(), width) << name;
    }
    openTab(ClosetTabs::Accessories);
    // The active picture of a tab stays in the layout whether or not the tab is open, and only its
    // opacity tells which one is.
    EXPECT_EQ(closet().layoutNode("image_active_7")->getOpacity(), EngineNode::kOpaque);
    EXPECT_EQ(closet().layoutNode("image_active_0")->getOpacity(), 0);
}

class AvatarCreationOnATablet : public AvatarCreation {
protected:
    AvatarCreationOnATablet() : AvatarCreation({1536, 2048}) {}
};

TEST_F(AvatarCreationOnATablet, EverythingIsWithinReach) {
    openCreation();
    openTab(ClosetTabs::Face);
    openSubCategory(1);
    tapOption(1);
    player.screenshot("closet_tablet");
    EXPECT_EQ(markedOption(), 29001);
    saveCloset();
    EXPECT_TRUE(season().getPlayerCastState());
}

}  // namespace
