#pragma once

#include <string>

#include "platform/base/AutoManagedPtr.h"
#include "platform/base/EngineDictionary.h"
#include "platform/scene/EngineNode.h"

class GameLayer;

/// What every object of a place file has beside its engine node: a name and an id by which the story finds it, and
/// named actions. The file's keys are listed in docs/stage.md. GL thread only.
class LevelObject {
public:
    static constexpr int kAnimationTag = 900;

    /// Builds the object from its entry; false drops the entry. `layer` may be null.
    virtual bool init(EngineDictionary* entry, GameLayer* layer);
    virtual ~LevelObject() = default;

    const std::string& getName() const { return asNode().getName(); }
    const std::string& getType() const { return type; }
    void setType(std::string newType) { type = std::move(newType); }
    int getObjectId() const { return objectId; }
    void setObjectId(int id) { objectId = id; }
    /// The picture of an object that shows one; empty for the others.
    const std::string& getFileName() const { return fileName; }
    /// The animation that started when the object was built.
    const std::string& getDefaultAnimation() const { return defaultAnimation; }

    /// False when the entry lists no sheets.
    static bool loadSpritesheets(const EngineDictionary* entry);
    /// Also starts the entry's default animation.
    void loadAnimations(const EngineDictionary* entry);
    /// Starts, or starts again, one of the entry's animations. An unknown name is ignored.
    void runAnimation(const std::string& animationName);

protected:
    /// Place files are written in the units of the stage.
    static constexpr float kUnscaled = 1;

    virtual EngineNode& asNode() = 0;
    virtual const EngineNode& asNode() const = 0;
    void setFileName(std::string name) { fileName = std::move(name); }

private:
    std::string fileName;
    std::string type;
    int objectId = 0;
    AutoManagedPtr<EngineDictionary> animations;
    std::string defaultAnimation;
};

/// A level object that is a `Node`.
template <class Node>
class LevelNode : public Node, public LevelObject {
public:
    using LevelObject::init;
    using Node::getName;
    using Node::init;

private:
    EngineNode& asNode() final { return *this; }
    const EngineNode& asNode() const final { return *this; }
};
