// eventrender.h: the averaged renderer that jumps from one chip event to the next.
//
// It renders the renderer's current slice, and with a slice source the slices that follow, into
// the renderer's buffer, giving exactly the values of the tick-by-tick loop of ymrender.cpp from
// the chip's events alone. Ch is 1 (mono) or 2 (stereo), Width 8 or 16 bits a value.
#pragma once

#include "music/ymrender.h"

template <int Ch, int Width>
void RenderByEvents(CYmRenderer& renderer);
