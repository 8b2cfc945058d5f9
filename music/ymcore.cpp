// ymcore.cpp: construction defaults, song loading and the public face of the engine core.
#include "music/ymcore.h"

#include <algorithm>

#include "music/ymrates.h"
namespace {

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
