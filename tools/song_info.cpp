// song_info.cpp: placeholder until the command is built.
#include "tools/commands.h"

void RegisterSongInfoCommand(CLI::App&) {}
