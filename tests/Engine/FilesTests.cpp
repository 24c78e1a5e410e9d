/*
 * Checks a store bound to one directory against the real file system: whole-file and buffered
 * writing, appending, renaming, deleting, name checks, error texts, links and atomic replacement.
 * The fixture roots the store in a subfolder of a temporary directory, so tests can also plant or
 * look for things outside the root through std::filesystem. Data mostly goes in through the store
 * or a writer it opened and comes back through ReadAllBytes, so what is compared is what reached
 * the file, not what a writer still buffers. Two tests lower the file size limit in an inner scope
 * to cut a write short, then check the state once the limit is gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Files.h"
#include "Support/FileSizeLimit.h"
#include "Support/LogCapture.h"
#include "Support/NoRegularFile.h"
#include "Support/TempDirectory.h"

using namespace Orvane::Engine;
using Orvane::Tests::TempDirectory;
using testing::HasSubstr;
using namespace std::string_view_literals;

namespace {

// The length comes from the view, so no terminator is copied and the result can be compared
// directly with file contents.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

class FilesTest : public testing::Test {
protected:
    // Must stay declared before files, whose initializer uses it. Members are destroyed in
    // reverse, so the store goes before its directory does.
    TempDirectory temp;
    Files files{temp / "data-dir"};
};

}  // namespace

TEST_F(FilesTest, CreatesItsDirectoryAndRoundTripsBytes) {
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "data-dir"));
    // A missing file is an empty optional, not an error.
    EXPECT_EQ(files.ReadAllBytes("data"), std::nullopt);

    // Since 7 is odd, i * 7 cut to eight bits passes through all 256 byte values before repeating
    // (i = 37 gives 259, stored as 3). Zeros and line breaks are therefore among the bytes that
    // must survive unchanged.
    std::vector<std::uint8_t> bytes(10000);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    files.WriteAllBytes("data", bytes);
    EXPECT_TRUE(files.Exists("data"));
    EXPECT_EQ(files.ReadAllBytes("data"), bytes);

    files.WriteAllBytes("data", {});  // truncates
    // An existing empty file gives an empty vector, which is not the same answer as the nullopt of
    // a missing file.
    EXPECT_EQ(files.ReadAllBytes("data"), std::vector<std::uint8_t>{});
}

TEST_F(FilesTest, WriterBuffersSmallAndLargeWritesInOrder) {
    std::vector<std::uint8_t> expected;
    {
        FileWriter writer = files.OpenWrite("out");
        for (int round = 0; round < 3; ++round) {
            // Small chunks are filled with 0, 1, 2 and large ones with 10, 11, 12, so a lost,
            // repeated or swapped chunk changes the result.
            const std::vector<std::uint8_t> small(100, static_cast<std::uint8_t>(round));
            // One byte more than the buffer holds, so this write cannot simply be stored behind
            // the 100 bytes before it. Those bytes must still come first in the file.
            const std::vector<std::uint8_t> large(FileWriter::BufferSize + 1,
                                                  static_cast<std::uint8_t>(10 + round));
            writer.Write(small);
            writer.Write(large);
            expected.insert(expected.end(), small.begin(), small.end());
            expected.insert(expected.end(), large.begin(), large.end());
        }
        writer.Write(std::string_view("tail"));
        expected.insert(expected.end(), {'t', 'a', 'i', 'l'});
        writer.Flush();
        EXPECT_EQ(files.ReadAllBytes("out"), expected);  // visible once flushed
        writer.Write(std::string_view("!"));
        expected.push_back('!');
        writer.FlushToDisk();
        writer.Close();
        writer.Close();  // a second close does nothing
        EXPECT_FALSE(writer.IsOpen());
        // Writing after Close is an error rather than a silent loss of the bytes.
        EXPECT_THROW(writer.Write(std::string_view("x")), FileError);
    }
    EXPECT_EQ(files.ReadAllBytes("out"), expected);

    {
        // Leaves scope without Flush or Close, so the destructor has to pass on the buffered
        // bytes.
        FileWriter unclosed = files.OpenWrite("unclosed");
        unclosed.Write(std::string_view("kept"));
    }
    EXPECT_EQ(files.ReadAllBytes("unclosed"), Bytes("kept"));
}

TEST_F(FilesTest, AppendCreatesOrExtendsAndEveryWriterWritesAtTheEnd) {
    {
        FileWriter first = files.OpenAppend("journal");  // created when missing
        first.Write(std::string_view("a\n"));
        first.Flush();
        // Opened while the first writer is still open with two bytes written. If the first went on
        // from its own offset 2, its next line would overwrite this writer's "b\n".
        FileWriter second = files.OpenAppend("journal");
        second.Write(std::string_view("b\n"));
        second.Flush();
        first.Write(std::string_view("c\n"));  // lands after the other writer's line, not over it
        first.Close();
    }
    EXPECT_EQ(files.ReadAllBytes("journal"), Bytes("a\nb\nc\n"));

    // The temporary writer is destroyed at the end of this statement, which puts its line in the
    // file before the next statement reads it.
    files.OpenAppend("journal").Write(std::string_view("d\n"));
    EXPECT_EQ(files.ReadAllBytes("journal"), Bytes("a\nb\nc\nd\n"));

    std::filesystem::create_directory(temp.Path() / "data-dir" / "folder");
    try {
        // The open itself must throw, without waiting for a first write. FAIL returns from the
        // test, so the handler below deals only with the thrown error.
        files.OpenAppend("folder");
        FAIL() << "appending to a directory must fail";
    } catch (const FileError& e) {
        EXPECT_THAT(e.what(), HasSubstr(files.FullPath("folder")));
        EXPECT_EQ(e.Code(), std::errc::is_a_directory);
    }
}

// A file size limit makes the OS take only part of a flush, as a full disk does.
TEST_F(FilesTest, AFailedFlushKeepsOnlyWhatTheOsDidNotTake) {
    FileWriter writer = files.OpenAppend("journal");
    // These 16 bytes stay in the writer until the flush below, which runs under the limit.
    writer.Write(std::string_view("0123456789abcdef"));
    {
        // With room for 10 bytes, the flush gets "0123456789" into the file and fails with
        // "abcdef" still in the writer. The limit lasts only for this block.
        const Orvane::Tests::FileSizeLimit limit(10);
        EXPECT_THROW(writer.Flush(), FileError);
    }
    EXPECT_EQ(files.ReadAllBytes("journal"), Bytes("0123456789"));

    writer.Write(std::string_view("!"));
    // Closing writes the remaining "abcdef" and then "!". Had the failed flush kept all 16 bytes,
    // the digits would appear twice; had it dropped them, the letters would be missing.
    writer.Close();
    EXPECT_EQ(files.ReadAllBytes("journal"), Bytes("0123456789abcdef!"));
}

TEST_F(FilesTest, RenameReplacesAnExistingFileAndDeleteReportsWhatItDid) {
    files.WriteAllBytes("data", Bytes("old"));
    files.WriteAllBytes("data.tmp", Bytes("new"));
    files.Rename("data.tmp", "data");
    files.SyncDirectory();
    EXPECT_EQ(files.ReadAllBytes("data"), Bytes("new"));
    EXPECT_FALSE(files.Exists("data.tmp"));

    // Delete returns true when it removed something and false when there was nothing to remove, so
    // deleting twice is not an error.
    EXPECT_TRUE(files.Delete("data"));
    EXPECT_FALSE(files.Exists("data"));
    EXPECT_FALSE(files.Delete("data"));
}

TEST_F(FilesTest, NamesCannotLeaveTheDirectory) {
    // The sv suffix matters for "x\0y": the view keeps all three characters, while a plain C
    // string would end at "x", an ordinary name. "a/../../data" enters a folder, comes back to the
    // root and then climbs above it, and "a/.." names the root itself.
    for (const std::string_view name :
         {""sv, "/etc/passwd"sv, ".."sv, "../data"sv, "a/../../data"sv, "a/.."sv, "x\0y"sv}) {
        SCOPED_TRACE(std::string(name));
        EXPECT_THROW(files.ReadAllBytes(name), FileError);
        EXPECT_THROW(files.WriteAllBytes(name, Bytes("x")), FileError);
        EXPECT_THROW(files.Exists(name), FileError);
        EXPECT_THROW(files.Delete(name), FileError);
        EXPECT_THROW(files.Rename("data", name), FileError);
        EXPECT_THROW(files.OpenAppend(name), FileError);
    }
    // This is where "../data" would have landed, one level above the store's root.
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "data"));
    // Names that merely contain dots are ordinary names.
    files.WriteAllBytes("..data..", Bytes("x"));
    EXPECT_TRUE(files.Exists("..data.."));
}

TEST_F(FilesTest, FailuresNameThePathAndTheOsError) {
    std::filesystem::create_directory(temp.Path() / "data-dir" / "folder");
    try {
        files.ReadAllBytes("folder");
        FAIL() << "reading a directory must fail";
    } catch (const FileError& e) {
        EXPECT_THAT(e.what(), HasSubstr(files.FullPath("folder")));
        EXPECT_THAT(e.what(), HasSubstr("Is a directory"));
        EXPECT_EQ(e.Code(), std::errc::is_a_directory);
    }
    try {
        // OpenWrite does not create parent folders, unlike the store's constructor, which makes
        // its own directory.
        files.OpenWrite("missing/file");
        FAIL() << "writing into a missing folder must fail";
    } catch (const FileError& e) {
        EXPECT_THAT(e.what(), HasSubstr(files.FullPath("missing/file")));
        EXPECT_THAT(e.what(), HasSubstr("No such file or directory"));
    }
    try {
        // Two names are involved in a rename, so the message has to carry both paths.
        files.Rename("absent", "data");
        FAIL() << "renaming a missing file must fail";
    } catch (const FileError& e) {
        EXPECT_THAT(e.what(), HasSubstr(files.FullPath("absent")));
        EXPECT_THAT(e.what(), HasSubstr(files.FullPath("data")));
    }
    // For a read, a missing folder counts the same as a missing file: nullopt, although writing to
    // the same name throws.
    EXPECT_EQ(files.ReadAllBytes("missing/file"), std::nullopt);
}

// Reading a device or a pipe would never end or never return: only regular files are read, up to a
// limit, and the error names the file.
TEST_F(FilesTest, ReadsOnlyRegularFilesUpToALimit) {
    const std::string dir = files.Directory();
    // Each special file is named after its kind, which is how the cases below can refer to "pipe"
    // and "zero".
    for (const char* kind : Orvane::Tests::NoRegularFileKinds)
        Orvane::Tests::MakeNoRegularFile(dir + "/" + kind, kind);
    files.WriteAllBytes("small", Bytes("12345"));
    std::filesystem::create_symlink(dir + "/small", dir + "/link");
    files.WriteAllBytes("big", {});
    // The size is 1048577 bytes, the smallest that the default limit refuses.
    std::filesystem::resize_file(files.FullPath("big"), Files::DefaultReadLimit + 1);  // sparse
    struct Case {
        const char* name;
        std::size_t limit;
        const char* error;
    };
    for (const Case& c : {Case{"pipe", Files::DefaultReadLimit, "it is not a regular file"},
                          Case{"zero", Files::DefaultReadLimit, "it is not a regular file"},
                          Case{"big", Files::DefaultReadLimit, "it is larger than 1048576 bytes"},
                          Case{"small", 4, "it is larger than 4 bytes"}}) {
        SCOPED_TRACE(c.name);
        // The check without reading refuses the same files with the same words.
        for (const bool read : {true, false}) {
            try {
                if (read)
                    files.ReadAllBytes(c.name, c.limit);
                else
                    files.CheckReadable(c.name, c.limit);
                ADD_FAILURE() << "the read must fail";
            } catch (const FileError& e) {
                // The whole message is compared, so reading and checking must word the refusal
                // identically, path included.
                EXPECT_EQ(e.what(), "Cannot read '" + files.FullPath(c.name) + "': " + c.error);
            }
        }
    }
    // The limit is inclusive: the file's 5 bytes pass with a limit of 5 and were refused above
    // with 4.
    EXPECT_TRUE(files.CheckReadable("small", 5));
    // A missing file makes the check return false instead of throwing, matching the nullopt that
    // ReadAllBytes gives.
    EXPECT_FALSE(files.CheckReadable("missing"));
    EXPECT_EQ(files.ReadAllBytes("small", 5), Bytes("12345"));
    EXPECT_EQ(files.ReadAllBytes("link"), Bytes("12345"));  // a link to a regular file is fine
}

// Links someone put where the game writes are replaced or refused, never written through.
TEST_F(FilesTest, WritesNeverGoThroughALink) {
    const std::filesystem::path outside = temp.Path() / "outside";
    std::filesystem::create_directory(outside);
    // One link for each way of writing: "data" is the atomic write's target, "data.tmp" its
    // temporary name, "journal" is appended to and "plain" is written directly. Each points at a
    // file outside the store that must keep its text.
    for (const char* name : {"data", "data.tmp", "journal", "plain"}) {
        std::ofstream(outside / name) << "theirs";
        std::filesystem::create_symlink(outside / name, files.FullPath(name));
    }
    // The atomic write succeeds because it puts a new file in place of the link; the two calls
    // after it would have to open the link, so they throw.
    files.WriteAtomically("data", Bytes("ours"));
    EXPECT_THROW(files.OpenAppend("journal"), FileError);
    EXPECT_THROW(files.WriteAllBytes("plain", Bytes("ours")), FileError);

    // A second store rooted in the outside folder reads the link targets themselves.
    for (const char* name : {"data", "data.tmp", "journal", "plain"})
        EXPECT_EQ(Files(outside.string()).ReadAllBytes(name), Bytes("theirs")) << name;
    EXPECT_FALSE(std::filesystem::is_symlink(files.FullPath("data")));
    EXPECT_EQ(files.ReadAllBytes("data"), Bytes("ours"));
    // symlink_status looks at the link itself. Plain exists would follow a leftover link and
    // answer for the file outside.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(files.FullPath("data.tmp"))))
        << "a stale temporary name is cleared by the next write";
}

// A write cut short (here by a file size limit, as by a full disk) leaves the old file, no temporary
// file, and reports itself once: to its caller, with nothing logged on the side.
TEST_F(FilesTest, AFailedAtomicWriteLeavesTheOldFileAndNothingElse) {
    files.WriteAtomically("data", Bytes("old"));
    Orvane::Tests::LogCapture log;
    {
        // Four bytes are enough for the old text but not for the 14 bytes of the new one, so the
        // write stops partway.
        const Orvane::Tests::FileSizeLimit limit(4);
        EXPECT_THROW(files.WriteAtomically("data", Bytes("new and longer")), FileError);
    }
    EXPECT_EQ(files.ReadAllBytes("data"), Bytes("old"));
    // Listing the directory finds a leftover under whatever name it has, not just under an
    // expected one.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(files.Directory()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"data"});
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(Files, DirectoryThatIsAFileIsRefused) {
    TempDirectory temp;
    std::filesystem::create_directory(temp.Path() / "taken");
    // Creates a regular file at the path that the next line tries to use as a directory.
    Files(temp / "taken").WriteAllBytes("file", Bytes("x"));
    EXPECT_THROW(Files(temp / "taken/file"), FileError);
    EXPECT_THROW(Files(""), FileError);
}

TEST(Files, PersistentDirectoryIsSetOnce) {
    // Asking before the directory is set is a mistake in the calling code, hence logic_error and
    // not FileError.
    EXPECT_THROW(Files::Persistent(), std::logic_error);
    TempDirectory temp;
    // Neither "nested" nor "persistent" exists yet, so both levels have to be created.
    Files::InitPersistent(temp / "nested/persistent");
    EXPECT_EQ(Files::Persistent().Directory(), temp / "nested/persistent");
    Files::Persistent().WriteAllBytes("data", Bytes("x"));
    EXPECT_TRUE(std::filesystem::exists(temp.Path() / "nested/persistent/data"));
}
