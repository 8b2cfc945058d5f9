// mml.cpp: compiling a score into register frames, and writing them as a YM song.
#include "tools/mml.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "gamepack/gamepack.h"
#include "music/ym_writer.h"

namespace {

constexpr int VoiceCount = 3;
constexpr int MaxRepeatDepth = 16;
// Repeats can multiply a short text into a huge amount of work; past this many executed
// commands the score is refused instead of compiled.
constexpr long MaxExecutedCommands = 5'000'000;

struct SourcePos {
  int Line = 0;
  int Column = 0;
};

struct SourceChar {
  char C;
  SourcePos At;
};

struct CompileFailure {
  SourcePos At;
  std::string Message;
};

[[noreturn]] void Fail(SourcePos at, std::string message) {
  throw CompileFailure{at, std::move(message)};
}

enum class Op {
  Note, Rest, NoteNumber, Length, Octave, OctaveUp, OctaveDown, Tempo, Volume, Shape,
  EnvelopePeriod, Gate, Decay, NoisePeriod, Mix, Tie, Repeat, LoopMark
};

struct Command {
  Op Kind;
  SourcePos At;
  int Semitone = 0;  // notes: 0 = C ... 11 = B, with the accidental applied (-1 .. 12)
  int Value = -1;    // the number given, -1 when none
  int Dots = 0;
  std::vector<Command> Body;  // repeats
};

// Parses one voice's text (all its lines joined) into a command tree.
class VoiceParser {
 public:
  explicit VoiceParser(const std::vector<SourceChar>& text) : text_(text) {}

  std::vector<Command> ParseAll() {
    std::vector<Command> commands = ParseList(0);
    if (pos_ < text_.size()) Fail(text_[pos_].At, "']' without a matching '['");
    return commands;
  }

 private:
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_].C; }
  SourcePos Here() const {
    if (!AtEnd()) return text_[pos_].At;
    if (text_.empty()) return {};
    SourcePos last = text_.back().At;
    ++last.Column;
    return last;
  }

  // A number written directly after its command; -1 when there is none.
  int ReadNumber() {
    if (!std::isdigit(static_cast<unsigned char>(Peek()))) return -1;
    SourcePos start = Here();
    long value = 0;
    while (std::isdigit(static_cast<unsigned char>(Peek()))) {
      value = value * 10 + (Peek() - '0');
      if (value > 1'000'000) Fail(start, "number too large");
      ++pos_;
    }
    return static_cast<int>(value);
  }

  int ReadDots() {
    int dots = 0;
    while (Peek() == '.') {
      ++dots;
      ++pos_;
    }
    return dots;
  }

  static void CheckRange(SourcePos at, const char* what, int value, int low, int high) {
    if (value < low || value > high)
      Fail(at, std::string(what) + " " + std::to_string(value) + " is outside " +
                   std::to_string(low) + " to " + std::to_string(high));
  }

  int RequiredNumber(SourcePos at, char command, const char* what, int low, int high) {
    int value = ReadNumber();
    if (value < 0) Fail(at, std::string(1, command) + " needs a number (" + what + ")");
    CheckRange(at, what, value, low, high);
    return value;
  }

  void OptionalLength(Command& command) {
    SourcePos at = Here();
    command.Value = ReadNumber();
    if (command.Value >= 0) CheckRange(at, "note length", command.Value, 1, 64);
    command.Dots = ReadDots();
  }

  std::vector<Command> ParseList(int depth) {
    std::vector<Command> commands;
    while (!AtEnd()) {
      char raw = Peek();
      if (raw == ' ' || raw == '\t' || raw == '|') {  // blanks and bar lines
        ++pos_;
        continue;
      }
      if (raw == ']') {
        if (depth == 0) Fail(Here(), "']' without a matching '['");
        return commands;
      }
      Command command{};
      command.At = Here();
      ++pos_;
      char c = static_cast<char>(std::toupper(static_cast<unsigned char>(raw)));
      switch (c) {
        case 'C': case 'D': case 'E': case 'F': case 'G': case 'A': case 'B': {
          static constexpr int Base[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
          command.Kind = Op::Note;
          command.Semitone = Base[c - 'A'];
          if (Peek() == '+' || Peek() == '#') {
            ++command.Semitone;
            ++pos_;
          } else if (Peek() == '-') {
            --command.Semitone;
            ++pos_;
          }
          OptionalLength(command);
          break;
        }
        case 'R':
          command.Kind = Op::Rest;
          OptionalLength(command);
          break;
        case 'N':
          command.Kind = Op::NoteNumber;
          command.Value = RequiredNumber(command.At, c, "note number", 0, 96);
          command.Dots = ReadDots();
          break;
        case 'L':
          command.Kind = Op::Length;
          command.Value = RequiredNumber(command.At, c, "note length", 1, 64);
          command.Dots = ReadDots();
          break;
        case 'O':
          command.Kind = Op::Octave;
          command.Value = RequiredNumber(command.At, c, "octave", 1, 8);
          break;
        case '>': command.Kind = Op::OctaveUp; break;
        case '<': command.Kind = Op::OctaveDown; break;
        case 'T':
          command.Kind = Op::Tempo;
          command.Value = RequiredNumber(command.At, c, "tempo", 32, 255);
          break;
        case 'V':
          command.Kind = Op::Volume;
          command.Value = RequiredNumber(command.At, c, "volume", 0, 15);
          break;
        case 'S':
          command.Kind = Op::Shape;
          command.Value = RequiredNumber(command.At, c, "envelope shape", 0, 15);
          break;
        case 'M':
          command.Kind = Op::EnvelopePeriod;
          command.Value = RequiredNumber(command.At, c, "envelope period", 1, 65535);
          break;
        case 'Q':
          command.Kind = Op::Gate;
          command.Value = RequiredNumber(command.At, c, "gate time", 1, 8);
          break;
        case 'K':
          command.Kind = Op::Decay;
          command.Value = RequiredNumber(command.At, c, "decay", 0, 255);
          break;
        case 'W':
          command.Kind = Op::NoisePeriod;
          command.Value = RequiredNumber(command.At, c, "noise period", 0, 31);
          break;
        case 'Y':
          command.Kind = Op::Mix;
          command.Value = RequiredNumber(command.At, c, "tone/noise mix", 1, 3);
          break;
        case '&': command.Kind = Op::Tie; break;
        case '$': command.Kind = Op::LoopMark; break;
        case '[': {
          if (depth + 1 > MaxRepeatDepth)
            Fail(command.At, "repeats nested more than " + std::to_string(MaxRepeatDepth) +
                                 " deep");
          command.Kind = Op::Repeat;
          command.Body = ParseList(depth + 1);
          if (AtEnd()) Fail(command.At, "'[' is never closed by ']'");
          ++pos_;  // the ']'
          SourcePos countAt = Here();
          command.Value = ReadNumber();
          if (command.Value < 0) command.Value = 2;
          CheckRange(countAt, "repeat count", command.Value, 1, 255);
          break;
        }
        default:
          if (std::isdigit(static_cast<unsigned char>(raw)))
            Fail(command.At, "a number must follow its command directly");
          if (static_cast<unsigned char>(raw) < 0x20 || static_cast<unsigned char>(raw) >= 0x7F)
            Fail(command.At, "unexpected character");
          Fail(command.At, std::string("unknown command '") + raw + "'");
      }
      commands.push_back(std::move(command));
    }
    return commands;
  }

  const std::vector<SourceChar>& text_;
  std::size_t pos_ = 0;
};

// One sounding note (or the tied continuation of one) of a voice, in frames.
struct NoteEvent {
  double Start = 0;
  double End = 0;        // where the sound stops (the gate time applied)
  double FullEnd = 0;    // where the next note starts
  double AttackStart = 0;  // start of the first note of a tied chain
  bool Attack = true;    // false for the continuation of a tie
  int Period = 0;
  bool Envelope = false;
  int Volume = 8;
  int Shape = 0;
  int EnvelopePeriod = 255;
  int Decay = 0;
  int Mix = 1;
  int Noise = 0;
};

struct VoiceResult {
  std::vector<NoteEvent> Events;
  double Length = 0;
  bool HasLoopMark = false;
  double LoopPosition = 0;
  SourcePos LoopAt;
};

class VoiceExecutor {
 public:
  VoiceResult Run(const std::vector<Command>& commands) {
    Execute(commands, false);
    if (tiePending_) Fail(tieAt_, "'&' must be followed by a note");
    result_.Length = position_;
    return std::move(result_);
  }

 private:
  double Duration(int length, int dots) const {
    double whole = 4.0 * 60.0 * ScoreFrameRate / tempo_;
    return whole / length * (2.0 - std::ldexp(1.0, -dots));
  }

  void Advance(const Command& command, double duration) {
    position_ += duration;
    if (position_ > MaxScoreFrames)
      Fail(command.At, "the song would be longer than " +
                           std::to_string(MaxScoreFrames / ScoreFrameRate / 60) + " minutes");
  }

  void PlayNote(const Command& command, int octave, int semitone, int length, int dots) {
    int index = octave * 12 + semitone;  // 12 steps an octave, C of octave 0 = 0
    double frequency = 440.0 * std::pow(2.0, (index - (4 * 12 + 9)) / 12.0);
    int period = TonePeriodFor(frequency);
    if (period > 4095) Fail(command.At, "note too low for the chip");
    if (period < 1) Fail(command.At, "note too high for the chip");
    double duration = Duration(length, dots);
    NoteEvent event;
    event.Start = position_;
    event.FullEnd = position_ + duration;
    event.End = position_ + duration * gate_ / 8.0;
    event.Attack = !tiePending_;
    event.AttackStart = tiePending_ ? chainStart_ : position_;
    event.Period = period;
    event.Envelope = envelope_;
    event.Volume = volume_;
    event.Shape = shape_;
    event.EnvelopePeriod = envelopePeriod_;
    event.Decay = decay_;
    event.Mix = mix_;
    event.Noise = noise_;
    chainStart_ = event.AttackStart;
    tiePending_ = false;
    result_.Events.push_back(event);
    lastWasNote_ = true;
    Advance(command, duration);
  }

  void Rest(const Command& command, int length, int dots) {
    if (tiePending_) Fail(tieAt_, "'&' must be followed by a note, not a rest");
    lastWasNote_ = false;
    Advance(command, Duration(length, dots));
  }

  void Execute(const std::vector<Command>& commands, bool insideRepeat) {
    for (const Command& command : commands) {
      if (++executed_ > MaxExecutedCommands)
        Fail(command.At, "the repeats expand to too many commands");
      switch (command.Kind) {
        case Op::Note: {
          int length = command.Value > 0 ? command.Value : length_;
          int dots = command.Value > 0 ? command.Dots : lengthDots_ + command.Dots;
          PlayNote(command, octave_, command.Semitone, length, dots);
          break;
        }
        case Op::Rest: {
          int length = command.Value > 0 ? command.Value : length_;
          int dots = command.Value > 0 ? command.Dots : lengthDots_ + command.Dots;
          Rest(command, length, dots);
          break;
        }
        case Op::NoteNumber:
          if (command.Value == 0)
            Rest(command, length_, lengthDots_ + command.Dots);
          else
            PlayNote(command, (command.Value - 1) / 12 + 1, (command.Value - 1) % 12, length_,
                     lengthDots_ + command.Dots);
          break;
        case Op::Length:
          length_ = command.Value;
          lengthDots_ = command.Dots;
          break;
        case Op::Octave: octave_ = command.Value; break;
        case Op::OctaveUp:
          if (octave_ >= 8) Fail(command.At, "'>' goes above octave 8");
          ++octave_;
          break;
        case Op::OctaveDown:
          if (octave_ <= 1) Fail(command.At, "'<' goes below octave 1");
          --octave_;
          break;
        case Op::Tempo: tempo_ = command.Value; break;
        case Op::Volume:
          volume_ = command.Value;
          envelope_ = false;
          break;
        case Op::Shape:
          shape_ = command.Value;
          envelope_ = true;
          break;
        case Op::EnvelopePeriod: envelopePeriod_ = command.Value; break;
        case Op::Gate: gate_ = command.Value; break;
        case Op::Decay: decay_ = command.Value; break;
        case Op::NoisePeriod: noise_ = command.Value; break;
        case Op::Mix: mix_ = command.Value; break;
        case Op::Tie:
          if (!lastWasNote_ || tiePending_ || result_.Events.empty())
            Fail(command.At, "'&' must follow a note");
          result_.Events.back().End = result_.Events.back().FullEnd;
          tiePending_ = true;
          tieAt_ = command.At;
          break;
        case Op::LoopMark:
          if (insideRepeat) Fail(command.At, "the loop point '$' cannot be inside a repeat");
          if (result_.HasLoopMark) Fail(command.At, "a second loop point '$' in this voice");
          result_.HasLoopMark = true;
          result_.LoopPosition = position_;
          result_.LoopAt = command.At;
          break;
        case Op::Repeat:
          for (int k = 0; k < command.Value; ++k) Execute(command.Body, true);
          break;
      }
    }
  }

  VoiceResult result_;
  double position_ = 0;
  long executed_ = 0;
  int tempo_ = 120;
  int octave_ = 4;
  int length_ = 4;
  int lengthDots_ = 0;
  int volume_ = 8;
  bool envelope_ = false;
  int shape_ = 0;
  int envelopePeriod_ = 255;
  int gate_ = 8;
  int decay_ = 0;
  int noise_ = 0;
  int mix_ = 1;
  bool lastWasNote_ = false;
  bool tiePending_ = false;
  double chainStart_ = 0;
  SourcePos tieAt_;
};

int FrameAt(double position) { return static_cast<int>(std::lrint(position)); }

std::string Trim(std::string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  return std::string(text.substr(begin, end - begin));
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Renders the voices' notes into register frames.
std::vector<std::array<std::uint8_t, 16>> BuildFrames(const std::vector<VoiceResult>& voices,
                                                      int frameCount) {
  struct FrameEvent {
    int StartFrame, EndFrame, AttackFrame;
    const NoteEvent* Note;
  };
  std::vector<FrameEvent> events[VoiceCount];
  for (int v = 0; v < VoiceCount; ++v)
    for (const NoteEvent& note : voices[v].Events) {
      int start = FrameAt(note.Start), end = FrameAt(note.End);
      if (end > start) events[v].push_back({start, end, FrameAt(note.AttackStart), &note});
    }

  std::vector<std::array<std::uint8_t, 16>> frames(frameCount);
  std::size_t next[VoiceCount] = {0, 0, 0};
  int periods[VoiceCount] = {0, 0, 0};
  int noise = 0, envelopePeriod = 0;
  for (int f = 0; f < frameCount; ++f) {
    std::array<std::uint8_t, 16>& regs = frames[f];
    regs.fill(0);
    std::uint8_t mixer = 0x3F;
    int envelopeShape = -1;
    bool noiseChosen = false;
    for (int v = 0; v < VoiceCount; ++v) {
      while (next[v] < events[v].size() && events[v][next[v]].EndFrame <= f) ++next[v];
      const FrameEvent* active = nullptr;
      if (next[v] < events[v].size() && events[v][next[v]].StartFrame <= f)
        active = &events[v][next[v]];
      std::uint8_t volume = 0;
      if (active) {
        const NoteEvent& note = *active->Note;
        periods[v] = note.Period;
        if (note.Mix & 1) mixer &= static_cast<std::uint8_t>(~(1u << v));
        if (note.Mix & 2) {
          mixer &= static_cast<std::uint8_t>(~(8u << v));
          if (!noiseChosen) noise = note.Noise;
          noiseChosen = true;
        }
        if (note.Envelope) {
          volume = 0x10;
          if (note.Attack && f == active->StartFrame) {
            envelopeShape = note.Shape;
            envelopePeriod = note.EnvelopePeriod;
          }
        } else {
          int fall = note.Decay > 0 ? (f - active->AttackFrame) / note.Decay : 0;
          volume = static_cast<std::uint8_t>(std::max(0, note.Volume - fall));
        }
      }
      regs[2 * v] = static_cast<std::uint8_t>(periods[v] & 0xFF);
      regs[2 * v + 1] = static_cast<std::uint8_t>(periods[v] >> 8);
      regs[8 + v] = volume;
    }
    regs[6] = static_cast<std::uint8_t>(noise);
    regs[7] = mixer;
    regs[11] = static_cast<std::uint8_t>(envelopePeriod & 0xFF);
    regs[12] = static_cast<std::uint8_t>(envelopePeriod >> 8);
    // 0xFF leaves the envelope running; any shape written restarts it.
    regs[13] = envelopeShape < 0 ? 0xFF : static_cast<std::uint8_t>(envelopeShape);
  }
  return frames;
}

struct Directives {
  bool Seen[5] = {};
};

void ParseDirective(std::string_view line, std::size_t hash, int lineNumber, ComposedSong& song,
                    Directives& seen, bool& loopGiven, SourcePos& loopAt) {
  SourcePos at{lineNumber, static_cast<int>(hash) + 1};
  std::size_t nameEnd = hash + 1;
  while (nameEnd < line.size() && std::isalpha(static_cast<unsigned char>(line[nameEnd])))
    ++nameEnd;
  std::string name = Lower(std::string(line.substr(hash + 1, nameEnd - hash - 1)));
  std::string value = Trim(line.substr(nameEnd));
  static constexpr const char* Names[5] = {"title", "author", "comment", "loop", "format"};
  int which = -1;
  for (int k = 0; k < 5; ++k)
    if (name == Names[k]) which = k;
  if (which < 0)
    Fail(at, "unknown directive '#" + name +
                 "' (known: #title, #author, #comment, #loop, #format)");
  if (seen.Seen[which]) Fail(at, "a second #" + name + " line");
  seen.Seen[which] = true;
  if (which <= 2) {
    std::optional<std::string> text = Utf8ToCp1252(value);
    if (!text) Fail(at, "#" + name + " holds a character that Windows-1252 cannot encode");
    (which == 0 ? song.Title : which == 1 ? song.Author : song.Comment) = *text;
  } else if (which == 3) {
    bool digits = !value.empty() && value.size() <= 7 &&
                  std::all_of(value.begin(), value.end(),
                              [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    if (!digits) Fail(at, "#loop needs a frame number (50 frames a second)");
    song.LoopFrame = std::stoi(value);
    loopGiven = true;
    loopAt = at;
  } else {
    std::string format = Lower(value);
    if (format == "ym5")
      song.Ym5 = true;
    else if (format == "ym6")
      song.Ym5 = false;
    else
      Fail(at, "#format is YM5 or YM6, not '" + value + "'");
  }
}

}  // namespace

int TonePeriodFor(double frequencyHz) {
  return static_cast<int>(std::lrint(ScoreChipClock / (16.0 * frequencyHz)));
}

std::optional<ComposedSong> CompileScore(std::string_view score, ScoreError& error) {
  try {
    if (score.substr(0, 3) == "\xEF\xBB\xBF") score.remove_prefix(3);  // a UTF-8 byte order mark
    ComposedSong song;
    Directives seen;
    bool loopGiven = false;
    SourcePos loopAt;
    std::vector<SourceChar> voiceText[VoiceCount];

    int lineNumber = 0;
    std::size_t lineStart = 0;
    while (lineStart <= score.size()) {
      std::size_t lineEnd = score.find('\n', lineStart);
      if (lineEnd == std::string_view::npos) lineEnd = score.size();
      std::string_view line = score.substr(lineStart, lineEnd - lineStart);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      ++lineNumber;
      lineStart = lineEnd + 1;

      std::size_t first = 0;
      while (first < line.size() && (line[first] == ' ' || line[first] == '\t')) ++first;
      if (first == line.size() || line[first] == ';') continue;
      if (line[first] == '#') {
        ParseDirective(line, first, lineNumber, song, seen, loopGiven, loopAt);
        continue;
      }
      std::size_t prefixEnd = first;
      bool voices[VoiceCount] = {};
      while (prefixEnd < line.size()) {
        int v = std::toupper(static_cast<unsigned char>(line[prefixEnd])) - 'A';
        if (v < 0 || v >= VoiceCount) break;
        voices[v] = true;
        ++prefixEnd;
      }
      if (prefixEnd == first ||
          (prefixEnd < line.size() && line[prefixEnd] != ' ' && line[prefixEnd] != '\t'))
        Fail({lineNumber, static_cast<int>(first) + 1},
             "a line starts with voice names (A, B, C) and a blank, a #directive or ';'");
      std::size_t textEnd = line.find(';', prefixEnd);
      if (textEnd == std::string_view::npos) textEnd = line.size();
      for (int v = 0; v < VoiceCount; ++v) {
        if (!voices[v]) continue;
        // A blank between lines keeps a number on one line from joining a command on another.
        voiceText[v].push_back({' ', {lineNumber, static_cast<int>(prefixEnd) + 1}});
        for (std::size_t k = prefixEnd; k < textEnd; ++k)
          voiceText[v].push_back({line[k], {lineNumber, static_cast<int>(k) + 1}});
      }
    }

    std::vector<VoiceResult> results;
    double length = 0;
    bool anyNote = false;
    const VoiceResult* loopVoice = nullptr;
    for (int v = 0; v < VoiceCount; ++v) {
      std::vector<Command> commands = VoiceParser(voiceText[v]).ParseAll();
      results.push_back(VoiceExecutor().Run(commands));
    }
    for (const VoiceResult& result : results) {
      length = std::max(length, result.Length);
      if (!result.Events.empty()) anyNote = true;
      if (result.HasLoopMark) {
        if (loopVoice) Fail(result.LoopAt, "a second loop point '$' (another voice has one)");
        if (loopGiven) Fail(result.LoopAt, "a loop point '$' as well as a #loop line");
        loopVoice = &result;
      }
    }
    int frameCount = FrameAt(length);
    if (!anyNote || frameCount <= 0) Fail({1, 1}, "the score has no notes");
    if (loopVoice) song.LoopFrame = FrameAt(loopVoice->LoopPosition);
    if (song.LoopFrame >= frameCount)
      Fail(loopVoice ? loopVoice->LoopAt : loopAt,
           "the loop point (frame " + std::to_string(song.LoopFrame) +
               ") is at or after the end of the song (" + std::to_string(frameCount) +
               " frames)");
    song.Frames = BuildFrames(results, frameCount);
    for (int v = 0; v < VoiceCount; ++v) song.VoiceFrames[v] = FrameAt(results[v].Length);
    return song;
  } catch (const CompileFailure& failure) {
    error.Line = failure.At.Line;
    error.Column = failure.At.Column;
    error.Message = failure.Message;
    return std::nullopt;
  }
}

std::vector<std::uint8_t> WriteYmSong(const ComposedSong& song) {
  return WriteYm56Song({.Ym6 = !song.Ym5,
                        .Attributes = 1,  // frames interleaved register by register (packs far better)
                        .ChipClock = ScoreChipClock,
                        .Rate = ScoreFrameRate,
                        .LoopFrame = static_cast<std::uint32_t>(song.LoopFrame),
                        .Name = song.Title,
                        .Author = song.Author,
                        .Comment = song.Comment,
                        .Frames = song.Frames});
}
