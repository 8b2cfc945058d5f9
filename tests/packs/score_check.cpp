// score_check.cpp: loudness and clash checks on a composed song's register frames.
#include "tests/packs/score_check.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int Voices = 3;
constexpr const char* VoiceNames[Voices] = {"A", "B", "C"};

// What one voice plays in one frame.
struct Sound {
  bool Sounding = false;  // audible: a level above 0 with tone or noise on
  bool Pitched = false;   // its tone is on
  int Level = 0;          // 0..15, an envelope counted as 15
  int Note = 0;           // MIDI note number of the tone
};

Sound SoundOf(const std::array<std::uint8_t, 16>& regs, int voice) {
  Sound sound;
  const bool tone = !(regs[7] & (1u << voice));
  const bool noise = !(regs[7] & (8u << voice));
  const std::uint8_t volume = regs[8 + voice];
  sound.Level = volume & 0x10 ? 15 : volume & 0x0F;
  sound.Sounding = sound.Level > 0 && (tone || noise);
  sound.Pitched = sound.Sounding && tone;
  const int period = regs[2 * voice] | (regs[2 * voice + 1] & 0x0F) << 8;
  if (sound.Pitched && period > 0) {
    const double frequency = ScoreChipClock / (16.0 * period);
    sound.Note = static_cast<int>(std::lround(69 + 12 * std::log2(frequency / 440.0)));
  } else {
    sound.Pitched = false;
  }
  return sound;
}

std::string TimeOf(int frame) {
  char text[32];
  const double seconds = static_cast<double>(frame) / ScoreFrameRate;
  std::snprintf(text, sizeof text, "%d:%05.2f (frame %d)", static_cast<int>(seconds) / 60,
                std::fmod(seconds, 60.0), frame);
  return text;
}

int IntervalClass(int a, int b) { return ((a - b) % 12 + 12) % 12; }

const char* ClashName(int intervalClass) {
  switch (intervalClass) {
    case 1:
    case 11: return "a minor second or major seventh";
    case 6: return "a tritone";
    default: return nullptr;
  }
}

// A tritone between `a` and `b` is the third and seventh of a dominant seventh chord when the
// root, a major third below one of them, sounds in `third`.
bool DominantSeventhTritone(int a, int b, const Sound& third) {
  if (!third.Pitched) return false;
  const int root = IntervalClass(third.Note, 0);
  return IntervalClass(a, root) == 4 || IntervalClass(b, root) == 4;
}

}  // namespace

std::string NoteName(int midiNote) {
  static constexpr const char* Names[12] = {"C", "C#", "D", "D#", "E", "F",
                                            "F#", "G", "G#", "A", "A#", "B"};
  return Names[IntervalClass(midiNote, 0)] + std::to_string(midiNote / 12 - 1);
}

std::vector<std::string> LoudnessProblems(const ComposedSong& song) {
  std::vector<std::string> problems;
  bool quieterBefore[Voices] = {};
  for (int f = 0; f < static_cast<int>(song.Frames.size()); ++f) {
    const Sound melody = SoundOf(song.Frames[f], 0);
    for (int v = 1; v < Voices; ++v) {
      const Sound other = SoundOf(song.Frames[f], v);
      const bool quieter = melody.Sounding && other.Sounding && other.Level >= melody.Level;
      // One line for each stretch of frames, at its start.
      if (quieter && !quieterBefore[v])
        problems.push_back(TimeOf(f) + ": melody level " + std::to_string(melody.Level) +
                           ", voice " + VoiceNames[v] + " level " + std::to_string(other.Level));
      quieterBefore[v] = quieter;
    }
  }
  return problems;
}

std::vector<std::string> ClashProblems(const ComposedSong& song) {
  std::vector<std::string> problems;
  struct Run {
    int Start = -1;  // first frame of the clash, -1 for none
    int NoteA = 0, NoteB = 0;
    bool Reported = false;
  };
  const std::pair<int, int> pairs[] = {{0, 1}, {0, 2}, {1, 2}};
  Run runs[3];
  for (int f = 0; f < static_cast<int>(song.Frames.size()); ++f) {
    Sound sounds[Voices];
    for (int v = 0; v < Voices; ++v) sounds[v] = SoundOf(song.Frames[f], v);
    for (int p = 0; p < 3; ++p) {
      const auto [a, b] = pairs[p];
      const Sound& x = sounds[a];
      const Sound& y = sounds[b];
      const int third = 3 - a - b;
      const int interval = IntervalClass(x.Note, y.Note);
      bool clash = x.Pitched && y.Pitched && ClashName(interval);
      if (clash && interval == 6 && DominantSeventhTritone(x.Note, y.Note, sounds[third]))
        clash = false;
      Run& run = runs[p];
      if (!clash || x.Note != run.NoteA || y.Note != run.NoteB) {
        run = Run{};
        if (clash) run = Run{f, x.Note, y.Note, false};
      }
      if (run.Start >= 0 && !run.Reported && f - run.Start + 1 >= MinClashFrames) {
        problems.push_back(TimeOf(run.Start) + ": voice " + VoiceNames[a] + " " +
                           NoteName(run.NoteA) + " against voice " + VoiceNames[b] + " " +
                           NoteName(run.NoteB) + ", " + ClashName(interval));
        run.Reported = true;
      }
    }
  }
  return problems;
}
