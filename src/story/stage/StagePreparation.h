#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/base/AutoManagedPtr.h"
#include "story/characters/AtlasLease.h"

class EngineTexture;
struct SkeletonData;

/// The pictures that the next few instructions of a chapter put on the stage, loaded one a frame before they are
/// needed, so that a character's entrance or a change of place finds them decoded and ready. Each is held only while
/// it is still wanted: what the story has passed by is let go, and what only this held leaves no trace in the caches.
/// Nearer steps come first, and what is loaded ahead stays within a bound of memory. GL thread only.
class StagePreparation {
public:
    struct Item {
        /// A `Picture` is the stage's, a `LayoutPicture` one that a screen's layout names, such as a closet's, and a
        /// `ButtonPicture` one of its buttons': each is asked for as the stage, the layout or the button asks for its
        /// pictures, since the texture cache keeps a file as it was first asked for.
        enum class Kind { LookItem, Picture, LayoutPicture, ButtonPicture, Skeleton };
        Kind kind;
        std::string file;
        /// A look item's slot, or the atlas that a skeleton file is read with.
        std::string with = {};

        bool operator==(const Item&) const = default;
        bool operator<(const Item& other) const {
            return std::tie(kind, file, with) < std::tie(other.kind, other.file, other.with);
        }
    };

    /// What the storage of the pictures that the preparation brought in may take at once, passed by at most the last
    /// item loaded: a few looks kept compressed, or one kept exact, or the first pictures of a place, rather than
    /// everything that the branches ahead might show.
    static constexpr std::size_t kMostBytesAhead = std::size_t{12} << 20;

    StagePreparation();
    StagePreparation(const StagePreparation&) = delete;
    StagePreparation& operator=(const StagePreparation&) = delete;
    ~StagePreparation();

    /// Lets go of what is not among `items`, and queues those of them that are not loaded: skeleton files first, then
    /// the rest, each nearest first.
    void want(const std::vector<Item>& items);
    /// Whether an item waits and there is room for it.
    bool hasWork() const { return !toLoad.empty() && bytesBroughtIn < kMostBytesAhead; }
    /// Loads the next queued item, if there is room.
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
        std::shared_ptr<const SkeletonData> skeleton;
        /// The storage of pictures that were in no cache before this was loaded.
        std::size_t bytesBroughtIn = 0;
    };

    void load(const Item& item, Held& into);
    void release(const Item& item, Held& from);

    std::map<Item, Held> held;
    /// In the order of `want`.
    std::vector<Item> toLoad;
    std::size_t bytesBroughtIn = 0;
    std::map<std::pair<int, std::vector<std::string>>, std::vector<std::string>> placePictures;
};
