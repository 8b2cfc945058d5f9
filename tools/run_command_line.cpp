// run_command_line.cpp: parsing and running a kvx command line, for kvx and kvx-play.
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "tools/commands.h"
#include "platform/base/visible_text.h"

namespace {

constexpr std::size_t HelpWidth = 79;

// `text` with its lines broken at spaces so that none is wider than the help's columns.
std::string Wrapped(const std::string& text) {
  std::string out, line, word;
  std::istringstream words(text);
  const auto flush = [&] {
    if (!out.empty()) out += '\n';
    out += line;
    line.clear();
  };
  for (std::string paragraph; std::getline(words, paragraph);) {
    std::istringstream in(paragraph);
    while (in >> word) {
      if (!line.empty() && line.size() + 1 + word.size() > HelpWidth) flush();
      line += (line.empty() ? "" : " ") + word;
    }
    flush();
  }
  return out;
}

// Footers wrapped and the option column narrowed, on every command, so that help fits 80 columns.
void FitHelp(CLI::App& app) {
  app.get_formatter()->column_width(28);
  if (!app.get_footer().empty()) app.footer(Wrapped(app.get_footer()));
  for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) FitHelp(*command);
}

// The command the error arose in: the deepest one named on the command line.
const CLI::App* FailedCommand(const CLI::App& app) {
  for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; }))
    if (command->count() > 0) return FailedCommand(*command);
  return &app;
}

// "kvx info" from the commands' names.
std::string CommandName(const CLI::App* command) {
  std::string name;
  for (; command; command = command->get_parent()) name = command->get_name() + (name.empty() ? "" : " " + name);
  return name;
}

int UsageError(const CLI::App& top, const CLI::App* command, const std::string& message) {
  std::string usage;
  std::istringstream help(command->help(command->get_parent() ? CommandName(command->get_parent()) : ""));
  for (std::string line; std::getline(help, line);)
    if (line.rfind("Usage:", 0) == 0) usage = line;
  std::cerr << top.get_name() << ": " << VisibleLines(message) << "\n";
  if (!usage.empty()) std::cerr << usage << "\n";
  std::cerr << "Try '" << CommandName(command) << " --help' for more information.\n";
  return 2;
}

}  // namespace

int RunCommandLine(CLI::App& app, int argc, char** argv) {
  FitHelp(app);
  if (argc > 1 && argv[1][0] != '-') {
    bool known = false;
    for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; }))
      known = known || command->check_name(argv[1]);
    // CLI11 would only say that a command is required.
    if (!known) return UsageError(app, &app, "unknown command '" + std::string(argv[1]) + "'");
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    return UsageError(app, FailedCommand(app), e.what());
  } catch (const CommandFailed& e) {
    if (*e.what()) std::cerr << "kvx: " << VisibleLines(e.what()) << "\n";
    return e.status();
  } catch (const std::exception& e) {
    std::cerr << "kvx: " << VisibleLines(e.what()) << "\n";
    return 1;
  }
  return 0;
}
