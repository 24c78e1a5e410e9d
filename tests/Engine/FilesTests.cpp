#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Files.h"
#include "Support/TempDirectory.h"

using namespace Orvane::Engine;
using Orvane::Tests::TempDirectory;
using testing::HasSubstr;
using namespace std::string_view_literals;

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

class FilesTest : public testing::Test {
protected:
    TempDirectory temp;
    Files files{temp / "data-dir"};
};

}  // namespace

TEST_F(FilesTest, CreatesItsDirectoryAndRoundTripsBytes) {
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "data-dir"));
    EXPECT_EQ(files.ReadAllBytes("data"), std::nullopt);

    std::vector<std::uint8_t> bytes(10000);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    files.WriteAllBytes("data", bytes);
    EXPECT_TRUE(files.Exists("data"));
    EXPECT_EQ(files.ReadAllBytes("data"), bytes);

    files.WriteAllBytes("data", {});  // truncates
    EXPECT_EQ(files.ReadAllBytes("data"), std::vector<std::uint8_t>{});
}

TEST_F(FilesTest, WriterBuffersSmallAndLargeWritesInOrder) {
    std::vector<std::uint8_t> expected;
    {
        FileWriter writer = files.OpenWrite("out");
        for (int round = 0; round < 3; ++round) {
            const std::vector<std::uint8_t> small(100, static_cast<std::uint8_t>(round));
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
        EXPECT_THROW(writer.Write(std::string_view("x")), FileError);
    }
    EXPECT_EQ(files.ReadAllBytes("out"), expected);

    {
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
        FileWriter second = files.OpenAppend("journal");
        second.Write(std::string_view("b\n"));
        second.Flush();
        first.Write(std::string_view("c\n"));  // lands after the other writer's line, not over it
        first.Close();
    }
    EXPECT_EQ(files.ReadAllBytes("journal"), Bytes("a\nb\nc\n"));

    files.OpenAppend("journal").Write(std::string_view("d\n"));
    EXPECT_EQ(files.ReadAllBytes("journal"), Bytes("a\nb\nc\nd\n"));

    std::filesystem::create_directory(temp.Path() / "data-dir" / "folder");
    try {
        files.OpenAppend("folder");
        FAIL() << "appending to a directory must fail";
    } catch (const FileError& e) {
        EXPECT_THAT(e.what(), HasSubstr(files.FullPath("folder")));
        EXPECT_EQ(e.Code(), std::errc::is_a_directory);
    }
}

// A file size limit makes the OS take only part of a flush, as a full disk does.
TEST_F(FilesTest, AFailedFlushKeepsOnlyWhatTheOsDidNotTake) {
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    FileWriter writer = files.OpenAppend("journal");
    writer.Write(std::string_view("0123456789abcdef"));
    rlimit limit = saved;
    limit.rlim_cur = 10;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    EXPECT_THROW(writer.Flush(), FileError);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, savedHandler);
    EXPECT_EQ(files.ReadAllBytes("journal"), Bytes("0123456789"));

    writer.Write(std::string_view("!"));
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

    EXPECT_TRUE(files.Delete("data"));
    EXPECT_FALSE(files.Exists("data"));
    EXPECT_FALSE(files.Delete("data"));
}

TEST_F(FilesTest, NamesCannotLeaveTheDirectory) {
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
        files.OpenWrite("missing/file");
        FAIL() << "writing into a missing folder must fail";
    } catch (const FileError& e) {
        EXPECT_THAT(e.what(), HasSubstr(files.FullPath("missing/file")));
        EXPECT_THAT(e.what(), HasSubstr("No such file or directory"));
    }
    try {
        files.Rename("absent", "data");
        FAIL() << "renaming a missing file must fail";
    } catch (const FileError& e) {
        EXPECT_THAT(e.what(), HasSubstr(files.FullPath("absent")));
        EXPECT_THAT(e.what(), HasSubstr(files.FullPath("data")));
    }
    EXPECT_EQ(files.ReadAllBytes("missing/file"), std::nullopt);
}

TEST(Files, DirectoryThatIsAFileIsRefused) {
    TempDirectory temp;
    std::filesystem::create_directory(temp.Path() / "taken");
    Files(temp / "taken").WriteAllBytes("file", Bytes("x"));
    EXPECT_THROW(Files(temp / "taken/file"), FileError);
    EXPECT_THROW(Files(""), FileError);
}

TEST(Files, PersistentDirectoryIsSetOnce) {
    EXPECT_THROW(Files::Persistent(), std::logic_error);
    TempDirectory temp;
    Files::InitPersistent(temp / "nested/persistent");
    EXPECT_EQ(Files::Persistent().Directory(), temp / "nested/persistent");
    Files::Persistent().WriteAllBytes("data", Bytes("x"));
    EXPECT_TRUE(std::filesystem::exists(temp.Path() / "nested/persistent/data"));
}
