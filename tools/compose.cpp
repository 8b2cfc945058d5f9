// compose.cpp: placeholder until the command is built.
#include "tools/commands.h"

void RegisterComposeCommand(CLI::App&) {}
