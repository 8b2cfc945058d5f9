// run_command_line.cpp: parsing and running a kvx command line, for kvx and kvx-play.
#include <iostream>

#include "tools/commands.h"
#include "tools/visible_text.h"

int RunCommandLine(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  } catch (const CommandFailed& e) {
    if (*e.what()) std::cerr << "kvx: " << VisibleLines(e.what()) << "\n";
    return e.status();
  } catch (const std::exception& e) {
    std::cerr << "kvx: " << VisibleLines(e.what()) << "\n";
    return 1;
  }
  return 0;
}
