#pragma once
// Writes a piece as a Standard MIDI File (format 1: a tempo track, then one track per channel),
// so the notes can be opened in any sequencer.
#include <string>

#include "tools/media/music/Score.h"

namespace Music {

bool WriteMidi(const Piece& piece, const std::string& path);

}  // namespace Music
