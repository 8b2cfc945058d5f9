// pack.cpp: kvx pack IN OUT.lzh (an LHA archive of one "-lh5-" member, level-0 header) and
// kvx unpack IN OUT (the unpacked bytes of an archive's first member).
//
// Both write OUT through a temporary file beside it and a rename, so that a failure never
// leaves half a file; an existing OUT is replaced, and OUT may not be IN itself.
#include <chrono>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "music/decruncher.h"
#include "lha/lh5packer.h"
#include "lha/lha.h"
#include "platform/base/fileio.h"
#include "tools/commands.h"
#include "packbuild/song_file.h"

namespace {

namespace fs = std::filesystem;

// Refused before any work: an output that is the input, or that is not a regular file.
void CheckOutput(const std::string& in, const std::string& out) {
  const fs::path inputs[] = {in};
  // A stream is not opened twice: a FIFO's reader would see the probe's close as the end.
  if (IsStreamOutput(out)) return;
  AtomicFileWriter probe;
  std::string error;
  if (!probe.Open(out, inputs, error, StreamOutputs::WriteInto)) throw CommandFailed(1, error);
}

void WriteOutput(const std::string& in, const std::string& out, std::span<const std::uint8_t> bytes) {
  const fs::path inputs[] = {in};
  std::string error;
  if (!WriteFileAtomically(out, bytes, error, inputs, StreamOutputs::WriteInto)) throw CommandFailed(1, error);
}

std::vector<std::uint8_t> ReadInput(const std::string& path) {
  std::string error;
  auto bytes = ReadInputBytes(path, error, std::uintmax_t(CYmDecruncher::MaxUnpackedSize),
                             [](const std::string& quoted, std::uintmax_t size) {
                               return quoted + " is " + std::to_string(size) +
                                      " bytes; the player unpacks at most " +
                                      std::to_string(CYmDecruncher::MaxUnpackedSize);
                             });
  if (!bytes) throw CommandFailed(1, error);
  return std::move(*bytes);
}

// A file time that cannot be read is no reason to stop packing: the member then carries the
// default time.
std::uint32_t DosTimeOfFile(const std::string& path) {
  std::error_code code;
  const auto written = fs::last_write_time(path, code);
  if (code) return DefaultLhaDosTime;
  // The file clock may count from an epoch of its own, so the time is converted to the system
  // clock before its seconds are taken as Unix time.
  const auto system = std::chrono::file_clock::to_sys(written);
  return DosTimeFromUnix(std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count());
}

void RunPack(const std::string& in, const std::string& out) {
  CheckOutput(in, out);
  const std::vector<std::uint8_t> data = ReadInput(in);
  // Only the last part of the path is stored, so songs/a.ym becomes a member named a.ym.
  std::vector<std::uint8_t> archive = PackLh5Member(data, fs::path(in).filename().string(), DosTimeOfFile(in));
  // The packer's own output must unpack to the input; anything else is a bug worth stopping on.
  CYmDecruncher check;
  // The order of the tests matters: the result is looked at only after Decrunch succeeds, and
  // equal sizes keep memcmp inside both buffers. Empty data skips memcmp because its pointer may
  // be null.
  if (!check.Decrunch(archive) || check.UnpackedSize() != static_cast<std::int32_t>(data.size()) ||
      (!data.empty() && std::memcmp(check.UnpackedData(), data.data(), data.size()) != 0))
    throw CommandFailed(1, "internal error: the packed data of " + QuotePath(in) + " does not unpack to it");
  // The size is taken before the end byte is added, so the reported figure covers the member alone
  // and the written file is one byte longer.
  const std::size_t packedBytes = archive.size();
  archive.push_back(0);  // end of archive
  WriteOutput(in, out, archive);
  // 2000 bytes packed into 500 print as 25.0%. Empty input prints 100.0% rather than dividing by
  // zero.
  std::printf("%s: %zu bytes packed into %zu (%.1f%%)\n", in.c_str(), data.size(), packedBytes,
              data.empty() ? 100.0 : 100.0 * double(packedBytes) / double(data.size()));
}

// With force, only the refusal of a member marked as damaged is lifted. An unreadable file, a file
// that is not an archive and data that Decrunch rejects still end in an error, with nothing
// written.
void RunUnpack(const std::string& in, const std::string& out, bool force) {
  CheckOutput(in, out);
  std::string error;
  std::optional<SongFile> song = ReadSongFile(in, error, true);
  if (!song) throw CommandFailed(1, "cannot unpack " + QuotePath(in) + ": " + error);
  // A raw song is refused here rather than copied to the output unchanged.
  if (!song->Packed) throw CommandFailed(1, QuotePath(in) + " is not an LHA archive");
  if (!song->Damage.empty() && !force)
    throw CommandFailed(1, "cannot unpack " + QuotePath(in) + ": the archive's first member " +
                               QuotePath(song->MemberName) + " is damaged: " + song->Damage +
                               "; --force writes what it holds");

  CYmDecruncher decruncher;
  if (!decruncher.Decrunch(song->Bytes)) {
    std::string ignored;
    // The header is read again only to choose the message: a size out of range, or else a bad code
    // table. If this read fails too, size becomes 0, which is in range, and the second message is
    // used.
    auto member = ReadLhaMember(song->Bytes, 0, ignored);
    const auto size = member ? static_cast<std::int32_t>(member->UnpackedSize) : 0;
    // The test for negative values is needed because the cast to 32 signed bits turns a size such
    // as 0x80000000 negative.
    if (size < 0 || size > CYmDecruncher::MaxUnpackedSize)
      throw CommandFailed(1, "cannot unpack " + QuotePath(in) + ": its unpacked size " +
                                 std::to_string(size) + " is outside 0.." +
                                 std::to_string(CYmDecruncher::MaxUnpackedSize));
    throw CommandFailed(1, "cannot unpack " + QuotePath(in) + ": the packed data is damaged (bad code table)");
  }
  // Damage can be non-empty here only with force, since the check above has thrown otherwise.
  if (!song->Damage.empty())
    std::cerr << "kvx: warning: " << QuotePath(in) << ": " << song->Damage
              << "; writing what it holds\n";
  // The span points into the decruncher's own memory, so the decruncher must stay alive and
  // unchanged until the write returns.
  WriteOutput(in, out, std::span<const std::uint8_t>(decruncher.UnpackedData(),
                                                 std::size_t(decruncher.UnpackedSize())));
}

}  // namespace

void RegisterPackCommands(CLI::App& app) {
  struct Paths {
    std::string In, Out;
  };
  auto pack = std::make_shared<Paths>();
  auto* packCommand = app.add_subcommand(
      "pack", "Pack a file into a one-member -lh5- LHA archive");
  packCommand->add_option("IN", pack->In, "File to pack (a YM song, usually)")->required();
  packCommand->add_option("OUT", pack->Out, "Archive to write (.lzh); replaced if it exists")->required();
  packCommand->callback([pack] { RunPack(pack->In, pack->Out); });

  struct UnpackOptions : Paths {
    bool Force = false;
  };
  auto unpack = std::make_shared<UnpackOptions>();
  auto* unpackCommand = app.add_subcommand(
      "unpack", "Unpack the first -lh5- member of an LHA archive");
  unpackCommand->add_option("IN", unpack->In, "LHA archive (.lzh, .lha) or packed song")->required();
  unpackCommand->add_option("OUT", unpack->Out, "File to write; replaced if it exists")->required();
  unpackCommand->add_flag("-f,--force", unpack->Force,
                          "keep what a damaged member holds (cut, bad CRC)");
  unpackCommand->callback([unpack] { RunUnpack(unpack->In, unpack->Out, unpack->Force); });
}
