// info.cpp: placeholder until the command is built.
#include "tools/commands.h"

void RegisterInfoCommand(CLI::App&) {}
