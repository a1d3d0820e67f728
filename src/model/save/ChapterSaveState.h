#pragma once

#include "model/season/SeasonProgress.h"

class SeasonState;

/// A season as it stood at the end of a chapter, from which the next chapter can be read again. GL thread only.
class ChapterSaveState : public EngineRef, public SeasonProgress {
public:
    /// Shares the season's cast objects. Null for null.
    static ChapterSaveState* create(const SeasonState* season);
    /// The start of a season.
    static ChapterSaveState* createFullResetState(int prizeMoney);
    bool init(const SeasonState* season);
    bool init(int startingPrizeMoney);

    const char* encodeType() const override;
    void encode(Encoder& encoder) const override;
    void initWithDecoder(Decoder& decoder) override;

private:
    static void members(auto& coder, auto& self);
};
