// main.cpp: kvx, the command-line tool for gamepacks and songs.
#include <iostream>

#include "kelvaro/version.h"
#include "tools/commands.h"

int main(int argc, char** argv) {
  CLI::App app{"kvx: build, inspect and unpack Kelvaro gamepacks; pack, render and play YM songs"};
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
  RegisterPlayCommand(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  } catch (const CommandFailed& e) {
    if (*e.what()) std::cerr << "kvx: " << e.what() << "\n";
    return e.status();
  } catch (const std::exception& e) {
    std::cerr << "kvx: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
