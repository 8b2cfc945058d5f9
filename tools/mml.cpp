// mml.cpp: compiling a score into register frames, and writing them as a YM song.
#include "tools/mml.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>

#include "gamepack/gamepack.h"
#include "music/ym_writer.h"

namespace {

constexpr int VoiceCount = 3;
// Both ParseList and Execute call themselves once per nesting level, so this limit also bounds
// their stack depth.
constexpr int MaxRepeatDepth = 16;
// Repeats can multiply a short text into a huge amount of work; past this many executed
// commands (each pass through a repeat counts as one, so that empty repeats count too) a
// voice is refused instead of compiled. A voice holding more commands than this can never be
// compiled, so parsing stops there too, which bounds a long score's memory.
constexpr long MaxExecutedCommands = 2'000'000;

// A place in the score for error messages. Parsed positions count from 1, and columns count bytes,
// so a multi-byte UTF-8 character advances the column by more than one.
struct SourcePos {
  int Line = 0;
  int Column = 0;
};

// One line's part of a voice's text: the characters after the voice names, up to a comment.
// The parser reads a blank before each part, so that a number at the end of one line never
// joins a command on the next.
// Sixteen bytes, because a long score has millions of lines.
struct VoiceLine {
  int Line;
  int Column;           // of the first character, and of the blank read before it
  std::uint32_t Begin;  // where the characters are in the score
  std::uint32_t Length;
};

// Thrown by Fail and caught in CompileScore, which turns it into a ScoreError. Anything that calls
// Fail must therefore run inside that try block.
struct CompileFailure {
  SourcePos At;
  std::string Message;
};

[[noreturn]] void Fail(SourcePos at, std::string message) {
  throw CompileFailure{at, std::move(message)};
}

// Parsed forms of the score's commands. N, O, V and the like come from the table in
// FindNumberCommand, the others from the switch in ParseList.
enum class Op {
  Note, Rest, NoteNumber, Length, Octave, OctaveUp, OctaveDown, Tempo, Volume, Shape,
  EnvelopePeriod, Gate, Decay, NoisePeriod, Mix, Tie, Repeat, LoopMark
};

// A voice's commands are one flat list, kept small because a long score has millions: a
// repeat is followed by its body, which ends where BodyEnd says.
struct Command {
  SourcePos At;
  // Written numbers are zero or more, so -1 cannot be confused with one. VoiceExecutor tests a
  // note's Value to choose between its own length and the voice's default.
  int Value = -1;           // the number given, -1 when none
  // An index rather than a pointer, because the command vector can reallocate while the body is
  // still being parsed.
  std::uint32_t BodyEnd = 0;  // repeats: the index after the last command of the body
  std::uint16_t Dots = 0;   // more than a handful change nothing, so the count saturates
  Op Kind = Op::Note;
  std::int8_t Semitone = 0;  // notes: 0 = C ... 11 = B, with the accidental applied (-1 .. 12)
};
using Commands = std::vector<Command>;

// Parses one voice's text (its lines in order) into a command list.
class VoiceParser {
 public:
  VoiceParser(const std::vector<VoiceLine>& text, std::string_view score)
      : text_(text), score_(score) {}

  // Can be called once per parser, since the command list is moved out at the end.
  Commands ParseAll() {
    ParseList(0);
    if (!AtEnd()) Fail(Here(), "']' without a matching '['");
    return std::move(commands_);
  }

 private:
  // The reading position: a part of text_, and in it 0 for the blank read before the part's
  // text, k + 1 for Text[k].
  bool AtEnd() const { return line_ >= text_.size(); }
  // Returns '\0' at the end of the text, which is neither a digit, a dot nor an accidental, so the
  // lookahead loops stop there without a test of their own.
  char Peek() const {
    if (AtEnd()) return '\0';
    return offset_ == 0 ? ' ' : score_[text_[line_].Begin + offset_ - 1];
  }
  // Steps through Length + 1 positions per part: for a part of two characters offset_ runs 0, 1, 2
  // and then moves to position 0 of the next part.
  void Next() {
    if (AtEnd()) return;
    if (++offset_ > text_[line_].Length) {
      ++line_;
      offset_ = 0;
    }
  }
  SourcePos Here() const {
    if (!AtEnd())
      return {text_[line_].Line,
              text_[line_].Column + static_cast<int>(offset_ == 0 ? 0 : offset_ - 1)};
    if (text_.empty()) return {};
    const VoiceLine& last = text_.back();
    return {last.Line, last.Column + static_cast<int>(std::max<std::uint32_t>(last.Length, 1))};
  }

  // A number written directly after its command; -1 when there is none.
  int ReadNumber() {
    if (!std::isdigit(static_cast<unsigned char>(Peek()))) return -1;
    SourcePos start = Here();
    long value = 0;
    while (std::isdigit(static_cast<unsigned char>(Peek()))) {
      value = value * 10 + (Peek() - '0');
      // Tested after each digit, so value cannot exceed 10,000,009 before the failure and a long
      // run of digits cannot overflow it.
      if (value > 1'000'000) Fail(start, "number too large");
      Next();
    }
    return static_cast<int>(value);
  }

  // Consumes every dot even once the count has saturated, so that no dots are left over to be read
  // as unknown commands.
  std::uint16_t ReadDots() {
    std::uint16_t dots = 0;
    while (Peek() == '.') {
      if (dots < 0xFFFF) ++dots;
      Next();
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

  // Used for notes and rests. "C8." gives Value 8 and Dots 1, "C." leaves Value at -1 with Dots 1,
  // and "C0" is refused because a length starts at 1. The position is taken before reading, so a
  // range error points at the number.
  void OptionalLength(Command& command) {
    SourcePos at = Here();
    command.Value = ReadNumber();
    if (command.Value >= 0) CheckRange(at, "note length", command.Value, 1, 64);
    command.Dots = ReadDots();
  }

  // The commands that take one number from a range (and, for N and L, dots after it).
  struct NumberCommand {
    char Letter;
    Op Kind;
    const char* What;
    int Low, High;
    bool Dots;
  };
  // Expects an upper-case letter and returns a pointer into a static table, or null when the
  // letter is not a number command. The letters must stay clear of the note names A to G and of R,
  // because ParseList looks here before its switch.
  static const NumberCommand* FindNumberCommand(char c) {
    static constexpr NumberCommand Commands[] = {
        {'N', Op::NoteNumber, "note number", 0, 96, true},
        {'L', Op::Length, "note length", 1, 64, true},
        {'O', Op::Octave, "octave", 1, 8, false},
        {'T', Op::Tempo, "tempo", 32, 255, false},
        {'V', Op::Volume, "volume", 0, 15, false},
        {'S', Op::Shape, "envelope shape", 0, 15, false},
        {'M', Op::EnvelopePeriod, "envelope period", 1, 65535, false},
        {'Q', Op::Gate, "gate time", 1, 8, false},
        {'K', Op::Decay, "decay", 0, 255, false},
        {'W', Op::NoisePeriod, "noise period", 0, 31, false},
        {'Y', Op::Mix, "tone/noise mix", 1, 3, false},
    };
    for (const NumberCommand& command : Commands)
      if (command.Letter == c) return &command;
    return nullptr;
  }

  // Appends commands until the text ends or a ']' is met. The ']' is left unread for the caller,
  // which can then tell a closed repeat from one that ran into the end of the text.
  void ParseList(int depth) {
    while (!AtEnd()) {
      char raw = Peek();
      if (raw == ' ' || raw == '\t' || raw == '|') {  // blanks and bar lines
        Next();
        continue;
      }
      if (raw == ']') {
        if (depth == 0) Fail(Here(), "']' without a matching '['");
        return;
      }
      if (commands_.size() >= MaxExecutedCommands)
        Fail(Here(), "the voice has more than " + std::to_string(MaxExecutedCommands) +
                         " commands");
      Command command{};
      // Taken before Next, so that errors found later, during execution too, point at the command
      // letter and not behind it.
      command.At = Here();
      Next();
      // Commands are case-insensitive, but raw is kept so that messages show the character as it
      // was written.
      char c = static_cast<char>(std::toupper(static_cast<unsigned char>(raw)));
      if (const NumberCommand* number = FindNumberCommand(c)) {
        command.Kind = number->Kind;
        command.Value = RequiredNumber(command.At, c, number->What, number->Low, number->High);
        if (number->Dots) command.Dots = ReadDots();
        commands_.push_back(command);
        continue;
      }
      switch (c) {
        case 'C': case 'D': case 'E': case 'F': case 'G': case 'A': case 'B': {
          static constexpr int Base[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
          command.Kind = Op::Note;
          // The table is indexed by letter from A, while semitones count from C: 'A' gives 9 and
          // 'C' gives 0.
          command.Semitone = static_cast<std::int8_t>(Base[c - 'A']);
          if (Peek() == '+' || Peek() == '#') {
            ++command.Semitone;
            Next();
          } else if (Peek() == '-') {
            // C- becomes -1 and B+ becomes 12. PlayNote adds the semitone to octave * 12, so these
            // land on the B below and the C above without special handling.
            --command.Semitone;
            Next();
          }
          OptionalLength(command);
          break;
        }
        case 'R':
          command.Kind = Op::Rest;
          OptionalLength(command);
          break;
        case '>': command.Kind = Op::OctaveUp; break;
        case '<': command.Kind = Op::OctaveDown; break;
        case '&': command.Kind = Op::Tie; break;
        case '$': command.Kind = Op::LoopMark; break;
        case '[': {
          if (depth + 1 > MaxRepeatDepth)
            Fail(command.At, "repeats nested more than " + std::to_string(MaxRepeatDepth) +
                                 " deep");
          command.Kind = Op::Repeat;
          // The repeat takes its slot before the body is parsed, so that the body starts at at +
          // 1, which is where Execute looks for it.
          const std::size_t at = commands_.size();
          commands_.push_back(command);
          ParseList(depth + 1);
          if (AtEnd()) Fail(command.At, "'[' is never closed by ']'");
          Next();  // the ']'
          SourcePos countAt = Here();
          // Looked up by index only now, since parsing the body may have reallocated the vector.
          // The local command is just a copy, so the end and the count must be written to the
          // stored one.
          Command& repeat = commands_[at];
          repeat.BodyEnd = static_cast<std::uint32_t>(commands_.size());
          repeat.Value = ReadNumber();
          // A repeat without a count plays twice: "[CD]" is the same as "[CD]2". A written 0 is
          // not replaced and fails the range check.
          if (repeat.Value < 0) repeat.Value = 2;
          CheckRange(countAt, "repeat count", repeat.Value, 1, 255);
          continue;
        }
        default:
          // Catches a number separated from its command, such as "C 4", and one that opens a new
          // line after a note ended the line before.
          if (std::isdigit(static_cast<unsigned char>(raw)))
            Fail(command.At, "a number must follow its command directly");
          if (static_cast<unsigned char>(raw) < 0x20 || static_cast<unsigned char>(raw) >= 0x7F)
            Fail(command.At, "unexpected character");
          Fail(command.At, std::string("unknown command '") + raw + "'");
      }
      commands_.push_back(command);
    }
  }

  const std::vector<VoiceLine>& text_;
  std::string_view score_;
  std::size_t line_ = 0;
  std::size_t offset_ = 0;
  Commands commands_;
};

// One sounding note (or the tied continuation of one) of a voice, in frames.
struct NoteEvent {
  // Positions are fractions of a frame. They are rounded only in BuildFrames, so rounding errors
  // do not add up over a song.
  double Start = 0;
  double End = 0;        // where the sound stops (the gate time applied)
  double FullEnd = 0;    // where the next note starts
  // The decay is measured from here, so a tied note goes on fading instead of starting again at
  // full volume.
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

// What one voice yields when executed. Length includes trailing rests, so it can lie well past the
// End of the last event. LoopPosition and LoopAt mean something only when HasLoopMark is set.
struct VoiceResult {
  std::vector<NoteEvent> Events;
  double Length = 0;
  bool HasLoopMark = false;
  double LoopPosition = 0;
  SourcePos LoopAt;
};

class VoiceExecutor {
 public:
  // One run per executor: the result is moved out, and tempo, octave and the other settings keep
  // their last values. CompileScore makes a new executor for each voice, so a T or V in one voice
  // does not affect the others.
  VoiceResult Run(const Commands& commands) {
    Execute(commands, 0, commands.size(), false);
    if (tiePending_) Fail(tieAt_, "'&' must be followed by a note");
    result_.Length = position_;
    return std::move(result_);
  }

 private:
  // Length in frames: a whole note is four beats, and n dots multiply it by 2 - 1/2^n. At 50
  // frames a second and tempo 120 a whole note is 100 frames, a quarter 25 and a dotted quarter
  // 37.5.
  double Duration(int length, int dots) const {
    double whole = 4.0 * 60.0 * ScoreFrameRate / tempo_;
    return whole / length * (2.0 - std::ldexp(1.0, -dots));
  }

  void Advance(const Command& command, double duration) {
    position_ += duration;
    // Checked as the voice advances, so an overlong song stops here, before BuildFrames allocates
    // its frames.
    if (position_ > MaxScoreFrames)
      Fail(command.At, "the song would be longer than " +
                           std::to_string(MaxScoreFrames / ScoreFrameRate / 60) + " minutes");
  }

  void PlayNote(const Command& command, int octave, int semitone, int length, int dots) {
    int index = octave * 12 + semitone;  // 12 steps an octave, C of octave 0 = 0
    // Equal temperament around the A of octave 4, index 4 * 12 + 9 = 57, at 440 Hz. Twelve steps
    // more, index 69, double it to 880 Hz.
    double frequency = 440.0 * std::pow(2.0, (index - (4 * 12 + 9)) / 12.0);
    int period = TonePeriodFor(frequency);
    // The tone period has 12 bits, split over two registers in BuildFrames. A low note needs a
    // large period, so the upper limit catches notes that are too low.
    if (period > 4095) Fail(command.At, "note too low for the chip");
    if (period < 1) Fail(command.At, "note too high for the chip");
    double duration = Duration(length, dots);
    NoteEvent event;
    event.Start = position_;
    event.FullEnd = position_ + duration;
    // The gate shortens the sound but not the step to the next note: with Q4 a note of 25 frames
    // sounds for 12.5, and the next one still starts after 25.
    event.End = position_ + duration * gate_ / 8.0;
    event.Attack = !tiePending_;
    // A tied note takes over the start of the chain from the note before it, so three tied notes
    // share the start of the first. This must be read before tiePending_ is cleared below.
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
    // The message points at the '&', not at the rest, since the tie is what lacks its note.
    lastWasNote_ = false;
    Advance(command, Duration(length, dots));
  }

  // Execute counts a repeat once when it is met and once more for each pass, so "[C]3" costs 1 + 3
  // + 3 = 7.
  void CountCommand(const Command& command) {
    if (++executed_ > MaxExecutedCommands)
      Fail(command.At, "the repeats expand to too many commands");
  }

  // Runs commands[begin, end).
  void Execute(const Commands& commands, std::size_t begin, std::size_t end, bool insideRepeat) {
    for (std::size_t i = begin; i < end; ++i) {
      const Command& command = commands[i];
      CountCommand(command);
      switch (command.Kind) {
        case Op::Note: {
          int length = command.Value > 0 ? command.Value : length_;
          // The default length's dots count only when the note has no length of its own. After
          // "L8.", "C4" has no dots, "C" has one and "C." has two.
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
        // Note numbers start at 1 for the C of octave 1, ignoring the current octave: N46 gives
        // octave 45 / 12 + 1 = 4 and semitone 45 % 12 = 9, the 440 Hz A. N0 is a rest.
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
        // V and S exclude each other: V returns the voice to fixed volume, S hands its volume to
        // the envelope, and whichever came last holds for the following notes.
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
          // Settings such as '>' or V may stand between the note and its '&', since only a rest
          // clears lastWasNote_.
          if (!lastWasNote_ || tiePending_ || result_.Events.empty())
            Fail(command.At, "'&' must follow a note");
          // The note before a tie sounds for its full length whatever the gate, so there is no gap
          // in the chain. With Q4, two tied quarters of 25 frames sound from 0 to 37.5: the gate
          // shortens just the last one.
          result_.Events.back().End = result_.Events.back().FullEnd;
          tiePending_ = true;
          tieAt_ = command.At;
          break;
        case Op::LoopMark:
          // Inside a repeat the mark would be passed several times and stand for several
          // positions.
          if (insideRepeat) Fail(command.At, "the loop point '$' cannot be inside a repeat");
          if (result_.HasLoopMark) Fail(command.At, "a second loop point '$' in this voice");
          result_.HasLoopMark = true;
          result_.LoopPosition = position_;
          result_.LoopAt = command.At;
          break;
        case Op::Repeat:
          // Settings are not restored between passes. Starting in octave 4, "[C>]2" plays C in
          // octaves 4 and 5 and leaves the voice in octave 6.
          for (int k = 0; k < command.Value; ++k) {
            CountCommand(command);
            Execute(commands, i + 1, command.BodyEnd, true);
          }
          // The loop's own ++i then lands on BodyEnd, the first command after the body. An empty
          // body has BodyEnd equal to i + 1 and works the same way.
          i = command.BodyEnd - 1;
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

// Rounds to the nearest frame. Notes, loop point and voice lengths must all go through here, so
// that equal positions give equal frames.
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
  // A note with its positions rounded to frames; EndFrame is exclusive. Note points into voices,
  // which must outlive the list.
  struct FrameEvent {
    int StartFrame, EndFrame, AttackFrame;
    const NoteEvent* Note;
  };
  std::vector<FrameEvent> events[VoiceCount];
  for (int v = 0; v < VoiceCount; ++v)
    for (const NoteEvent& note : voices[v].Events) {
      int start = FrameAt(note.Start), end = FrameAt(note.End);
      // A note whose start and end round to the same frame has no frame to sound in and is
      // dropped, though its time still counts in the voice.
      if (end > start) events[v].push_back({start, end, FrameAt(note.AttackStart), &note});
    }

  std::vector<std::array<std::uint8_t, 16>> frames(frameCount);
  std::size_t next[VoiceCount] = {0, 0, 0};
  // Kept across frames: a silent voice goes on writing its last period, and the noise and envelope
  // periods likewise stay until a note changes them.
  int periods[VoiceCount] = {0, 0, 0};
  int noise = 0, envelopePeriod = 0;
  for (int f = 0; f < frameCount; ++f) {
    std::array<std::uint8_t, 16>& regs = frames[f];
    regs.fill(0);
    // In the mixer a set bit switches a source off: bits 0 to 2 are the tones of the three voices,
    // bits 3 to 5 their noise. Voice B with Y3 alone clears bits 1 and 4, giving 0x2D.
    std::uint8_t mixer = 0x3F;
    int envelopeShape = -1;
    bool noiseChosen = false;
    for (int v = 0; v < VoiceCount; ++v) {
      while (next[v] < events[v].size() && events[v][next[v]].EndFrame <= f) ++next[v];
      // Events are in time order and do not overlap, so after the finished ones are skipped the
      // next event is the one candidate. If it has not started yet, the voice is silent in this
      // frame.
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
          // The chip has a single noise generator, so the first voice in A, B, C order that uses
          // noise in a frame sets the period. With W5 in A and W9 in B the frame gets 5.
          if (!noiseChosen) noise = note.Noise;
          noiseChosen = true;
        }
        if (note.Envelope) {
          // Bit 4 of a volume register hands the channel's level to the envelope generator.
          volume = 0x10;
          // The shape is written in the first frame of an attack alone, because a write restarts
          // the envelope; a tied continuation lets it run on. The three voices share one envelope,
          // so when several attack in the same frame the last in A, B, C order decides shape and
          // period.
          if (note.Attack && f == active->StartFrame) {
            envelopeShape = note.Shape;
            envelopePeriod = note.EnvelopePeriod;
          }
        } else {
          // The volume drops by one step per Decay frames since the attack: V12 with K5 is at 10
          // ten frames in. It stops at 0, and K0 means no decay.
          int fall = note.Decay > 0 ? (f - active->AttackFrame) / note.Decay : 0;
          volume = static_cast<std::uint8_t>(std::max(0, note.Volume - fall));
        }
      }
      // Low eight bits first, then the upper four: period 284 (0x11C) is written as 0x1C and 0x01.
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

// Which directives have been met, indexed like Names in ParseDirective. A new directive needs room
// in both arrays and in the loop bound there.
struct Directives {
  bool Seen[5] = {};
};

// Handles a line whose first character after blanks is '#', found at index hash. It fills the
// matching field of song; for #loop it also reports the position, which CompileScore needs for
// checks it can make only once the length is known.
void ParseDirective(std::string_view line, std::size_t hash, int lineNumber, ComposedSong& song,
                    Directives& seen, bool& loopGiven, SourcePos& loopAt) {
  SourcePos at{lineNumber, static_cast<int>(hash) + 1};
  std::size_t nameEnd = hash + 1;
  while (nameEnd < line.size() && std::isalpha(static_cast<unsigned char>(line[nameEnd])))
    ++nameEnd;
  std::string name = Lower(std::string(line.substr(hash + 1, nameEnd - hash - 1)));
  // The rest of the line is the value, ';' included: comments are not cut from directive lines.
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
  // The first three names are the text fields, so their order in Names matters here. The text is
  // converted from UTF-8 and refused if a character has no Windows-1252 code.
  if (which <= 2) {
    std::optional<std::string> text = Utf8ToCp1252(value);
    if (!text) Fail(at, "#" + name + " holds a character that Windows-1252 cannot encode");
    (which == 0 ? song.Title : which == 1 ? song.Author : song.Comment) = *text;
  } else if (which == 3) {
    // At most seven digits, so the value stays below 10,000,000 and std::stoi can neither overflow
    // nor throw.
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

// The chip divides its clock by 16 times the period. With a 2 MHz clock, 440 Hz gives 284.09,
// rounded to 284. The frequency must be above zero; the result is not limited to the chip's range,
// which PlayNote checks.
int TonePeriodFor(double frequencyHz) {
  return static_cast<int>(std::lrint(ScoreChipClock / (16.0 * frequencyHz)));
}

// Splits the score into directives and voice texts, parses and executes the voices one by one,
// then renders them together. The first problem ends the work: error is filled, nothing is
// returned and the partly built song is dropped. On success error is left untouched.
std::optional<ComposedSong> CompileScore(std::string_view score, ScoreError& error) {
  try {
    if (score.substr(0, 3) == "\xEF\xBB\xBF") score.remove_prefix(3);  // a UTF-8 byte order mark
    ComposedSong song;
    Directives seen;
    bool loopGiven = false;
    SourcePos loopAt;
    std::vector<VoiceLine> voiceText[VoiceCount];
    // Line parts point into the score with 32-bit offsets.
    if (score.size() > std::numeric_limits<std::uint32_t>::max())
      Fail({1, 1}, "the score is larger than 4 GiB");

    int lineNumber = 0;
    std::size_t lineStart = 0;
    // "<=" lets a last line without a newline, or an empty score, pass through once; lineStart
    // then moves beyond the size and ends the loop.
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
      // A line can feed several voices: "AB CDE" adds the same text to A and B. A set of flags, so
      // a name given twice counts once.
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
      // The comment is cut here, so the parser does not see ';' at all.
      std::size_t textEnd = line.find(';', prefixEnd);
      if (textEnd == std::string_view::npos) textEnd = line.size();
      for (int v = 0; v < VoiceCount; ++v) {
        if (!voices[v]) continue;
        // A line with nothing after its voice names adds nothing, not even the blank.
        if (textEnd > prefixEnd)
          voiceText[v].push_back({lineNumber, static_cast<int>(prefixEnd) + 1,
                                  static_cast<std::uint32_t>(line.data() - score.data() + prefixEnd),
                                  static_cast<std::uint32_t>(textEnd - prefixEnd)});
      }
    }

    // Filled completely before loopVoice points into it, since a later push_back could move the
    // elements and leave the pointer dangling.
    std::vector<VoiceResult> results;
    double length = 0;
    bool anyNote = false;
    const VoiceResult* loopVoice = nullptr;
    for (int v = 0; v < VoiceCount; ++v) {
      const Commands commands = VoiceParser(voiceText[v], score).ParseAll();
      results.push_back(VoiceExecutor().Run(commands));
    }
    // The song is as long as its longest voice, and at most one loop point may exist over the
    // three voices and #loop together.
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
    // Rests alone are not a song, and neither are notes so short that the whole length rounds to 0
    // frames.
    if (!anyNote || frameCount <= 0) Fail({1, 1}, "the score has no notes");
    if (loopVoice) song.LoopFrame = FrameAt(loopVoice->LoopPosition);
    // Frames count from 0, so a song of 100 frames can loop to frame 99 at most. The error points
    // at the '$' if there is one, otherwise at the #loop line.
    if (song.LoopFrame >= frameCount)
      Fail(loopVoice ? loopVoice->LoopAt : loopAt,
           "the loop point (frame " + std::to_string(song.LoopFrame) +
               ") is at or after the end of the song (" + std::to_string(frameCount) +
               " frames)");
    song.Frames = BuildFrames(results, frameCount);
    // The length of each voice by itself, rests included. Where the values differ, the shorter
    // voices are silent up to the end of the song.
    for (int v = 0; v < VoiceCount; ++v) song.VoiceFrames[v] = FrameAt(results[v].Length);
    return song;
  } catch (const CompileFailure& failure) {
    error.Line = failure.At.Line;
    error.Column = failure.At.Column;
    error.Message = failure.Message;
    return std::nullopt;
  }
}

// LoopFrame is converted to unsigned, so it must not be negative. CompileScore sets it from plain
// digits or a position counted up from 0; a song filled in by other code has to keep to the same
// rule.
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
