#pragma once

#include "ui/screen/LuxLayer.h"

/// A developer's panel over a chapter: its ids, the points of whoever the last choice or change concerned, and buttons
/// to change those and to finish the chapter. The game itself never puts it up. GL thread only.
class ConversationDebugMenu : public LuxLayer {
public:
    static ConversationDebugMenu* create() { return createObjectFunction<ConversationDebugMenu>(); }
    using LuxLayer::init;
    bool init() override;
    MenuHandler getHandleForSelector(std::string_view name) override;

    void refresh();

private:
    void addObservers();
    void onRelationshipPointsChanged(EngineRef* details);
    void onRelationshipChoiceShown(EngineRef* characterId);
    void updateLoveInterestInfo();

    void skip();
    void reduceLovePoints() { addLovePoints(-1); }
    void increaseLovePoints() { addLovePoints(1); }
    void addLovePoints(int delta) const;
    void editLovePoints();

    int seasonId = 0;
    int loveInterestId = 0;
};
