// play_launcher.cpp: kvx play ...: hands the whole command line to the kvx-play program that is
// installed beside kvx, so that only playing loads the audio libraries.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "kelvaro/version.h"
#include "tools/commands.h"

void RegisterPlayLauncher(CLI::App& app) {
  CLI::App* cmd = app.add_subcommand("play", PlayDescription);
  // Every argument, --help included, goes to kvx-play, which knows the options.
  cmd->prefix_command();
  cmd->set_help_flag();
  cmd->callback([cmd] {
    std::error_code code;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", code);
    if (code) throw CommandFailed(1, "cannot find kvx-play: " + code.message());
    // Beside kvx in the build tree; in the helper folder of the install layout once installed.
    std::string program = (self.parent_path() / "kvx-play").string();
    if (access(program.c_str(), X_OK) != 0)
      program = (self.parent_path() / KelvaroHelpersFromTool / "kvx-play").lexically_normal().string();
    std::vector<std::string> args = {"kvx", "play"};
    for (const std::string& arg : cmd->remaining()) args.push_back(arg);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    throw CommandFailed(1, "cannot run " + program + ": " + std::strerror(errno));
  });
}
