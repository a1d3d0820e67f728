#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/AutoManagedPtr.h"
#include "story/characters/AtlasLease.h"

class EngineTexture;

/// The pictures that the next few instructions of a chapter put on the stage, loaded one a frame before they are
/// needed, so that a character's entrance or a change of place finds them decoded and ready. Each is held only while
/// it is still wanted: what the story has passed by is let go. GL thread only.
class StagePreparation {
public:
    struct Item {
        enum class Kind { LookItem, Picture, Skeleton };
        Kind kind;
        std::string file;
        /// A look item's slot, or the atlas that a skeleton file is read with.
        std::string with = {};

        auto operator<=>(const Item&) const = default;
    };

    StagePreparation();
    StagePreparation(const StagePreparation&) = delete;
    StagePreparation& operator=(const StagePreparation&) = delete;
    ~StagePreparation();

    /// Lets go of what is not among `items`, and queues those of them that are new, in their order.
    void want(const std::vector<Item>& items);
    bool hasWork() const { return !toLoad.empty(); }
    /// Loads the next queued item.
    void step();
    void clear();

    /// What `GameLayer::picturesOf` gives, read once for each place and its occasions.
    const std::vector<std::string>& picturesOfPlace(int placeId, const std::vector<std::string>& occasions);

    /// Whether the item is held, loaded or not yet.
    bool isWanted(const Item& item) const { return held.contains(item); }
    bool isLoaded(const Item& item) const;

private:
    struct Held {
        bool loaded = false;
        AtlasLease atlas;
        AutoManagedPtr<EngineTexture> picture;
    };

    static void load(const Item& item, Held& into);

    std::map<Item, Held> held;
    std::deque<Item> toLoad;
    std::map<std::pair<int, std::vector<std::string>>, std::vector<std::string>> placePictures;
};
