// play.cpp: placeholder until the command is built.
#include "tools/commands.h"

void RegisterPlayCommand(CLI::App&) {}
