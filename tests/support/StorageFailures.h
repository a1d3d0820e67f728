#pragma once

#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

/// Storage that fails while the object lives, as a phone's would: for every thread of the process, whichever writes,
/// the game's or the downloader's, unless its name says otherwise.
namespace StorageFailures {

/// Whom the superuser becomes while a folder is shut to it.
inline constexpr uid_t kNobody = 65534;
inline constexpr auto kReadOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                  std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                  std::filesystem::perms::others_read | std::filesystem::perms::others_exec;

/// Every write stops after this many bytes, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{room, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before{};
    sighandler_t handler;
};

/// Nothing can be made or renamed in the folder, not even by the superuser, who becomes nobody for the while; what is
/// there can still be read, and so can the folders above it.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string folder) : folder(std::move(folder)) {
        namespace fs = std::filesystem;
        fs::permissions(fs::path(this->folder) / "..", fs::perms::others_exec, fs::perm_options::add);
        fs::permissions(this->folder, kReadOnly, fs::perm_options::replace);
        // For every thread, where the file system's own user would change only for the calling one.
        if (geteuid() == 0) becameNobody = seteuid(kNobody) == 0;
    }
    ~ReadOnlyFolder() {
        if (becameNobody) seteuid(0);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all | kReadOnly,
                                     std::filesystem::perm_options::replace);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::string folder;
    bool becameNobody = false;
};

/// While it lives, nothing can be made in the folder by this thread, which runs the game's frames, not even as the
/// superuser; the game's workers are free.
class FolderShutToThisThread {
public:
    explicit FolderShutToThisThread(std::string shut) : folder(std::move(shut)) {
        namespace fs = std::filesystem;
        for (fs::path above = fs::path(folder).parent_path(); above != above.root_path(); above = above.parent_path()) {
            fs::permissions(above, fs::perms::others_exec, fs::perm_options::add);
        }
        fs::permissions(folder, kReadOnly, fs::perm_options::replace);
        // In the superuser's group, the folder's group bits would decide instead.
        setfsgid(kNobody);
        setfsuid(kNobody);
    }
    ~FolderShutToThisThread() {
        setfsuid(getuid());
        setfsgid(getgid());
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all | kReadOnly,
                                     std::filesystem::perm_options::replace);
    }
    FolderShutToThisThread(const FolderShutToThisThread&) = delete;
    FolderShutToThisThread& operator=(const FolderShutToThisThread&) = delete;

private:
    std::string folder;
};

}  // namespace StorageFailures
