// The preference store under storage faults: a full disk, a held lock, a read-only file or
// folder, an immutable file. Nothing stored before is lost, the next start sees it, and changes
// made meanwhile are kept and saved once the fault is gone (when the file could be read).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/prefs/preference_store.h"
#include "tests/engine/fault_vfs.h"
#include "tests/engine/store_files.h"

namespace {

namespace fs = std::filesystem;
using test::asideFiles;
using test::readAll;

// Root may write anything; for the length of a test it gives up the rights that let it, so a
// read-only file is read-only to it too. Other users have no such rights to give up.
class NoOverride {
public:
    NoOverride() {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) |
                                  (1u << CAP_FOWNER) | (1u << CAP_LINUX_IMMUTABLE));
        active_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~NoOverride() {
        if (active_) syscall(SYS_capset, &header_, saved_);
    }
    NoOverride(const NoOverride&) = delete;
    NoOverride& operator=(const NoOverride&) = delete;

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool active_ = false;
};

// The file's immutable flag; false when the file system or our rights do not allow it.
bool setImmutable(const fs::path& file, bool on) {
    int fd = ::open(file.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

// A second connection to the store's file that holds a lock until it is dropped.
class LockHolder {
public:
    LockHolder(const fs::path& file, bool exclusive) {
        sqlite3_open(file.c_str(), &db_);
        if (exclusive) {
            // Nobody else may even read: the lock another program takes with exclusive locking.
            exec("PRAGMA locking_mode=EXCLUSIVE");
            exec("BEGIN EXCLUSIVE");
            exec("INSERT OR REPLACE INTO preferences VALUES('held', 0, 1)");
        } else {
            exec("BEGIN IMMEDIATE");
        }
    }
    ~LockHolder() {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

private:
    void exec(const char* sql) {
        char* err = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK)
            ADD_FAILURE() << sql << ": " << (err != nullptr ? err : "?");
        sqlite3_free(err);
    }
    sqlite3* db_ = nullptr;
};

// Runs `undo` when the last copy is dropped.
std::shared_ptr<void> onLift(std::function<void()> undo) {
    struct Lift {
        std::function<void()> undo;
        ~Lift() {
            if (undo) undo();
        }
    };
    auto lift = std::make_shared<Lift>();
    lift->undo = std::move(undo);
    return lift;
}

// A fault: set up on a healthy store file, lifted again by dropping what it returns (null when
// it cannot be made here).
struct Fault {
    const char* name;
    // Whether the store still sees what the file holds while the fault lasts.
    bool contentsSeen;
    // Whether changes made during the fault reach the file once it is lifted (not when the file
    // could not be read: writing then would put defaults over it).
    bool savedAfterwards;
    // Applies the fault before the store opens, or only after (a disk that fills while playing).
    bool afterOpen;
    std::function<std::shared_ptr<void>(const fs::path& file, faultvfs::FullDisk& disk)> apply;
};

std::shared_ptr<void> fullDisk(const fs::path&, faultvfs::FullDisk& disk) {
    disk.full(true);
    return onLift([&disk] { disk.full(false); });
}

std::shared_ptr<void> writeLock(const fs::path& file, faultvfs::FullDisk&) {
    return std::make_shared<LockHolder>(file, false);
}

std::shared_ptr<void> exclusiveLock(const fs::path& file, faultvfs::FullDisk&) {
    return std::make_shared<LockHolder>(file, true);
}

std::shared_ptr<void> readOnlyFile(const fs::path& file, faultvfs::FullDisk&) {
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    auto rights = std::make_shared<NoOverride>();
    return onLift(
        [file, rights] { fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write); });
}

std::shared_ptr<void> readOnlyFolder(const fs::path& file, faultvfs::FullDisk&) {
    const fs::path folder = file.parent_path();
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    auto rights = std::make_shared<NoOverride>();
    return onLift([folder, rights] { fs::permissions(folder, fs::perms::owner_all); });
}

std::shared_ptr<void> immutableFile(const fs::path& file, faultvfs::FullDisk&) {
    if (!setImmutable(file, true)) return nullptr;
    return onLift([file] { setImmutable(file, false); });
}

class StorageFault : public test::PreferenceStoreFile, public ::testing::WithParamInterface<Fault> {
protected:
    // Every connection goes through the shim, so a disk can fill after the store opened.
    faultvfs::FullDisk disk;

    void SetUp() override {
        auto store = eng::PreferenceStore::open(file, log);
        store->setInt("coins", 42);
        store->setInt("npa", 1);
        store->setString("name", "ann");
        ASSERT_TRUE(store->flush());
        store.reset();
        ASSERT_TRUE(log.lines().empty());
    }
    void expectStored(const eng::PreferenceStore& store) {
        EXPECT_EQ(store.getInt("coins"), 42);
        EXPECT_EQ(store.getInt("npa", -1), 1);
        EXPECT_EQ(store.getString("name"), "ann");
    }
};

TEST_P(StorageFault, KeepsTheFileAndWhatItHolds) {
    const Fault& fault = GetParam();
    std::shared_ptr<void> lifted;
    std::unique_ptr<eng::PreferenceStore> store;
    if (fault.afterOpen) store = eng::PreferenceStore::open(file, log);
    lifted = fault.apply(file, disk);
    if (!lifted)
        GTEST_SKIP() << "the file system or our rights do not allow the immutable flag here";
    if (!fault.afterOpen) store = eng::PreferenceStore::open(file, log);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->isPersistent());
    EXPECT_LE(log.lines().size(), 1u);
    if (!log.lines().empty()) {
        EXPECT_NE(log.lines()[0].text.find(file.string()), std::string::npos);
    }
    if (fault.contentsSeen) expectStored(*store);
    EXPECT_TRUE(asideFiles(file.parent_path()).empty());

    // A change cannot be saved now: the flush says so at once (no wait for a lock), the notice is
    // due once for the whole run of failures, and the change is kept.
    store->setInt("coins", 46);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(store->flush());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
    EXPECT_TRUE(store->saveFailing());
    EXPECT_FALSE(store->saveProblem().empty());
    EXPECT_TRUE(store->takeSaveNotice());
    EXPECT_FALSE(store->takeSaveNotice());
    store->setInt("stars", 3);
    EXPECT_FALSE(store->flush());
    EXPECT_FALSE(store->takeSaveNotice());
    EXPECT_EQ(store->getInt("coins"), 46);
    const size_t linesDuringFault = log.lines().size();

    // The fault goes; the next flush writes what was kept, when it may.
    lifted.reset();
    EXPECT_EQ(store->flush(), fault.savedAfterwards);
    EXPECT_EQ(store->unsavedChanges(), !fault.savedAfterwards);
    EXPECT_LE(log.lines().size(), linesDuringFault + 1);
    store.reset();

    // The next start sees the file, with what it held and what was saved.
    eng::Log next;
    auto again = eng::PreferenceStore::open(file, next);
    EXPECT_TRUE(next.lines().empty()) << next.lines()[0].text;
    EXPECT_TRUE(asideFiles(file.parent_path()).empty());
    EXPECT_EQ(again->getInt("npa", -1), 1);
    EXPECT_EQ(again->getString("name"), "ann");
    EXPECT_EQ(again->getInt("coins"), fault.savedAfterwards ? 46 : 42);
    EXPECT_EQ(again->getInt("stars"), fault.savedAfterwards ? 3 : 0);
    EXPECT_FALSE(again->hasKey("held"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StorageFault,
    ::testing::Values(Fault{"FullDiskAtStart", true, true, false, fullDisk},
                      Fault{"DiskFillsWhilePlaying", true, true, true, fullDisk},
                      Fault{"WriteLockHeld", true, true, false, writeLock},
                      Fault{"WriteLockTakenWhilePlaying", true, true, true, writeLock},
                      Fault{"ExclusiveLockHeld", false, false, false, exclusiveLock},
                      Fault{"ReadOnlyFile", true, true, false, readOnlyFile},
                      Fault{"ReadOnlyFolder", true, true, false, readOnlyFolder},
                      Fault{"ImmutableFile", true, true, false, immutableFile}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
