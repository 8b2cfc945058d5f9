// render.cpp: placeholder until the command is built.
#include "tools/commands.h"

void RegisterRenderCommand(CLI::App&) {}
