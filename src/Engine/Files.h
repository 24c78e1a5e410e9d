#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Orvane::Engine {

// Every failure of a file operation: the message names the full path and the OS error.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& message, std::string path, std::error_code code);
    const std::string& Path() const { return path_; }
    std::error_code Code() const { return code_; }

private:
    std::string path_;
    std::error_code code_;
};

// A file open for writing, buffered in user space. Close() reports every error; the destructor
// closes a file that is still open but can only log what goes wrong then. A Flush that fails keeps
// only the bytes the OS did not take, so a later Flush goes on where it stopped and writes nothing twice.
class FileWriter {
public:
    static constexpr std::size_t BufferSize = 4096;

    FileWriter() = default;
    ~FileWriter();
    FileWriter(FileWriter&& other) noexcept;
    FileWriter& operator=(FileWriter&& other) noexcept;
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    const std::string& Path() const { return path_; }

    void Write(std::span<const std::uint8_t> bytes);
    void Write(std::string_view text);
    // Hands the buffered bytes to the OS.
    void Flush();
    // Flush, then waits until the OS has the bytes on the disk (fsync).
    void FlushToDisk();
    // Flush and close. Closing a closed writer does nothing.
    void Close();
    // Closes without writing what is still buffered and without reporting errors: for a file that is
    // given up (and deleted) after a failure.
    void Discard() noexcept;

private:
    friend class Files;
    FileWriter(int fd, std::string path);
    // Counts in `written` what the OS took, also when it throws.
    void WriteOut(const std::uint8_t* data, std::size_t size, std::size_t& written);
    void CloseQuietly() noexcept;

    int fd_ = -1;
    std::string path_;
    std::vector<std::uint8_t> buffer_;
};

// Files inside one directory. Names are relative to it ("data", "data.tmp", "logs/today"); an empty or
// absolute name, or one with a ".." component, is refused so that no key can reach outside the folder.
// The object only holds the directory, so its operations may run on any thread.
class Files {
public:
    // What a read takes at most unless the caller allows more.
    static constexpr std::size_t DefaultReadLimit = std::size_t{1} << 20;

    // Creates the directory (and its parents) when it is missing.
    explicit Files(const std::string& directory);

    // The process-wide persistent data directory, set once at start-up (--data-dir).
    static void InitPersistent(const std::string& directory);
    static const Files& Persistent();  // throws std::logic_error before InitPersistent

    const std::string& Directory() const { return directory_; }
    std::string FullPath(std::string_view name) const;

    // Empty when the file does not exist; every other failure throws. Only a regular file (or a link to
    // one) of at most `maxBytes` is read: a device, a pipe or a socket would never end or never answer.
    std::optional<std::vector<std::uint8_t>> ReadAllBytes(std::string_view name,
                                                          std::size_t maxBytes = DefaultReadLimit) const;
    // ReadAllBytes of a path outside any folder (a file named on the command line), with the same checks.
    static std::optional<std::vector<std::uint8_t>> ReadPath(const std::string& path,
                                                             std::size_t maxBytes = DefaultReadLimit);
    // Opens the file as ReadAllBytes does, without reading it, and throws what ReadAllBytes would throw
    // then; false when the file does not exist.
    bool CheckReadable(std::string_view name, std::size_t maxBytes = DefaultReadLimit) const;
    // Creates or truncates the file and writes it whole (not atomic: see WriteAtomically).
    void WriteAllBytes(std::string_view name, std::span<const std::uint8_t> bytes) const;
    // Writes a temporary file of its own ("<name>.tmp-<unique>", created new, never through a link),
    // puts it on the disk and renames it over `name`, so `name` is at every moment either the old file
    // or the new one whole. On failure the temporary file is removed and `name` is untouched. Temporary
    // files of `name` left by a write that was cut off are removed after a successful one.
    void WriteAtomically(std::string_view name, std::span<const std::uint8_t> bytes) const;
    // Creates or truncates the file for writing; a link in its place is refused, not followed.
    FileWriter OpenWrite(std::string_view name) const;
    // Opens the file for appending, creating it when missing. Each Flush hands its bytes to the OS in
    // one append write, so a flushed line lands whole at the end even when other writers append too.
    // Only a regular file is appended to; a link in its place is refused, not followed.
    FileWriter OpenAppend(std::string_view name) const;
    // Replaces `to` by `from` in one atomic step; `to` may exist.
    void Rename(std::string_view from, std::string_view to) const;
    bool Exists(std::string_view name) const;
    // False when there was nothing to delete.
    bool Delete(std::string_view name) const;
    // Makes completed renames and creations in the directory durable (fsync of the directory).
    void SyncDirectory() const;

private:
    // A descriptor of the regular file at `path` of at most `maxBytes` (its size in `size`); -1 when
    // there is no file.
    static int OpenRead(const std::string& path, std::size_t maxBytes, std::size_t& size);

    std::string directory_;
};

}  // namespace Orvane::Engine
