// create.cpp: kvx create MANIFEST -o PACK.kvx, a gamepack from a manifest and its files.
#include <iostream>
#include <memory>

#include "platform/base/fileio.h"
#include "tools/commands.h"
#include "tools/manifest.h"
#include "platform/base/visible_text.h"

namespace {

// Builds a gamepack from a manifest and the pictures and songs it names. Reading the manifest,
// loading its files and encoding the pack all add to one list of problems, which is reported in a
// single go before anything is written. Problems that stop the pack end the command with status 1,
// and a file that cannot be read or written as a whole ends it with status 2.
struct CreateOptions {
  std::string Manifest;
  std::string Output;
  bool Strict = false;
  bool Force = false;
};

// Only a count of 1 takes the singular: "1 level", but "0 levels" and "2 levels".
std::string Counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Prints every problem as FILE:LINE: message, in line order and each once. True when the pack
// may be written: no problems, and no warnings either under --strict.
bool ReportProblems(const CreateOptions& options, std::vector<ManifestProblem>& problems) {
  SortProblems(problems);
  std::size_t errors = 0, warnings = 0;
  for (const ManifestProblem& problem : problems) {
    std::cerr << VisibleText(options.Manifest) << ":" << problem.Line << ": "
              << (problem.Warning ? "warning: " : "") << VisibleText(problem.Message) << "\n";
    // The conditional yields the counter itself, not a copy, so the increment lands in whichever
    // one was chosen.
    ++(problem.Warning ? warnings : errors);
  }
  // With no errors and two warnings this returns true by default; under --strict it falls through
  // and the summary ends in "2 warnings (--strict)".
  if (errors == 0 && (warnings == 0 || !options.Strict)) return true;
  std::string summary = "kvx: " + VisibleText(options.Manifest) + ": ";
  if (errors > 0) summary += Counted(errors, "problem", "problems");
  if (errors > 0 && warnings > 0) summary += " and ";
  if (warnings > 0)
    summary += Counted(warnings, "warning", "warnings") + (options.Strict ? " (--strict)" : "");
  std::cerr << summary << "; no gamepack written\n";
  return false;
}

void RunCreate(const CreateOptions& options) {
  std::string error;
  std::optional<std::vector<std::uint8_t>> text = ReadInputBytes(options.Manifest, error, MaxManifestFileBytes);
  if (!text) throw CommandFailed(2, error);
  std::vector<ManifestProblem> problems;
  std::optional<Manifest> manifest = ReadManifest(
      std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), problems);
  // Stays empty when the manifest could not be read into a Manifest, so a filled content implies a
  // filled manifest.
  std::optional<GamepackContent> content;
  if (manifest) {
    std::filesystem::path base = std::filesystem::path(options.Manifest).parent_path();
    content = LoadManifestContent(*manifest, base, problems, options.Force);
  }
  std::vector<std::uint8_t> pack;
  if (content) {
    try {
      pack = WriteGamepack(*content);
    } catch (const GamepackError& e) {
      problems.push_back({1, e.what()});
      content.reset();
    }
  }
  // The report comes first in the condition so that problems and warnings are printed even when
  // there is no content. The message is empty because the details are already on stderr. Past this
  // point both content and manifest are set.
  if (!ReportProblems(options, problems) || !content) throw CommandFailed(1, "");
  // Neither the manifest nor any file it names may be overwritten by the pack.
  std::vector<std::filesystem::path> inputs = {options.Manifest};
  // Level paths are relative to the manifest's folder: for packs/a.toml, the picture art/1.png
  // becomes packs/art/1.png. An empty song is skipped below, since joining it would name the
  // folder itself.
  const std::filesystem::path base = std::filesystem::path(options.Manifest).parent_path();
  for (const ManifestLevel& level : manifest->Levels) {
    inputs.push_back(base / level.Picture);
    if (!level.Song.empty()) inputs.push_back(base / level.Song);
  }
  if (!WriteFileAtomically(options.Output, pack, error, inputs, StreamOutputs::WriteInto)) throw CommandFailed(2, error);
  std::size_t songs = 0;
  for (const GamepackLevel& level : content->Levels) songs += level.Song.empty() ? 0 : 1;
  std::cout << VisibleText(options.Output) << ": " << Counted(content->Levels.size(), "level", "levels") << ", "
            << Counted(songs, "song", "songs") << ", " << Counted(pack.size(), "byte", "bytes")
            << "\n";
}

}  // namespace

void RegisterCreateCommand(CLI::App& app) {
  // The callback holds its own reference, because parsing fills these options only after this
  // function has returned.
  auto options = std::make_shared<CreateOptions>();
  CLI::App* command =
      app.add_subcommand("create", "Build a gamepack from a manifest (docs/gamepacks.md)");
  command->add_option("MANIFEST", options->Manifest, "the manifest, a TOML file")->required();
  command->add_option("-o,--output", options->Output, "the gamepack to write (PACK.kvx)")
      ->required();
  command->add_flag("--strict", options->Strict,
                    "treat warnings (look-alike tiles, ...) as problems");
  command->footer(
      "Every problem of the manifest and of the files it names is reported as FILE:LINE: "
      "message, in line order. Exit status: 0 when the pack was written, 1 when problems kept "
      "it from being written, 2 when a file cannot be read or written.");
  command->add_flag("-f,--force", options->Force, "pack damaged pictures and songs anyway");
  command->callback([options] { RunCreate(*options); });
}
