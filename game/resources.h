// resources.h: the program's built-in resources (icons, sounds, the help text) and its fonts.
#pragma once

#include <QByteArray>

// Registers the resources and the font that stands in for Arial; later calls do nothing.
void RegisterGameResources();

// The WAV image of the sound effect of that name ("appl", "good", "slide"), empty if missing.
QByteArray SoundResource(const char* name);
