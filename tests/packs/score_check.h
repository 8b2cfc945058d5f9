// score_check.h: listening to a composed song by its register frames, for the shipped scores.
//
// Voice A carries the melody, B and C accompany it. The checks read what the chip is told to
// play, frame by frame:
// - the melody is the loudest voice: whenever A sounds, its level is above the level of every
//   other sounding voice (an envelope counts as level 15);
// - no clashes: two pitched voices that sound a minor second, a major seventh or a tritone
//   (in any octave) together for MinClashFrames or longer clash. Shorter ones are passing or
//   neighbour notes, heard as motion rather than as a clash. A tritone is allowed where it is the
//   third and seventh of a dominant seventh chord whose root sounds in the third voice.
// Each problem is one line naming the time in the song, the voices and the notes.
#pragma once

#include <string>
#include <vector>

#include "tools/mml.h"

// 10 frames (0.2 s): an eighth note at 150 quarter notes a minute. Anything at least this long
// is heard as a chord tone, not as a passing note.
inline constexpr int MinClashFrames = 10;

std::vector<std::string> LoudnessProblems(const ComposedSong& song);
std::vector<std::string> ClashProblems(const ComposedSong& song);

// The note name for a MIDI note number (60 = C4), e.g. "F#4".
std::string NoteName(int midiNote);
