// soundeffects.h: short WAV sounds played from memory, mixed over the music.
//
// One sound plays at a time: a new one cuts off the one still playing. The sound is parsed and
// converted by SDL (any PCM WAV it reads) and mixed into the process's one SDL audio device,
// the same one the music streams through (waveout.h). Callable from any thread.
#pragma once

#include <cstdint>
#include <span>

// Starts `wavImage` (a whole RIFF WAV file) and returns at once. An empty image plays nothing
// and stops the sound still playing. True when the sound started; a damaged image or a missing
// sound device plays nothing and gives false, which callers may ignore.
bool PlaySoundEffect(std::span<const std::uint8_t> wavImage);

// Closes the SDL audio device now if neither a music stream nor a sound uses it (it otherwise
// closes by itself a few seconds after it falls idle); true when the device is closed. For
// tests and orderly shut-downs.
bool CloseIdleSoundDevice();
