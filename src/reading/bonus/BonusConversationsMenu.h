#pragma once

#include <vector>

#include "ui/screen/LuxLayer.h"

class ConversationProfile;
struct CharacterProfile;

/// One character's bonus conversations, as the back of a card: it leaves by flipping its parent. Its buttons are off
/// until whoever puts it up turns them on. GL thread only.
class BonusConversationsMenu : public LuxLayer {
public:
    /// Null for a character without a record.
    static BonusConversationsMenu* create(int seasonId, int characterId) {
        return createObjectFunction<BonusConversationsMenu>(seasonId, characterId);
    }
    using LuxLayer::init;
    bool init(int season, int characterId);
    MenuType getType() const override { return MenuType::BonusConversationsMenu; }
    MenuHandler getHandleForSelector(std::string_view name) override;
    void onEnter() override;
    bool onTouchBegan(EngineTouch* touch, EngineEvent*) override {
        return layoutNode("rootNode")->isBeingTouched(touch);
    }
    float runExitMenuActions() override;

    void enableMenus(bool enabled);

private:
    void setCellAppearance(const ConversationProfile& conversation, int index);
    void setBonusUnlockedAppearance(const ConversationProfile& conversation, int index);
    void readButtonClicked(EngineRef* button);
    /// Nothing is for sale.
    void buyButtonClicked() {}

    template <class Node = EngineNode>
    Node* partOfCell(const std::string& name, int index) {
        return layoutNode<Node>(name + '_' + std::to_string(index));
    }

    int seasonId = 0;
    const CharacterProfile* character = nullptr;
    std::vector<int> conversationIds;
};
