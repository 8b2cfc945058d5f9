// ymcore.cpp: construction defaults, song loading, render modes and the public face of the
// engine core.
#include "music/ymcore.h"

#include <algorithm>

#include "music/ymrates.h"
namespace {

// n x mul / div rounded to the nearest integer, ties to even, exactly.
std::uint64_t ScaleNearest(std::uint64_t n, std::uint64_t mul, std::uint64_t div) {
  const unsigned __int128 product = static_cast<unsigned __int128>(n) * mul;
  auto q = static_cast<std::uint64_t>(product / div);
  const auto r = static_cast<std::uint64_t>(product % div);
  if (2 * static_cast<unsigned __int128>(r) > div || (2 * static_cast<unsigned __int128>(r) == div && (q & 1)))
    ++q;
  return q;
}

// Values in one 65,280-byte buffer: every value is Bits wide.
int CapacityFor(int bits) { return CYmCore::BufferBytes >> (bits / 16); }

}  // namespace

CYmCore::CYmCore() {
  Buffers[0] = std::make_unique<std::int16_t[]>(BufferBytes / 2);
  Buffers[1] = std::make_unique<std::int16_t[]>(BufferBytes / 2);

  // The player's defaults, in their order.
  ResetChip(false);
  Rates_.SampleRate = ymrates::SampleRate;
  Rates_.PlayerRate = ymrates::PlayerRateMilliHz;  // whatever the song's header says
  SetChipClock(1773400);  // the clock of the machines the format comes from, until a song loads
  Rates_.DeriveFrameSamples();
  Renderer_.Capacity = CapacityFor(Mixer_.Bits());  // the mixer starts with the player's 16-bit stereo
  SetRenderMode(rmAveraged);
  SelectRenderer();  // the mode starts as rmAveraged, so SetRenderMode alone selects nothing
  SongLoaded_ = false;
  Sequencer_.SetLoop(false);
  Song_.ResetSongInfo();
}

CYmCore::~CYmCore() = default;

bool CYmCore::LoadSong(std::span<const std::uint8_t> levelStream) {
  Song_.ResetSongInfo();
  ForgetSong();
  RawSong.clear();
  RawSong.shrink_to_fit();
  if (!Decruncher.Decrunch(levelStream)) {
    SongLoaded_ = false;
    SongFormat_ = sfUnknown;  // nothing of the old song stays playable
    Problem = "the packed song could not be unpacked";
    return false;
  }
  ParseSong(Decruncher.UnpackedData(), Decruncher.UnpackedSize());
  SongLoaded_ = true;
  return true;
}

bool CYmCore::LoadUnpackedSong(std::span<const std::uint8_t> song) {
  Song_.ResetSongInfo();
  ForgetSong();
  if (song.size() > std::size_t(CYmDecruncher::MaxUnpackedSize)) {
    RawSong.clear();
    ParseSong(nullptr, 0);
    Problem = "the song is larger than any YM song can be";
  } else {
    RawSong.assign(song.begin(), song.end());
    ParseSong(RawSong.data(), static_cast<std::int32_t>(RawSong.size()));
  }
  SongLoaded_ = true;
  return true;
}

const CYmSong& CYmCore::Song() const { return Song_; }
bool CYmCore::SongLoaded() const { return SongLoaded_; }
YmFormat CYmCore::SongFormat() const { return SongFormat_; }
const std::string& CYmCore::SongProblem() const { return Problem; }
std::span<const DigiDrum> CYmCore::SongDrums() const { return DigiDrums; }

void CYmCore::SelectOutBuffer(int index) { Renderer_.OutBuffer = BufferData(index); }
std::uint8_t* CYmCore::BufferData(int index) {
  return reinterpret_cast<std::uint8_t*>(Buffers[index & 1].get());
}
std::uint16_t CYmCore::OutCount() const { return Renderer_.OutCount; }
bool CYmCore::Ended() const { return Sequencer_.Ended(); }

int CYmCore::Capacity() const { return Renderer_.Capacity; }
int CYmCore::Bits() const { return Mixer_.Bits(); }
int CYmCore::Channels() const { return Mixer_.Channels(); }

void CYmCore::SetVolume(std::uint8_t volume) { Mixer_.SetVolume(volume); }
std::uint8_t CYmCore::Volume() const { return Mixer_.Volume(); }
void CYmCore::SetLoop(bool on) { Sequencer_.SetLoop(on); }
bool CYmCore::Looping() const { return Sequencer_.Loops(); }

void CYmCore::FrameStepper() {
  Renderer_.OutCount = 0;
  // Ended holds until the next ResetChip: every further call yields nothing.
  if (!SongLoaded_ || !Sequencer_.HasSong() || Sequencer_.Ended()) return;
  Sequencer_.FillBuffer();
}

void CYmCore::ConfigureOutput(RenderMode mode, int channels, int bits) {
  Mixer_.Configure(channels, bits);
  Renderer_.Capacity = CapacityFor(Mixer_.Bits());
  SetRenderMode(mode == rmDirect ? rmDirect : rmAveraged);
  SelectRenderer();
}

void CYmCore::SetReferenceRendering(bool on) {
  ReferenceRendering = on;
  SelectRenderer();
}

// ---- song loading ----

void CYmCore::ForgetSong() {
  SongData = nullptr;
  SongSize = 0;
  DigiDrums.clear();
  Sequencer_.ForgetSong();
  Problem.clear();
}

// The parsed song in use, or sfUnknown (never played) with the reason in Problem; the song's
// fields are committed only when it is whole.
void CYmCore::ParseSong(std::uint8_t* data, std::int32_t size) {
  ParsedSong song = ParseYmSong({data, data ? std::size_t(size) : 0});
  SongData = data;
  SongSize = data ? size : 0;
  Problem = std::move(song.Problem);
  if (song.Format == sfUnknown) {
    SongFormat_ = sfUnknown;
    Song_.Format = sfUnknown;
    DigiDrums.clear();
    Sequencer_.ForgetSong();
    return;
  }
  Sequencer_.SetSong(song, SongData, SongSize);
  DigiDrums = std::move(song.Drums);
  SetChipClock(2000000);
  Mixer_.BuildLevelTables();
  SongFormat_ = song.Format;
  Song_ = std::move(song.Info);
}

// ---- rendering ----

void CYmCore::ResetChip(bool playing) {
  Sequencer_.Rewind(!playing);
  Chip_.ClearRegisters();
  if (!playing) ResetRender();
}

void CYmCore::ResetRender() {
  Chip_.ResetGenerators();
  Renderer_.Reset(BufferData(0));
}

void CYmCore::SetChipClock(std::int32_t hz) {
  if (Rates_.SetChipClock(hz)) Renderer_.SampleThreshold = Rates_.TickStep;
}

void CYmCore::SetRenderMode(RenderMode mode) {
  if (mode == Mode) return;
  // Quantities counted in the old unit move to the new one: samples to ticks multiply by
  // (Rates_.Clock div 8) / Rates_.SampleRate, ticks to samples divide by it.
  const std::uint64_t ticksPerSecond = Rates_.Clock / 8, samplesPerSecond = Rates_.SampleRate;
  const std::uint64_t mul = mode == rmAveraged ? ticksPerSecond : samplesPerSecond;
  const std::uint64_t div = mode == rmAveraged ? samplesPerSecond : ticksPerSecond;
  if (mul != 0 && div != 0) {
    const double factor = static_cast<double>(mul) / static_cast<double>(div);
    Sequencer_.ConvertUnits(factor);
    Renderer_.SliceDone = static_cast<std::uint32_t>(ScaleNearest(Renderer_.SliceDone, mul, div));
    Renderer_.SliceTarget = ScaleNearest(Renderer_.SliceTarget, mul, div);
  }
  Mode = mode;
  SelectRenderer();
}

void CYmCore::SelectRenderer() { Renderer_.Select(Mode, ReferenceRendering); }
