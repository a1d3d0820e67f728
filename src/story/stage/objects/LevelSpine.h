#pragma once

#include <string>

#include "story/stage/objects/LevelObject.h"

class VeskSkeletonAnimation;

/// An animated prop: a skeleton that stands centred on this node's bottom edge. GL thread only.
class LevelSpine : public LevelNode<EngineNode> {
public:
    /// Without both names the prop has no skeleton.
    static LevelSpine* create(const std::string& skeletonFile, const std::string& atlasFile);
    using LevelNode::init;
    bool init(const std::string& skeletonFile, const std::string& atlasFile);
    /// An entry that does not name both files is dropped.
    bool init(EngineDictionary* entry, GameLayer* layer) override;

    /// False when either file name is empty.
    bool loadSkeleton();
    VeskSkeletonAnimation* getSkeleton() const { return skeleton; }

    /// The animation that the prop plays by itself.
    const std::string& getAnimationName() const { return animationName; }
    void setAnimationName(std::string newName) { animationName = std::move(newName); }
    /// False without a skeleton.
    bool runAnimation(const std::string& animation, bool loop);
    /// Returns to the setup pose.
    void stopAnimation();

    /// Colours one slot like a character's skin. An id without a record changes nothing.
    void setSlotShader(const std::string& slot, int skinColorId);

private:
    void startAnimationSequence();
    void replay(float dt);

    std::string spineFileName;
    std::string atlasFileName;
    std::string animationName;
    float animationDelay = 0;
    float animationInterval = 0;  ///< 0 loops the animation.
    AutoManagedPtr<VeskSkeletonAnimation> skeleton;
};

/// A prop from `baseName` with ".json", ".atlas" and ".png"; null unless all three files exist.
LevelSpine* createLevelSpine(const std::string& baseName);
