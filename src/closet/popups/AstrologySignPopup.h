#pragma once

#include "closet/popups/CreationPopup.h"
#include "model/cast/PlayerCastState.h"

class StoryEngine;
struct AstrologySignProfile;

/// The second step in making the player: a grid of star signs. Whichever way it leaves, the sign goes to the open
/// closet, or else into the given player and the story's notes. GL thread only.
class AstrologySignPopup : public CreationPopup {
public:
    /// `castState` is null while the player is being made.
    static AstrologySignPopup* create(PlayerCastState* castState);
    using LuxLayer::init;
    bool init(PlayerCastState* player);

    /// Saves the sign's name in its two notes, which are empty for an unknown sign.
    static void makeSignNotes(StoryEngine& engine, int signId, bool forDebug);

    MenuType getType() const override { return MenuType::AstrologySignPopup; }
    MenuHandler getHandleForSelector(std::string_view name) override;
    void onExit() override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;

private:
    void setAppearance();
    void createAstrologySignCell(const AstrologySignProfile& sign, int index);
    void selectSign(int id);
    void exitMenuNext();
    void exitMenuBack();
    void handOver();

    AutoManagedPtr<PlayerCastState> castState;
    /// 0 while none is picked.
    int signId = 0;
};
