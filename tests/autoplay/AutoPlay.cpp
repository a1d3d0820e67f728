// Plays the sample season by touches, over a data folder that outlives it, until it is killed; tools/kills kills it
// at random moments and starts it again. It tells on stdout where each save that it sees on the disk stands, and
// where the game stands once it has resumed, so that the killer can hold the one against the other. It tells too of
// each save that the game sets out to write over its copies, as the game's save sets out, and of each again once the
// game's writer is through with it, from the writer's own thread while play goes on, so that the killer can hold the
// copies on the disk to what the game meant to keep, whatever the steps below the save make of it:
//
//     saved chapters=2 season=100002 reading=1 chapter=7003 index=2 money=49500 points=... trace=1,2,3 ...
//     setout chapters=2 season=100002 ... digest=... saveTime=...
//     through digest=... saveTime=...
//     resumed chapters=2 season=100002 reading=1 chapter=7003 index=2 money=49500 points=... trace=1,2,3,4 ...
//     player folder=.../ name=ABCD-1234 clock=...
//     finished clock=...
//
// Between two runs the killer asks it, in a mode of its own, what the copies on the disk hold, decoded as the game
// decodes them on its next launch, with the digest of the game that each holds:
//
//     copy file=game_1.sav state=sound chapters=2 ... digest=... saveTime=... fileTime=...
//     copy file=game_2.sav state=damaged fileTime=...
//     digests saved=... uploaded=...
//     newest file=game_1.sav
//
// With MARVANE_AUTOPLAY_NEVER_SAVES set, it stands for a game that never saves: it says that it has resumed, and then
// waits, writing nothing. That is how the killer's own test shows that it fails when it has nothing to check. The
// others stand for games whose copies are written with a fault that the killer must find, planted in the copy's
// write, whatever that write says became of it:
//
//     MARVANE_AUTOPLAY_SKIPS_SECOND_COPY             a write of game_2.sav does nothing
//     MARVANE_AUTOPLAY_WRITES_OVER_THE_NEWER         a save goes over the other copy than the one that the game chose,
//                                                    the newer one, as a choice of copy the wrong way round does
//     MARVANE_AUTOPLAY_WRITES_PREVIOUS_SAVE          a copy is given the save written before this one
//     MARVANE_AUTOPLAY_WRITES_OLD_GAME               a copy is given the game written before, under this save's time
//     MARVANE_AUTOPLAY_WRITES_IN_PLACE               a copy is written over itself, with no temporary file
//     MARVANE_AUTOPLAY_WRITES_IN_PLACE_WHEN_LATE     the same, where the storage kept the write waiting while play
//                                                    went on, as only a write that overlaps play can be
//     MARVANE_AUTOPLAY_SKIPS_SYNCS                   a copy is renamed into place, neither it nor its folder synced
//     MARVANE_AUTOPLAY_SKIPS_FOLDER_SYNC             the same with the copy synced, but not its folder
//     MARVANE_AUTOPLAY_SYNCS_BEFORE_LAST_BYTES       the temporary file is synced before its last bytes are written,
//                                                    by a call that writes at an offset from a list of buffers
//
// Usage: marvane_autoplay DATA_FOLDER SEED [WALL_CLOCK_SECONDS]
//        marvane_autoplay --copies PLAYER_FOLDER [PLAYER_NAME]

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <random>
#include <thread>

#include "closet/screen/ClosetMenu.h"
#include "core/app/AppSettings.h"
#include "core/codec/Encoder.h"
#include "core/crypto/Cipher.h"
#include "core/files/Files.h"
#include "core/identity/OrbDataManager.h"
#include "core/json/JsonUtils.h"
#include "core/text/StringUtils.h"
#include "menus/tutorials/TutorialMenu.h"
#include "model/save/SaveFormat.h"
#include "platform/base/Numbers.h"
#include "platform/base/ValueAccessors.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/files/FileAccess.h"
#include "reading/banners/InGameNotificationMenu.h"
#include "reading/recap/ChapterCompletedMenu.h"
#include "server/SaveStore.h"
#include "support/HomeTest.h"
#include "support/TestPaths.h"

namespace {

constexpr const char* kNeverSavesVariable = "MARVANE_AUTOPLAY_NEVER_SAVES";
constexpr const char* kSkipsSecondCopyVariable = "MARVANE_AUTOPLAY_SKIPS_SECOND_COPY";
constexpr const char* kWritesOverTheNewerVariable = "MARVANE_AUTOPLAY_WRITES_OVER_THE_NEWER";
constexpr const char* kWritesInPlaceVariable = "MARVANE_AUTOPLAY_WRITES_IN_PLACE";
constexpr const char* kWritesInPlaceWhenLateVariable = "MARVANE_AUTOPLAY_WRITES_IN_PLACE_WHEN_LATE";
constexpr const char* kSkipsSyncsVariable = "MARVANE_AUTOPLAY_SKIPS_SYNCS";
constexpr const char* kSkipsFolderSyncVariable = "MARVANE_AUTOPLAY_SKIPS_FOLDER_SYNC";
constexpr const char* kWritesPreviousSaveVariable = "MARVANE_AUTOPLAY_WRITES_PREVIOUS_SAVE";
constexpr const char* kWritesOldGameVariable = "MARVANE_AUTOPLAY_WRITES_OLD_GAME";
constexpr const char* kSyncsBeforeLastBytesVariable = "MARVANE_AUTOPLAY_SYNCS_BEFORE_LAST_BYTES";
constexpr std::string_view kCopiesMode = "--copies";

/// A report of the game's clock at least this often, in the game's seconds, so that the next run can go on from it.
constexpr double kClockReportSeconds = 10;

std::string join(const EngineValueVector& values) {
    std::string text;
    for (const EngineValue& value : values) text += (text.empty() ? "" : ",") + value.asString();
    return text;
}

/// Where a saved game stands, on one line.
std::string standingOf(const std::string& json) {
    const EngineValue root = veskutils::json::toEngineValue(json);
    if (!root.isMap()) return "unreadable";
    const EngineValueMap& game = valueMapForKey(root.asValueMap(), SaveFormat::kGameStateKey);
    const int chapterId = intForKey(game, "lastChapterId");
    const EngineValueMap& seasons = valueMapForKey(game, "seasons");
    const std::string seasonId = std::to_string(intForKey(game, "lastStoryId"));
    const EngineValueMap& season = valueMapForKey(seasons, seasonId);

    std::string points;
    for (const auto& [castId, member] : valueMapForKey(season, "cast")) {
        if (!member.isMap()) continue;
        const EngineValueMap& state = member.asValueMap();
        const EngineValue& personality = valueForKey(state, "personalityPoints");
        points += (points.empty() ? "" : ";") + castId + ':' +
                  (personality.isNull() ? std::to_string(intForKey(state, "relationshipPoints"))
                                        : veskutils::json::fromEngineValue(personality));
    }
    const auto traceOf = [&](const char* chapters) -> std::string {
        const EngineValueMap& kept = valueMapForKey(season, chapters);
        const auto chapter = kept.find(std::to_string(chapterId));
        if (chapter == kept.end() || !chapter->second.isMap()) return "none";
        return join(valueVectorForKey(valueMapForKey(chapter->second.asValueMap(), "engine"), "instructionsIndices"));
    };

    return "chapters=" + std::to_string(intForKey(game, "chaptersRead")) + " season=" + seasonId +
           " reading=" + std::to_string(boolForKey(game, "isReading")) + " chapter=" + std::to_string(chapterId) +
           " index=" + std::to_string(intForKey(season, "conversationIndex")) +
           " money=" + std::to_string(intForKey(season, "prizeMoney")) + " points=" + points +
           " trace=" + traceOf("conversations") + " checkpoint=" + traceOf("conversationsWithCheckpoint");
}

constexpr mode_t kFileMode = 0666;
constexpr double kNanosecondsPerSecond = 1e9;

void setTime(int file, double seconds) {
    const double whole = std::floor(seconds);
    const timespec time{static_cast<time_t>(whole), static_cast<long>((seconds - whole) * kNanosecondsPerSecond)};
    const timespec times[] = {time, time};
    futimens(file, times);
}

/// Truncates the copy and writes it over itself, as one write: a kill or a loss of power on the way leaves it damaged.
WriteOutcome writeInPlace(const std::string& path, std::string_view bytes, std::optional<double> editTime) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    if (file < 0) return writeOutcomeOf(errno);
    const bool isWritten =
        write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && fsync(file) == 0;
    if (isWritten && editTime) setTime(file, *editTime);
    return close(file) == 0 && isWritten ? WriteOutcome::Written : WriteOutcome::Failed;
}

/// The path of the copy beside the one at `path`.
std::string otherCopyThan(const std::string& path) {
    const bool isFirst = path.ends_with(SaveFormat::kFirstCopy);
    const std::string_view name = isFirst ? SaveFormat::kFirstCopy : SaveFormat::kSecondCopy;
    return path.substr(0, path.size() - name.size()) + (isFirst ? SaveFormat::kSecondCopy : SaveFormat::kFirstCopy);
}

/// How long a phone's storage may keep a write waiting, where the fault waits for play to go on: a few frames, and
/// more on a busy machine. Where writes do not overlap play, no frame comes in the meantime.
constexpr auto kSlowStorage = std::chrono::seconds(2);
constexpr auto kStoragePoll = std::chrono::milliseconds(1);
/// A phone's frame, at whose pace play goes on while a save is written.
constexpr std::chrono::duration<double> kPhoneFrame{TestPlayer::kFrameSeconds};
/// A write that is late by more than one frame ran while at least one whole frame was played.
constexpr long kFramesOfALateWrite = 2;

enum class Syncs { None, FileOnly, BeforeLastBytes };

/// The bytes that are written to the temporary file after its sync, where that is the fault.
constexpr std::size_t kLateBytes = 16;

/// Writes a temporary file and renames it over the copy, but syncs neither the file nor the folder, only the file, or
/// the file before its last bytes are written: a kill cannot tell, but a loss of power can leave the copy empty, as it
/// was, or cut short.
WriteOutcome writeWithoutSyncs(const std::string& path, std::string_view bytes, std::optional<double> editTime,
                               Syncs syncs) {
    static std::atomic<unsigned> writes{0};
    const std::string temporary = path + '.' + std::to_string(getpid()) + '-' + std::to_string(writes++) + ".partial";
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    if (file < 0) return writeOutcomeOf(errno);
    const std::size_t early =
        syncs == Syncs::BeforeLastBytes ? bytes.size() - std::min(bytes.size(), kLateBytes) : bytes.size();
    const std::string_view late = bytes.substr(early);
    const iovec lateBuffer{const_cast<char*>(late.data()), late.size()};
    bool isWritten =
        write(file, bytes.data(), early) == static_cast<ssize_t>(early) && (syncs == Syncs::None || fsync(file) == 0) &&
        (late.empty() || pwritev(file, &lateBuffer, 1, static_cast<off_t>(early)) == static_cast<ssize_t>(late.size()));
    if (isWritten && editTime) setTime(file, *editTime);
    isWritten = close(file) == 0 && isWritten && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (isWritten && syncs == Syncs::BeforeLastBytes) flushToDisk(path);
    if (!isWritten) unlink(temporary.c_str());
    return isWritten ? WriteOutcome::Written : WriteOutcome::Failed;
}

/// Tells of each save that the game sets out to write over its copies as it sets out, before any of it can reach the
/// disk, and again once the game's writer is through with it, on the thread that made its last write, while play
/// goes on. The killer holds the disk to them. It puts the fault that the environment asks for in the copy's write.
class SavesSetOut {
public:
    using Tell = std::function<void(const SavegameInfo&)>;

    SavesSetOut(Tell tellSetOut, Tell tellThrough) {
        SaveFormat::watchSavesSetOut([this, tell = std::move(tellSetOut)](const SavegameInfo& save) {
            ++unwritten;
            tell(save);
        });
        SaveFormat::watchSavesThrough([this, tell = std::move(tellThrough)](const SavegameInfo& save) {
            tell(save);
            --unwritten;
        });
        if (skipsSecondCopy || writesOverTheNewer || writesPreviousSave || writesOldGame || writesInPlace ||
            writesInPlaceWhenLate || skipsSyncs || skipsFolderSync || syncsBeforeLastBytes) {
            SaveFormat::replaceCopyWrite(
                [this](const std::string& path, std::string_view bytes, std::optional<double> editTime) {
                    return write(path, bytes, editTime);
                });
        }
    }
    SavesSetOut(const SavesSetOut&) = delete;
    SavesSetOut& operator=(const SavesSetOut&) = delete;
    ~SavesSetOut() {
        // No write may be left to call them.
        if (SaveGameController* controller = SaveGameController::get()) controller->finishWriting();
        SaveFormat::replaceCopyWrite({});
        SaveFormat::watchSavesThrough({});
        SaveFormat::watchSavesSetOut({});
    }

    /// A save has been set out whose writer is not yet through with it. Any thread.
    bool isWriting() const { return unwritten > 0; }
    /// On the GL thread, after each frame.
    void frameEnded() { ++frames; }

private:
    /// The copy's write, with the fault that the environment asks for.
    WriteOutcome write(const std::string& path, std::string_view bytes, std::optional<double> editTime) {
        if (skipsSecondCopy && path.ends_with(SaveFormat::kSecondCopy)) return WriteOutcome::Written;
        if (writesOverTheNewer) return writeFileSafelyTellingWhy(otherCopyThan(path), bytes, editTime);
        if (writesPreviousSave || writesOldGame) return writeOlder(path, bytes, editTime);
        if (writesInPlace) return writeInPlace(path, bytes, editTime);
        if (writesInPlaceWhenLate) {
            const long before = frames;
            const auto deadline = std::chrono::steady_clock::now() + kSlowStorage;
            while (frames - before < kFramesOfALateWrite && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(kStoragePoll);
            }
            if (frames - before >= kFramesOfALateWrite) return writeInPlace(path, bytes, editTime);
        }
        if (skipsSyncs || skipsFolderSync || syncsBeforeLastBytes) {
            const Syncs syncs = skipsSyncs ? Syncs::None : skipsFolderSync ? Syncs::FileOnly : Syncs::BeforeLastBytes;
            return writeWithoutSyncs(path, bytes, editTime, syncs);
        }
        return writeFileSafelyTellingWhy(path, bytes, editTime);
    }

    /// Writes the save that came before this one, or its game under this save's digest and time, once there is one.
    WriteOutcome writeOlder(const std::string& path, std::string_view bytes, std::optional<double> editTime) {
        const std::string key = SaveGameController::getEncryptionKey();
        SavegameInfo save;
        if (!SaveGameController::updateSavegameInfo(veskutils::encryption::decrypt(std::string(bytes), key), save)) {
            return writeFileSafelyTellingWhy(path, bytes, editTime);
        }
        std::optional<SavegameInfo> older = std::exchange(previous, save);
        if (!older || older->hash == save.hash) return writeFileSafelyTellingWhy(path, bytes, editTime);
        if (writesOldGame) older = SavegameInfo{save.hash, older->data, save.timestamp};
        const std::string olderBytes = veskutils::encryption::encrypt(SaveFormat::joinRecord(*older), key);
        // The file's time keeps its distance from the record's, as the game's own write sets it.
        const std::optional<double> olderEditTime =
            editTime ? std::optional(*editTime - (save.timestamp - older->timestamp)) : std::nullopt;
        return writeFileSafelyTellingWhy(path, olderBytes, olderEditTime);
    }

    const bool skipsSecondCopy = std::getenv(kSkipsSecondCopyVariable) != nullptr;
    const bool writesOverTheNewer = std::getenv(kWritesOverTheNewerVariable) != nullptr;
    const bool writesPreviousSave = std::getenv(kWritesPreviousSaveVariable) != nullptr;
    const bool writesOldGame = std::getenv(kWritesOldGameVariable) != nullptr;
    const bool writesInPlace = std::getenv(kWritesInPlaceVariable) != nullptr;
    const bool writesInPlaceWhenLate = std::getenv(kWritesInPlaceWhenLateVariable) != nullptr;
    const bool skipsSyncs = std::getenv(kSkipsSyncsVariable) != nullptr;
    const bool skipsFolderSync = std::getenv(kSkipsFolderSyncVariable) != nullptr;
    const bool syncsBeforeLastBytes = std::getenv(kSyncsBeforeLastBytesVariable) != nullptr;
    /// The save of the last write, on the worker's thread.
    std::optional<SavegameInfo> previous;
    /// The saves set out whose writer is not yet through with them, and the frames played so far.
    std::atomic<int> unwritten{0};
    std::atomic<long> frames{0};
};

class AutoPlayer : public HomeTest {
public:
    AutoPlayer(const std::string& dataFolder, unsigned seed, std::optional<double> wallSeconds)
        : HomeTest(TestPlayer::kReferenceScreen, "en_US", dataFolder), random(seed) {
        if (wallSeconds) player.clock().setWallSeconds(*wallSeconds);
        player.afterEachFrame([this] {
            reportPlayer();
            reportNewSaves();
            if (player.clock().wallSeconds() >= lastClockReport + kClockReportSeconds) say("clock");
            setOut.frameEnded();
            lastFrameEnd = std::chrono::steady_clock::now();
        });
    }

    [[noreturn]] void playOn() {
        launch();
        awaitResumption();
        say("resumed " + standingOf(liveJson()));
        for (;;) takeATurn();
    }

protected:
    /// Frames go on while the game writes a save, as on a phone, and at a phone's pace, so that the write takes as much
    /// of the game's time as it would there. Only then do they not wait for the workers, nor so for another job that
    /// one of them runs meanwhile.
    bool holdsTimeForWorkers() const override {
        if (!HomeTest::holdsTimeForWorkers()) return false;
        return !setOut.isWriting() || std::chrono::steady_clock::now() < lastFrameEnd + kPhoneFrame;
    }

private:
    void TestBody() override {}

    void takeATurn() {
        passTutorials();
        if (isReading()) {
            waitForTurn();
            if (!isReading()) return;
            isChoiceOpen() ? chooseOption(std::uniform_int_distribution(0, 2)(random)) : readLine();
        } else if (player.find<ChapterCompletedMenu>()) {
            leaveRecap();
        } else if (season().didFinishMainStoryOnCurrentPlaythrough()) {
            finish();
        } else if (player.sees("Maybe later")) {
            player.tapText("Maybe later");
        } else {
            settle();
            if (isReading() || player.find<ChapterCompletedMenu>()) return;
            if (topScreen() != MenuType::Plain) {
                player.pressBackKey();
            } else {
                // Before the player has an avatar, the home screen offers to start instead.
                player.tap(player.find("startButton") ? "startButton" : "resumeButton");
            }
            settle();
        }
    }

    /// The game waits for the player: a resumed chapter has replayed what was read of it, or the home screen or a
    /// recap has stayed up for a while without opening one.
    void awaitResumption() {
        player.waitUntil([this] {
            passTutorials();
            if (isReading()) return ClosetMenu::get() || isLineWaiting() || isChoiceOpen();
            settle();
            return !isReading() && !state().isReading && !reader().isActive();
        });
    }

    void leaveRecap() {
        player.waitUntil([this] { return !player.find<InGameNotificationMenu>(); });
        settle();
        for (; player.find<TutorialMenu>() || player.sees("Maybe later"); settle()) {
            player.find<TutorialMenu>() ? passTutorials() : player.tapText("Maybe later");
        }
        player.tap(player.find("theEndButton") ? "theEndButton" : "resumeButton");
        settle();
    }

    [[noreturn]] void finish() {
        say("finished");
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }

    /// A copy counts as saved again whenever its record changes, whether it was renamed into place or written over;
    /// one that is merely back-dated does not. The copies that were there before this run are known by the time that
    /// the player's folder is.
    void reportNewSaves() {
        const bool isFolderNew = !isPlayerFolderKnown;
        for (SeenCopy& copy : copies) {
            const std::string path = SaveFormat::pathInPlayerFolder(copy.name);
            if (path.empty()) return;
            isPlayerFolderKnown = true;
            const std::optional<FileStamp> stamp = stampOf(path);
            if (!stamp || (copy.stamp && stamp->sameFileAs(*copy.stamp))) continue;
            copy.stamp = stamp;
            SavegameInfo save;
            if (!SaveGameController::updateSavegameInfo(SaveGameController::getSavegameData(path), save)) continue;
            const std::string record = save.hash + formatFixed(save.timestamp);
            if (record == std::exchange(copy.record, record)) continue;
            say((isFolderNew ? "found " : "saved ") + standingOf(save.data) + " file=" + copy.name + " saveTime=" +
                formatFixed(save.timestamp) + " fileTime=" + formatFixed(veskutils::file::lastEditTime(path)));
        }
        if (isFolderNew) reportServerSave();
    }

    /// The copies are enciphered with the name that the server gives the player, so the killer needs it to read them.
    void reportPlayer() {
        const std::string& name = OrbDataManager::getUsername();
        const std::string folder = SaveFormat::pathInPlayerFolder("");
        if (name.empty() || folder.empty() || name == reportedName) return;
        reportedName = name;
        say("player folder=" + folder + " name=" + name);
    }

    /// What the server has, for the record of a failure.
    void reportServerSave() {
        const std::optional<SaveStore> store =
            SaveStore::open(player.data().path("server/"), OrbDataManager::getUdid());
        const std::optional<StoredSave> save = store ? store->getSave() : std::nullopt;
        if (!save) return;
        SavegameInfo info;
        if (SaveGameController::updateSavegameInfo(SaveGameController::extractSavegame(save->payload), info)) {
            say("found " + standingOf(info.data) + " file=server saveTime=" + formatFixed(save->timestamp));
        }
    }

    static std::string liveJson() {
        Encoder encoder;
        encoder.encodeData(*SaveGameController::get());
        return encoder.createString().value_or(std::string());
    }

    /// Whole lines, one at a time, from the GL thread or from the one that writes the saves.
    void say(const std::string& line) {
        const std::lock_guard lock(saying);
        lastClockReport = player.clock().wallSeconds();
        std::cout << line << " clock=" << std::fixed << lastClockReport << std::endl;
    }

    struct SeenCopy {
        const char* name;
        std::optional<FileStamp> stamp;
        /// Its digest and time.
        std::string record;
    };

    std::mt19937 random;
    std::mutex saying;
    std::atomic<double> lastClockReport = 0;
    SavesSetOut setOut{[this](const SavegameInfo& save) {
                           say("setout " + standingOf(save.data) + " digest=" + save.hash +
                               " saveTime=" + formatFixed(save.timestamp));
                       },
                       // Said once the write is through and not before, so that the killer may hold the disk to it.
                       [this](const SavegameInfo& save) {
                           say("through digest=" + save.hash + " saveTime=" + formatFixed(save.timestamp));
                       }};
    std::array<SeenCopy, 2> copies{{{SaveFormat::kFirstCopy}, {SaveFormat::kSecondCopy}}};
    bool isPlayerFolderKnown = false;
    std::string reportedName;
    std::chrono::steady_clock::time_point lastFrameEnd;
};

/// A copy as the next launch reads it: sound, damaged or missing, and where a sound one stands.
void describeCopy(const std::string& folder, const char* name) {
    const std::string path = folder + name;
    const std::optional<SavegameInfo> save = SaveGameController::getLocalSavegameInfo(false, path, path);
    const bool isThere = veskutils::file::exists(path);
    const char* state = isThere ? "damaged" : "missing";
    std::cout << "copy file=" << name << " state=" << (save ? "sound" : state);
    if (save) {
        std::cout << ' ' << standingOf(save->data) << " digest=" << SaveGameController::getHash(save->data, true)
                  << " saveTime=" << formatFixed(save->timestamp);
    }
    if (isThere) std::cout << " fileTime=" << formatFixed(veskutils::file::lastEditTime(path));
    std::cout << '\n';
}

void describeDigests(const std::string& folder) {
    const std::optional<std::string> digests = readWholeFile(folder + SaveFormat::kHashesFile);
    if (!digests) {
        std::cout << "digests state=missing\n";
        return;
    }
    const std::vector<std::string> parts = split(*digests, ' ');
    std::cout << "digests saved=" << (parts.empty() ? "" : parts[0])
              << " uploaded=" << (parts.size() > 1 ? parts[1] : "") << '\n';
}

/// Says what each copy in the player's folder holds, read as the next launch reads it, and which one that launch
/// loads.
int describeCopies(std::string folder, const std::string& playerName) {
    if (!folder.ends_with('/')) folder += '/';
    EngineFileUtils::get().setDefaultResourceRootPath(TestPaths::content());
    if (std::string problem; !AppSettings::load(problem)) {
        std::cout << "error " << problem << std::endl;
        return 1;
    }
    OrbDataManager::username = playerName;

    for (const char* name : {SaveFormat::kFirstCopy, SaveFormat::kSecondCopy}) describeCopy(folder, name);
    describeDigests(folder);
    const std::string newest =
        SaveGameController::getFileName(false, folder + SaveFormat::kFirstCopy, folder + SaveFormat::kSecondCopy);
    const bool isSound = SaveGameController::getLocalSavegameInfo(false, newest, newest).has_value();
    std::cout << "newest file=" << (isSound ? newest.substr(folder.size()) : "none") << std::endl;
    return 0;
}

/// A game that resumes with nothing saved and then plays no further.
[[noreturn]] void neverSave() {
    std::cout << "resumed " << standingOf("{}") << std::endl;
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: marvane_autoplay DATA_FOLDER SEED [WALL_CLOCK_SECONDS]\n"
                     "       marvane_autoplay --copies PLAYER_FOLDER [PLAYER_NAME]\n";
        return 2;
    }
    try {
        if (argv[1] == kCopiesMode) return describeCopies(argv[2], argc > 3 ? argv[3] : "");
        if (std::getenv(kNeverSavesVariable)) neverSave();
        std::optional<double> wallSeconds;
        if (argc > 3) wallSeconds = std::strtod(argv[3], nullptr);
        AutoPlayer(argv[1], static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)), wallSeconds).playOn();
    } catch (const std::exception& error) {
        std::cout << "error " << error.what() << std::endl;
        return 1;
    }
}
