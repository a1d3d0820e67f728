/*
 * Builds a veil and a card of stacked rows, then turns touches and key releases into at most one
 * chosen button index. Buttons are found again by node name, which carries their index in the
 * texts, so left-out buttons do not shift the others. One finger at a time owns a press, from its
 * landing on a button until it lifts or is cancelled. The entrance is computed from the clock on
 * each call, not by a scheduled action.
 */
#include "desktop/java/dialogs/DialogView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "desktop/java/dialogs/RoundedPanel.h"
#include "platform/base/Clock.h"
#include "platform/scene/EngineLayerColor.h"
#include "platform/text/EngineLabel.h"

namespace {

constexpr EngineColor4B kPlum{0x2B, 0x12, 0x42, 255};
constexpr EngineColor4B kSoftPlum{0x55, 0x3D, 0x69, 255};
constexpr EngineColor4B kVeil{0x14, 0x07, 0x21, 170};
constexpr EngineColor4B kShadow{0x0C, 0x03, 0x16, 130};
constexpr EngineColor4B kCream{0xFF, 0xF6, 0xEC, 255};
constexpr EngineColor4B kSand{0xF1, 0xE2, 0xDF, 255};
constexpr EngineColor4B kPeach{0xFF, 0xA0, 0x86, 255};
constexpr EngineColor4B kCoral{0xFF, 0x6E, 0x80, 255};

constexpr float kScreenMargin = 32;
constexpr float kCardWidth = 622;
constexpr float kPadding = 48;
constexpr float kRowWidth = kCardWidth - 2 * kPadding;
constexpr float kButtonHeight = 92;
constexpr float kButtonPadding = 32;
constexpr float kRowGap = 18;
constexpr float kGapAboveButtons = 40;
constexpr float kShadowSpread = 44;
constexpr float kShadowDrop = 16;

constexpr RoundedPanelStyle kCardStyle{44, kCream, kCream};
// The shadow reaches 44 points beyond the card on each side and fades over 88, so along a straight
// side it is at half strength where the card would end without the drop.
constexpr RoundedPanelStyle kShadowStyle{kCardStyle.cornerRadius + kShadowSpread, kShadow, kShadow, 2 * kShadowSpread};
// A radius of 45 gives a painted image 2 * 45 + 2 = 92 pixels high, exactly the button's height.
// The gradient is therefore not stretched vertically.
constexpr RoundedPanelStyle kFirstButtonStyle{kButtonHeight / 2 - 1, kPeach, kCoral};
constexpr RoundedPanelStyle kOtherButtonStyle{kButtonHeight / 2 - 1, kSand, kSand};

struct TextStyle {
    const char* font;
    float size;
    EngineColor4B color;
};
constexpr TextStyle kTitleStyle{"NotoSans-Bold", 40, kPlum};
constexpr TextStyle kMessageStyle{"NotoSans-Regular", 30, kSoftPlum};
constexpr TextStyle kButtonTextStyle{"NotoSans-Bold", 32, kPlum};

constexpr double kEntranceSeconds = 0.16;
constexpr float kEntranceScale = 0.92f;
constexpr float kPressedScale = 0.96f;

std::string buttonName(int index) {
    return DialogView::kNodeName + ("Button" + std::to_string(index));
}

/// A height of 0 follows the text; a fixed one shrinks it to fit.
EngineLabel* createText(const std::string& text, const TextStyle& style, const EngineSize& box) {
    // The label starts empty and gets its text below, through the call that does not translate,
    // since the texts are translated already.
    EngineLabel* label = EngineLabel::createWithSystemFont("", style.font, style.size, box, TextHAlignment::Center,
                                                           TextVAlignment::Center);
    if (box.height > 0) label->setOverflow(TextOverflow::Shrink);
    label->setTextColor(style.color);
    label->setStringWithoutTranslation(text);
    return label;
}

EngineNode* createButton(const std::string& text, int index, const RoundedPanelStyle& style) {
    const EngineSize size{kRowWidth, kButtonHeight};
    EngineLabel* label = createText(text, kButtonTextStyle, {kRowWidth - 2 * kButtonPadding, kButtonHeight - kRowGap});
    label->setPosition(size.center());

    EngineNode* button = createRoundedPanel(size, style);
    button->setName(buttonName(index));
    button->setCascadeOpacityEnabled(true);
    button->addChild(label);
    return button;
}

/// Centres its rows under one another, the first at the top.
class Column {
public:
    // Depth is the distance from the column's top to the row's centre. Rows of 50 and 100 with a
    // gap of 18 get depths 25 and 118, and the column is 168 high. A row's size must be final
    // before it is added.
    void add(EngineNode* row, float gapAbove) {
        if (!rows.empty()) height += gapAbove;
        rows.push_back({row, height + row->getContentSize().height / 2});
        height += row->getContentSize().height;
    }

    EngineSize paddedSize() const { return {kCardWidth, height + 2 * kPadding}; }

    // Turns depths into positions counted from the card's bottom. In the example of 50 and 100,
    // the card is 264 high and the rows' centres lie at 191 and 98, which leaves 48 free above and
    // below.
    void placeOn(EngineNode& card) const {
        for (const auto& [node, depth] : rows) {
            node->setPosition(kCardWidth / 2, kPadding + height - depth);
            card.addChild(node);
        }
    }

private:
    struct Row {
        EngineNode* node;
        float depth;
    };

    std::vector<Row> rows;
    float height = 0;
};

Column createRows(const DialogTexts& texts) {
    Column column;
    if (!texts.title.empty()) column.add(createText(texts.title, kTitleStyle, {kRowWidth, 0}), kRowGap);
    if (!texts.message.empty()) column.add(createText(texts.message, kMessageStyle, {kRowWidth, 0}), kRowGap);

    bool isFirst = true;
    for (int index = 0; index < std::ssize(texts.buttons); ++index) {
        // An empty text skips the row but not the index: with only the second text set, the one
        // button takes the first style and still reports 1.
        if (texts.buttons[index].empty()) continue;
        column.add(createButton(texts.buttons[index], index, isFirst ? kFirstButtonStyle : kOtherButtonStyle),
                   isFirst ? kGapAboveButtons : kRowGap);
        isFirst = false;
    }
    return column;
}

EngineNode* createCard(const EngineSize& size) {
    EngineNode* card = createRoundedPanel(size, kCardStyle);
    card->setCascadeOpacityEnabled(true);

    EngineNode* cardShadow = createRoundedPanel(size + EngineSize(2 * kShadowSpread, 2 * kShadowSpread), kShadowStyle);
    cardShadow->setPosition(size.center() - EngineVec2(0, kShadowDrop));
    // The negative order draws the shadow behind the card, though it is the card's child and so
    // scales and fades with it.
    card->addChild(cardShadow, -1);
    return card;
}

}  // namespace

DialogView* DialogView::create(const DialogTexts& texts, std::optional<int> backButton) {
    return createObjectFunction<DialogView>(texts, backButton);
}

bool DialogView::init(const DialogTexts& texts, std::optional<int> buttonOfBackKey) {
    if (!EngineLayer::init()) return false;
    backButton = buttonOfBackKey;
    openedAt = Clock::get().steadySeconds();

    setName(kNodeName);
    setCascadeOpacityEnabled(true);
    addChild(EngineLayerColor::create(kVeil));
    addCard(texts);
    // Needs the card and openedAt. It sets the starting opacity and scale at once, so that the
    // dialog does not flash up complete before the first pump.
    animateEntrance();

    setTouchMode(EngineTouchMode::OneByOne);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

void DialogView::addCard(const DialogTexts& texts) {
    const Column rows = createRows(texts);
    const EngineSize size = rows.paddedSize();
    card = createCard(size);
    rows.placeOn(*card);

    const EngineSize room = getContentSize() - EngineSize(2 * kScreenMargin, 2 * kScreenMargin);
    // Shrinks a card that does not fit and never enlarges one. In a view of 750 by 600, a card 800
    // high has 536 points of room and gets the scale 0.67.
    cardScale = std::min({1.0f, room.width / size.width, room.height / size.height});
    card->setPosition(getContentSize().center());
    addChild(card);
}

EngineNode* DialogView::getButton(int index) const {
    return card->getChildByName(buttonName(index));
}

void DialogView::animateEntrance() {
    // After 0.08 seconds progress is 0.5 and eased is 0.75, which gives opacity 191 and 0.98 of
    // the card's scale. The cap at 1 makes later calls harmless repeats.
    const double progress = std::min((Clock::get().steadySeconds() - openedAt) / kEntranceSeconds, 1.0);
    const auto eased = static_cast<float>(1 - (1 - progress) * (1 - progress));
    setOpacity(static_cast<uint8_t>(std::lround(eased * UINT8_MAX)));
    card->setScale(cardScale * std::lerp(kEntranceScale, 1.0f, eased));
}

bool DialogView::onTouchBegan(EngineTouch* touch, EngineEvent*) {
    // While one finger holds a button, a second one starts no press.
    for (int index = 0; index < static_cast<int>(DialogTexts::kButtonCount) && !press; ++index) {
        EngineNode* button = getButton(index);
        if (!button || !button->isBeingTouched(touch)) continue;
        // Set before showPressed, which reads the button from it. For the same reason the other
        // handlers reset it last.
        press = {touch->getId(), index};
        showPressed(true);
    }
    // Claims the touch even beside the buttons, so that it does not reach the game behind.
    return true;
}

void DialogView::onTouchMoved(EngineTouch* touch, EngineEvent*) {
    if (!isPressedBy(touch)) return;
    // The hit test needs the full size. At 0.96 a button 526 wide loses about 10 points at each
    // end, and a finger there would switch the look back and forth with every move.
    showPressed(false);
    showPressed(getButton(press->button)->isBeingTouched(touch));
}

void DialogView::onTouchEnded(EngineTouch* touch, EngineEvent*) {
    if (!isPressedBy(touch)) return;
    // At its full size again, so that a finger on the button's very edge still counts.
    showPressed(false);
    // Lifting the finger away from the button chooses nothing, and the player can press again.
    if (!choice && getButton(press->button)->isBeingTouched(touch)) choice = press->button;
    press.reset();
}

void DialogView::onTouchCancelled(EngineTouch* touch, EngineEvent*) {
    if (!isPressedBy(touch)) return;
    showPressed(false);
    press.reset();
}

void DialogView::onKeyReleased(EngineKeyCode, EngineEvent* event) {
    // Stopped even when no button answers. An alert has no back button, so its choice stays empty
    // here.
    event->stopPropagation();
    if (!choice) choice = backButton;
}

bool DialogView::isPressedBy(const EngineTouch* touch) const {
    return press && press->finger == touch->getId();
}

void DialogView::showPressed(bool pressed) {
    getButton(press->button)->setScale(pressed ? kPressedScale : 1);
}
