#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/scene/EngineNode.h"

class EngineSprite;
class Model;
struct CharacterProfile;

/// The arc of headshots at the foot of the reading screen: one for each friend or love interest who is present, shown
/// while there are at least two. Each is rendered once. GL thread only.
class HeadshotsNode : public EngineNode {
public:
    static constexpr int kShowingTag = 820;
    static constexpr int kHidingTag = 821;

    static HeadshotsNode* create(const std::vector<int>& characterIds, float width);
    using EngineNode::init;
    bool init(const std::vector<int>& characterIds, float width);

    /// Rebuilds the row when other characters count than before; their order does not matter.
    void update(const std::vector<int>& characterIds, bool animated);
    using EngineNode::update;
    /// Renders a character's headshot again, if they have one.
    void updateLook(const std::vector<int>& characterIds, int characterId, bool animated);
    /// `forced` stands in for "there are at least two"; the reading screen can hide the row all the same.
    void updateVisibility(bool animated, std::optional<bool> forced = std::nullopt);

    int getHeadshotsCount(const std::vector<int>& characterIds) const;
    /// Null for a character who is not in the row.
    EngineSprite* getHeadshot(int characterId) const;
    bool shouldBeVisible(std::optional<bool> forced) const;
    /// Whether the row is in that state, or on its way there.
    bool shouldSkipUpdateVisibility(bool target) const;

    /// The model scaled to the share `fill` of the width. Both pictures are upside down.
    static EngineSprite* createHeadshot(Model* model, EngineSize size, float fill);
    static EngineSprite* createAvatar(Model* model, EngineSize size);

private:
    bool showsExactlyTheCast() const;
    void animateHeadshots(bool animated);
    void rebuild(bool animated);
    void updateHeadshot(const CharacterProfile* profile, int index, int id, float centreX, float radius);
    void removeOldHeadshots();

    AutoManagedPtr<EngineNode> container;
    std::unordered_map<int, AutoManagedPtr<EngineSprite>> headshots;
    /// Those of the latest list who count: what any rebuild shows, however long it has waited.
    std::vector<int> cast;
    bool busy = false;  ///< The old row is fading out before a rebuild.
};
