#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "model/records/CharacterTypes.h"
#include "platform/base/AutoManagedPtr.h"
#include "platform/base/Geometry.h"
#include "platform/render/EngineImage.h"

class CastState;
class EngineNode;
class EngineRenderTexture;
class EngineSprite;
class EngineTexture;
class PlayerLook;
struct CharacterProfile;

/// The cast preview has closed, so there is time to write the pictures that its cells needed.
inline constexpr const char* kNotificationCastPreviewMenuClosed = "castPreviewMenuClosed";

/// The pictures of cast members that menus show. Each is rendered once, and kept in the avatars folder until the
/// member's look changes. A new profile picture is read back once GL has drawn it, so that the read does not wait,
/// a band of rows a frame, and it is encoded and written on a worker. `GameState` owns it. GL thread only.
class ContentController : public EngineRef {
public:
    using AvatarCache = std::map<std::string, AutoManagedPtr<EngineRenderTexture>>;

    /// Null without a game state.
    static ContentController* get();

    ContentController();
    ~ContentController() override;

    /// The whole figure, 1024 high. A member who has no state in the season gives an empty sprite.
    EngineSprite* getProfilePicture(int characterId, int seasonId);
    EngineSprite* getProfilePicture(const CastState* castState, int seasonId);
    /// Head and shoulders, as large as `node`. No state gives an empty sprite.
    EngineSprite* getCastCellPicture(const CastState* castState, int seasonId, const EngineNode* node);

    EngineSprite* createAndSaveProfleAvatar(const std::string& fileName, const CastState* castState);

    /// The profile pictures of the season's members that a screen is soon to show, such as a date's start card, so
    /// that `drawNextWantedProfile` draws them ahead in frames of their own. A picture drawn ahead is held, and not
    /// written, until `getProfilePicture` hands it out, which from then on is as if it had been drawn there. One that
    /// is no longer wanted, or whose member's look has changed since, is let go and leaves nothing behind.
    void wantProfilePictures(int seasonId, const std::vector<int>& characterIds);
    bool wantsProfilePictures() const { return !wantedProfiles.empty(); }
    /// Draws the first wanted picture that is in memory neither drawn nor read, and has no file. False when none was
    /// missing.
    bool drawNextWantedProfile();
    /// Whether a picture drawn ahead waits for the member.
    bool hasProfileDrawnAhead(int characterId, int seasonId) const;
    EngineSprite* createAndCacheNewCastCellAvatar(EngineSprite* profileSprite, const std::string& fileName,
                                                  const EngineNode* node);
    /// What a screen draws of a character in the look that the stage gives them (`Model::create(profile)`), such as
    /// the coming-soon screen's pictures. `draw` draws the `kind` of picture; what it gives is kept, and handed out
    /// again while the character's look stays the one it was drawn in, until the game reloads. Null when `draw` gives
    /// none.
    EngineSprite* getStagePicture(const CharacterProfile& character, const std::string& kind,
                                  const std::function<EngineSprite*()>& draw);

    /// From the map, or else from the file; null when neither has it.
    static EngineSprite* getCachedAvatar(const AvatarCache& cache, const std::string& fileName);

    static std::string getProfileImagePath(int characterId, int seasonId);
    static std::string getCastCellImagePath(int characterId, int seasonId);

    /// Writes the cast-cell pictures that have no file yet, and the profile pictures that wait to be written.
    void saveAvatarsToDisc();
    /// At once, as the game may end while it is in the background.
    void saveWaitingProfiles();
    void clearCachedAvatars();
    static void removePicture(const std::string& fileName);
    /// Both of the member's pictures.
    void removeProfilePicture(int characterId, int seasonId);
    /// Leaves the avatars folder empty.
    void removeAvatarsFromDisc();

private:
    struct UnsavedProfile {
        AutoManagedPtr<EngineRenderTexture> picture;
        /// Tells a redrawn picture from the one that a worker is encoding.
        unsigned serial;
    };

    /// The serial of the newest picture of each profile file. A worker writes a picture only while it is the newest,
    /// and holds the lock meanwhile, so that a picture of an old look never lands after a newer one or a removal.
    struct NewestProfiles {
        std::mutex lock;
        std::map<std::string, unsigned> serials;
    };

    static void saveProfileLater(const std::string& fileName, unsigned serial, double seconds);
    void encodeProfile(const std::string& fileName, unsigned serial);
    void readProfile(const std::string& fileName, unsigned serial, EngineImage room, int firstRow);
    static bool writeIfNewest(NewestProfiles& newest, const std::string& folder, const std::string& fileName,
                              unsigned serial, const std::vector<uint8_t>& encoded);
    void finishSavingProfile(const std::string& fileName, unsigned serial);
    /// Any picture of the file that a worker holds is outdated from now on.
    unsigned supersedeProfile(const std::string& fileName);

    struct ProfileAhead {
        /// Null when the look could not be drawn: it is not tried again until the look changes.
        AutoManagedPtr<EngineRenderTexture> picture;
        /// A copy of what it was drawn from.
        AutoManagedPtr<PlayerLook> look;
        CharacterGender gender = CharacterGender::Female;

        bool shows(const CastState& member) const;
    };

    /// The picture drawn ahead for the member, as it is handed out; null when there is none of the present look.
    EngineSprite* takeProfileDrawnAhead(const std::string& fileName, const CastState& member);
    void startSaving(const std::string& fileName, EngineRenderTexture* picture);

    struct KeptPicture {
        /// Held, so that no other look can take its address.
        AutoManagedPtr<PlayerLook> look;
        AutoManagedPtr<EngineTexture> texture;
        EngineVec2 anchor;
        bool flippedY = false;
    };

    AvatarCache cachedAvatars;
    /// By character and kind, one for each.
    std::map<std::pair<int, std::string>, KeptPicture> stagePictures;
    /// Profile pictures drawn and not written yet, by file name.
    std::map<std::string, UnsavedProfile> unsavedProfiles;
    unsigned lastSerial = 0;
    int wantedSeason = 0;
    std::vector<int> wantedProfiles;
    /// By file name.
    std::map<std::string, ProfileAhead> profilesAhead;
    std::shared_ptr<NewestProfiles> newestProfiles = std::make_shared<NewestProfiles>();
};

/// Adds a member's profile picture to the middle of `node`, as high as it. `raiseMale` lifts and enlarges a man.
EngineSprite* addCastImage(EngineNode* node, int characterId, int seasonId, bool flipX, CharacterGender gender,
                           bool raiseMale);
