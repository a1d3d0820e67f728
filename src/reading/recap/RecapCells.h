#pragma once

class EngineNode;
class SeasonState;
struct MeaningfulChoiceData;

/// The rows of a chapter's recap. Both kinds are made from one layout, and are autoreleased. GL thread only.
struct RecapCells {
    /// Every option with its share of all players, beside whom the choice was about. `mask` is opaque where it cuts
    /// the portrait away.
    static EngineNode* createChoiceCell(const MeaningfulChoiceData& choice, int seasonId, EngineNode* mask);
    /// Null when the chapter left the pot alone.
    static EngineNode* createPrizeMoneyCell(const SeasonState& season, int conversationId);
};
