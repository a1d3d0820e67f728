#pragma once

#include "closet/popups/CreationPopup.h"
#include "model/records/CharacterTypes.h"
#include "platform/text/entry/EngineEditBox.h"

/// The first step in making the player: it hands a name and pronouns to the open closet, and leads on to the star
/// signs. GL thread only.
class NameAndPronounPopup : public CreationPopup {
public:
    /// Without `keepGiven` it proposes pronouns, and a name that suits them, at random.
    static NameAndPronounPopup* create(PronounGender pronouns, const std::string& name, bool animateOnEnter,
                                       bool keepGiven);
    using LuxLayer::init;
    bool init(PronounGender givenPronouns, const std::string& name, bool animated, bool keepGiven);

    MenuType getType() const override { return MenuType::NameAndPronounPopup; }
    MenuHandler getHandleForSelector(std::string_view name) override;
    void onEnter() override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;

private:
    void setAppearance(const std::string& name);
    EngineNode* buttonLook(PronounGender of, bool active);
    void pronounSelected(EngineRef* button);
    void confirmButtonClicked();

    PronounGender pronouns = PronounGender::Nonbinary;
    bool animateOnEnter = false;
    AutoManagedPtr<EngineEditBox> nameBox;
};
