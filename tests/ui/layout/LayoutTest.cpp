/*
 * Builds widgets from short layout texts and checks the nodes that come out: their place, size,
 * picture, text and button bindings. A test adjusts the settings first and then calls build, which
 * makes a LuxWidget from both; nodes are fetched by name, and adoptInto puts them on the scene
 * where drawing or taps matter. Further tests cover cloning templates, nesting through the widget
 * cache, reports of broken input and the choice of a device class. With the fixture's settings,
 * lengths in a layout count double and relative values refer to a parent of 300 by 200.
 */
#include "platform/base/AutoreleasePool.h"
#include "platform/base/EngineDictionary.h"
#include "platform/input/EngineMenuItemLabel.h"
#include "platform/input/EngineMenuItemSprite.h"
#include "platform/render/EngineProgressTimer.h"
#include "platform/render/EngineScale9Sprite.h"
#include "platform/text/EngineLabel.h"
#include "support/EngineTest.h"
#include "support/TestLayout.h"
#include "ui/layout/LayoutFaults.h"
#include "ui/layout/LuxNodeFactory.h"
#include "ui/layout/LuxUtils.h"
#include "ui/layout/LuxWidgetCache.h"
#include "ui/layout/LuxWidgetNode.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Layout : public EngineTest {
protected:
    // Written in the constructor, so the picture is there before a test body builds a layout that
    // names it. Its 100 by 50 pixels are the basis of the sizes expected from images.
    Layout() { EXPECT_TRUE(EngineImage(100, 50).saveToFile(player.data().path("wide.png"))); }

    // Each call replaces the widget of the call before, so fetch nodes again after it. Changes to
    // settings take effect only when made before this call.
    LuxWidget& build(const std::string& children) {
        widget = std::make_unique<LuxWidget>(layoutOf(children), settings);
        return *widget;
    }
    // Wraps the given keys as a single node named 'it'; the keys must not contain a name of their
    // own.
    EngineNode* buildOne(const std::string& keys) { return build("{'name':'it'," + keys + "}").getNode("it"); }
    std::string image() const { return "'" + player.data().path("wide.png") + "'"; }

    LuxLoadingSettings settings{.layoutScale = 2, .parentSize = {300, 200}};
    std::unique_ptr<LuxWidget> widget;
};

// Derived from EngineRef so that it can be the target of a selector.
struct Counter : EngineRef {
    void count() { ++presses; }
    int presses = 0;
};

TEST_F(Layout, PlacesAndSizesNodesByBothSchemes) {
    // Relative parts are multiplied by the parent's size and absolute parts by the layout scale,
    // then added: 0.5 * 300 + 10 * 2 = 170 and 0.5 * 200 + 20 * 2 = 140. A single number serves
    // both axes. In the last row position wins over posRel, and the space before the comma ends
    // the reading: x is 3 * 2 = 6 and y stays 0.
    const std::pair<const char*, EngineVec2> positions[] = {
        {"'posRel':'0.5','posAbs':'10,20'", {170, 140}},        {"'position':'0.5,0.5','useRelative':'1'", {150, 100}},
        {"'position':'0.5,0.5','useRelative':'false'", {1, 1}}, {"'position':'0.5,0.5','relPosState':'1,0'", {150, 1}},
        {"'posRel':'1,1','position':'3 ,4'", {6, 0}},
    };
    for (const auto& [keys, position] : positions) EXPECT_EQ(buildOne(keys)->getPosition(), position) << keys;

    // relCSState makes each axis relative or absolute on its own: 0.5 * 300 = 150 wide, 40 * 2 =
    // 80 high. In the next line both parts add up: 300 - 20 = 280 and 200 + 10 = 210.
    EXPECT_EQ(buildOne("'contentSize':'0.5,40','relCSState':'1,0'")->getContentSize(), EngineSize(150, 80));
    EXPECT_EQ(buildOne("'sizeRel':'1','sizeAbs':'-10,5'")->getContentSize(), EngineSize(280, 210));
    EXPECT_EQ(buildOne("'class':'Menu'")->getContentSize(), EngineSize(0, 0));
}

// Pins down readings that look like mistakes but that layouts may depend on, so making the parser
// stricter would fail here.
TEST_F(Layout, KeepsTheOdditiesOfItsFormat) {
    // The word false does not hide a node, while 0.5 does, as it would if cut to the whole number
    // 0.
    EXPECT_TRUE(buildOne("'visible':'false'")->isVisible());
    EXPECT_FALSE(buildOne("'visible':'0.5'")->isVisible());
    EXPECT_EQ(buildOne("'class':'Sprite'")->getAnchorPoint(), EngineVec2(0, 0));
    // A colour part is kept in one byte, so 256 wraps round to 0.
    EXPECT_EQ(buildOne("'color':'256,1,2'")->getColor(), EngineColor3B(0, 1, 2));
    // The folder goes, but the slash before the name stays.
    EXPECT_EQ(LuxUtils::stripExtensionAndPath("menus/Shop.plist"), "/Shop");

    // The raw literal keeps both backslashes, and the label must still break into two lines there.
    // A shadowEnabled of 0 gives a shadow all the same.
    auto* label = static_cast<EngineLabel*>(buildOne(R"('class':'LabelTTF','shadowEnabled':'0','content':'a\\nb')"));
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_EQ(label->getLineCount(), 2);

    for (const auto& [format, factor] : {std::pair{"'device':'iPhone5'", 2.0f},
                                         {"'device':'iPhone','retina':'1'", 2},
                                         {"'device':'iPhone'", 1},
                                         {"'device':'iPhone5','version':'1'", 1}}) {
        // The settings passed are empty, so the scale comes from the format entry of the layout
        // alone. The version entry in the last row takes the factor of iPhone5 from 2 down to 1.
        EXPECT_EQ(LuxWidget(layoutOf("", format), {}).getSettings().layoutScale, factor) << format;
    }
}

TEST_F(Layout, EnlargesImagesButNotWhatHangsOnThem) {
    // The picture scale acts on top of the layout scale and must be set before build.
    settings.imageScale = 2;
    const std::string sprite = "'class':'Sprite','image':" + image();
    build("{'name':'sprite'," + sprite + ",'children':[{'name':'corner','posRel':'1,1'}]}," +
          "{'name':'panel','class':'CESprite9Slice','sizeRel':'1','marginLeft':'0.1','image':" + image() + "}," +
          "{'name':'bar','class':'ProgressTimer','type':'bar','percentage':'40','image':" + image() + "}," +
          "{'name':'imageItem','class':'MenuItemImage','normal':" + image() + "}," +
          "{'name':'spriteItem','class':'MenuItemSprite','children':[{" + sprite + "}]}");

    EXPECT_EQ(widget->getNode("sprite")->getBoundingBox().size, EngineSize(200, 100));
    // The sprite shows its 100 by 50 picture at 200 by 100. Its child sits at that enlarged
    // corner, yet keeps a world scale of 1, so the enlargement is not passed on.
    EXPECT_EQ(widget->getNode("corner")->getWorldPosition(), EngineVec2(200, 100));
    EXPECT_EQ(widget->getNode("corner")->getWorldScale(), EngineVec2(1, 1));
    EXPECT_EQ(widget->getNode("panel")->getBoundingBox().size, EngineSize(300, 200));
    // The margin is a share of the picture's own width, 0.1 * 100 = 10, untouched by the picture
    // scale; the panel's outer size still follows the parent.
    EXPECT_FLOAT_EQ(widget->getNode<EngineScale9Sprite>("panel")->getInsetLeft(), 10);
    EXPECT_EQ(widget->getNode<EngineProgressTimer>("bar")->getPercentage(), 40);
    for (const char* item : {"imageItem", "spriteItem"}) {
        EXPECT_EQ(widget->getNode<EngineMenuItemSprite>(item)->getNormalImage()->getScale(), 2) << item;
    }
}

TEST_F(Layout, ASpriteWithoutAnImageIsAFilledRectangle) {
    build("{'class':'Sprite','contentSize':'20,10','color':'200,100,0'}").adoptInto(scene);
    // 20 by 10 at layout scale 2 gives 40 by 20, so x 35 is inside and x 45 just outside.
    EXPECT_THAT(player.pixel({35, 15}), IsColor(200, 100, 0));
    EXPECT_THAT(player.pixel({45, 15}), IsColor(0, 0, 0));
}

TEST_F(Layout, AdoptingPlacesTopLevelNodesAgainstTheTarget) {
    build("{'name':'template'},{'name':'top','posRel':'0.5,1'}");
    widget->detachAndClone("template");
    widget->adoptInto(scene);
    // Relative positions are worked out anew against the scene, 0.5 * 750 and 1 * 1448. Against
    // the parent size in the settings the node would stand at {150, 200}.
    EXPECT_EQ(widget->getNode("top")->getPosition(), EngineVec2(375, 1448));
    EXPECT_EQ(widget->getNode("template")->getPosition(), EngineVec2(0, 0));
}

TEST_F(Layout, ATemplateIsStampedAgainAndAgainWithoutLeaking) {
    build("{'name':'list','children':[{'name':'cell','posAbs':'5,5','children':[{'name':'star_3'}]}]}");
    EngineNode* list = widget->getNode("list");
    // Objects left over from building are freed before the count, so that the comparison at the
    // end sees only what the copies leave behind.
    AutoreleasePool::current().drain();
    const std::size_t objectsBefore = EngineRef::liveObjectCount();

    for (int copy = 0; copy < 3; ++copy) {
        // Looked up before the cell is detached: the star belongs to the cell standing in the list
        // and leaves with it. In the next round the same name finds the star of the new copy.
        const EngineNode* star = widget->getNodeWithNameFormat("star_%d", 3);
        const EngineNode* cell = widget->detachAndClone("cell");
        EXPECT_EQ(cell->getParent(), nullptr);
        EXPECT_EQ(star->getParent(), cell);
        // The handed-out cell is replaced at once: the list again has exactly one child, which now
        // answers to the name and stands at 5 * 2 = 10.
        EXPECT_THAT(list->getChildren(), ElementsAre(widget->getNode("cell")));
        EXPECT_EQ(widget->getNode("cell")->getPosition(), EngineVec2(10, 10));
    }
    // Nobody has taken the three detached cells, so draining must free them together with their
    // stars.
    AutoreleasePool::current().drain();
    EXPECT_EQ(EngineRef::liveObjectCount(), objectsBefore);

    // Changes the stored description and not the standing node: a clone made afterwards has tag 7,
    // while the cell in the list keeps 0.
    widget->changeOriginalDictProperty("cell", "tag", "7");
    EXPECT_EQ(widget->clone("cell")->getTag(), 7);
    EXPECT_EQ(widget->getNode("cell")->getTag(), 0);
}

TEST_F(Layout, NestsWidgetsFromTheCache) {
    // The next build destroys this widget, so the cache has to keep the badge by itself.
    build("{'name':'badge','children':[{'name':'dot','posRel':'1,1'}]}").sendNodeToWidgetCache("badge");
    build("{'name':'outer','class':'CEWidget','wName':'badge','contentSize':'10,20'}");
    // Once built, the outer widget no longer needs the cache; the nested dot can still be found by
    // name.
    LuxWidgetCache::get().clearWidgetCache();

    const EngineNode* dot = widget->detachAndClone("dot");
    // Unlike the cell of the template test, the returned dot still hangs under its parent. Its
    // place is the corner of the outer node's own size: 10 * 2 and 20 * 2.
    EXPECT_EQ(dot->getParent(), widget->getNode("outer"));
    EXPECT_EQ(dot->getPosition(), EngineVec2(20, 40));
}

TEST_F(Layout, BindsSelectorsToButtons) {
    Counter counter;
    // The layout names the selector by text, so the name must be registered before build looks it
    // up.
    settings.addSelector("count", &counter, &Counter::count);
    build("{'class':'Menu','children':[{'class':'MenuItemLabel','name':'button','selector':'count','children':["
          "{'class':'LabelTTF','content':'Press','fontSize':'40'}]}]}")
        .adoptInto(scene);

    player.tapText("Press");
    EXPECT_EQ(counter.presses, 1);
    // The label seen on screen is the very object the button holds, not a copy of it.
    EXPECT_EQ(widget->getNode<EngineMenuItemLabel>("button")->getLabel(), player.findText("Press"));
}

TEST_F(Layout, NamesThePicturesThatItShowsAsItIsBuiltOnce) {
    // pressed.png is missing from the result because no button is pressed at first. The first
    // button is enabled, so off.png is left out; the second is disabled and shows greyed.png
    // instead of on.png. back.png occurs twice but is listed once, in the place of its first use.
    const EngineDictionary* layout =
        layoutOf("{'class':'Sprite','image':'back.png','children':["
                 "{'class':'MenuItemImage','normal':'on.png','selected':'pressed.png','disabled':'off.png'},"
                 "{'class':'MenuItemImage','normal':'on.png','disabled':'greyed.png','enabled':'0'},"
                 "{'class':'ProgressTimer','image':'bar.png'},{'class':'Sprite','image':'back.png'}]}");
    // Each as its node asks for it: a button's exact, as it may hold text.
    using Shown = LuxWidget::ShownPicture;
    constexpr auto kLayouts = LuxNodeFactory::kPictureKeeping;
    constexpr auto kButtons = LuxNodeFactory::kButtonPictureKeeping;
    EXPECT_THAT(LuxWidget::picturesShownAsBuilt(layout),
                ElementsAre(Shown{"back.png", kLayouts}, Shown{"on.png", kButtons}, Shown{"greyed.png", kButtons},
                            Shown{"bar.png", kLayouts}));
}

TEST_F(Layout, WhatIsBrokenIsLeftOutAndReported) {
    std::vector<std::string> faults;
    // The listener refers to the local vector, so it is taken away again before the test ends.
    LayoutFaults::setListener([&faults](const std::string& fault) { faults.push_back(fault); });
    allowMissingImages();

    build("{},'text',{'class':'Sprite','image':'gone.png'},{'class':'CESprite9Slice','image':'gone.png'},"
          "{'class':'ProgressTimer'},{'class':'ParticleSystem','file':'gone.plist'},{'class':'CEWidget'},"
          "{'class':'LabelBMFont','content':'1'},{'class':'MenuItemImage','normal':'gone.png','selector':'nobody'}")
        .adoptInto(scene);
    // Draws the scene, so that nodes without a picture or font go through rendering too.
    player.capture();
    EXPECT_EQ(widget->getNode("absent"), nullptr);
    EXPECT_FALSE(LuxWidget(player.data().write("cut.plist", "<plist><dict><key>chil"), settings).isLoaded());

    // Nine entries go in and eight nodes come out, as the bare 'text' holds no keys to build from.
    EXPECT_EQ(scene->getChildrenCount(), 8u);
    // Exactly three reports in this order: the unknown selector while building, the name not
    // found, then the file that breaks off. The missing pictures are not reported here.
    EXPECT_THAT(faults, ElementsAre(HasSubstr("nobody"), HasSubstr("absent"), HasSubstr("cut.plist")));
    LayoutFaults::setListener(nullptr);
}

TEST(DeviceClasses, TheNearestGivesTheScale) {
    using LuxDevice = LuxDeviceInfo::LuxDevice;
    // The long side comes first. Nexus 5 and iPhone X share a short side of 1080 but differ in
    // scale, so the short side alone does not decide.
    const std::tuple<float, float, const char*, float> windows[] = {
        {1448, 750, "iPhone6s", 1},       {480, 320, "iPhone", 0.5f},        {1920, 1080, "Nexus 5", 1.40625f},
        {2340, 1080, "iPhone X", 1.536f}, {2048, 1536, "iPad Retina", 1.4f},
    };
    for (const auto& [longSide, shortSide, name, scale] : windows) {
        const LuxDevice& nearest = LuxDevice::getNearestDevice(longSide, shortSide);
        EXPECT_EQ(nearest.name, name);
        EXPECT_FLOAT_EQ(nearest.adjustedDensity(longSide, shortSide), scale);
    }
    EXPECT_EQ(LuxDeviceInfo::appendExtension("menus/Shop.plist", "-ipad"), "menus/Shop-ipad.plist");
}

}  // namespace
