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
    // Creates the directory (and its parents) when it is missing.
    explicit Files(const std::string& directory);

    // The process-wide persistent data directory, set once at start-up (--data-dir).
    static void InitPersistent(const std::string& directory);
    static const Files& Persistent();  // throws std::logic_error before InitPersistent

    const std::string& Directory() const { return directory_; }
    std::string FullPath(std::string_view name) const;

    // Empty when the file does not exist; every other failure throws.
    std::optional<std::vector<std::uint8_t>> ReadAllBytes(std::string_view name) const;
    // Creates or truncates the file and writes it whole (not atomic: see Rename).
    void WriteAllBytes(std::string_view name, std::span<const std::uint8_t> bytes) const;
    // Creates or truncates the file for writing.
    FileWriter OpenWrite(std::string_view name) const;
    // Opens the file for appending, creating it when missing. Each Flush hands its bytes to the OS in
    // one append write, so a flushed line lands whole at the end even when other writers append too.
    FileWriter OpenAppend(std::string_view name) const;
    // Replaces `to` by `from` in one atomic step; `to` may exist.
    void Rename(std::string_view from, std::string_view to) const;
    bool Exists(std::string_view name) const;
    // False when there was nothing to delete.
    bool Delete(std::string_view name) const;
    // Makes completed renames and creations in the directory durable (fsync of the directory).
    void SyncDirectory() const;

private:
    std::string directory_;
};

}  // namespace Orvane::Engine
