#pragma once

#include <stdexcept>
#include <string>

namespace Orvane::App {

// This copy of the game's hold on its data folder, kept until the program ends. Two copies on one
// folder would overwrite each other's progress, so the second one is refused at start. The lock is an
// flock on a file in the folder: the OS lets go of it when the holder dies, however it dies.
class DataFolderLock {
public:
    static constexpr const char* FileName = "lock";

    // Also checks that the folder can be written, so that a folder the game could never save into is
    // reported now, not when the quit save fails. Throws std::runtime_error with the message to print.
    explicit DataFolderLock(const std::string& directory);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace Orvane::App
