// The Qt-free basics: "m:ss" texts, bounded whole-file reads, atomic writes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "platform/base/fileio.h"
#include "platform/base/time_text.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Exercises the file helpers on real files, pipes and devices, after a short table of time texts.
// Each file test works in a temporary folder of its own, writes through WriteFileAtomically or an
// AtomicFileWriter and reads back through ReadFileBytes, so each side checks the other. A failure
// comes back as a false or empty result with its text in the caller's error string, and many tests
// compare that text, so changing a message means changing the tests. The tests that swap standard
// input or output put it back before they end.
TEST(TimeText, MinutesUnpaddedSecondsTwoDigits) {
  struct Case { int seconds; const char* text; };
  for (Case c : {Case{1200, "20:00"}, Case{65, "1:05"}, Case{9, "0:09"}, Case{60, "1:00"},
                 Case{15, "0:15"}, Case{0, "0:00"}, Case{600, "10:00"}, Case{6000, "100:00"}})
    EXPECT_EQ(FormatTime(c.seconds), c.text);
}

class FileIo : public ::testing::Test {
 protected:
  TempFolder Folder{"kelvaro-fileio"};
  // Taken from Folder, so Folder must stay declared above it: members are initialised in the order
  // they are declared.
  const fs::path& Dir = Folder.path();
};

TEST_F(FileIo, ReadsWholeFilesAndRefusesFoldersMissingAndTooLargeOnes) {
  const std::vector<std::uint8_t> bytes = {1, 2, 3, 4, 5};
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(Dir / "five", bytes, error)) << error;
  // The limit is inclusive: 5 bytes pass a limit of 5, while the limit of 4 in the table below
  // refuses the same file.
  EXPECT_EQ(ReadFileBytes(Dir / "five", error, 5), bytes);

  struct Case { fs::path path; std::uintmax_t limit; std::string reason; };
  const std::string five = QuotePath((Dir / "five").string());
  for (const Case& c : {Case{Dir, UINTMAX_MAX, "cannot read " + QuotePath(Dir.string()) + ": it is a folder"},
                        Case{Dir / "none", UINTMAX_MAX,
                             "cannot read " + QuotePath((Dir / "none").string()) + ": No such file or directory"},
                        Case{Dir / "five", 4, five + " is 5 bytes, more than the 4 it may have"}}) {
    // Emptied so that the text compared below can only come from this read.
    error.clear();
    EXPECT_FALSE(ReadFileBytes(c.path, error, c.limit));
    EXPECT_EQ(error, c.reason);
  }
  // The last argument words the too-large message itself, from the quoted path and the real size.
  // Its text is used whole, with no "cannot read" put in front: 5 bytes against a limit of 1 give
  // "... has 5".
  EXPECT_FALSE(ReadFileBytes(Dir / "five", error, 1,
                             [](const std::string& quoted, std::uintmax_t size) {
                               return quoted + " has " + std::to_string(size);
                             }));
  EXPECT_EQ(error, five + " has 5");
}

TEST_F(FileIo, AtomicWriteReplacesAFileAndAFailureKeepsTheOldOneWithNoLeftovers) {
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(Dir / "out", std::vector<std::uint8_t>{1}, error));
  ASSERT_TRUE(WriteFileAtomically(Dir / "out", std::vector<std::uint8_t>{7, 8}, error));
  EXPECT_EQ(ReadFileBytes(Dir / "out", error), (std::vector<std::uint8_t>{7, 8}));

  // A folder in the way of the rename: the write fails, the folder stays, no partial file.
  fs::create_directories(Dir / "taken" / "inside");
  EXPECT_FALSE(WriteFileAtomically(Dir / "taken", std::vector<std::uint8_t>{9}, error));
  // Position 0 makes rfind match only at the very start. What follows the prefix is left open, as
  // it depends on the error the system reports.
  EXPECT_EQ(error.rfind("cannot write " + QuotePath((Dir / "taken").string()) + ": ", 0), 0u) << error;
  EXPECT_TRUE(fs::is_directory(Dir / "taken" / "inside"));
  std::vector<fs::path> left;
  for (const auto& entry : fs::directory_iterator(Dir)) left.push_back(entry.path().filename());
  // A directory iterator has no fixed order, so the names are sorted first. Comparing the full
  // list also shows that the failed write left no temporary file.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<fs::path>{"out", "taken"}));
}

TEST_F(FileIo, ReadsRefuseFifosAndDevicesAtOnce) {
  ASSERT_EQ(mkfifo((Dir / "fifo").c_str(), 0600), 0);
  std::string error;
  // A FIFO with no writer would block an ordinary open for ever; /dev/zero would never end.
  for (const fs::path& path : {Dir / "fifo", fs::path("/dev/zero")}) {
    EXPECT_FALSE(ReadFileBytes(path, error, 1 << 20));
    // The message speaks of the kind of file and not of the limit, so the refusal rests on what
    // the path is and not on how much was read from it.
    EXPECT_EQ(error, "cannot read " + QuotePath(path.string()) + ": it is not a regular file");
  }
  EXPECT_FALSE(IsRegularFile(Dir / "fifo"));
}

TEST_F(FileIo, WritesRefuseSpecialOutputsAndTheirOwnInputsAndLeaveThemAlone) {
  std::string error;
  const std::vector<std::uint8_t> input = {1, 2, 3};
  ASSERT_TRUE(WriteFileAtomically(Dir / "input", input, error));
  ASSERT_EQ(mkfifo((Dir / "fifo").c_str(), 0600), 0);
  // The hard link is a second name for the same inode and the symbolic link resolves to it.
  // Comparing path texts would miss both, and the write would go over the input.
  ASSERT_EQ(link((Dir / "input").c_str(), (Dir / "hard-link").c_str()), 0);
  fs::create_symlink(Dir / "input", Dir / "soft-link");
  const fs::path inputs[] = {Dir / "input"};
  struct Case { fs::path output; std::string reason; };
  const std::string in = QuotePath((Dir / "input").string());
  for (const Case& c : {Case{Dir / "fifo", "it exists and is not a regular file"},
                        Case{"/dev/null", "it exists and is not a regular file"},
                        Case{Dir / "input", "it is the input " + in + "; choose another output"},
                        Case{Dir / "hard-link", "it is the input " + in + "; choose another output"},
                        Case{Dir / "soft-link", "it is the input " + in + "; choose another output"}}) {
    SCOPED_TRACE(c.output.string());
    EXPECT_FALSE(WriteFileAtomically(c.output, std::vector<std::uint8_t>{9}, error, inputs));
    EXPECT_EQ(error, "cannot write " + QuotePath(c.output.string()) + ": " + c.reason);
  }
  // A replacing write would have left a regular file under the name, so the type shows that the
  // refused writes did not touch it.
  struct stat info {};
  ASSERT_EQ(stat((Dir / "fifo").c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  ASSERT_EQ(stat("/dev/null", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
  EXPECT_EQ(ReadFileBytes(Dir / "input", error), input);
}

TEST_F(FileIo, AToolsOutputMayBeAStreamWrittenStraightInto) {
  std::string error;
  // 100,000 bytes are more than a Linux pipe holds by default (65,536), so the FIFO write further
  // down can finish only while someone is reading.
  const std::vector<std::uint8_t> bytes(100'000, 7);
  // A device and a FIFO (read by a thread meanwhile) are written into, and stay what they are.
  EXPECT_TRUE(WriteFileAtomically("/dev/null", bytes, error, {}, StreamOutputs::WriteInto)) << error;
  ASSERT_EQ(mkfifo((Dir / "fifo").c_str(), 0600), 0);
  std::size_t read = 0;
  // Opening a FIFO for reading waits for a writer and the other way round, so both ends can't be
  // opened in turn on one thread. The loop stops when read gives 0, which happens once the writer
  // has closed its end.
  std::thread reader([&] {
    const int fd = ::open((Dir / "fifo").c_str(), O_RDONLY);
    std::uint8_t chunk[4096];
    for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;) read += std::size_t(got);
    ::close(fd);
  });
  EXPECT_TRUE(WriteFileAtomically(Dir / "fifo", bytes, error, {}, StreamOutputs::WriteInto)) << error;
  // The count is a plain variable written by the thread, so it may be read only after the join.
  reader.join();
  EXPECT_EQ(read, bytes.size());
  EXPECT_TRUE(IsStreamOutput(Dir / "fifo"));
  // "-" is standard output (here a pipe); a stream can't be written at an offset.
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  // The copy is what standard output is restored from. Until then the checks are EXPECT: an ASSERT
  // would leave the test with standard output still pointing into the pipe.
  const int saved = ::dup(STDOUT_FILENO);
  ::dup2(pipe[1], STDOUT_FILENO);
  AtomicFileWriter out;
  EXPECT_TRUE(out.Open("-", {}, error, StreamOutputs::WriteInto));
  EXPECT_TRUE(out.Streams());
  EXPECT_TRUE(out.Write(std::vector<std::uint8_t>{1, 2, 3}, error));
  EXPECT_TRUE(out.Commit(error));
  ::dup2(saved, STDOUT_FILENO);
  ::close(saved);
  ::close(pipe[1]);
  std::uint8_t got[8] = {};
  // Three bytes fit into the pipe's buffer, so they wait there without a reader. Asking for 8 and
  // getting 3 shows that nothing else was written to the stream.
  EXPECT_EQ(::read(pipe[0], got, sizeof got), 3);
  ::close(pipe[0]);
  EXPECT_EQ(got[2], 3);
  // Still refused: a folder, a symlink to a device, and every stream unless the caller allows it.
  fs::create_symlink("/dev/null", Dir / "planted");
  EXPECT_FALSE(WriteFileAtomically(Dir, bytes, error, {}, StreamOutputs::WriteInto));
  // The same device was accepted above under its own name; reached through a link it is refused,
  // even with WriteInto.
  EXPECT_FALSE(WriteFileAtomically(Dir / "planted", bytes, error, {}, StreamOutputs::WriteInto));
  EXPECT_EQ(error, "cannot write " + QuotePath((Dir / "planted").string()) + ": it is a symbolic link to a device or FIFO");
  EXPECT_FALSE(WriteFileAtomically("/dev/null", bytes, error));
}

TEST_F(FileIo, AReplacedFileStaysReadableAndWritableByItsOwner) {
  std::string error;
  const fs::path cache = Dir / "cache.bin";
  ASSERT_TRUE(WriteFileAtomically(cache, std::vector<std::uint8_t>{1}, error));
  ASSERT_EQ(::chmod(cache.c_str(), 0044), 0);  // unreadable by its owner, readable by the others
  // The file's own mode doesn't stop the write, because a rename over it needs write permission on
  // the folder only.
  ASSERT_TRUE(WriteFileAtomically(cache, std::vector<std::uint8_t>{2}, error)) << error;
  struct stat info {};
  ASSERT_EQ(::stat(cache.c_str(), &info), 0);
  // The owner's read and write bits are added to the old mode and the others' bits are kept: 0044
  // with 0600 gives 0644.
  EXPECT_EQ(info.st_mode & 0777, 0644u) << std::oct << (info.st_mode & 0777);
}

TEST_F(FileIo, AnOutputNamedAsLongAsTheFileSystemAllowsIsWritten) {
  std::string error;
  // 255 bytes is the longest name common Linux file systems take. A temporary name made by adding
  // a suffix to the output's name would be too long here, though the output itself is allowed.
  for (const std::size_t length : {240u, 250u, 255u}) {
    const fs::path output = Dir / std::string(length, 'n');
    EXPECT_TRUE(WriteFileAtomically(output, std::vector<std::uint8_t>{1}, error)) << length << ": " << error;
    EXPECT_TRUE(fs::exists(output));
  }
}

TEST_F(FileIo, AToolsInputMayBeStandardInputWithinItsLimit) {
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  const std::uint8_t bytes[] = {4, 5, 6, 7};
  // Four bytes fit into the pipe's buffer, so this doesn't wait for a reader. The write end is
  // closed next, so that a reader can come to the end of the input.
  ASSERT_EQ(::write(pipe[1], bytes, sizeof bytes), 4);
  ::close(pipe[1]);
  const int saved = ::dup(STDIN_FILENO);
  ::dup2(pipe[0], STDIN_FILENO);
  ::close(pipe[0]);
  std::string error;
  // A pipe has no size to ask for beforehand, so only reading shows that there is a fourth byte
  // past the limit of 3. That is why this message gives no total, unlike the one for a file.
  const auto read = ReadInputBytes("-", error, 3);
  ::dup2(saved, STDIN_FILENO);
  ::close(saved);
  EXPECT_FALSE(read) << "more than its limit";
  EXPECT_EQ(error, "standard input holds more than the 3 bytes it may have");
}

TEST_F(FileIo, AnUnfinishedWriteKeepsTheOldOutputAndAReplacedFileItsPermissions) {
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(Dir / "out", std::vector<std::uint8_t>{1}, error));
  fs::permissions(Dir / "out", fs::perms::owner_read | fs::perms::owner_write);
  {
    AtomicFileWriter writer;
    ASSERT_TRUE(writer.Open(Dir / "out", {}, error)) << error;
    ASSERT_TRUE(writer.Write(std::vector<std::uint8_t>{5, 6}, error));
    // Until Commit the path still shows the old content; the new bytes are elsewhere.
    EXPECT_EQ(ReadFileBytes(Dir / "out", error), (std::vector<std::uint8_t>{1}));
  }  // gone without Commit: the temporary file goes with it
  EXPECT_EQ(ReadFileBytes(Dir / "out", error), (std::vector<std::uint8_t>{1}));
  EXPECT_EQ(std::distance(fs::directory_iterator(Dir), fs::directory_iterator()), 1);

  AtomicFileWriter writer;
  ASSERT_TRUE(writer.Open(Dir / "out", {}, error));
  ASSERT_TRUE(writer.Write(std::vector<std::uint8_t>{5, 6, 7}, error));
  // Overwrites in place and keeps the length: 5, 6, 7 with a 4 at offset 0 becomes 4, 6, 7.
  ASSERT_TRUE(writer.WriteAt(0, std::vector<std::uint8_t>{4}, error));
  ASSERT_TRUE(writer.Commit(error)) << error;
  EXPECT_EQ(ReadFileBytes(Dir / "out", error), (std::vector<std::uint8_t>{4, 6, 7}));
  EXPECT_EQ(fs::status(Dir / "out").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
