// fuzz_song.cpp: loading a song (packed or raw) and rendering a few buffers from it, with looping
// on and then off (or the reverse), as the player does.
//
// Input: a control byte (see SongControl), then the song. Besides the sanitizers, the target
// checks that no call writes more values than a buffer holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_inputs.h"
#include "music/decruncher.h"
#include "music/ymcore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const SongControl control = SongControl::Decode(data[0]);
  const std::span<const std::uint8_t> song(data + 1, size - 1);

  CYmCore core;
  if (control.Output != 0)
    core.ConfigureOutput(control.Direct() ? rmDirect : rmAveraged, control.Channels(),
                         control.Bits());
  const bool loaded = control.Packed ? core.LoadSong(song) : core.LoadUnpackedSong(song);
  if (!loaded || core.SongFormat() == sfUnknown) return 0;

  core.SetLoop(control.Looping);
  core.ResetChip(false);
  const int buffers = 2 + control.ExtraBuffers;
  for (int i = 0; i < buffers; ++i) {
    if (i == buffers - 1) core.SetLoop(!control.Looping);
    core.SelectOutBuffer(i & 1);
    core.FrameStepper();
    if (core.OutCount() > core.Capacity()) std::abort();
    if (core.Ended() && core.OutCount() == 0 && !core.Looping()) break;
  }
  return 0;
}
