// A SQLite file system over the default one that can act as a full disk, for the storage tests.
#pragma once

namespace faultvfs {

// Installs the shim as SQLite's default for the lifetime of the object; connections opened
// meanwhile go through it.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // While full, writes and growth of any file fail as a full disk makes them fail.
    void full(bool on);
};

}  // namespace faultvfs
