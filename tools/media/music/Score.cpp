/*
 * Reads the text notation for melodies and chords into notes and chord lists. Both forms are split
 * into bars and then words, and both take their pitch letters through PitchClass. ChordsPerBeat
 * gives a list indexed by beat, while AddMelody appends to the piece and keeps its own bar and
 * beat position. Malformed text throws rather than being repaired, since a wrong bar length would
 * shift what follows.
 */
#include "tools/media/music/Score.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace Music {
namespace {

// Moves pos past the letter and accidental, so the caller carries on with the octave or chord
// quality. The result wraps into 0..11: "Cb" gives -1, then 11.
int PitchClass(const std::string& text, size_t& pos) {
  static const int kLetters[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (pos >= text.size() || text[pos] < 'A' || text[pos] > 'G') throw std::invalid_argument("bad pitch: " + text);
  int pc = kLetters[text[pos++] - 'A'];
  if (pos < text.size() && text[pos] == '#')
    ++pc, ++pos;
  else if (pos < text.size() && text[pos] == 'b')
    --pc, ++pos;
  return (pc + 12) % 12;
}

// A separator at the very end adds no empty part, so text may close with a bar line; a doubled one
// does add an empty part.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, sep)) parts.push_back(part);
  return parts;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

}  // namespace

int KeyOf(const std::string& pitch) {
  size_t pos = 0;
  const std::string letter = pitch.substr(0, 1);
  const int pc = PitchClass(pitch, pos);
  if (pos >= pitch.size()) throw std::invalid_argument("pitch without octave: " + pitch);
  const int octave = std::stoi(pitch.substr(pos));
  // B# and Cb cross the octave: the letter decides the octave, the accidental only shifts.
  int key = 12 * (octave + 1) + pc;
  // Cb4 comes out as 60 + 11 = 71 and drops to 59, just below C4; B#4 comes out as 60 and rises to
  // 72.
  if (letter == "C" && pc == 11) key -= 12;
  if (letter == "B" && pc == 0) key += 12;
  return key;
}

Chord ParseChord(const std::string& name) {
  Chord c;
  const size_t slash = name.find('/');
  const std::string head = name.substr(0, slash);
  size_t pos = 0;
  c.root = PitchClass(head, pos);
  // The accidental is already consumed, so "Bb" leaves an empty quality and "Bm7" leaves "m7".
  const std::string quality = head.substr(pos);
  if (quality.empty())
    c.tones = {0, 4, 7};
  else if (quality == "m")
    c.tones = {0, 3, 7};
  else if (quality == "7")
    c.tones = {0, 4, 7, 10};
  else if (quality == "maj7")
    c.tones = {0, 4, 7, 11};
  else if (quality == "m7")
    c.tones = {0, 3, 7, 10};
  else if (quality == "sus4")
    c.tones = {0, 5, 7};
  else if (quality == "add9")
    c.tones = {0, 4, 7, 14};
  else
    throw std::invalid_argument("unknown chord quality: " + name);
  c.bass = c.root;
  if (slash != std::string::npos) {
    size_t bpos = 0;
    c.bass = PitchClass(name.substr(slash + 1), bpos);
  }
  return c;
}

std::vector<Chord> ChordsPerBeat(const std::string& text, int beatsPerBar) {
  std::vector<Chord> beats;
  for (const std::string& bar : Split(text, '|')) {
    const std::vector<std::string> names = Words(bar);
    if (names.empty()) throw std::invalid_argument("empty chord bar in: " + text);
    // Chords get whole beats only: two in a 4-beat bar last 2 beats each, three are refused.
    if (beatsPerBar % static_cast<int>(names.size()) != 0) throw std::invalid_argument("uneven chord bar: " + bar);
    const int each = beatsPerBar / static_cast<int>(names.size());
    for (const std::string& n : names)
      for (int i = 0; i < each; ++i) beats.push_back(ParseChord(n));
  }
  return beats;
}

int AddMelody(Piece& piece, int channel, int startBar, const std::string& text, int velocity) {
  int bar = startBar;
  for (const std::string& barText : Split(text, '|')) {
    const std::vector<std::string> words = Words(barText);
    // A blank bar is skipped without advancing the bar number; a silent bar has to be written as a
    // rest.
    if (words.empty()) continue;
    double beat = 0;
    for (const std::string& w : words) {
      const size_t colon = w.find(':');
      if (colon == std::string::npos) throw std::invalid_argument("note without length: " + w);
      const double length = std::stod(w.substr(colon + 1));
      const std::string pitch = w.substr(0, colon);
      if (pitch != "r") {
        Note n;
        n.beat = static_cast<double>(bar) * piece.beatsPerBar + beat;
        n.length = length;
        n.key = KeyOf(pitch);
        n.velocity = velocity;
        n.channel = channel;
        piece.notes.push_back(n);
      }
      // Rests advance the position too, though they add no note.
      beat += length;
    }
    // The tolerance absorbs rounding in summed decimal lengths. Notes of the failing bar are
    // already in the piece when this throws.
    if (std::abs(beat - piece.beatsPerBar) > 1e-9)
      throw std::invalid_argument(piece.name + ": bar " + std::to_string(bar + 1) + " holds " + std::to_string(beat) +
                                  " beats: " + barText);
    ++bar;
  }
  return bar - startBar;
}

}  // namespace Music
