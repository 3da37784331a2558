#pragma once
// The game's two pieces of music, written as notes.
#include "tools/media/music/Score.h"

namespace Music {

/// The title theme: F major, 120 bpm, 32 bars (64 s), form A A' B A''; ends on the dominant
/// so the loop falls back into its first bar.
Piece TitleTheme();
/// The calmer loop of the two editing screens: G major, 80 bpm, 24 bars (72 s), form A B A',
/// sustained chords under a sparse vibraphone line.
Piece EditingLoop();

}  // namespace Music
