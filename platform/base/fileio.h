// fileio.h: whole files for the tool and the game: bounded reads, safe atomic writes, quoted paths.
//
// Plain C++ (no Qt). Every failure comes back as a readable reason naming the file; nothing
// throws. Reads open without blocking and take only regular files, so a FIFO or a device named
// as an input is refused instead of hanging or growing memory without end. Writes go to a new
// temporary file beside the output, created exclusively (never through a symlink), synced and
// renamed over the output; an output that is not a regular file (unless the caller lets a stream
// be written into: standard output, a character device, a FIFO), or that is one of the command's
// inputs, is refused before anything is written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A path or name inside double quotes, for messages, its control characters and broken UTF-8
// shown as escapes (VisibleText), so that a name can neither forge a line nor drive a terminal.
std::string QuotePath(std::string_view text);

// The largest file of each kind that is read. Real files are far smaller; the caps keep a
// hostile input from costing more than its job could ever need.
inline constexpr std::uintmax_t MaxManifestFileBytes = 64u << 10;   // a pack's manifest: ~10 KiB for 50 levels
inline constexpr std::uintmax_t MaxScoreFileBytes = 1u << 20;       // a score: tens of KiB at most
inline constexpr std::uintmax_t MaxPictureFileBytes = 64u << 20;    // a 24-megapixel photograph
inline constexpr std::uintmax_t MaxGamepackFileBytes = 1u << 30;    // 50 levels of large pictures and songs

// Words the refusal of a file larger than a read's limit; gets the quoted path and the size.
using TooLargeReason = std::function<std::string(const std::string& quotedPath, std::uintmax_t size)>;

// The whole of a regular file, or nothing with the reason in `error` (a folder, a FIFO, a device,
// a file that cannot be opened or read, or one larger than `limit` bytes, which is refused before
// anything is allocated). `tooLarge` words that last refusal; without it the reason says the limit.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(
    const std::filesystem::path& path, std::string& error,
    std::uintmax_t limit = UINTMAX_MAX, const TooLargeReason& tooLarge = {});

// The same for a command-line tool's input read once: "-" is standard input, read to its end
// (and refused once it holds more than `limit` bytes).
std::optional<std::vector<std::uint8_t>> ReadInputBytes(
    const std::filesystem::path& path, std::string& error,
    std::uintmax_t limit = UINTMAX_MAX, const TooLargeReason& tooLarge = {});

// Whether `path` names a regular file (following links), without opening it.
bool IsRegularFile(const std::filesystem::path& path);

// What an output may be besides a regular file. A program's own data files are only ever files;
// a command-line tool's outputs may also be "-" (standard output), a character device such as
// /dev/null or a FIFO, which are written straight into, as every Unix tool does.
enum class StreamOutputs { Refuse, WriteInto };

// Whether `output` is a stream a tool's output may write into: "-", a character device, a FIFO.
bool IsStreamOutput(const std::filesystem::path& output);

// One output file being written: bytes go to an exclusive temporary file beside the output;
// Commit syncs it and renames it over the output. Until then, and whenever anything fails, the
// old output is untouched; the temporary file is removed when the writer goes uncommitted.
// A stream output (see StreamOutputs) is written straight into and can't be written at an offset.
class AtomicFileWriter {
 public:
  AtomicFileWriter() = default;
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Checks the output (it may exist only as a regular file, and may not be any of `inputs`,
  // compared by device and inode so that links count) and creates the temporary file.
  bool Open(const std::filesystem::path& output, std::span<const std::filesystem::path> inputs,
            std::string& error, StreamOutputs streams = StreamOutputs::Refuse);
  // The output is a stream (standard output, a device, a FIFO): no WriteAt.
  bool Streams() const { return Streaming; }
  bool Write(std::span<const std::uint8_t> bytes, std::string& error);
  // Writes `bytes` at `offset` of what has been written so far (e.g. a header whose sizes are
  // known only at the end).
  bool WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes, std::string& error);
  bool Commit(std::string& error);

 private:
  void Discard();
  std::filesystem::path Output;
  std::filesystem::path Temporary;
  int Descriptor = -1;
  bool Streaming = false;
};

// The whole file at once through an AtomicFileWriter. False with the reason in `error`.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string& error, std::span<const std::filesystem::path> inputs = {},
                         StreamOutputs streams = StreamOutputs::Refuse);

// Whether `output` exists and is the same file as one of `inputs` (device and inode); `which`
// then names that input.
bool IsSameFileAsAnInput(const std::filesystem::path& output,
                         std::span<const std::filesystem::path> inputs, std::filesystem::path* which);
