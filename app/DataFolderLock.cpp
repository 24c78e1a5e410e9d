/*
 * Takes an exclusive flock on a file in the data folder and keeps its descriptor open as long as
 * the object lives. The constructor either ends holding the lock or throws with no descriptor left
 * open, since the destructor does not run for an object whose constructor threw.
 */
#include "DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include <fmt/format.h>

namespace Orvane::App {

namespace {

[[noreturn]] void Refuse(const std::string& directory, int error) {
    throw std::runtime_error(fmt::format("The data folder {} cannot be written: {}", directory,
                                         std::generic_category().message(error)));
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& directory) {
    if (::access(directory.c_str(), W_OK | X_OK) != 0)
        Refuse(directory, errno);
    const std::string path = directory + "/" + FileName;
    // An flock belongs to the open file, so without O_CLOEXEC a program started from here would
    // inherit the descriptor and could keep the lock held after the game ends.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd_ < 0)
        Refuse(directory, errno);
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd_);
        throw std::runtime_error(fmt::format("The data folder's lock file {} is not a regular file", path));
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // Kept before close, which may change errno.
        const int error = errno;
        ::close(fd_);
        if (error == EWOULDBLOCK)
            throw std::runtime_error(fmt::format("Another copy of the game is using {}", directory));
        throw std::runtime_error(fmt::format("Cannot lock the data folder {}: {}", directory,
                                             std::generic_category().message(error)));
    }
}

DataFolderLock::~DataFolderLock() {
    ::close(fd_);
}

}  // namespace Orvane::App
