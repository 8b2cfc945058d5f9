// create.cpp: placeholder until the command is built.
#include "tools/commands.h"

void RegisterCreateCommand(CLI::App&) {}
