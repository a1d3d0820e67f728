/*
 * Fills the reward layout with a title, a text, an amount and an icon. Both create overloads end
 * in the same init, which lets the base popup set itself up, stores the values and then writes
 * them into the layout's nodes.
 */
#include "menus/rewards/RewardPopUp.h"

#include "model/rewards/RewardHelper.h"
#include "platform/render/EngineSprite.h"
#include "platform/text/EngineLabel.h"
#include "ui/nodes/LabelLayout.h"

RewardPopUp* RewardPopUp::create(const std::string& title, const std::string& text, int amount, RewardType type,
                                 const std::string& buttonLabel, Callback callback) {
    return createObjectFunction<RewardPopUp>(title, text, amount, type, buttonLabel, std::move(callback));
}

RewardPopUp* RewardPopUp::create(const std::string& title, const std::string& text, RewardData reward,
                                 const std::string& buttonLabel, Callback callback) {
    return create(title, text, reward.value, reward.type, buttonLabel, std::move(callback));
}

bool RewardPopUp::init(const std::string& newTitle, const std::string& newText, int newAmount, RewardType type,
                       const std::string& newButtonLabel, Callback callback) {
    // The type goes only to the base, and setIcons reads it back as rewardType, so this has to
    // come before setAppearance. If the base fails, no layout node is touched.
    if (!initBasePopup(type, std::move(callback))) return false;

    title = newTitle;
    text = newText;
    amount = newAmount;
    buttonLabel = newButtonLabel;
    setAppearance();
    return true;
}

void RewardPopUp::setAppearance() {
    setText();
    setIcons();
}

void RewardPopUp::setText() {
    layoutNode<EngineLabel>("title")->setString(title);
    layoutNode<EngineLabel>("description")->setString(text);
    layoutNode<EngineLabel>("confirmOnlyBtnLabel")->setString(buttonLabel);
    // The icon node is passed along here before setIcons gives it the texture for this reward.
    setRewardLabel(amount, layoutNode<EngineLabel>("amountLabel"), nullptr, layoutNode("icon"));
}

void RewardPopUp::setIcons() {
    layoutNode<EngineSprite>("icon")->setTexture(RewardHelper::getIconMedium(rewardType));
}
