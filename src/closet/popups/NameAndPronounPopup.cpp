/*
 * Lets the player pick pronouns and a name, and hands both to the closet that is open in the
 * story. The pronouns live in one field, and a pair of stacked pictures for each choice mirrors
 * it, so a tap has to change the pictures and the field together. The name lives only in the edit
 * box until the player confirms. Confirming passes both values on, queues the star sign popup and
 * closes this one.
 */
#include "closet/popups/NameAndPronounPopup.h"

#include <cstdlib>

#include "closet/popups/AstrologySignPopup.h"
#include "closet/screen/ClosetMenu.h"
#include "model/data/Parameters.h"
#include "model/data/ValueLists.h"
#include "model/localization/Translate.h"
#include "model/records/CharacterProfile.h"
#include "platform/actions/Actions.h"
#include "platform/text/EngineLabel.h"
#include "ui/animation/AnimationController.h"
#include "ui/text/TextEntryFields.h"

namespace {

constexpr int kPronounCount = 3;
constexpr int kLongestName = 30;
constexpr float kAppearSeconds = 0.3f;
constexpr float kSwitchSeconds = 0.2f;

// Draws one name from the list stored under the name of the pronouns; an empty list gives the
// fallback back unchanged.
std::string proposeName(PronounGender pronouns, const std::string& fallback) {
    const std::vector<std::string> names =
        stringsForKey(Parameters::getSection("defaultNames"), CharacterProfile::characterPronounGenderToName(pronouns));
    return names.empty() ? fallback : names[static_cast<std::size_t>(std::rand()) % names.size()];
}

void fade(EngineNode* node, bool in) {
    // Stops a fade still under way, so that quick taps do not leave two fades pulling at the same
    // opacity.
    node->stopAllActions();
    node->runAction(EngineFadeTo::create(kSwitchSeconds, in ? EngineNode::kOpaque : 0));
}

}  // namespace

NameAndPronounPopup* NameAndPronounPopup::create(PronounGender pronouns, const std::string& name, bool animateOnEnter,
                                                 bool keepGiven) {
    return createObjectFunction<NameAndPronounPopup>(pronouns, name, animateOnEnter, keepGiven);
}

bool NameAndPronounPopup::init(PronounGender givenPronouns, const std::string& name, bool animated, bool keepGiven) {
    if (!initWithLayout("NameAndPronounPopup.plist")) return false;
    animateOnEnter = animated;
    // The remainder is 0, 1 or 2 and is cast directly, so PronounGender has to keep those values;
    // buttonLook builds node names from the same numbers. The pronouns are settled before the
    // name, because proposeName chooses by them.
    pronouns = keepGiven ? givenPronouns : static_cast<PronounGender>(std::rand() % kPronounCount);
    setAppearance(keepGiven ? name : proposeName(pronouns, name));
    return true;
}

void NameAndPronounPopup::setAppearance(const std::string& name) {
    buttonLook(pronouns, true)->setOpacity(kOpaque);
    buttonLook(pronouns, false)->setOpacity(0);
    nameBox = replaceLabelWithEditBox(layoutNode<EngineLabel>("nameLabel"), {}, kLongestName);
    nameBox->setString(name);
    // The name is the placeholder too, so emptying the box and confirming still yields this name
    // rather than an empty one.
    nameBox->setPlaceHolder(name);
}

EngineNode* NameAndPronounPopup::buttonLook(PronounGender of, bool active) {
    return layoutNode((active ? "activeButton_" : "nonActiveButton_") + std::to_string(static_cast<int>(of)));
}

MenuHandler NameAndPronounPopup::getHandleForSelector(std::string_view name) {
    return handlerNamed(name, {{"pronounSelected", &NameAndPronounPopup::pronounSelected},
                               {"confirmButtonClicked", &NameAndPronounPopup::confirmButtonClicked}});
}

void NameAndPronounPopup::onEnter() {
    LuxLayer::onEnter();
    if (animateOnEnter) AnimationController::animatePopupAppear(layoutNode("rootNode"), kAppearSeconds);
}

void NameAndPronounPopup::onTouchEnded(EngineTouch* touch, EngineEvent*) {
    if (isTouchWithinNode(touch, layoutNode("editNameNode"))) nameBox->openKeyboard();
}

void NameAndPronounPopup::pronounSelected(EngineRef* button) {
    const auto tapped = static_cast<PronounGender>(static_cast<EngineNode*>(button)->getTag());
    // Without this return the loop would fade the same pictures in and then out, and the chosen
    // button would end up looking unchosen.
    if (tapped == pronouns) return;
    // Going from 0 to 2, the first pass shows activeButton_2 and hides activeButton_0; the second
    // hides nonActiveButton_2 and shows nonActiveButton_0. The field changes only afterwards,
    // since the loop needs the old value.
    for (const bool active : {true, false}) {
        fade(buttonLook(tapped, active), active);
        fade(buttonLook(pronouns, active), !active);
    }
    pronouns = tapped;
}

void NameAndPronounPopup::confirmButtonClicked() {
    if (ClosetMenu* closet = ClosetMenu::get()) {
        closet->setChosenPronouns(pronouns);
        closet->setChosenName(translate(getTextOrPlaceholder(nameBox)));
    }
    // Queued before this popup exits, so that the next step is already waiting when it goes. This
    // happens whether or not a closet was there to take the answers.
    queueStep(AstrologySignPopup::create(nullptr));
    exitMenu();
}
