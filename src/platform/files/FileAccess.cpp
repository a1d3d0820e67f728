#include "platform/files/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <ratio>
#include <utility>

#include "platform/base/Clock.h"
#include "platform/files/EngineFileUtils.h"

namespace {

constexpr mode_t kFileMode = 0666;
constexpr double kNanosecondsPerSecond = 1e9;

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, kFileMode)) {}
    ~OpenFile() { close(); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool isOpen() const { return descriptor >= 0; }
    bool flush() const { return fsync(descriptor) == 0; }
    bool close() { return isOpen() && ::close(std::exchange(descriptor, -1)) == 0; }

    bool write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = TEMP_FAILURE_RETRY(::write(descriptor, bytes.data(), bytes.size()));
            if (written <= 0) return false;
            bytes.remove_prefix(written);
        }
        return true;
    }

    std::optional<std::string> read() const {
        struct stat status {};
        if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

        std::string bytes(status.st_size, '\0');
        for (std::size_t filled = 0; filled < bytes.size();) {
            const ssize_t count = TEMP_FAILURE_RETRY(::read(descriptor, &bytes[filled], bytes.size() - filled));
            if (count <= 0) return std::nullopt;
            filled += count;
        }
        return bytes;
    }

    void setTime(double seconds) const {
        const double whole = std::floor(seconds);
        const timespec time{static_cast<time_t>(whole), static_cast<long>((seconds - whole) * kNanosecondsPerSecond)};
        const timespec accessAndChange[] = {time, time};
        futimens(descriptor, accessAndChange);
    }

private:
    int descriptor;
};

constexpr std::string_view kTemporaryEnding = ".partial";

/// Distinct for every write, so that two threads or processes writing one path do not mix their bytes.
std::string temporaryPathFor(const std::string& path) {
    static std::atomic<unsigned> writes{0};
    return path + '.' + std::to_string(getpid()) + '-' + std::to_string(writes++) + std::string(kTemporaryEnding);
}

/// The process that named a temporary file "<name>.<process>-<write>.partial"; nothing for another name.
std::optional<pid_t> writerOf(std::string_view name) {
    if (!name.ends_with(kTemporaryEnding)) return std::nullopt;
    name.remove_suffix(kTemporaryEnding.size());
    const std::size_t dash = name.rfind('-');
    const std::size_t dot = name.rfind('.', dash);
    if (dash == std::string_view::npos || dot == std::string_view::npos) return std::nullopt;

    const std::string_view digits = name.substr(dot + 1, dash - dot - 1);
    pid_t process = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), process);
    if (error != std::errc() || end != digits.data() + digits.size() || process <= 0) return std::nullopt;
    return process;
}

bool isRunning(pid_t process) {
    return kill(process, 0) == 0 || errno != ESRCH;
}

enum class Flush { Now, Later };

bool writeTemporary(const std::string& path, std::string_view bytes, Flush flush, std::optional<double> editTime) {
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen() || !file.write(bytes)) return false;
    if (!editTime && Clock::isReplaced()) editTime = Clock::get().wallSeconds();
    if (editTime) file.setTime(*editTime);
    return (flush == Flush::Later || file.flush()) && file.close();
}

/// Makes the rename itself outlast a loss of power. Not every file system can, and the file is whole either way.
void flushFolderOf(const std::string& path) {
    const OpenFile folder(std::string(directoryOf(path)) + '.', O_RDONLY | O_DIRECTORY);
    if (folder.isOpen()) folder.flush();
}

mode_t modeOf(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_mode : 0;
}

}  // namespace

namespace {

/// Renaming over a file makes the file system write the new one out first, which takes as long as a flush. When the
/// flush is left for later, the names are swapped instead and the old contents removed; a process killed in between
/// leaves them as an abandoned write.
bool putInPlace(const std::string& temporary, const std::string& path, Flush flush) {
    if (flush == Flush::Later && isRegularFile(path) &&
        renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
        unlink(temporary.c_str());
        return true;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

WriteOutcome replace(const std::string& path, std::string_view bytes, Flush flush,
                     std::optional<double> editTime = {}) {
    if (path.empty()) return WriteOutcome::Failed;

    const std::string temporary = temporaryPathFor(path);
    // A step that fails without setting a cause, as a write that takes no bytes does, is not blamed on an earlier one.
    errno = 0;
    if (!writeTemporary(temporary, bytes, flush, editTime) || !putInPlace(temporary, path, flush)) {
        const int cause = errno;
        // Nothing is left behind to fill the disk further.
        unlink(temporary.c_str());
        return writeOutcomeOf(cause);
    }
    if (flush == Flush::Now) flushFolderOf(path);
    EngineFileUtils::get().removeCachedEntry(path);
    return WriteOutcome::Written;
}

}  // namespace

WriteOutcome writeOutcomeOf(int error) {
    switch (error) {
        // A file larger than the process may write cannot be written for want of room either.
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return WriteOutcome::NoRoom;
        case EACCES:
        case EPERM:
        case EROFS: return WriteOutcome::NoPermission;
        default: return WriteOutcome::Failed;
    }
}

bool writeFileSafely(const std::string& path, std::string_view bytes) {
    return replace(path, bytes, Flush::Now) == WriteOutcome::Written;
}

bool writeFileSafely(const std::string& path, std::string_view bytes, double editTime) {
    return replace(path, bytes, Flush::Now, editTime) == WriteOutcome::Written;
}

WriteOutcome writeFileSafelyTellingWhy(const std::string& path, std::string_view bytes,
                                       std::optional<double> editTime) {
    return replace(path, bytes, Flush::Now, editTime);
}

bool writeFileLeavingFlush(const std::string& path, std::string_view bytes) {
    return replace(path, bytes, Flush::Later) == WriteOutcome::Written;
}

void flushToDisk(const std::string& path) {
    const OpenFile file(path, O_RDONLY);
    if (file.isOpen()) file.flush();
    flushFolderOf(path);
}

void removeAbandonedWrites(const std::string& folder) {
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        const std::optional<pid_t> writer = writerOf(entry->path().filename().native());
        if (writer && !isRunning(*writer) && entry->is_regular_file(error)) unlink(entry->path().c_str());
    }
}

std::optional<std::string> readWholeFile(const std::string& path) {
    // Without O_NONBLOCK, opening a pipe would wait for its writer.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    return file.isOpen() ? file.read() : std::nullopt;
}

std::optional<FileStamp> stampOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    const auto nanoseconds = [](const timespec& time) {
        return static_cast<std::int64_t>(time.tv_sec) * std::nano::den + time.tv_nsec;
    };
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    // Kernels stamp files from a clock that may lag by a tick; a second is far more than any tick.
    constexpr std::int64_t kSettledAfterNs = std::nano::den;
    return FileStamp{.device = status.st_dev,
                     .inode = status.st_ino,
                     .size = status.st_size,
                     .modifiedNs = nanoseconds(status.st_mtim),
                     .changedNs = nanoseconds(status.st_ctim),
                     .settled = nanoseconds(now) - nanoseconds(status.st_ctim) > kSettledAfterNs};
}

bool isRegularFile(const std::string& path) {
    return S_ISREG(modeOf(path));
}
bool isDirectory(const std::string& path) {
    return S_ISDIR(modeOf(path));
}

bool createDirectories(const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    return isDirectory(path);
}

std::string withTrailingSlash(std::string_view path) {
    std::string result(path);
    if (!result.empty() && !result.ends_with('/')) result += '/';
    return result;
}

std::string_view directoryOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash + 1);
}
