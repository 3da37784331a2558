#pragma once
// A piece of music as notes: instruments on MIDI channels, and notes placed in beats. Melodies
// are written in a small text form, bar by bar, and accompaniments are made from chord names,
// so the pieces in Pieces.cpp read like a lead sheet.
//
// Melody text: notes separated by spaces, bars by "|". A note is PITCH:BEATS, where PITCH is a
// letter A-G, an optional # or b and an octave (C4 = middle C), or "r" for a rest; BEATS is a
// decimal length in beats ("1", "0.5", "1.5"). Every bar must fill the metre exactly.
// Chord names: a root (C, F#, Bb, ...), a quality ("" major, "m", "7", "maj7", "m7", "sus4",
// "add9") and an optional "/BASS".
#include <string>
#include <vector>

namespace Music {

struct Note {
  double beat = 0;    // start, in beats from the start of the piece
  double length = 1;  // in beats
  int key = 60;       // MIDI key
  int velocity = 80;
  int channel = 0;
};

struct Instrument {
  int channel = 0;   // 9 is the General MIDI drum channel
  int program = 0;   // General MIDI program (ignored on the drum channel)
  int volume = 100;  // channel volume, 0..127
  int pan = 64;      // 0 left .. 127 right
  int reverb = 40;   // reverb send, 0..127
};

struct Chord {
  int root = 0;            // pitch class 0..11
  int bass = 0;            // pitch class of the lowest note (the root unless "/BASS")
  std::vector<int> tones;  // intervals above the root, the root (0) first
};

struct Piece {
  std::string name;
  double bpm = 120;
  int beatsPerBar = 4;
  int bars = 0;  // the loop's length; notes may ring past it, they wrap into its start
  std::vector<Instrument> instruments;
  std::vector<Note> notes;

  double Beats() const { return static_cast<double>(bars) * beatsPerBar; }
  double Seconds() const { return Beats() * 60.0 / bpm; }
};

/// The MIDI key of a pitch name such as "C4", "F#5", "Bb3"; throws on a malformed name.
int KeyOf(const std::string& pitch);
/// Parses a chord name; throws on a malformed one.
Chord ParseChord(const std::string& name);
/// Parses a list of chords, one or more per bar: "F | C/E | Dm Am | Bb". Several chords in a
/// bar share it equally. The result has one entry per beat.
std::vector<Chord> ChordsPerBeat(const std::string& text, int beatsPerBar);

/// Adds the melody text on channel from bar startBar (0-based); throws when a bar does not fill
/// the metre. Returns the number of bars written.
int AddMelody(Piece& piece, int channel, int startBar, const std::string& text, int velocity);

}  // namespace Music
