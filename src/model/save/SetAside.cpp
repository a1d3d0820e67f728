#include "model/save/SetAside.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <tuple>

#include "core/files/Files.h"
#include "model/save/SaveFormat.h"
#include "model/save/SaveSettings.h"
#include "platform/files/EngineSettingsStore.h"

namespace fs = std::filesystem;

namespace SetAside {
namespace {

constexpr std::string_view kBeforeMark = ".before-";

WriteOutcome outcomeOf(const std::error_code& error) {
    return error ? writeOutcomeOf(error.value()) : WriteOutcome::Written;
}

/// The number that a name is made of, or 0.
int numberIn(std::string_view name) {
    int number = 0;
    const auto [end, failure] = std::from_chars(name.data(), name.data() + name.size(), number);
    return failure == std::errc() && end == name.data() + name.size() && number > 0 ? number : 0;
}

/// What the folder holds, by name. Nothing when it cannot be read.
std::vector<fs::directory_entry> entriesOf(const std::string& folder) {
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        entries.push_back(*entry);
    }
    return entries;
}

/// The numbers of the rescues in the shelter, the oldest first. One that holds no file, as a kill right after it was
/// made leaves, is none.
std::vector<int> rescueNumbers(const std::string& shelter) {
    std::vector<int> numbers;
    for (const fs::directory_entry& entry : entriesOf(shelter)) {
        const int number = numberIn(entry.path().filename().native());
        if (number > 0 && !holdsNoFile(entry.path())) numbers.push_back(number);
    }
    std::ranges::sort(numbers);
    return numbers;
}

std::string rescueFolder(const std::string& shelter, int number) {
    return shelter + std::to_string(number) + '/';
}

/// The one after the newest, made, and synced in the shelter as the copies that move into it are synced in it.
std::string makeNewRescueFolder(const std::string& shelter, std::error_code& error) {
    const std::vector<int> numbers = rescueNumbers(shelter);
    std::string rescue = rescueFolder(shelter, numbers.empty() ? 1 : numbers.back() + 1);
    fs::create_directories(rescue, error);
    if (!error) flushToDisk(rescue.substr(0, rescue.size() - 1));
    return rescue;
}

/// The whole digest of the game that the file holds, if it can be read.
std::optional<std::string> digestOfGameIn(const std::string& path) {
    SavegameInfo info;
    if (isDirectory(path) || !SaveGameController::updateSavegameInfo(SaveGameController::getSavegameData(path), info)) {
        return std::nullopt;
    }
    return SaveGameController::getHash(info.data, false);
}

/// The digests of the games that the rescues hold.
std::vector<std::string> rescuedDigests(const std::string& shelter) {
    std::vector<std::string> digests;
    for (const int number : rescueNumbers(shelter)) {
        for (const fs::directory_entry& entry : entriesOf(rescueFolder(shelter, number))) {
            if (std::optional<std::string> digest = digestOfGameIn(entry.path())) digests.push_back(std::move(*digest));
        }
    }
    return digests;
}

/// Only once the newest rescue is whole do the oldest make room, so that the disk always holds the number kept.
/// Those that hold no file go too.
void dropOldestRescues(const std::string& shelter) {
    for (const fs::directory_entry& entry : entriesOf(shelter)) {
        if (numberIn(entry.path().filename().native()) > 0) removeIfHoldingNoFile(entry.path());
    }
    const std::vector<int> numbers = rescueNumbers(shelter);
    const auto dropped = std::max<std::ptrdiff_t>(0, std::ssize(numbers) - kKeptRescues);
    for (const int number : std::span(numbers).first(dropped)) {
        std::error_code ignored;
        fs::remove_all(rescueFolder(shelter, number), ignored);
    }
}

/// A name beside the path that nothing has taken yet.
std::string unusedPathBeside(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string beside = path + std::string(kBeforeMark) + std::to_string(number);
        if (!veskutils::file::exists(beside)) return beside;
    }
}

/// No rename puts a file over a folder, nor a folder over a file or over a folder that holds anything, so what stands
/// at the target moves under a name of its own first, and goes only once the copy has taken its place. Should the copy
/// stay, it moves back; should that fail too, it is still kept under that name, which `tidy` settles.
std::error_code moveOverFolder(const std::string& path, const std::string& target) {
    const std::string before = unusedPathBeside(target);
    std::error_code error;
    fs::rename(target, before, error);
    if (error) return error;
    fs::rename(path, target, error);
    std::error_code ignored;
    if (error) {
        fs::rename(before, target, ignored);
    } else {
        fs::remove_all(before, ignored);
    }
    return error;
}

}  // namespace

bool mayHoldAnything(const std::string& path) {
    std::error_code error;
    const bool isMissing = fs::status(path, error).type() == fs::file_type::not_found;
    return !isMissing && !(isDirectory(path) && fs::is_empty(path, error));
}

bool holdsNoFile(const std::string& path) {
    std::error_code error;
    const fs::file_type type = fs::symlink_status(path, error).type();
    if (type == fs::file_type::not_found) return true;
    if (type != fs::file_type::directory) return false;
    for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
        if (!holdsNoFile(entry->path())) return false;
    }
    return !error;
}

// A try that was cut off, by a failure or a kill, is taken up where it stopped, so that its rescue stays in one piece.
std::string newGameRescueFolder(const std::string& folder, std::span<const char* const> names) {
    EngineSettingsStore& settings = EngineSettingsStore::get();
    const std::string shelters = folder + SaveFormat::kSetAsideFolder;
    const std::string begun = settings.getStringForKey(SaveSettings::kNewGameRescueKey);
    const auto takesNoPlace = [&](const char* name) {
        return !mayHoldAnything(folder + name) || !mayHoldAnything(begun + name);
    };
    if (begun.starts_with(shelters) && std::ranges::all_of(names, takesNoPlace)) return begun;
    for (int number = 1;; ++number) {
        std::string path = shelters + std::to_string(number) + '/';
        if (!holdsNoFile(path)) continue;
        // Should this not outlast the run, a later try begins a rescue of its own, and nothing is lost.
        std::ignore = settings.setStringForKey(SaveSettings::kNewGameRescueKey, path);
        return path;
    }
}

void closeNewGameRescue() {
    EngineSettingsStore& settings = EngineSettingsStore::get();
    if (!settings.getStringForKey(SaveSettings::kNewGameRescueKey).empty()) {
        std::ignore = settings.deleteValueForKey(SaveSettings::kNewGameRescueKey);
    }
}

void removeIfHoldingNoFile(const std::string& shelter) {
    std::error_code ignored;
    if (!shelter.empty() && holdsNoFile(shelter)) fs::remove_all(shelter, ignored);
}

WriteOutcome moveAside(const std::string& folder, const std::string& name, const std::string& shelter) {
    if (!mayHoldAnything(folder + name)) return WriteOutcome::Written;
    std::error_code error;
    fs::create_directories(shelter, error);
    if (!error) fs::rename(folder + name, shelter + name, error);
    return outcomeOf(error);
}

// The one set aside before goes only once this one has taken its place: a rename over a file is whole or not at all.
WriteOutcome setUnreadableCopyAside(const std::string& path) {
    if (!mayHoldAnything(path)) return WriteOutcome::Written;
    const std::string folder(directoryOf(path));
    tidy(folder);
    const std::string shelter = folder + SaveFormat::kReplacedCopiesFolder;
    const std::string target = shelter + path.substr(folder.size());
    std::error_code error;
    fs::create_directories(shelter, error);
    if (error) return outcomeOf(error);
    // Earlier releases kept the copies of another game here too, under the same names: one of those moves into a
    // rescue of its own before a copy that cannot be read takes its name.
    if (digestOfGameIn(target)) {
        const std::string rescued = makeNewRescueFolder(shelter, error) + path.substr(folder.size());
        if (!error) fs::rename(target, rescued, error);
        if (error) return outcomeOf(error);
        flushToDisk(rescued);
        dropOldestRescues(shelter);
    }
    if (veskutils::file::exists(target) && (isDirectory(path) || isDirectory(target))) {
        error = moveOverFolder(path, target);
    } else {
        fs::rename(path, target, error);
    }
    if (!error) flushToDisk(target);
    return outcomeOf(error);
}

// In an ordinary switch between devices the replacing save went on from this device's newer copy, which its older one
// is behind, so nothing is lost. A copy that holds the same game as the replacing save, or as one kept, is no loss
// either, and so a switch that brings back what was kept before adds nothing.
WriteOutcome rescueCopies(const std::string& folder, const std::vector<HeldCopy>& copies,
                          const std::string& replacingDigest, const std::vector<std::string>& takenOver) {
    if (!copies.empty() && std::ranges::find(takenOver, copies.front().game) != takenOver.end()) {
        return WriteOutcome::Written;
    }
    std::vector<std::string> kept{replacingDigest};
    std::vector<const HeldCopy*> moving;
    for (const HeldCopy& copy : copies) {
        if (std::ranges::find(kept, copy.digest) != kept.end()) continue;
        moving.push_back(&copy);
        kept.push_back(copy.digest);
    }
    const std::string shelter = folder + SaveFormat::kReplacedCopiesFolder;
    // The rescues are read only when something may need one.
    if (!moving.empty()) {
        const std::vector<std::string> rescued = rescuedDigests(shelter);
        std::erase_if(moving,
                      [&](const HeldCopy* copy) { return std::ranges::find(rescued, copy->digest) != rescued.end(); });
    }
    if (moving.empty()) return WriteOutcome::Written;

    std::error_code error;
    const std::string rescue = makeNewRescueFolder(shelter, error);
    for (const HeldCopy* copy : moving) {
        const std::string rescued = rescue + copy->path.substr(folder.size());
        if (!error) fs::rename(copy->path, rescued, error);
        // The write that replaces the copy syncs the folder it left, and this the one it reached.
        if (!error) flushToDisk(rescued);
    }
    removeIfHoldingNoFile(rescue);
    if (!error) dropOldestRescues(shelter);
    return outcomeOf(error);
}

// What stands at the target is the later one. Without it, the one that was to go is put back in its place.
void tidy(const std::string& folder) {
    if (folder.empty()) return;
    const std::string shelter = folder + SaveFormat::kReplacedCopiesFolder;
    std::map<std::string, std::map<int, std::string>> beforesOfTarget;
    for (const fs::directory_entry& entry : entriesOf(shelter)) {
        const std::string name = entry.path().filename();
        const std::size_t mark = name.rfind(kBeforeMark);
        const int number =
            mark == std::string::npos ? 0 : numberIn(std::string_view(name).substr(mark + kBeforeMark.size()));
        if (number > 0) beforesOfTarget[shelter + name.substr(0, mark)][number] = entry.path();
    }
    for (auto& [target, befores] : beforesOfTarget) {
        std::error_code error;
        if (!veskutils::file::exists(target)) {
            const auto latest = std::prev(befores.end());
            fs::rename(latest->second, target, error);
            if (error) continue;
            befores.erase(latest);
        }
        for (const auto& [number, before] : befores) fs::remove_all(before, error);
    }
}

}  // namespace SetAside
