// pack.cpp: placeholder until the command is built.
#include "tools/commands.h"

void RegisterPackCommands(CLI::App&) {}
