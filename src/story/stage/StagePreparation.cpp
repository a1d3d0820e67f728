#include "story/stage/StagePreparation.h"

#include <algorithm>

#include "platform/files/EngineFileUtils.h"
#include "platform/render/EngineTextureCache.h"
#include "story/characters/Model.h"
#include "story/stage/GameLayer.h"

StagePreparation::StagePreparation() = default;
StagePreparation::~StagePreparation() = default;

void StagePreparation::want(const std::vector<Item>& items) {
    const std::set<Item> wanted(items.begin(), items.end());
    std::erase_if(held, [&](const auto& entry) { return !wanted.contains(entry.first); });
    std::erase_if(toLoad, [this](const Item& item) { return !held.contains(item); });
    for (const Item& item : items) {
        if (held.try_emplace(item).second) toLoad.push_back(item);
    }
}

void StagePreparation::step() {
    if (toLoad.empty()) return;

    const Item item = std::move(toLoad.front());
    toLoad.pop_front();
    if (const auto entry = held.find(item); entry != held.end() && !entry->second.loaded) load(item, entry->second);
}

void StagePreparation::load(const Item& item, Held& into) {
    into.loaded = true;
    // What is not downloaded yet is the entrance's to deal with, as it always was.
    if (!EngineFileUtils::get().isFileExist(item.file)) return;
    switch (item.kind) {
        case Item::Kind::LookItem: into.atlas = Model::leaseItemFile(item.file, item.with); break;
        case Item::Kind::Picture: into.picture = EngineTextureCache::get().addImageIfPresent(item.file); break;
        case Item::Kind::Skeleton: into.atlas = Model::readSkeletonAhead(item.file, item.with); break;
    }
}

void StagePreparation::clear() {
    toLoad.clear();
    held.clear();
    placePictures.clear();
}

const std::vector<std::string>& StagePreparation::picturesOfPlace(int placeId,
                                                                  const std::vector<std::string>& occasions) {
    auto [entry, isNew] = placePictures.try_emplace({placeId, occasions});
    if (isNew) entry->second = GameLayer::picturesOf(placeId, occasions);
    return entry->second;
}

bool StagePreparation::isLoaded(const Item& item) const {
    const auto entry = held.find(item);
    return entry != held.end() && entry->second.loaded;
}
