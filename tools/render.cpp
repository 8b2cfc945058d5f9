// render.cpp: kvx render SONG OUT.wav: renders a song exactly as the player streams it.
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/base/fileio.h"

#include "music/ymrates.h"
#include "tools/commands.h"
#include "tools/song_load.h"

namespace {

// A WAV file's data size is 32-bit; 65,000 buffers of 65,280 bytes stay below 4 GiB.
constexpr long long MaxBuffers = 65000;

// Negative Buffers and Seconds mean "not given". Render looks at Buffers first, then Seconds, and
// with neither takes the song's own length. The ranges set in RegisterRenderCommand keep a user
// from entering a negative value.
struct RenderOptions {
  std::string Song, Output;
  long long Buffers = -1;
  double Seconds = -1;
  int Volume = 255;
  bool NoLoop = false;
  bool Raw = false;
  std::string Mode = "averaged";
  int Channels = 2;
  int Bits = 16;
};

// Lowest byte first: 0x1234 in 2 bytes becomes 34 12. Bits above the requested width are dropped.
void PutLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i) & 0xFF));
}

void PutText(std::vector<std::uint8_t>& out, const char* text) {
  for (; *text; ++text) out.push_back(static_cast<std::uint8_t>(*text));
}

// The header is 44 bytes whatever the arguments, so Render can write it again over the first one
// without touching the samples behind it.
std::vector<std::uint8_t> WavHeader(int channels, int bits, std::uint32_t dataBytes) {
  // Bytes for one sample of all channels together: 2 channels of 16 bits give 2 * 16 / 8 = 4.
  const std::uint32_t blockAlign = std::uint32_t(channels * bits / 8);
  std::vector<std::uint8_t> out;
  PutText(out, "RIFF");
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
  PutLittle(out, 36 + dataBytes, 4);
  PutText(out, "WAVEfmt ");
  PutLittle(out, 16, 4);
  PutLittle(out, 1, 2);  // PCM
  PutLittle(out, std::uint32_t(channels), 2);
  PutLittle(out, ymrates::SampleRate, 4);
  PutLittle(out, ymrates::SampleRate * blockAlign, 4);
  PutLittle(out, blockAlign, 2);
  PutLittle(out, std::uint32_t(bits), 2);
  PutText(out, "data");
  PutLittle(out, dataBytes, 4);
  return out;
}

void Render(const RenderOptions& o) {
  auto core = std::make_unique<CYmCore>();
  core->ConfigureOutput(o.Mode == "direct" ? rmDirect : rmAveraged, o.Channels, o.Bits);
  LoadSongForTool(*core, o.Song);
  core->SetVolume(static_cast<std::uint8_t>(o.Volume));
  core->SetLoop(!o.NoLoop);

  const long long capacity = core->Capacity();
  long long buffers;
  if (o.Buffers >= 0) {
    buffers = o.Buffers;
  } else {
    // One pass of the song, or S seconds, in whole buffers.
    const long double values =
        o.Seconds >= 0
            ? std::ceil(static_cast<long double>(o.Seconds) * ymrates::SampleRate) * o.Channels
            : static_cast<long double>(core->Song().FrameCount) * ymrates::SamplesPerFrame * o.Channels;
    // Rounded up to whole buffers: with a capacity of 32,640, 100,000 values need 3.06 buffers, so
    // 4. The limit is compared before the cast because a huge long double may not fit a long long;
    // MaxBuffers + 1 then fails the check below. A length of zero still gives one buffer, whereas
    // --buffers 0 gives none.
    const long double needed = std::ceil(values / capacity);
    buffers = needed > MaxBuffers ? MaxBuffers + 1 : std::max(1LL, static_cast<long long>(needed));
  }
  if (buffers > MaxBuffers)
    throw CommandFailed(1, "at most " + std::to_string(MaxBuffers) + " buffers can be rendered");

  // The samples go to a temporary file that replaces OUT only when the render is complete.
  const std::filesystem::path inputs[] = {o.Song};
  AtomicFileWriter out;
  std::string error;
  if (!out.Open(o.Output, inputs, error, StreamOutputs::WriteInto)) throw CommandFailed(1, error);
  const int bytesPerValue = o.Bits / 8;
  // A stream can't be written again at its start: its header gives the length asked for.
  const std::uint64_t planned = std::uint64_t(buffers) * std::uint64_t(capacity) * std::uint64_t(bytesPerValue);
  // A regular file starts with a data size of 0, filled in after the loop. For a stream the size
  // is capped at 0xFFFFFFFF - 36 so that the RIFF size, 36 more, doesn't wrap around.
  if (!o.Raw && !out.Write(WavHeader(o.Channels, o.Bits, out.Streams() ? std::uint32_t(std::min<std::uint64_t>(planned, 0xFFFFFFFFu - 36)) : 0), error))
    throw CommandFailed(1, error);

  core->ResetChip(false);
  std::uint64_t dataBytes = 0;
  for (long long b = 0; b < buffers; ++b) {
    // Tested before each fill, so the buffer in which the song ends is still written.
    if (core->Ended()) break;  // without looping the song has run out
    // Fills alternate between buffers 0 and 1; BufferData below must be given the same index, or
    // the other fill would be written.
    core->SelectOutBuffer(int(b & 1));
    core->FrameStepper();
    // OutCount is in values, not bytes, and dataBytes adds up what was really produced, which can
    // be less than planned.
    const std::size_t bytes = std::size_t(core->OutCount()) * bytesPerValue;
    const auto* samples = reinterpret_cast<const std::uint8_t*>(core->BufferData(int(b & 1)));
    if (!out.Write({samples, bytes}, error)) throw CommandFailed(1, error);
    dataBytes += bytes;
  }
  // This has to come before Commit, or OUT would be put in place with a data size of 0.
  if (!o.Raw && !out.Streams() && !out.WriteAt(0, WavHeader(o.Channels, o.Bits, static_cast<std::uint32_t>(dataBytes)), error))
    throw CommandFailed(1, error);
  if (!out.Commit(error)) throw CommandFailed(1, error);
}

}  // namespace

void RegisterRenderCommand(CLI::App& app) {
  // The options are bound to these fields and filled in when the command line is parsed, after
  // this function has returned; the callback's copy of the pointer keeps them alive until then.
  auto options = std::make_shared<RenderOptions>();
  CLI::App* cmd = app.add_subcommand(
      "render", "Render a YM song to a WAV file as the game plays it");
  cmd->add_option("SONG", options->Song, "YM song, raw or as an LHA archive")->required();
  cmd->add_option("OUT", options->Output, "WAV file to write (bare samples with --raw)")->required();
  auto* buffers = cmd->add_option("--buffers", options->Buffers,
                                  "number of 32,640-value buffer fills to render")
                      ->check(CLI::Range(0LL, MaxBuffers));
  cmd->add_option("--seconds", options->Seconds, "render enough whole buffers to cover S seconds")
      ->check(CLI::Range(0.0, 86400.0))
      ->excludes(buffers);
  cmd->add_option("--volume", options->Volume, "music volume 0..255 (default 255)")
      ->check(CLI::Range(0, 255));
  cmd->add_flag("--no-loop", options->NoLoop, "stop at the end of the song instead of looping");
  cmd->add_flag("--raw", options->Raw, "write the bare little-endian samples (no WAV header)");
  cmd->add_option("--mode", options->Mode, "renderer: averaged (the player's) or direct")
      ->check(CLI::IsMember({"averaged", "direct"}));
  cmd->add_option("--channels", options->Channels, "1 or 2 (default 2)")->check(CLI::IsMember({1, 2}));
  cmd->add_option("--bits", options->Bits, "8 or 16 (default 16)")->check(CLI::IsMember({8, 16}));
  cmd->callback([options] { Render(*options); });
}
