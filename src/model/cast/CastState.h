#pragma once

#include <map>
#include <set>

#include "model/records/CharacterTypes.h"
#include "platform/base/AutoManagedPtr.h"

class PlayerLook;

/// What the player and every other member of a season's cast have in common: their looks, and whether they have been
/// introduced. Each subclass saves these with its own members. GL thread only.
class CastState : public EngineRef {
public:
    virtual int getCharacterId() const = 0;
    /// The look of the narrowest domain that has one; null when none has.
    virtual PlayerLook* getLook() const;
    /// Keeps a copy, and drops the looks of the narrower domains. Null changes nothing.
    virtual void addLook(const PlayerLook* look, CharacterDataDomain domain);
    virtual CharacterGender getGender() const = 0;
    virtual void resetState() { resetAllLooks(); }
    virtual void introduce() { isIntroduced = true; }

    void resetLook(CharacterDataDomain domain) { looks.erase(domain); }
    void resetAllLooks() { looks.clear(); }
    /// Adds the download items of every look, each for its own body.
    void insertAllLookItems(std::set<int>& itemIds) const;

    /// A look that could not be rebuilt from the save is null.
    std::map<CharacterDataDomain, AutoManagedPtr<PlayerLook>> looks;
    bool isIntroduced = false;
};
