#pragma once

#include "platform/base/EngineRef.h"

class EngineDictionary;
struct ObjectiveLevel;
struct ObjectiveProfile;

/// A counter of the game events that its record's filters accept. It looks its record up at every use, and counts
/// nothing without one. GL thread only.
class Objective : public EngineRef {
public:
    virtual bool checkWithFilterDict(EngineDictionary* event);
    virtual void eventProcessedSuccesfully() = 0;
    virtual int getNeeded() const = 0;
    virtual bool isFinished() const = 0;
    virtual bool canCollectReward() const = 0;
    virtual ObjectiveProfile* getObjectiveProfile() const = 0;

    /// Starts listening for the record's event. Calling it again never makes an event count twice.
    void addObserver();
    void removeObserver();
    void processEvent(EngineDictionary* event);

    /// At most 100.
    float getPercentage() const;
    int getLastSeenCount() const { return lastSeenCount; }
    void updateLastSeenCount() { lastSeenCount = currentCount; }

    /// The sum of the accepted events' amounts; it is not capped.
    int currentCount = 0;
    /// What the player was last shown; screens animate from it.
    int lastSeenCount = 0;
};

/// An objective that is reached level by level. A level that is reached waits until it is collected.
class ObjectiveWithLevels : public Objective {
public:
    /// Past the last level, that level's amount; 1 without any level.
    int getNeeded() const override;
    bool isFinished() const override { return getObjectiveLevel() == nullptr; }
    bool canCollectReward() const override;
    virtual void levelUp() = 0;

    /// In progress: only collected. Waiting for collection: only completed. Finished: both.
    bool isLevelCompleted() const { return isFinished() || canCollectReward(); }
    bool isLevelCollected() const { return !canCollectReward(); }

    /// The current level; null when finished.
    ObjectiveLevel* getObjectiveLevel() const { return getObjectiveLevelAtIndex(levelNum); }
    /// The current level, or the last one when finished.
    ObjectiveLevel* getLastObjectiveLevel() const;
    ObjectiveLevel* getObjectiveLevelAtIndex(int index) const;
    int getLevelCount() const;

    /// The index of the current level, and so the number of levels collected.
    int levelNum = 0;
};
