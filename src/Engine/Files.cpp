/*
 * Reads and writes files in one directory through POSIX descriptors and turns what goes wrong into
 * a FileError carrying the path and an error code. A relative name is checked and joined to the
 * directory by FullPath, then opened with flags that suit the operation. Reads go through
 * OpenRead, which vets the open descriptor before ReadPath takes the bytes. Writes go through a
 * FileWriter, which owns the descriptor and gathers small writes in a buffer until Flush or Close.
 * WriteAtomically builds on both a FileWriter and Rename. InitPersistent has to run before
 * Persistent is used.
 */
#include "Engine/Files.h"
#include "Engine/Runtime/Runtime.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "Engine/Log.h"

namespace Orvane::Engine {

namespace {

// The error number comes in as an argument, so errno is read before the formatting here can change
// it. The generic category lets a caller compare the code with std::errc values.
[[noreturn]] void Fail(std::string_view action, const std::string& path, int error) {
    const std::error_code code(error, std::generic_category());
    throw FileError(fmt::format("Cannot {} '{}': {}", action, path, code.message()), path, code);
}

// Closes a descriptor on every path out of a function.
class FdGuard {
public:
    // Accepts -1 as well, which then stands for no descriptor and is not closed.
    explicit FdGuard(int fd) : fd_(fd) {}
    ~FdGuard() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FdGuard(const FdGuard&) = delete;
    FdGuard& operator=(const FdGuard&) = delete;
    // Hands the descriptor to the caller and leaves -1 behind, so the destructor does not close
    // what now belongs to someone else.
    int Release() { return std::exchange(fd_, -1); }
    int Get() const { return fd_; }

private:
    int fd_;
};

// Throws for a name that could lead out of the directory or that the OS would read differently
// from the caller. It looks at the text alone and does not touch the disk.
void ValidateName(std::string_view name) {
    const auto refuse = [&](std::string_view why) {
        throw FileError(fmt::format("Invalid file name '{}': {}", name, why), std::string(name),
                        std::make_error_code(std::errc::invalid_argument));
    };
    if (name.empty())
        refuse("the name is empty");
    // The OS calls take C strings, which end at the first NUL, so "data" followed by NUL and more
    // text would open "data".
    if (name.find('\0') != std::string_view::npos)
        refuse("the name contains a NUL character");
    if (name.front() == '/')
        refuse("absolute paths are not allowed");
    // Walks the components between slashes. For "a/../b" the first is "a", then start is 2 and the
    // next is "..", which is refused; "a..b" is one component and passes. The loop also runs with
    // start equal to the size, so the empty part after a trailing slash is a valid substr call.
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..")
            refuse("'..' would leave the data directory");
        start = end + 1;
    }
}

// The descriptor of a file that must be a regular one: anything else fails, named by `path`.
struct stat RequireRegular(int fd, const std::string& path, std::string_view action) {
    // Asks the descriptor and not the path, so the answer is about the file that was really opened
    // even if the path is replaced meanwhile.
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        Fail(action, path, errno);
    // A directory can be opened read-only without an error, so it has to be caught here; EISDIR
    // gives it the usual system message.
    if (S_ISDIR(info.st_mode))
        Fail(action, path, EISDIR);
    if (!S_ISREG(info.st_mode))
        throw FileError(fmt::format("Cannot {} '{}': it is not a regular file", action, path), path,
                        std::make_error_code(std::errc::invalid_argument));
    return info;
}

[[noreturn]] void FailTooLarge(const std::string& path, std::size_t maxBytes) {
    throw FileError(fmt::format("Cannot read '{}': it is larger than {} bytes", path, maxBytes), path,
                    std::make_error_code(std::errc::file_too_large));
}

// A null pointer means that no directory has been set, which Persistent checks for.
struct PersistentFiles {
    std::unique_ptr<Files> files;
};

// The current game's data folder.
std::unique_ptr<Files>& PersistentSlot() {
    return Runtime::Slot<PersistentFiles>().files;
}

}  // namespace

FileError::FileError(const std::string& message, std::string path, std::error_code code)
    : std::runtime_error(message), path_(std::move(path)), code_(code) {}

// ---- FileWriter

FileWriter::FileWriter(int fd, std::string path) : fd_(fd), path_(std::move(path)) {
    // Reserved up front, so that gathering small writes does not reallocate over and over.
    buffer_.reserve(BufferSize);
}

FileWriter::~FileWriter() {
    CloseQuietly();
}

// The source is left with -1 and so counts as closed: its destructor does nothing and the
// descriptor has one owner.
FileWriter::FileWriter(FileWriter&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)), buffer_(std::move(other.buffer_)) {}

// The file held so far is flushed and closed first, and since this is noexcept, errors from that
// are only logged. Call Close before assigning if they matter. The self-check keeps a writer from
// closing its own file.
FileWriter& FileWriter::operator=(FileWriter&& other) noexcept {
    if (this != &other) {
        CloseQuietly();
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
        buffer_ = std::move(other.buffer_);
    }
    return *this;
}

// Close may throw, and an exception leaving a destructor or a noexcept move would end the program,
// so it stops here and becomes a log entry.
void FileWriter::CloseQuietly() noexcept {
    if (fd_ < 0)
        return;
    try {
        Close();
    } catch (const std::exception& e) {
        Log::Error(e.what());
    }
}

void FileWriter::Discard() noexcept {
    // With the buffer empty and the descriptor at -1, the destructor that follows finds nothing to
    // write or close.
    buffer_.clear();
    if (fd_ >= 0)
        ::close(std::exchange(fd_, -1));
}

// Gathers up to BufferSize bytes. With 4000 bytes buffered, 96 more still fit; 97 more flush the
// 4000 and are then buffered alone; 5000 more flush the 4000 and go straight to the OS.
void FileWriter::Write(std::span<const std::uint8_t> bytes) {
    if (fd_ < 0)
        Fail("write to closed file", path_, EBADF);
    if (buffer_.size() + bytes.size() <= BufferSize) {
        buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
        return;
    }
    // Has to come before the new bytes are written directly or buffered, or they would overtake
    // the older ones.
    Flush();
    if (bytes.size() >= BufferSize) {
        std::size_t written = 0;
        WriteOut(bytes.data(), bytes.size(), written);
    } else {
        buffer_.assign(bytes.begin(), bytes.end());
    }
}

void FileWriter::Write(std::string_view text) {
    Write(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void FileWriter::WriteOut(const std::uint8_t* data, std::size_t size, std::size_t& written) {
    // The OS may take fewer bytes than offered, so the loop offers the rest again. The count is
    // kept in the caller's variable, where it survives an exception.
    while (written < size) {
        const ssize_t got = ::write(fd_, data + written, size - written);
        if (got < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR)
                continue;
            Fail("write", path_, errno);
        }
        written += static_cast<std::size_t>(got);
    }
}

void FileWriter::Flush() {
    if (fd_ < 0)
        Fail("flush closed file", path_, EBADF);
    if (buffer_.empty())
        return;
    std::size_t written = 0;
    try {
        WriteOut(buffer_.data(), buffer_.size(), written);
    } catch (...) {
        // Drops just what the OS took: if 1000 of 4096 bytes were written before the error, the
        // other 3096 stay for the next Flush.
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(written));
        throw;
    }
    buffer_.clear();
}

void FileWriter::FlushToDisk() {
    // Also throws for a closed writer, so fsync is not reached with -1.
    Flush();
    if (::fsync(fd_) != 0)
        Fail("sync", path_, errno);
}

void FileWriter::Close() {
    if (fd_ < 0)
        return;
    // The descriptor is released whatever happens, so that no later call can touch a reused number.
    std::exception_ptr failure;
    // A failed flush is kept and thrown only after the descriptor has been closed.
    try {
        Flush();
    } catch (...) {
        failure = std::current_exception();
    }
    buffer_.clear();
    const int closed = ::close(std::exchange(fd_, -1));
    // Saved at once, before other calls can change errno. A flush error wins over a close error,
    // as it came first and tells why data is lacking.
    const int error = errno;
    if (failure)
        std::rethrow_exception(failure);
    if (closed != 0)
        Fail("close", path_, error);
}

// ---- Files

Files::Files(const std::string& directory) {
    if (directory.empty())
        throw FileError("Cannot use an empty path as the data directory", directory,
                        std::make_error_code(std::errc::invalid_argument));
    std::error_code ec;
    // Made absolute once, so a later change of the working directory does not move the folder. If
    // that fails, the path is used as given.
    const std::filesystem::path absolute = std::filesystem::absolute(directory, ec);
    directory_ = ec ? directory : absolute.lexically_normal().string();
    // "/srv/data/" becomes "/srv/data", while the root "/" keeps its only slash.
    while (directory_.size() > 1 && directory_.back() == '/')
        directory_.pop_back();
    std::filesystem::create_directories(directory_, ec);
    // Catches something other than a directory already standing at that path.
    if (!ec && !std::filesystem::is_directory(directory_, ec))
        ec = std::make_error_code(std::errc::not_a_directory);
    if (ec)
        throw FileError(fmt::format("Cannot create data directory '{}': {}", directory_, ec.message()),
                        directory_, ec);
}

void Files::InitPersistent(const std::string& directory) {
    // The new object is built before the slot is assigned, so a throwing constructor leaves the
    // old one in place. A successful second call destroys the old object and ends references
    // obtained from Persistent.
    PersistentSlot() = std::make_unique<Files>(directory);
}

const Files& Files::Persistent() {
    const auto& files = PersistentSlot();
    if (!files)
        throw std::logic_error("The persistent data directory is not set");
    return *files;
}

std::string Files::FullPath(std::string_view name) const {
    ValidateName(name);
    std::string path = directory_;
    // Only the root directory ends in a slash here; adding another would give "//data".
    if (path.back() != '/')
        path += '/';
    path += name;
    return path;
}

// Returns a descriptor the caller must close. A missing file gives -1, any other trouble throws. A
// file of exactly maxBytes is accepted.
int Files::OpenRead(const std::string& path, std::size_t maxBytes, std::size_t& size) {
    // Non-blocking, so that opening a pipe returns at once and is then refused as no regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT)
            return -1;
        Fail("read", path, errno);
    }
    // Closes the descriptor if one of the checks below throws.
    FdGuard guard(fd);
    const struct stat info = RequireRegular(fd, path, "read");
    size = static_cast<std::size_t>(std::max<off_t>(info.st_size, 0));
    if (size > maxBytes)
        FailTooLarge(path, maxBytes);
    return guard.Release();
}

bool Files::CheckReadable(std::string_view name, std::size_t maxBytes) const {
    std::size_t size = 0;
    // The guard closes the file again on return; it also copes with the -1 of a missing file.
    const FdGuard guard(OpenRead(FullPath(name), maxBytes, size));
    return guard.Get() >= 0;
}

std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(std::string_view name,
                                                             std::size_t maxBytes) const {
    return ReadPath(FullPath(name), maxBytes);
}

// The path is used as it stands, without the name checks of FullPath. The size from OpenRead sets
// the first buffer, but the end of the file is found by reading.
std::optional<std::vector<std::uint8_t>> Files::ReadPath(const std::string& path, std::size_t maxBytes) {
    std::size_t size = 0;
    const int fd = OpenRead(path, maxBytes, size);
    if (fd < 0)
        return std::nullopt;
    FdGuard guard(fd);

    // One spare byte so that a file of exactly the reported size ends without a second allocation; the
    // file may still grow while it is read, so the limit is checked again on the bytes themselves.
    std::vector<std::uint8_t> bytes(size + 1);
    std::size_t used = 0;
    for (;;) {
        // Growth stops at one byte over the limit, enough to notice an oversized file. With a
        // limit of 100 and a reported size of 40 the buffer goes 41, 82, 101; once all 101 bytes
        // are filled, the read is refused.
        if (used == bytes.size()) {
            if (used > maxBytes)
                FailTooLarge(path, maxBytes);
            bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        }
        const ssize_t got = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            Fail("read", path, errno);
        }
        if (got == 0)
            break;
        used += static_cast<std::size_t>(got);
    }
    if (used > maxBytes)
        FailTooLarge(path, maxBytes);
    // Cuts off the spare room, so the result holds just the bytes read.
    bytes.resize(used);
    return bytes;
}

void Files::WriteAllBytes(std::string_view name, std::span<const std::uint8_t> bytes) const {
    FileWriter writer = OpenWrite(name);
    writer.Write(bytes);
    // Closed explicitly so that a failed flush or close throws; the destructor would only log it.
    writer.Close();
}

void Files::WriteAtomically(std::string_view name, std::span<const std::uint8_t> bytes) const {
    // Together with the process id this keeps names apart between threads and between processes:
    // "save" might get "save.tmp-12-3".
    static std::atomic<unsigned> counter{0};
    const std::string prefix = std::string(name) + ".tmp-";
    std::string temporary;
    FileWriter writer;
    // A name already taken (by a file or a link someone put there) is never opened: take the next one.
    for (int attempt = 0;; ++attempt) {
        temporary = fmt::format("{}{}-{}", prefix, ::getpid(), counter.fetch_add(1));
        const std::string path = FullPath(temporary);
        // O_EXCL makes the open fail with EEXIST when the name is taken, which leads to the next
        // attempt. Other errors end the loop at once, and so does the hundredth taken name.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            writer = FileWriter(fd, path);
            break;
        }
        if (errno != EEXIST || attempt == 99)
            Fail("create", path, errno);
    }
    try {
        writer.Write(bytes);
        // On the disk before the rename, so that a power loss cannot leave an empty or torn file.
        writer.FlushToDisk();
        writer.Close();
        Rename(temporary, name);
    } catch (...) {
        // Given up whole: closing must not retry the write (and report it a second time).
        writer.Discard();
        ::unlink(FullPath(temporary).c_str());
        throw;
    }
    // Outside the try block, as the temporary name is gone once the rename has succeeded and there
    // is nothing left to undo.
    SyncDirectory();

    // What a write cut off by a kill or a crash left behind; also the plain "<name>.tmp" of old.
    // Best effort: the write itself has succeeded.
    const std::string_view plain = std::string_view(prefix).substr(0, prefix.size() - 1);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(directory_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (file == plain || file.starts_with(prefix))
            ::unlink(it->path().c_str());
    }
}

// The old content is gone as soon as this returns, before the first Write.
FileWriter Files::OpenWrite(std::string_view name) const {
    std::string path = FullPath(name);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        Fail("open for writing", path, errno);
    return FileWriter(fd, std::move(path));
}

FileWriter Files::OpenAppend(std::string_view name) const {
    std::string path = FullPath(name);
    // Non-blocking, so that a pipe in its place cannot stall the open; it is refused just below.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        Fail("open for appending", path, errno);
    // Owns the descriptor until the check has passed; after that the FileWriter takes it over.
    FdGuard guard(fd);
    RequireRegular(fd, path, "append to");
    return FileWriter(guard.Release(), std::move(path));
}

// Builds its own error because the message names both paths; the FileError carries the source
// path.
void Files::Rename(std::string_view from, std::string_view to) const {
    const std::string source = FullPath(from);
    const std::string target = FullPath(to);
    if (::rename(source.c_str(), target.c_str()) != 0) {
        const std::error_code code(errno, std::generic_category());
        throw FileError(fmt::format("Cannot rename '{}' to '{}': {}", source, target, code.message()), source,
                        code);
    }
}

// Follows links, so a link whose target is missing counts as not existing.
bool Files::Exists(std::string_view name) const {
    const std::string path = FullPath(name);
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return true;
    // ENOTDIR arises for "a/b" when "a" is a plain file, so there can be no such file either.
    if (errno == ENOENT || errno == ENOTDIR)
        return false;
    Fail("check", path, errno);
}

// Removes a link itself and not its target. A directory is not removed but ends in an error.
bool Files::Delete(std::string_view name) const {
    const std::string path = FullPath(name);
    if (::unlink(path.c_str()) == 0)
        return true;
    if (errno == ENOENT)
        return false;
    Fail("delete", path, errno);
}

void Files::SyncDirectory() const {
    // Read-only access is enough to fsync a directory.
    const int fd = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        Fail("open directory", directory_, errno);
    FdGuard guard(fd);
    // Some file systems cannot sync a directory (EINVAL); the rename is as durable as they allow then.
    if (::fsync(fd) != 0 && errno != EINVAL)
        Fail("sync directory", directory_, errno);
}

}  // namespace Orvane::Engine
