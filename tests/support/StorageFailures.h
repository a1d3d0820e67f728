#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

/// Storage that fails for every thread of the process while the object lives, as a phone's would: whichever thread
/// writes, the game's or the downloader's.
namespace StorageFailures {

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
    static constexpr uid_t kNobody = 65534;
    static constexpr auto kReadOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                      std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                      std::filesystem::perms::others_read | std::filesystem::perms::others_exec;

    std::string folder;
    bool becameNobody = false;
};

}  // namespace StorageFailures
