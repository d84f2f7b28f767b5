// The full-disk shim: every call goes to the default file system, except writes while "full".
#include "tests/engine/fault_vfs.h"

#include <sqlite3.h>

#include <atomic>
#include <stdexcept>

namespace faultvfs {

namespace {

// Wraps SQLite's "unix" file system in a second one that forwards calls to it, but fails writes
// and shared-memory growth while diskFull is set. The FullDisk constructor finds the real system,
// fills in shim and makes it the default; xOpen then gives each opened file the forwarding method
// table, and the destructor makes the real system the default again. The flag, the real pointer
// and shim are shared by the whole process, so only one FullDisk can be in use at a time.
std::atomic<bool> diskFull{false};
sqlite3_vfs* real = nullptr;
// SQLite keeps a pointer to this structure, not a copy, so it has to be static.
sqlite3_vfs shim;

// Our file: the methods pointer SQLite sees, then the real file right after it.
struct File {
    // Must stay the first member: SQLite's sqlite3_file pointer and our File pointer are then the
    // same address.
    sqlite3_file base;
    // The address just past this File. The memory there exists only because szOsFile asks SQLite
    // for room for both parts.
    sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* self(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
sqlite3_file* in(sqlite3_file* f) { return self(f)->inner(); }

// Closes the real file but frees nothing, since SQLite owns the memory holding both parts.
int xClose(sqlite3_file* f) { return in(f)->pMethods->xClose(in(f)); }
int xRead(sqlite3_file* f, void* p, int n, sqlite3_int64 off) {
    return in(f)->pMethods->xRead(in(f), p, n, off);
}
int xWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 off) {
    // Checked before the real file is touched, so a refused write leaves no partial data.
    // Overwriting existing bytes fails too, not just growth.
    if (diskFull) return SQLITE_FULL;
    return in(f)->pMethods->xWrite(in(f), p, n, off);
}
// Still works while full, as cutting a file needs no new space.
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    return in(f)->pMethods->xTruncate(in(f), size);
}
int xSync(sqlite3_file* f, int flags) { return in(f)->pMethods->xSync(in(f), flags); }
int xFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return in(f)->pMethods->xFileSize(in(f), size);
}
int xLock(sqlite3_file* f, int l) { return in(f)->pMethods->xLock(in(f), l); }
int xUnlock(sqlite3_file* f, int l) { return in(f)->pMethods->xUnlock(in(f), l); }
int xCheckReservedLock(sqlite3_file* f, int* out) {
    return in(f)->pMethods->xCheckReservedLock(in(f), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
    return in(f)->pMethods->xFileControl(in(f), op, arg);
}
int xSectorSize(sqlite3_file* f) { return in(f)->pMethods->xSectorSize(in(f)); }
int xDeviceCharacteristics(sqlite3_file* f) {
    return in(f)->pMethods->xDeviceCharacteristics(in(f));
}
// With extend zero SQLite only asks for a region that may already exist, so that call passes
// through even while full.
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    // Growing the shared-memory file needs disk blocks, as SQLite finds when the disk is full.
    if (diskFull && extend) return SQLITE_IOERR_SHMSIZE;
    return in(f)->pMethods->xShmMap(in(f), region, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return in(f)->pMethods->xShmLock(in(f), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) { in(f)->pMethods->xShmBarrier(in(f)); }
int xShmUnmap(sqlite3_file* f, int del) { return in(f)->pMethods->xShmUnmap(in(f), del); }
int xFetch(sqlite3_file* f, sqlite3_int64 off, int n, void** out) {
    return in(f)->pMethods->xFetch(in(f), off, n, out);
}
int xUnfetch(sqlite3_file* f, sqlite3_int64 off, void* p) {
    return in(f)->pMethods->xUnfetch(in(f), off, p);
}

// The leading 3 tells SQLite that the shared-memory and fetch methods are present. Entries go by
// position, so their order must match sqlite3_io_methods.
const sqlite3_io_methods methods = {
    3,
    xClose,
    xRead,
    xWrite,
    xTruncate,
    xSync,
    xFileSize,
    xLock,
    xUnlock,
    xCheckReservedLock,
    xFileControl,
    xSectorSize,
    xDeviceCharacteristics,
    xShmMap,
    xShmLock,
    xShmBarrier,
    xShmUnmap,
    xFetch,
    xUnfetch,
};

// The first argument would be the shim itself; the real functions get their own structure instead,
// here and in the calls below.
int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = self(f);
    // Cleared first, so that after a failed open SQLite finds null and does not call xClose.
    file->base.pMethods = nullptr;
    int rc = real->xOpen(real, name, file->inner(), flags, outFlags);
    // SQLite closes a file only when its methods are set, and the real one is open only then.
    if (file->inner()->pMethods != nullptr) file->base.pMethods = &methods;
    return rc;
}
int xDelete(sqlite3_vfs*, const char* name, int syncDir) {
    return real->xDelete(real, name, syncDir);
}
int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return real->xAccess(real, name, flags, out);
}
int xFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return real->xFullPathname(real, name, n, out);
}
void* xDlOpen(sqlite3_vfs*, const char* name) { return real->xDlOpen(real, name); }
void xDlError(sqlite3_vfs*, int n, char* out) { real->xDlError(real, n, out); }
void (*xDlSym(sqlite3_vfs*, void* h, const char* sym))(void) { return real->xDlSym(real, h, sym); }
void xDlClose(sqlite3_vfs*, void* h) { real->xDlClose(real, h); }
int xRandomness(sqlite3_vfs*, int n, char* out) { return real->xRandomness(real, n, out); }
int xSleep(sqlite3_vfs*, int us) { return real->xSleep(real, us); }
int xCurrentTime(sqlite3_vfs*, double* out) { return real->xCurrentTime(real, out); }
int xGetLastError(sqlite3_vfs*, int n, char* out) { return real->xGetLastError(real, n, out); }
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return real->xCurrentTimeInt64(real, out);
}

}  // namespace

FullDisk::FullDisk() {
    // Registers the built-in file systems, so that the lookup below can find one.
    sqlite3_initialize();
    real = sqlite3_vfs_find("unix");
    if (real == nullptr) throw std::runtime_error("no unix file system in SQLite");
    // Clears what an earlier FullDisk left behind, including the list link SQLite writes into a
    // registered structure.
    shim = sqlite3_vfs{};
    // Version 2 is what makes SQLite look at xCurrentTimeInt64.
    shim.iVersion = 2;
    // If File took 8 bytes and the real file 120, SQLite would allocate 128 for each open file.
    shim.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    shim.mxPathname = real->mxPathname;
    shim.zName = "fullshim";
    shim.xOpen = xOpen;
    shim.xDelete = xDelete;
    shim.xAccess = xAccess;
    shim.xFullPathname = xFullPathname;
    shim.xDlOpen = xDlOpen;
    shim.xDlError = xDlError;
    shim.xDlSym = xDlSym;
    shim.xDlClose = xDlClose;
    shim.xRandomness = xRandomness;
    shim.xSleep = xSleep;
    shim.xCurrentTime = xCurrentTime;
    shim.xGetLastError = xGetLastError;
    shim.xCurrentTimeInt64 = xCurrentTimeInt64;
    // Reset before registering, so that each FullDisk starts with room on the disk.
    diskFull = false;
    // The 1 makes it the default; connections opened earlier keep the file system they have.
    sqlite3_vfs_register(&shim, 1);
}

FullDisk::~FullDisk() {
    diskFull = false;
    sqlite3_vfs_unregister(&shim);
    // Registering the same system again is allowed, and the 1 makes it the default once more.
    sqlite3_vfs_register(real, 1);
}

// Takes effect at the next write, also for files that are already open.
void FullDisk::full(bool on) { diskFull = on; }

}  // namespace faultvfs
