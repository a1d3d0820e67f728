#pragma once

class ConversationState;
class EngineNode;
class GameLayer;
class PlayerLook;
class SeasonState;

/// What the reading screen and its widgets ask about the chapter being read. Each pointer is null, and each flag false,
/// while there is none. GL thread only.
struct ActiveChapter {
    static int seasonId();
    static int conversationId();
    static int chapterIndex();
    static SeasonState* season();
    static ConversationState* state();
    static bool isBonus();
    static bool isSkipping();
    /// In a bonus conversation, the look kept for that cast member.
    static PlayerLook* bonusLookOf(int castId);

    static GameLayer* stage();
    /// Puts a full-screen card over the reading screen.
    static void showCard(EngineNode* card);
    static void setHeaderTouchable(bool touchable);
    /// Soon lets go of the cached pictures that nothing shows, such as those of a place or a card that has just left:
    /// the next place or card seldom needs them, and a chapter holds a great many.
    static void releaseUnusedPicturesSoon();
};
