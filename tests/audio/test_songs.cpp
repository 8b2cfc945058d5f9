// test_songs.cpp: small YM songs built in memory, and their reference rendering.
#include "tests/audio/test_songs.h"

#include <memory>

#include "lha/lh5packer.h"
#include "music/ymcore.h"

std::vector<std::uint8_t> Ym3Song(int frames, int seed) {
  // "YM3!", then the 14 registers interleaved: register r of frame f at 4 + r x frames + f.
  std::vector<std::uint8_t> song(4 + 14 * static_cast<std::size_t>(frames), 0);
  song[0] = 'Y';
  song[1] = 'M';
  song[2] = '3';
  song[3] = '!';
  auto reg = [&](int r, int f) -> std::uint8_t& { return song[4 + r * frames + f]; };
  for (int f = 0; f < frames; ++f) {
    reg(0, f) = static_cast<std::uint8_t>(30 + (f * 7 + seed * 13) % 200);  // voice A period
    reg(2, f) = 100;                                                      // voice B period
    reg(6, f) = 5;                                                        // noise period
    reg(7, f) = 0x2E;    // tone A and noise B on, everything else off
    reg(8, f) = 15;      // voice A level
    reg(9, f) = 10;      // voice B level
    reg(13, f) = 0xFF;   // leave the envelope alone
  }
  return song;
}

std::vector<std::uint8_t> PackedSong(const std::vector<std::uint8_t>& raw) {
  return PackLh5Member(raw, "song.ym");
}

std::vector<std::uint8_t> RenderWithCore(const std::vector<std::uint8_t>& raw, bool loop,
                                         std::uint8_t volume, int buffers) {
  auto core = std::make_unique<CYmCore>();
  core->LoadUnpackedSong(raw);
  core->SetLoop(loop);
  core->SetVolume(volume);
  core->ResetChip(false);
  std::vector<std::uint8_t> out;
  for (int b = 0; b < buffers && !core->Ended(); ++b) {
    core->SelectOutBuffer(b & 1);
    core->FrameStepper();
    const std::uint8_t* data = core->BufferData(b & 1);
    out.insert(out.end(), data, data + std::size_t(core->OutCount()) * 2);
  }
  return out;
}
