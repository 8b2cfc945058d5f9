// compose.cpp: kvx compose SCORE -o SONG.ym, a text score into a YM song.
#include <iomanip>
#include <iostream>
#include <memory>

#include "platform/base/fileio.h"
#include "platform/base/visible_text.h"
#include "tools/commands.h"
#include "tools/manifest.h"
#include "tools/mml.h"

namespace {

// Turns a text score into a YM song file: the parsed command line fills the options, then the
// callback reads the score, compiles it, writes the song and prints a summary. A failing step
// throws CommandFailed, with status 2 when a file cannot be read or written and 1 when the score
// does not compile. Voices of unequal length only cause warnings, after the song is written.
struct ComposeOptions {
  std::string Score;
  std::string Output;
};

void RunCompose(const ComposeOptions& options) {
  std::string error;
  std::optional<std::vector<std::uint8_t>> text = ReadInputBytes(options.Score, error, MaxScoreFileBytes);
  if (!text) throw CommandFailed(2, error);
  ScoreError scoreError;
  std::optional<ComposedSong> song = CompileScore(
      std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), scoreError);
  if (!song)
    throw CommandFailed(1, options.Score + ":" + std::to_string(scoreError.Line) + ":" +
                               std::to_string(scoreError.Column) + ": " + scoreError.Message);
  const std::filesystem::path inputs[] = {options.Score};
  if (!WriteFileAtomically(options.Output, WriteYmSong(*song), error, inputs, StreamOutputs::WriteInto))
    throw CommandFailed(2, error);
  // The cast makes the division floating-point, so fractions of a second survive: at 50 frames a
  // second, 125 frames would print as 2.50 s.
  std::cout << VisibleText(options.Output) << ": " << (song->Ym5 ? "YM5!" : "YM6!") << " song, "
            << song->Frames.size() << " frames (" << std::fixed << std::setprecision(2)
            << static_cast<double>(song->Frames.size()) / ScoreFrameRate << " s), loops to frame " << song->LoopFrame << "\n";
  // Voices that end at different times are usually a miscounted bar.
  for (int v = 0; v < 3; ++v)
    if (song->VoiceFrames[v] != 0 &&
        song->VoiceFrames[v] != static_cast<int>(song->Frames.size()))
      std::cerr << "kvx: warning: " << VisibleText(options.Score) << ": voice " << static_cast<char>('A' + v)
                << " ends at frame " << song->VoiceFrames[v] << ", before the song's end\n";
}

}  // namespace

void RegisterComposeCommand(CLI::App& app) {
  // Shared because the options are filled and used during parsing, after this function has
  // returned; the callback's copy keeps them alive.
  auto options = std::make_shared<ComposeOptions>();
  CLI::App* command = app.add_subcommand(
      "compose", "Compose a YM song from a Music Macro Language score");
  command->add_option("SCORE", options->Score, "the score, a text file")->required();
  command->add_option("-o,--output", options->Output, "the YM song to write")->required();
  command->callback([options] { RunCompose(*options); });
}
