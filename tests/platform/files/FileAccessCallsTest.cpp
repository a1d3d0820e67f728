#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/files/FileAccess.h"
#include "support/TemporaryFolder.h"

namespace {

/// A call that puts bytes into the file behind a descriptor, or changes its size, and which of its arguments that
/// descriptor is.
struct WriteCall {
    long number;
    const char* name;
    int descriptor;
};

constexpr std::array kWriteCalls{
    WriteCall{SYS_write, "write", 0},
    WriteCall{SYS_pwrite64, "pwrite64", 0},
    WriteCall{SYS_writev, "writev", 0},
    WriteCall{SYS_pwritev, "pwritev", 0},
    WriteCall{SYS_pwritev2, "pwritev2", 0},
    WriteCall{SYS_sendfile, "sendfile", 0},
    WriteCall{SYS_copy_file_range, "copy_file_range", 2},
    WriteCall{SYS_splice, "splice", 2},
    WriteCall{SYS_ftruncate, "ftruncate", 0},
    WriteCall{SYS_fallocate, "fallocate", 0},
};

/// Calls whose writes land at moments that no call marks, so that no sync can be told to come after them.
constexpr std::array kUnfollowedCalls{SYS_io_setup, SYS_io_submit, SYS_io_uring_setup, SYS_io_uring_enter};

const WriteCall* writeCall(long number) {
    for (const WriteCall& call : kWriteCalls) {
        if (call.number == number) return &call;
    }
    return nullptr;
}

using FileId = std::pair<dev_t, ino_t>;

/// What one process did to the regular files that it wrote: the calls that it made on them, and each write that no
/// sync followed before the file was renamed, or before the process ended.
struct Calls {
    int writes = 0;
    int syncs = 0;
    int renames = 0;
    std::vector<std::string> faults;
};

/// Follows the system calls of a traced child, as each enters and returns. Only the child's own thread is followed.
class CallWatch {
public:
    explicit CallWatch(pid_t child) : child(child) {}

    void enter(long number, const std::array<std::uint64_t, 6>& arguments) {
        entered = Entered{number};
        if (const WriteCall* call = writeCall(number)) {
            entered.file = regularFileOf(static_cast<int>(arguments[call->descriptor]));
        } else if (number == SYS_fsync || number == SYS_fdatasync) {
            entered.file = regularFileOf(static_cast<int>(arguments[0]));
        } else if (number == SYS_truncate) {
            entered.file = regularFileAt(stringAt(arguments[0]));
        } else if (number == SYS_rename || number == SYS_renameat || number == SYS_renameat2) {
            renamed(stringAt(arguments[number == SYS_rename ? 0 : 1]));
        } else if (number == SYS_mmap && (arguments[2] & PROT_WRITE) && (arguments[3] & MAP_SHARED)) {
            if (regularFileOf(static_cast<int>(arguments[4]))) calls.faults.push_back("a shared writable map");
        } else if (std::ranges::find(kUnfollowedCalls, number) != kUnfollowedCalls.end()) {
            calls.faults.push_back("a call whose writes cannot be followed, " + std::to_string(number));
        }
    }

    void leave(bool failed) {
        if (!entered.file || failed) return;
        if (const WriteCall* call = writeCall(entered.number)) {
            ++calls.writes;
            unsynced[*entered.file] = call->name;
        } else if (entered.number == SYS_truncate) {
            unsynced[*entered.file] = "truncate";
        } else {
            ++calls.syncs;
            unsynced.erase(*entered.file);
        }
    }

    Calls end() {
        for (const auto& [file, call] : unsynced) calls.faults.push_back(std::string(call) + " with no sync after it");
        return std::move(calls);
    }

private:
    struct Entered {
        long number = -1;
        std::optional<FileId> file;
    };

    void renamed(const std::string& path) {
        ++calls.renames;
        const std::optional<FileId> file = regularFileAt(path);
        if (const auto late = file ? unsynced.find(*file) : unsynced.end(); late != unsynced.end()) {
            calls.faults.push_back(std::string(late->second) + " with no sync after it, before the rename of " + path);
            unsynced.erase(late);
        }
    }

    std::optional<FileId> regularFileOf(int descriptor) const {
        return regularFileAt("/proc/" + std::to_string(child) + "/fd/" + std::to_string(descriptor));
    }

    std::optional<FileId> regularFileAt(const std::string& path) const {
        struct stat status {};
        const std::string where = path.starts_with('/') ? path : "/proc/" + std::to_string(child) + "/cwd/" + path;
        if (stat(where.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
        return FileId{status.st_dev, status.st_ino};
    }

    /// A path in the child's memory, read a page at a time, since it may end just before one that is not mapped.
    std::string stringAt(std::uint64_t address) const {
        std::string text;
        std::array<char, kPage> bytes{};
        while (text.size() < PATH_MAX) {
            const std::size_t length = kPage - address % kPage;
            const iovec here{bytes.data(), length};
            const iovec there{reinterpret_cast<void*>(address), length};
            const ssize_t read = process_vm_readv(child, &here, 1, &there, 1, 0);
            if (read <= 0) break;
            const std::string_view piece(bytes.data(), static_cast<std::size_t>(read));
            const std::size_t end = piece.find('\0');
            text += piece.substr(0, end);
            if (end != std::string_view::npos) break;
            address += static_cast<std::uint64_t>(read);
        }
        return text;
    }

    static constexpr std::uint64_t kPage = 4096;

    pid_t child;
    Entered entered;
    std::map<FileId, const char*> unsynced;
    Calls calls;
};

/// How a child that cannot be traced ends.
constexpr int kUntraced = 3;

/// Runs the work in a child process under ptrace and tells what its calls did to the files that it wrote.
Calls callsOf(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        // Untraced, the child would stop where no one hears of it.
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) std::_Exit(kUntraced);
        raise(SIGSTOP);
        work();
        // Past the sanitizers' checks at exit, which would trace the process themselves.
        std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) {
        ADD_FAILURE() << "the write could not be traced here";
        return {};
    }
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    CallWatch watch(child);
    for (int signal = 0;;) {
        ptrace(PTRACE_SYSCALL, child, nullptr, signal);
        if (waitpid(child, &status, 0) != child || WIFEXITED(status) || WIFSIGNALED(status)) break;
        signal = 0;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info info{};
        ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info);
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
            std::array<std::uint64_t, 6> arguments{};
            std::ranges::copy(info.entry.args, arguments.begin());
            watch.enter(static_cast<long>(info.entry.nr), arguments);
        } else if (info.op == PTRACE_SYSCALL_INFO_EXIT) {
            watch.leave(info.exit.is_error != 0);
        }
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the traced write did not end by itself";
    return watch.end();
}

constexpr mode_t kFileMode = 0666;

class FileAccessCalls : public testing::Test {
protected:
    TemporaryFolder folder;
    const std::string path = folder.path("game.sav");
    const std::string bytes = std::string(1 << 16, 's');
};

// A byte written after the sync may not outlast a loss of power, though the rename that follows does: no kill shows it.
TEST_F(FileAccessCalls, NoCallWritesIntoTheTemporaryFileAfterItsSync) {
    folder.write("game.sav", "the old save");
    const Calls calls = callsOf([this] { static_cast<void>(writeFileSafelyTellingWhy(path, bytes, 1'234'567)); });

    EXPECT_THAT(calls.faults, testing::IsEmpty());
    EXPECT_GE(calls.writes, 1);
    EXPECT_GE(calls.syncs, 1);
    EXPECT_EQ(calls.renames, 1);
    EXPECT_EQ(readWholeFile(path), bytes);
}

// The watch itself must see each kind of late write, or it would pass a write that it is blind to.
TEST_F(FileAccessCalls, TheWatchSeesEveryLateWriteAndAWriteSyncedAgain) {
    const std::string temporary = folder.path("game.sav.partial");
    const std::string copied = folder.write("source", "bytes to copy");
    const auto writeThen = [&](const std::function<void(int)>& late) {
        return callsOf([&] {
            const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
            static_cast<void>(write(file, bytes.data(), bytes.size()));
            fsync(file);
            late(file);
            close(file);
            std::rename(temporary.c_str(), path.c_str());
        });
    };
    const char late[] = "late bytes";
    const iovec piece{const_cast<char*>(late), sizeof late};
    const std::vector<std::pair<const char*, std::function<void(int)>>> lateWrites{
        {"pwritev", [&](int file) { pwritev(file, &piece, 1, 0); }},
        {"ftruncate", [&](int file) { ftruncate(file, 1); }},
        {"fallocate", [&](int file) { fallocate(file, 0, 0, 1 << 20); }},
        {"copy_file_range",
         [&](int file) {
             const int source = open(copied.c_str(), O_RDONLY | O_CLOEXEC);
             copy_file_range(source, nullptr, file, nullptr, sizeof late, 0);
             close(source);
         }},
    };
    for (const auto& [name, write] : lateWrites) {
        EXPECT_THAT(writeThen(write).faults,
                    testing::ElementsAre(testing::StartsWith(std::string(name) + " with no sync after it")))
            << name;
    }
    EXPECT_THAT(writeThen([&](int file) {
                    pwritev(file, &piece, 1, 0);
                    fsync(file);
                }).faults,
                testing::IsEmpty());
}

}  // namespace
