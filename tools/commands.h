// commands.h: the subcommands of the kvx tool, one file each, registered by main.cpp.
#pragma once

#include <CLI/CLI.hpp>

#include <stdexcept>
#include <string>

// Thrown by a command to end the tool with `status` after printing `message` (if any) to stderr.
class CommandFailed : public std::runtime_error {
 public:
  CommandFailed(int status, const std::string& message)
      : std::runtime_error(message), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

void RegisterInfoCommand(CLI::App& app);      // kvx info PACK.kvx
void RegisterExtractCommand(CLI::App& app);   // kvx extract PACK.kvx DIR
void RegisterPackCommands(CLI::App& app);     // kvx pack IN OUT.lzh, kvx unpack IN OUT
void RegisterRenderCommand(CLI::App& app);    // kvx render SONG OUT.wav
void RegisterSongInfoCommand(CLI::App& app);  // kvx song-info SONG
void RegisterPlayCommand(CLI::App& app);      // kvx play SONG, in the kvx-play program
void RegisterPlayLauncher(CLI::App& app);     // kvx play ...: runs kvx-play, which has the audio

inline constexpr char PlayDescription[] = "Play a YM song on the default sound device";

// Parses the command line into `app`'s commands and runs the chosen one; the exit status.
int RunCommandLine(CLI::App& app, int argc, char** argv);
void RegisterCreateCommand(CLI::App& app);    // kvx create MANIFEST -o PACK.kvx
void RegisterComposeCommand(CLI::App& app);   // kvx compose SCORE -o SONG.ym
