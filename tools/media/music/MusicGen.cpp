// tinselle-musicgen: writes the game's music from the notes in Pieces.cpp. For each piece it
// writes NAME.mid (the notes) and NAME.wav (rendered with FluidSynth, 44.1 kHz stereo, a
// seamless loop), deterministically: the same build gives the same bytes.
//
//   tinselle-musicgen SOUNDFONT.sf2 OUT_FOLDER
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "tools/media/Wav.h"
#include "tools/media/music/Midi.h"
#include "tools/media/music/Pieces.h"
#include "tools/media/music/Render.h"

namespace {

constexpr int kRate = 44100;
// Music sits under the effects: about 6 dB below their short-term level.
constexpr double kMusicRmsDb = -21.0, kMusicPeakDb = -3.0;
constexpr double kTailSeconds = 6.0;

bool Write(const Music::Piece& piece, const std::string& soundfont, const std::string& folder) {
  if (!Music::WriteMidi(piece, folder + "/" + piece.name + ".mid")) return false;
  std::optional<Music::Stereo> sound = Music::RenderLoop(piece, soundfont, kRate, kTailSeconds);
  if (!sound) return false;
  Music::Normalise(*sound, kMusicRmsDb, kMusicPeakDb);
  std::printf("%s: %.2f s, %d bars at %.0f bpm\n", piece.name.c_str(), static_cast<double>(sound->FrameCount()) / kRate,
              piece.bars, piece.bpm);
  return MediaGen::WriteWav(folder + "/" + piece.name + ".wav", sound->frames, kRate, 2);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SOUNDFONT.sf2 OUT_FOLDER\n", argv[0]);
    return 2;
  }
  const std::string soundfont = argv[1], folder = argv[2];
  std::filesystem::create_directories(folder);
  try {
    for (const Music::Piece& piece : {Music::TitleTheme(), Music::EditingLoop()})
      if (!Write(piece, soundfont, folder)) {
        std::fprintf(stderr, "could not write %s into %s\n", piece.name.c_str(), folder.c_str());
        return 1;
      }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
