// main.cpp: kvx, the command-line tool for gamepacks and songs.
#include <iostream>

#include "kelvaro/version.h"
#include "tools/commands.h"
#include "platform/base/visible_text.h"

int main(int argc, char** argv) {
  CLI::App app{"kvx: build, inspect and unpack Kelvaro gamepacks; pack, render and play YM songs", "kvx"};
  app.set_version_flag("--version", VersionNotice("kvx"), "Print the version and the licence and exit");
  app.require_subcommand(1);
  app.fallthrough(false);
  RegisterInfoCommand(app);
  RegisterExtractCommand(app);
  RegisterCreateCommand(app);
  RegisterComposeCommand(app);
  RegisterPackCommands(app);
  RegisterRenderCommand(app);
  RegisterSongInfoCommand(app);
  // Playing needs the audio libraries, which the other commands would load for nothing at
  // every start; kvx play runs the kvx-play program beside this one instead.
  RegisterPlayLauncher(app);
  return RunCommandLine(app, argc, argv);
}
