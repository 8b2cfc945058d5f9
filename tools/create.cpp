// create.cpp: kvx create MANIFEST -o PACK.kvx, a gamepack from a manifest and its files.
#include <iostream>
#include <memory>

#include "tools/commands.h"
#include "tools/manifest.h"
#include "tools/visible_text.h"

namespace {

struct CreateOptions {
  std::string Manifest;
  std::string Output;
  bool Force = false;
};

[[noreturn]] void ReportProblems(const std::string& manifestName,
                                 const std::vector<ManifestProblem>& problems) {
  for (const ManifestProblem& problem : problems)
    std::cerr << manifestName << ":" << problem.Line << ": " << VisibleText(problem.Message) << "\n";
  std::cerr << "kvx: " << manifestName << ": " << problems.size()
            << (problems.size() == 1 ? " problem" : " problems") << "; no gamepack written\n";
  throw CommandFailed(1, "");
}

void RunCreate(const CreateOptions& options) {
  std::string error;
  std::optional<std::vector<std::uint8_t>> text = packs::ReadFileBytes(options.Manifest, error);
  if (!text) throw CommandFailed(2, error);
  std::vector<ManifestProblem> problems;
  std::optional<Manifest> manifest = ParseManifest(
      std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), problems);
  if (!manifest) ReportProblems(options.Manifest, problems);
  std::filesystem::path base = std::filesystem::path(options.Manifest).parent_path();
  std::vector<ManifestProblem> warnings;
  std::optional<GamepackContent> content =
      LoadManifestContent(*manifest, base, problems, options.Force, warnings);
  if (!content) ReportProblems(options.Manifest, problems);
  for (const ManifestProblem& warning : warnings)
    std::cerr << options.Manifest << ":" << warning.Line << ": warning: " << VisibleText(warning.Message) << "\n";
  std::vector<std::uint8_t> pack;
  try {
    pack = WriteGamepack(*content);
  } catch (const GamepackError& e) {
    ReportProblems(options.Manifest, {{1, e.what()}});
  }
  if (!packs::WriteFileAtomically(options.Output, pack, error)) throw CommandFailed(2, error);
  int songs = 0;
  for (const GamepackLevel& level : content->Levels) songs += level.Song.empty() ? 0 : 1;
  std::cout << options.Output << ": " << content->Levels.size() << " levels, " << songs
            << (songs == 1 ? " song, " : " songs, ") << pack.size() << " bytes\n";
}

}  // namespace

void RegisterCreateCommand(CLI::App& app) {
  auto options = std::make_shared<CreateOptions>();
  CLI::App* command =
      app.add_subcommand("create", "Build a gamepack from a manifest (see docs/gamepacks.md)");
  command->add_option("MANIFEST", options->Manifest, "the manifest, a TOML file")->required();
  command->add_option("-o,--output", options->Output, "the gamepack to write (PACK.kvx)")
      ->required();
  command->add_flag("-f,--force", options->Force, "pack damaged pictures and songs anyway");
  command->callback([options] { RunCreate(*options); });
}
