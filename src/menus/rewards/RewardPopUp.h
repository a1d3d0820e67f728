#pragma once

#include "menus/rewards/BaseRewardPopup.h"

/// Announces a reward with a title, a text, an amount and a collect button. GL thread only.
class RewardPopUp : public BaseRewardPopup {
public:
    /// The three texts are translation keys.
    static RewardPopUp* create(const std::string& title, const std::string& text, int amount, RewardType type,
                               const std::string& buttonLabel, Callback callback);
    static RewardPopUp* create(const std::string& title, const std::string& text, RewardData reward,
                               const std::string& buttonLabel, Callback callback);
    using BaseRewardPopup::init;
    virtual bool init(const std::string& newTitle, const std::string& newText, int newAmount, RewardType type,
                      const std::string& newButtonLabel, Callback callback);

    MenuType getType() const override { return MenuType::RewardPopUp; }

private:
    std::string getPlistName() const override { return "RewardPopup.plist"; }

    void setAppearance();
    void setText();
    void setIcons();

    std::string title;
    std::string text;
    std::string buttonLabel;
    int amount = 0;
};
