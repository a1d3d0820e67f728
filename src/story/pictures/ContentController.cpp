/*
 * Finds or draws the pictures of cast members and brings them to disc without holding up a frame.
 * A profile picture comes from those not yet written, from those drawn ahead, from its file, or
 * from a new drawing, in that order. A new one passes through a chain of jobs: wait for GL, make
 * room on a worker, read bands on the GL thread, encode and write on a worker, let the texture go.
 * A serial travels along the chain, and a step whose serial is no longer the newest ends it. Cell
 * pictures are cropped from profile pictures and written together later.
 */
#include "story/pictures/ContentController.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <utility>

#include "core/app/AppNotifications.h"
#include "core/app/AppPaths.h"
#include "core/device/IosFunctions.h"
#include "core/threads/ThreadController.h"
#include "model/cast/CastState.h"
#include "model/looks/PlayerLook.h"
#include "model/records/CharacterProfile.h"
#include "model/state/GameState.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/files/FileAccess.h"
#include "platform/render/EngineRenderTexture.h"
#include "platform/render/EngineTextureCache.h"
#include "story/characters/Model.h"
#include "story/pictures/AvatarCreator.h"
#include "story/stage/StageHost.h"
#include "ui/layout/LuxDeviceInfo.h"

namespace {

constexpr EngineSize kProfilePictureSize{1024, 1024};
constexpr float kMaleLift = 45;
/// Seconds from drawing a profile picture to the first look whether GL has finished it.
constexpr double kProfileSaveDelay = 1;
/// Seconds between the later looks.
constexpr double kProfileDrawnPoll = 0.1;
/// Reading a whole profile picture back would take a frame several times over; a band this high takes a small share.
constexpr int kProfileRowsPerFrame = 128;
/// The system maps memory in pages of this size or larger.
constexpr size_t kSmallestPageBytes = 4096;

// Member 12 in season 3 gives `12_3_cell_cover.png` for the profile. The name is the key of the
// maps as well as of the files, so another pattern would no longer find the pictures already
// stored.
std::string pictureName(int characterId, int seasonId, const char* kind) {
    return std::to_string(characterId) + "_" + std::to_string(seasonId) + "_cell_" + kind + ".png";
}

// GL keeps the bottom row first, so a sprite that shows a render texture directly must be flipped.
// `loadPicture` does not flip, as files hold their pictures upright.
EngineSprite* spriteOf(const EngineRenderTexture& picture) {
    EngineSprite* sprite = EngineSprite::createWithTexture(picture.getTexture());
    sprite->setFlippedY(true);
    return sprite;
}

EngineSprite* loadPicture(const std::string& fileName) {
    EngineTexture* texture = EngineTextureCache::get().addImageIfPresent(fileName);
    return texture ? EngineSprite::createWithTexture(texture) : nullptr;
}

/// Zeroed memory that the system hands out is mapped only where it is first written. Writing a zero to each page
/// maps all of it, so that a later copy into it is only a copy. The writes are volatile, as the compiler may know
/// that they change nothing.
void writeEveryPage(std::span<uint8_t> zeroed) {
    // A buffer of 10000 bytes is written at 0, 4096 and 8192. Larger pages are merely written more
    // than once, and an empty buffer not at all.
    volatile uint8_t* const bytes = zeroed.data();
    for (size_t offset = 0; offset < zeroed.size(); offset += kSmallestPageBytes) bytes[offset] = 0;
}

/// A failure only means that the picture is rendered again next time.
void savePicture(const EngineRenderTexture& picture, const std::string& fileName) {
    const std::string folder = AppPaths::get().avatarsPath;
    if (!folder.empty()) picture.saveToFile(folder + fileName);
}

}  // namespace

// Null too when the state holds a controller of another type, or none yet. Jobs that come back to
// the GL thread must therefore test the result.
ContentController* ContentController::get() {
    const GameState* state = GameState::get();
    return state ? dynamic_cast<ContentController*>(state->contentController.get()) : nullptr;
}

ContentController::ContentController() {
    EngineNotificationCenter& center = EngineNotificationCenter::get();
    center.addObserver(this, &ContentController::saveAvatarsToDisc, kNotificationCastPreviewMenuClosed);
    center.addObserver(this, &ContentController::clearCachedAvatars, kNotificationGameReload);
    // Leaving the game writes the profile pictures only. A cell picture without a file can be
    // cropped again from its profile picture.
    center.addObserver(this, &ContentController::saveWaitingProfiles, kNotificationGameExit);
}

// What a reload replaced is never written, as it was not drawn for the state that follows.
ContentController::~ContentController() {
    // A worker may still hold a share of `newestProfiles` after the controller is gone. With no
    // serial left there, `writeIfNewest` refuses its picture. The lock first waits for a write
    // that is already under way.
    const std::lock_guard lock(newestProfiles->lock);
    newestProfiles->serials.clear();
}

std::string ContentController::getProfileImagePath(int characterId, int seasonId) {
    return pictureName(characterId, seasonId, "cover");
}

std::string ContentController::getCastCellImagePath(int characterId, int seasonId) {
    return pictureName(characterId, seasonId, "preview");
}

EngineSprite* ContentController::getProfilePicture(int characterId, int seasonId) {
    const GameState* state = GameState::get();
    return getProfilePicture(state ? state->getCastStateForSeason(seasonId, characterId) : nullptr, seasonId);
}

EngineSprite* ContentController::getProfilePicture(const CastState* castState, int seasonId) {
    if (!castState) return EngineSprite::create();

    const std::string fileName = getProfileImagePath(castState->getCharacterId(), seasonId);
    // This comes before the file, which does not exist yet or is still to be replaced. The sprite
    // shares the texture that is being saved, so nothing is drawn twice.
    if (const auto unsaved = unsavedProfiles.find(fileName); unsaved != unsavedProfiles.end())
        return spriteOf(*unsaved->second.picture);
    if (EngineSprite* drawnAhead = takeProfileDrawnAhead(fileName, *castState)) return drawnAhead;
    EngineSprite* saved = loadPicture(fileName);
    return saved ? saved : createAndSaveProfleAvatar(fileName, castState);
}

// `castState` must not be null. The sprite is handed out at once, while the saving goes on behind
// it; only the player is drawn with custom facials.
EngineSprite* ContentController::createAndSaveProfleAvatar(const std::string& fileName, const CastState* castState) {
    EngineRenderTexture* picture = AvatarCreator::createAvatarProfileImage(
        kProfilePictureSize, castState->getLook(), castState->getGender(), castState->getCharacterId() == kPlayerId);
    if (!picture) return EngineSprite::create();

    // Marks the point in GL's work that `isDrawingDone` is later asked about, so it has to follow
    // the drawing directly.
    picture->markDrawing();
    startSaving(fileName, picture);
    return spriteOf(*picture);
}

// The new serial replaces that of any earlier picture of the file. If picture 7 is still on its
// way when 8 is stored, the jobs of 7 find 8 here and stop.
void ContentController::startSaving(const std::string& fileName, EngineRenderTexture* picture) {
    const unsigned serial = supersedeProfile(fileName);
    unsavedProfiles[fileName] = {picture, serial};
    saveProfileLater(fileName, serial, kProfileSaveDelay);
}

// Entries are made only for members who have a look, so `look` can be used unchecked. The body
// type is compared besides `isEqual`, so a change of it alone also makes the picture outdated.
bool ContentController::ProfileAhead::shows(const CastState& member) const {
    const PlayerLook* now = member.getLook();
    return now && look->isEqual(now) && look->bodyType == now->bodyType && gender == member.getGender();
}

void ContentController::wantProfilePictures(int seasonId, const std::vector<int>& characterIds) {
    wantedSeason = seasonId;
    wantedProfiles = characterIds;
    // File names contain the season, so a change of season drops the pictures held for the former
    // one, even of the same members. An empty list drops them all.
    std::erase_if(profilesAhead, [&](const auto& entry) {
        return std::ranges::none_of(characterIds,
                                    [&](int id) { return entry.first == getProfileImagePath(id, seasonId); });
    });
}

// Draws one picture at most in a call, in the order of the wanted list, so that the caller can
// spread them over frames. A drawing that fails also returns true: its entry with a null picture
// makes the next call pass over it.
bool ContentController::drawNextWantedProfile() {
    const GameState* state = GameState::get();
    for (const int id : wantedProfiles) {
        const CastState* member = state ? state->getCastStateForSeason(wantedSeason, id) : nullptr;
        if (!member || !member->getLook()) continue;
        const std::string fileName = getProfileImagePath(id, wantedSeason);
        // An entry of an outdated look does not count as drawn; it is replaced below.
        if (const auto ahead = profilesAhead.find(fileName);
            ahead != profilesAhead.end() && ahead->second.shows(*member))
            continue;
        // In both cases `getProfilePicture` already has something to hand out, so drawing ahead
        // would gain nothing.
        if (unsavedProfiles.contains(fileName) || EngineFileUtils::get().isFileExist(fileName)) continue;

        EngineRenderTexture* picture = AvatarCreator::createAvatarProfileImage(kProfilePictureSize, member->getLook(),
                                                                               member->getGender(), id == kPlayerId);
        if (picture) picture->markDrawing();
        // The copy keeps the look as it was drawn, for `shows` to compare with the member's look
        // at the time the picture is asked for.
        profilesAhead[fileName] = {picture, member->getLook()->copy(), member->getGender()};
        return true;
    }
    return false;
}

EngineSprite* ContentController::takeProfileDrawnAhead(const std::string& fileName, const CastState& member) {
    const auto ahead = profilesAhead.find(fileName);
    if (ahead == profilesAhead.end()) return nullptr;
    // Moved out before the entry is erased, so that the texture stays alive until `startSaving`
    // has stored it. The entry goes even if its picture turns out null or outdated, and the caller
    // then turns to the file or draws anew.
    const ProfileAhead taken = std::move(ahead->second);
    profilesAhead.erase(ahead);
    if (!taken.picture || !taken.shows(member)) return nullptr;

    startSaving(fileName, taken.picture);
    return spriteOf(*taken.picture);
}

// The look is not compared here, only in `takeProfileDrawnAhead`, which can thus still give null
// after this has said true.
bool ContentController::hasProfileDrawnAhead(int characterId, int seasonId) const {
    const auto ahead = profilesAhead.find(getProfileImagePath(characterId, seasonId));
    return ahead != profilesAhead.end() && ahead->second.picture;
}

// One counter serves all files, so serials of one file may run 3, 7, 8. Taking the lock waits for
// a worker that is writing; once this returns, no picture with an older serial of this file can be
// written.
unsigned ContentController::supersedeProfile(const std::string& fileName) {
    const std::lock_guard lock(newestProfiles->lock);
    newestProfiles->serials[fileName] = ++lastSerial;
    return lastSerial;
}

// The jobs find the controller anew, since a reload may have replaced it in the meantime.
void ContentController::saveProfileLater(const std::string& fileName, unsigned serial, double seconds) {
    runWithDelay(
        [fileName, serial] {
            if (ContentController* pictures = get()) pictures->encodeProfile(fileName, serial);
        },
        seconds);
}

// A read waits for all the drawing that GL was given before it, that of later frames too. So the picture is read only
// once GL has come past it, when the read is no more than a copy.
void ContentController::encodeProfile(const std::string& fileName, unsigned serial) {
    // Despite its name this encodes nothing yet: it waits for GL and then has the memory made
    // ready. A missing entry or another serial means that the picture was written, removed or
    // redrawn meanwhile.
    const auto unsaved = unsavedProfiles.find(fileName);
    if (unsaved == unsavedProfiles.end() || unsaved->second.serial != serial) return;
    EngineRenderTexture& picture = *unsaved->second.picture;
    // With the first look after 1 second, the next ones follow at about 1.1 and 1.2 seconds, until
    // GL is done.
    if (!picture.isDrawingDone()) return saveProfileLater(fileName, serial, kProfileDrawnPoll);

    // The memory of a large new image is mapped afresh at its first write, and a worker pays for that.
    const EngineTexture& texture = *picture.getTexture();
    // The size is taken here, on the GL thread, and the worker gets plain numbers, so it never
    // touches the texture. The image is moved from job to job, since a copy would map new memory
    // again.
    runInBackground([fileName, serial, width = texture.getPixelsWide(), height = texture.getPixelsHigh()] {
        EngineImage room(width, height);
        writeEveryPage(room.getBytes());
        runOnGLThread([fileName, serial, room = std::move(room)]() mutable {
            if (ContentController* pictures = get()) pictures->readProfile(fileName, serial, std::move(room), 0);
        });
    });
}

// The picture is never drawn again, and a new look gets a new one with another serial, so the bands belong together.
void ContentController::readProfile(const std::string& fileName, unsigned serial, EngineImage room, int firstRow) {
    // Checked anew for each band, since the picture may be replaced or removed between two of
    // them.
    const auto unsaved = unsavedProfiles.find(fileName);
    if (unsaved == unsavedProfiles.end() || unsaved->second.serial != serial) return;
    // A failed read ends the chain, but the entry stays: the picture is still shown from memory,
    // and `saveWaitingProfiles` can still write it.
    if (!unsaved->second.picture->readStoredRows(room, firstRow, kProfileRowsPerFrame)) return;

    // A picture 1024 high takes 8 bands, which start at rows 0, 128 and so on up to 896. After
    // that `nextRow` is 1024, and the encoding begins.
    if (const int nextRow = firstRow + kProfileRowsPerFrame; nextRow < room.getHeight()) {
        runOnGLThread([fileName, serial, room = std::move(room), nextRow]() mutable {
            if (ContentController* pictures = get()) pictures->readProfile(fileName, serial, std::move(room), nextRow);
        });
        return;
    }

    const std::string folder = AppPaths::get().avatarsPath;
    runInBackground([newest = newestProfiles, folder, fileName, serial, stored = std::move(room)]() mutable {
        // Encoding is slow and happens before `writeIfNewest` takes the lock; otherwise the GL
        // thread could be held up for as long in `supersedeProfile`.
        const std::vector<uint8_t> encoded = EngineRenderTexture::asFileImage(std::move(stored)).encodePng();
        writeIfNewest(*newest, folder, fileName, serial, encoded);
        // Sent whether or not the file was written, so a picture that could not be stored does not
        // stay in memory for good.
        runOnGLThread([fileName, serial] {
            if (ContentController* pictures = get()) pictures->finishSavingProfile(fileName, serial);
        });
    });
}

/// A failure only means that the picture is rendered again next time.
bool ContentController::writeIfNewest(NewestProfiles& newest, const std::string& folder, const std::string& fileName,
                                      unsigned serial, const std::vector<uint8_t>& encoded) {
    if (folder.empty() || encoded.empty()) return false;

    // Held over both the check and the write. If it were let go between them, a removal could slip
    // in and the old picture would reappear after it.
    const std::lock_guard lock(newest.lock);
    const auto found = newest.serials.find(fileName);
    if (found == newest.serials.end() || found->second != serial) return false;
    return writeFileSafely(folder + fileName, {reinterpret_cast<const char*>(encoded.data()), encoded.size()});
}

void ContentController::finishSavingProfile(const std::string& fileName, unsigned serial) {
    const auto unsaved = unsavedProfiles.find(fileName);
    // A picture redrawn during the write has another serial and stays, as its own chain still
    // needs it.
    if (unsaved != unsavedProfiles.end() && unsaved->second.serial == serial) unsavedProfiles.erase(unsaved);
}

// The profile picture is fetched only when neither the map nor a file has the cell, and that may
// draw it and start its saving. The key holds no size, so a cell keeps the size of the first
// `node` it was made for.
EngineSprite* ContentController::getCastCellPicture(const CastState* castState, int seasonId, const EngineNode* node) {
    if (!castState || !node) return EngineSprite::create();

    const std::string fileName = getCastCellImagePath(castState->getCharacterId(), seasonId);
    EngineSprite* known = getCachedAvatar(cachedAvatars, fileName);
    return known ? known : createAndCacheNewCastCellAvatar(getProfilePicture(castState, seasonId), fileName, node);
}

// `profileSprite` is scaled and moved for the crop, so it should not be one that a screen already
// shows. The result lives in the map until `saveAvatarsToDisc` writes it.
EngineSprite* ContentController::createAndCacheNewCastCellAvatar(EngineSprite* profileSprite,
                                                                 const std::string& fileName, const EngineNode* node) {
    EngineRenderTexture* picture = AvatarCreator::createAvatarCastCellImage(profileSprite, node->getContentSize());
    if (!picture) return EngineSprite::create();

    cachedAvatars[fileName] = picture;
    return spriteOf(*picture);
}

// A changed look is always a new object, so the same object is the same look.
EngineSprite* ContentController::getStagePicture(const CharacterProfile& character, const std::string& kind,
                                                 const std::function<EngineSprite*()>& draw) {
    PlayerLook* look = StageHost::findLookOf(character);
    const std::pair key{character.profileId, kind};
    if (const auto kept = stagePictures.find(key); kept != stagePictures.end() && kept->second.look == look) {
        // A new sprite each time, since a node can have only one parent; the texture is shared.
        // Anchor and flip are carried over, but not the position or scale that `draw` may have
        // set.
        EngineSprite* sprite = EngineSprite::createWithTexture(kept->second.texture);
        sprite->setAnchorPoint(kept->second.anchor);
        sprite->setFlippedY(kept->second.flippedY);
        return sprite;
    }

    EngineSprite* drawn = draw();
    if (drawn) {
        stagePictures[key] = {look, drawn->getTexture(), drawn->getAnchorPoint(), drawn->isFlippedY()};
    } else {
        // Drops the picture of a former look, and with no entry left the next call tries `draw`
        // again.
        stagePictures.erase(key);
    }
    return drawn;
}

EngineSprite* ContentController::getCachedAvatar(const AvatarCache& cache, const std::string& fileName) {
    const auto found = cache.find(fileName);
    return found == cache.end() ? loadPicture(fileName) : spriteOf(*found->second);
}

void ContentController::saveAvatarsToDisc() {
    saveWaitingProfiles();
    for (const auto& [fileName, picture] : cachedAvatars) {
        // An existing file can be left alone, because `removeProfilePicture` takes away file and
        // cached picture together when they are outdated.
        if (!EngineFileUtils::get().isFileExist(fileName)) savePicture(*picture, fileName);
    }
}

void ContentController::saveWaitingProfiles() {
    // The map is emptied first, so waiting jobs find no entry and stop. The new serial does the
    // same for a worker that is already encoding, which could otherwise write the same file again
    // later.
    for (const auto& [fileName, unsaved] : std::exchange(unsavedProfiles, {})) {
        supersedeProfile(fileName);
        savePicture(*unsaved.picture, fileName);
    }
}

// Clears memory only; the files stay. `lastSerial` is not set back: if 9 was the last, the next
// picture gets 10, and a late job of 9 cannot be taken for it.
void ContentController::clearCachedAvatars() {
    cachedAvatars.clear();
    stagePictures.clear();
    unsavedProfiles.clear();
    profilesAhead.clear();
    wantedProfiles.clear();
    const std::lock_guard lock(newestProfiles->lock);
    newestProfiles->serials.clear();
}

void ContentController::removePicture(const std::string& fileName) {
    const std::string path = EngineFileUtils::get().fullPathForFilename(fileName);
    if (path.empty()) return;

    // The cache keeps textures by full path. Were only the file removed, `loadPicture` could go on
    // getting the old picture from the cache.
    EngineTextureCache::get().removeTextureForKey(path);
    IosFunctions::removeFileOrDirectory(path);
}

void ContentController::removeProfilePicture(int characterId, int seasonId) {
    const std::string castCellName = getCastCellImagePath(characterId, seasonId);
    const std::string profileName = getProfileImagePath(characterId, seasonId);
    // Must come before the files are removed: from here on no worker can write the old picture
    // back. Cell pictures need no serial, as they are written on this thread.
    supersedeProfile(profileName);
    removePicture(profileName);
    removePicture(castCellName);
    unsavedProfiles.erase(profileName);
    profilesAhead.erase(profileName);
    cachedAvatars.erase(castCellName);
}

void ContentController::removeAvatarsFromDisc() {
    // Comes first, so that no worker adds a file once the folder is being emptied.
    clearCachedAvatars();

    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code missingFolder;
    for (const auto& picture : std::filesystem::directory_iterator(AppPaths::get().avatarsPath, missingFolder))
        removePicture(picture.path().string());
}

EngineSprite* addCastImage(EngineNode* node, int characterId, int seasonId, bool flipX, CharacterGender gender,
                           bool raiseMale) {
    ContentController* pictures = ContentController::get();
    EngineSprite* picture = pictures ? pictures->getProfilePicture(characterId, seasonId) : EngineSprite::create();
    picture->setFlippedX(flipX);
    picture->setPosition(node->getContentSize().center());
    node->addChild(picture);
    // The empty sprite has been added all the same, so the caller always gets one; returning here
    // avoids a division by its zero height.
    if (picture->getContentSize().isEmpty()) return picture;

    // A node 512 high and a picture 1024 high give 0.5. For a raised man that is then divided by
    // `kMaleScale`, and at a device scale of 0.5 he is lifted by 22.5.
    picture->setScale(node->getContentSize().height / picture->getContentSize().height);
    if (gender == CharacterGender::Male && raiseMale) {
        picture->setPositionY(picture->getPositionY() + kMaleLift * LuxDeviceInfo::getDeviceScale());
        picture->setScale(picture->getScale() / Model::kMaleScale);
    }
    return picture;
}
