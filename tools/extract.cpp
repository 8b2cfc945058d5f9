// extract.cpp: placeholder until the command is built.
#include "tools/commands.h"

void RegisterExtractCommand(CLI::App&) {}
