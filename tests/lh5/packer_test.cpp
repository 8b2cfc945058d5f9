// The LH5 packer, the LHA header handling and kvx pack / kvx unpack, also against the Debian
// archivers jlha (jlha-utils) and lhasa where they are installed.
#include <gtest/gtest.h>

#include <sched.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <unistd.h>

#include "music/decruncher.h"
#include "lha/lh5packer.h"
#include "lha/lha.h"
#include "tests/support/run_command.h"
#include "packbuild/song_file.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// ---- inputs ----

Bytes Text(std::size_t size) {
  // The list must keep 20 entries, because the picks below are taken modulo 20.
  static const char* words[] = {"the",   "tile",  "slides", "into",  "blank", "picture", "level",
                                "song",  "plays", "while",  "board", "is",    "shuffled", "and",
                                "timer", "runs",  "out",    "of",    "a",     "gamepack"};
  // A fixed seed gives the same text on every run. Plain remainders are used instead of a standard
  // distribution, whose results may differ between libraries.
  std::mt19937 rng(1);
  std::string text;
  while (text.size() < size) {
    text += words[rng() % 20];
    text += rng() % 9 == 0 ? ".\n" : " ";
  }
  // The loop stops at the end of a whole word or separator, often past `size`, so the surplus is
  // cut to return exactly `size` bytes.
  return Bytes(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(size));
}

// Register frames as YM songs store them: each register's values for all frames in turn.
Bytes YmLike(int frames) {
  // The result is 4 + 14 * frames bytes, so 3000 frames make 42,004.
  std::mt19937 rng(2);
  Bytes notes(32);
  for (auto& n : notes) n = static_cast<std::uint8_t>(rng());
  Bytes song = {'Y', 'M', '3', '!'};
  for (int reg = 0; reg < 14; ++reg)
    for (int f = 0; f < frames; ++f) {
      // A row lasts 6 frames. The tone registers step through the 32 notes by 5 a row, so they
      // repeat after 32 rows, or 192 frames. Odd ones keep only the high four bits of a note
      // (0..15). Register 8 falls 15, 13, 11, 9, 7, 5 within each row, while register 6 is random
      // and does not repeat. Registers 11 to 13 stay 0.
      const int row = (f / 6) % 64;
      std::uint8_t v = 0;
      if (reg < 6) v = static_cast<std::uint8_t>(notes[std::size_t((row * 5 + reg) % 32)] >> (reg % 2 ? 4 : 0));
      else if (reg == 7) v = row % 4 ? 0x38 : 0x30;
      else if (reg >= 8 && reg <= 10) v = static_cast<std::uint8_t>(std::max(0, 15 - f % 6 * 2 - (reg - 8)));
      else if (reg == 6) v = static_cast<std::uint8_t>(rng() % 32);
      song.push_back(v);
    }
  return song;
}

// Machine-code-like bytes: a small vocabulary of instruction-sized pieces with random operands.
Bytes Binary(std::size_t size) {
  std::mt19937 rng(3);
  std::vector<Bytes> pieces;
  // The number of pieces must match the remainder used to pick one below.
  for (int i = 0; i < 200; ++i) {
    Bytes piece(2 + rng() % 6);
    // About three bytes in four fall below 64, which skews the byte frequencies and gives the
    // Huffman codes something to gain.
    for (auto& b : piece) b = static_cast<std::uint8_t>(rng() % 4 ? rng() % 64 : rng());
    pieces.push_back(piece);
  }
  Bytes out;
  while (out.size() < size) {
    const Bytes& piece = pieces[rng() % 200];
    out.insert(out.end(), piece.begin(), piece.end());
    // A stray byte after about a third of the pieces breaks up longer repeats, so matches stay
    // short.
    if (rng() % 3 == 0) out.push_back(static_cast<std::uint8_t>(rng()));
  }
  out.resize(size);
  return out;
}

// Evenly spread bytes leave almost nothing to match, so nearly every byte has to be packed as a
// literal.
Bytes Random(std::size_t size) {
  std::mt19937 rng(4);
  Bytes out(size);
  for (auto& b : out) b = static_cast<std::uint8_t>(rng());
  return out;
}

// ---- files and tools ----

class TempDir {
 public:
  // Must be constructed inside a running test, since the directory takes the test's name. The
  // process id keeps test processes that run side by side apart.
  TempDir() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    path_ = fs::temp_directory_path() /
            ("kvx-lh5-" + std::to_string(getpid()) + "-" + test->name());
    // Clears what an earlier process with the same id may have left, so that each test starts with
    // an empty directory.
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Replaces an existing file. The stream is a temporary, so it is closed at the end of the
// statement and the next reader sees all the bytes.
void WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as empty, which is why callers check the size before they
// index the result.
Bytes ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), {});
}

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string dirs = path;
  // With `<=`, an empty entry at the end of PATH is tried too; an empty entry gives a bare program
  // name, looked up in the current directory.
  for (std::size_t start = 0; start <= dirs.size();) {
    // The last entry has no colon after it, so `find` gives npos and the minimum turns that into
    // the string's end. For "/bin:/usr/bin" (13 characters) the entries are 0..4 and 5..13, then
    // start becomes 14 and the loop ends.
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const fs::path candidate = fs::path(dirs.substr(start, end - start)) / program;
    if (access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// Runs `command` in `dir`, output discarded; its exit status.
int RunIn(const fs::path& dir, const std::string& command) {
  // The && keeps the command from running in the wrong directory when cd fails; the status is then
  // that of cd.
  const std::string line = "cd '" + dir.string() + "' && " + command + " >/dev/null 2>&1";
  const int status = std::system(line.c_str());
  // A shell that did not exit normally gives -1, which no real exit status (0..255) equals.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunKvx(const std::vector<std::string>& args) {
  return RunCommand(RegisterPackCommands, args).Status;
}

// A refused member comes back as the bytes of "failed" rather than as empty data, so the empty
// case cannot pass by accident. The result is a copy and outlives the decruncher.
Bytes Unpack(const Bytes& member) {
  CYmDecruncher d;
  if (!d.Decrunch(member)) return {'f', 'a', 'i', 'l', 'e', 'd'};
  return Bytes(d.UnpackedData(), d.UnpackedData() + d.UnpackedSize());
}

// ---- tests ----

TEST(Lh5Packer, RoundTripsThroughTheUnpacker) {
  struct Case {
    const char* Name;
    Bytes Data;
  };
  // A block states its symbol count in 16 bits, at most 65,535, so 150,000 nearly unmatched random
  // bytes need at least three blocks.
  const Case cases[] = {
      {"empty", {}},
      {"one byte", {0x42}},
      {"short repeat", {'a', 'b', 'c', 'a', 'b', 'c', 'a', 'b', 'c', 'a'}},
      {"text", Text(40000)},
      {"register frames", YmLike(3000)},
      {"random, more symbols than one block holds", Random(150000)},
      {"text in several pieces", Text(2500000)},
      {"long runs", [] {
         // A match covers at most 256 bytes, so the runs take more than a thousand of them; the
         // three 7s force a break in the zeros.
         Bytes b(300000, 0);
         std::fill(b.begin() + 100000, b.begin() + 100003, 7);
         return b;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const Bytes member = PackLh5Member(c.Data, "song.ym");
    EXPECT_EQ(Unpack(member), c.Data);

    std::string error;
    auto header = ReadLhaMember(member, 0, error);
    ASSERT_TRUE(header) << error;
    EXPECT_EQ(header->HeaderLevel, 0);
    EXPECT_EQ(header->Method, "-lh5-");
    EXPECT_EQ(header->Name, "song.ym");
    EXPECT_TRUE(header->HeaderChecksumOk);
    EXPECT_EQ(header->UnpackedSize, c.Data.size());
    // The member ends with its packed data; the end-of-archive byte is found only in what `kvx
    // pack` writes.
    EXPECT_EQ(header->DataOffset + header->PackedSize, member.size());
    // The CRC covers the unpacked bytes, not the packed ones.
    EXPECT_EQ(header->Crc, LhaCrc16(c.Data));
  }
  // 0xBB3D is the well-known check value of this CRC for the digits 1 to 9.
  EXPECT_EQ(LhaCrc16(Bytes{'1', '2', '3', '4', '5', '6', '7', '8', '9'}), 0xBB3D);
}

TEST(Lh5Packer, TheOutputIsTheSameOnOneCpuAsOnAll) {
  // Four pieces, packed one at a time when the process may use one CPU, side by side otherwise.
  const Bytes data = Text(3500000);
  const Bytes everywhere = PackLh5(data);
  cpu_set_t all, one;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  CPU_ZERO(&one);
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &all)) {
      CPU_SET(cpu, &one);
      break;
    }
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const Bytes alone = PackLh5(data);
  ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
  EXPECT_TRUE(alone == everywhere);
  EXPECT_EQ(Unpack(PackLh5Member(data, "t")), data);
}

TEST(LhaCrc16, MatchesTheBitwiseDefinitionForEveryLengthAndStart) {
  // The CRC takes 16 bytes a step; lengths around the step and a chained start value must give
  // what the bit-by-bit definition gives.
  auto bitwise = [](const Bytes& bytes, std::uint16_t crc) {
    unsigned c = crc;
    for (std::uint8_t byte : bytes) {
      c ^= byte;
      // Bits go in lowest first, hence the right shift and the reversed polynomial 0xA001.
      for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xA001 : c >> 1;
    }
    return static_cast<std::uint16_t>(c);
  };
  std::mt19937 rng(5);
  // Lengths 0 to 40 cover no, one and two full 16-byte steps with every possible remainder; length
  // 0 must return the start value unchanged.
  for (std::size_t length = 0; length <= 40; ++length) {
    Bytes bytes(length);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
    for (std::uint16_t start : {0x0000, 0x1234, 0xFFFF}) {
      SCOPED_TRACE(testing::Message() << length << " bytes from " << start);
      EXPECT_EQ(LhaCrc16(bytes, start), bitwise(bytes, start));
    }
  }
}

TEST(Lh5Packer, CodeLengthsStayWithin16BitsAndFillTheCodeSpace) {
  // Fibonacci frequencies make an unrestricted Huffman code 29 bits deep.
  std::vector<std::uint32_t> freq(30);
  freq[0] = freq[1] = 1;
  for (std::size_t i = 2; i < freq.size(); ++i) freq[i] = freq[i - 1] + freq[i - 2];
  freq.resize(40, 0);  // and some unused symbols
  const auto lengths = Lh5CodeLengths(freq);
  std::uint64_t kraft = 0;
  for (std::size_t s = 0; s < freq.size(); ++s) {
    SCOPED_TRACE(s);
    if (freq[s] == 0) {
      EXPECT_EQ(lengths[s], 0);
      continue;
    }
    EXPECT_GE(lengths[s], 1);
    EXPECT_LE(lengths[s], 16);
    // A code of length L takes 2^(16 - L) of the 65,536 patterns of 16 bits: length 1 takes
    // 32,768, length 16 takes one.
    kraft += std::uint64_t{1} << (16 - lengths[s]);
    // Frequencies never fall from one used symbol to the next, so lengths must never rise. The two
    // symbols of frequency 1 are held to this order as well.
    if (s > 0 && freq[s - 1] != 0) {
      EXPECT_LE(lengths[s], lengths[s - 1]);  // the more frequent symbol is never longer
    }
  }
  // A larger sum could not be decoded unambiguously, and a smaller one would leave patterns that
  // belong to no symbol.
  EXPECT_EQ(kraft, std::uint64_t{1} << 16);
}

TEST(Lh5Packer, ArchivesNoLargerThanJlhaAndAcceptedByLhasa) {
  if (!OnPath("jlha") || !OnPath("lhasa")) GTEST_SKIP() << "jlha or lhasa not installed";
  TempDir dir;
  struct Case {
    const char* Name;
    Bytes Data;
  };
  const Case cases[] = {
      {"text.txt", Text(60000)},
      {"song.ym", YmLike(5000)},
      {"code.bin", Binary(60000)},
      // Frames that repeat every 8,192 bytes: only the window's full distance finds them.
      {"period.ym", [] {
         const Bytes period = Random(8192);
         Bytes b;
         for (int i = 0; i < 48; ++i) b.insert(b.end(), period.begin(), period.end());
         return b;
       }()},
      // More than one piece: packed on several threads, with the faster search.
      {"big.bin", Binary(1300000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteFile(dir / c.Name, c.Data);
    // The digit after `a` is the header level, so level 0 keeps the two archives comparable: the
    // sizes below include the headers.
    ASSERT_EQ(RunIn(dir.path(), std::string("jlha a0o5 jlha.lzh ") + c.Name), 0);
    ASSERT_EQ(RunKvx({"pack", dir / c.Name, dir / "ours.lzh"}), 0);
    const auto theirs = fs::file_size(dir / "jlha.lzh");
    const auto ours = fs::file_size(dir / "ours.lzh");
    EXPECT_LE(ours, theirs);
    RecordProperty(std::string(c.Name) + " ratio", std::to_string(double(ours) / double(theirs)));

    EXPECT_EQ(RunIn(dir.path(), "lhasa tq ours.lzh"), 0);
    fs::create_directory(dir / "out");
    ASSERT_EQ(RunIn(dir.path(), "lhasa xqfw=out ours.lzh"), 0);
    EXPECT_EQ(ReadFile(dir / ("out/" + std::string(c.Name))), c.Data);
    fs::remove_all(dir / "out");
    // `jlha a` adds to an archive that exists, so a leftover would make the next case's size count
    // both files.
    fs::remove(dir / "jlha.lzh");
  }
}

TEST(Lh5Packer, JlhaArchivesOfEveryHeaderLevelUnpack) {
  if (!OnPath("jlha")) GTEST_SKIP() << "jlha not installed";
  TempDir dir;
  const Bytes song = YmLike(2000);
  WriteFile(dir / "tune.ym", song);
  for (int level : {0, 1, 2}) {
    SCOPED_TRACE(level);
    const std::string archive = "level" + std::to_string(level) + ".lzh";
    ASSERT_EQ(RunIn(dir.path(), "jlha a" + std::to_string(level) + "o5 " + archive + " tune.ym"), 0);
    const Bytes bytes = ReadFile(dir / archive);
    // Guards the read of byte 20, which holds the header level in all three layouts.
    ASSERT_GT(bytes.size(), 21u);
    ASSERT_EQ(bytes[20], level);
    if (level == 0) {
      EXPECT_EQ(Unpack(bytes), song);  // the game's unpacker reads it as it is
    }

    std::string error;
    auto file = ReadSongFile(dir / archive, error);
    ASSERT_TRUE(file) << error;
    EXPECT_TRUE(file->Packed);
    EXPECT_EQ(file->MemberName, "tune.ym");
    EXPECT_EQ(file->Bytes[20], 0);  // handed on with a level-0 header
    EXPECT_EQ(Unpack(file->Bytes), song);

    ASSERT_EQ(RunKvx({"unpack", dir / archive, dir / "tune.out"}), 0);
    EXPECT_EQ(ReadFile(dir / "tune.out"), song);
  }

  // A damaged level-1 or level-2 header is refused rather than rewritten.
  for (const char* archive : {"level1.lzh", "level2.lzh"}) {
    SCOPED_TRACE(archive);
    Bytes bytes = ReadFile(dir / archive);
    // Byte 12 is the second byte of the size, so the flip changes it by 256: 28,004 (0x6D64)
    // becomes 27,748 (0x6C64).
    bytes[12] ^= 0x01;  // the unpacked size
    WriteFile(dir / "damaged.lzh", bytes);
    std::string error;
    EXPECT_FALSE(ReadSongFile(dir / "damaged.lzh", error));
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;
    EXPECT_EQ(RunKvx({"unpack", dir / "damaged.lzh", dir / "tune.out"}), 1);
  }
}

TEST(Lh5Packer, KvxPackAndUnpack) {
  TempDir dir;
  const Bytes song = YmLike(1500);
  WriteFile(dir / "tune.ym", song);
  ASSERT_EQ(RunKvx({"pack", dir / "tune.ym", dir / "tune.lzh"}), 0);
  const Bytes archive = ReadFile(dir / "tune.lzh");
  ASSERT_FALSE(archive.empty());
  EXPECT_EQ(archive.back(), 0);  // end-of-archive byte after the member
  std::string error;
  auto member = ReadLhaMember(archive, 0, error);
  ASSERT_TRUE(member) << error;
  EXPECT_EQ(member->Name, "tune.ym");
  // The 1 is the end-of-archive byte.
  EXPECT_EQ(member->DataOffset + member->PackedSize + 1, archive.size());

  ASSERT_EQ(RunKvx({"unpack", dir / "tune.lzh", dir / "tune.out"}), 0);
  EXPECT_EQ(ReadFile(dir / "tune.out"), song);

  // Failures: a raw file, a member of another method, bad code tables, a size past the cap.
  auto withByte = [&](std::size_t at, std::uint8_t value) {
    // Each case changes a fresh copy, so damage does not add up.
    Bytes b = archive;
    b[at] = value;
    return b;
  };
  // Byte 5 is the digit in "-lh5-", which starts at byte 2. The packed data opens with a 16-bit
  // block size, so 0xFF at its third byte makes the 5-bit count of code-length codes 31, though
  // there are only 19. Byte 14 is the top byte of the unpacked size: 0x7F makes it over two
  // billion, 0x80 sets the sign bit.
  const struct {
    const char* Name;
    Bytes File;
  } failing[] = {
      {"raw song", song},
      {"method -lh6-", withByte(5, '6')},
      {"bad code table", withByte(member->DataOffset + 2, 0xFF)},
      {"unpacked size above the cap", withByte(14, 0x7F)},
      {"negative unpacked size", withByte(14, 0x80)},
  };
  for (const auto& f : failing) {
    SCOPED_TRACE(f.Name);
    WriteFile(dir / "bad.lzh", f.File);
    // Removed first, so that the check below speaks for this run alone.
    fs::remove(dir / "bad.out");
    EXPECT_EQ(RunKvx({"unpack", dir / "bad.lzh", dir / "bad.out"}), 1);
    EXPECT_FALSE(fs::exists(dir / "bad.out"));
  }
  EXPECT_EQ(RunKvx({"unpack", dir / "missing.lzh", dir / "bad.out"}), 1);

  // Damage the unpacker works around is still a failure, unless --force asks for what the
  // member holds: data cut short (in half, or all of it) and a CRC that does not match.
  const std::size_t crcAt = 22 + member->Name.size();
  // With a 7-character name the CRC starts at byte 29, after 22 bytes of fixed fields and the
  // name. XOR with a nonzero value is sure to change it.
  const struct {
    const char* Name;
    Bytes File;
  } damaged[] = {
      {"cut in half", Bytes(archive.begin(), archive.begin() + long(archive.size() / 2))},
      {"header only", Bytes(archive.begin(), archive.begin() + long(member->DataOffset))},
      {"CRC does not match", withByte(crcAt, archive[crcAt] ^ 0x55)},
  };
  for (const auto& d : damaged) {
    SCOPED_TRACE(d.Name);
    WriteFile(dir / "bad.lzh", d.File);
    fs::remove(dir / "bad.out");
    EXPECT_EQ(RunKvx({"unpack", dir / "bad.lzh", dir / "bad.out"}), 1);
    EXPECT_FALSE(fs::exists(dir / "bad.out"));
    std::string error;
    EXPECT_FALSE(ReadSongFile(dir / "bad.lzh", error));
    EXPECT_NE(error.find("is damaged: its "), std::string::npos) << error;
    EXPECT_EQ(RunKvx({"unpack", "--force", dir / "bad.lzh", dir / "bad.out"}), 0);
    // Even with data missing, the forced output has the full size given in the header; for the
    // shortened files only that size is checked.
    EXPECT_EQ(ReadFile(dir / "bad.out").size(), song.size());
  }
  // Reads what the last pass of the loop left, so the CRC case must stay last in the table.
  EXPECT_EQ(ReadFile(dir / "bad.out"), song);  // the CRC case: only the CRC is wrong

  // A header size byte that claims less than the header's own fields take, so that the packed
  // data would start inside them.
  WriteFile(dir / "bad.lzh", withByte(0, 0));
  // The header length is the size byte plus 2, so a size byte of 0 gives the 2 bytes named in the
  // message.
  EXPECT_FALSE(ReadSongFile(dir / "bad.lzh", error));
  EXPECT_NE(error.find("is damaged: its header says it is 2 bytes long, less than its own fields"),
            std::string::npos)
      << error;
  EXPECT_EQ(RunKvx({"unpack", dir / "bad.lzh", dir / "bad.out"}), 1);
}

}  // namespace
