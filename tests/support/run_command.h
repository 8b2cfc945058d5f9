// run_command.h: running kvx subcommands in-process in tests, with their output captured.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/commands.h"

struct CommandRun {
  int Status = 0;   // 0, the status of a CommandFailed, or 2 for an argument error
  std::string Out;  // what the command printed on standard output
  std::string Err;  // and on standard error
};

// Registers kvx commands with `registerCommands`, then parses `args` (a subcommand and its
// arguments) as the tool would.
inline CommandRun RunCommand(const std::function<void(CLI::App&)>& registerCommands,
                             const std::vector<std::string>& args) {
  CLI::App app;
  app.require_subcommand(1);
  registerCommands(app);
  std::vector<const char*> argv{"kvx"};
  for (const auto& a : args) argv.push_back(a.c_str());
  CommandRun run;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  try {
    app.parse(static_cast<int>(argv.size()), const_cast<char**>(argv.data()));
  } catch (const CommandFailed& e) {
    run.Status = e.status();
  } catch (const CLI::ParseError&) {
    run.Status = 2;
  } catch (...) {
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    throw;
  }
  run.Out = testing::internal::GetCapturedStdout();
  run.Err = testing::internal::GetCapturedStderr();
  return run;
}
