#pragma once

#include "platform/base/EngineRef.h"

/// The saved record of a running date. The player's cast state holds it, and only `RelationshipController` changes
/// it. GL thread only.
class DateState : public EngineRef {
public:
    static DateState* create(int maxPoints, int characterId);
    bool init(int maximum, int partnerId);

    const char* encodeType() const override;
    void encode(Encoder& encoder) const override;
    void initWithDecoder(Decoder& decoder) override;

    /// Paid into the relationship when the date ends. A bad date can go below 0.
    int datePoints = 0;
    int maxPoints = 0;
    int characterId = 0;

private:
    static void members(auto& coder, auto& self);
};
