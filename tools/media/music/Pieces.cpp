#include "tools/media/music/Pieces.h"

#include <algorithm>

namespace Music {
namespace {

// General MIDI programs and drum keys used here.
constexpr int kFlute = 73, kGlockenspiel = 9, kNylonGuitar = 24, kAcousticBass = 32, kStrings = 48, kPizzicato = 45,
              kElectricPiano = 4, kVibraphone = 11, kWarmPad = 89, kFingerBass = 33, kHarp = 46;
constexpr int kKick = 36, kSideStick = 37, kShaker = 82, kTambourine = 54;
constexpr int kDrums = 9;

// The chord's tones as keys in [low, low + 12), lowest first.
std::vector<int> Voicing(const Chord& c, int low) {
  std::vector<int> keys;
  for (int interval : c.tones) {
    int k = low + ((c.root + interval - low) % 12 + 12) % 12;
    keys.push_back(k);
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

// The bass key of the chord in the octave starting at low.
int BassKey(const Chord& c, int low) { return low + ((c.bass - low) % 12 + 12) % 12; }
int FifthKey(const Chord& c, int low) { return low + ((c.root + 7 - low) % 12 + 12) % 12; }

void Add(Piece& p, int channel, double beat, double length, int key, int velocity) {
  p.notes.push_back(Note{beat, length, key, velocity, channel});
}

// Eighth-note broken chords: up through the voicing and back, one chord per beat as given.
void Arpeggio(Piece& p, int channel, const std::vector<Chord>& beats, int fromBar, int toBar, int low, int velocity) {
  static const int kShape[8] = {0, 1, 2, 3, 4, 3, 2, 1};
  for (int bar = fromBar; bar < toBar; ++bar)
    for (int e = 0; e < 2 * p.beatsPerBar; ++e) {
      const int beat = bar * p.beatsPerBar + e / 2;
      const Chord& c = beats[static_cast<size_t>(beat)];
      std::vector<int> v = {BassKey(c, low)};
      for (int k : Voicing(c, low + 7)) v.push_back(k);
      while (v.size() < 5) v.push_back(v[v.size() - 3] + 12);
      const int accent = (e % 4 == 0) ? 8 : 0;
      Add(p, channel, beat + 0.5 * (e % 2), 0.9, v[static_cast<size_t>(kShape[e % 8]) % v.size()], velocity + accent);
    }
}

// Root on beat 1, the fifth on beat 3, a passing eighth before the next bar when asked.
void RootFifthBass(Piece& p, int channel, const std::vector<Chord>& beats, int fromBar, int toBar, int low,
                   int velocity, bool walk) {
  for (int bar = fromBar; bar < toBar; ++bar) {
    const int b0 = bar * p.beatsPerBar;
    const Chord& first = beats[static_cast<size_t>(b0)];
    const Chord& third = beats[static_cast<size_t>(b0 + 2)];
    Add(p, channel, b0, 1.8, BassKey(first, low), velocity);
    const bool change = third.root != first.root;
    Add(p, channel, b0 + 2, walk ? 1.3 : 1.8, change ? BassKey(third, low) : FifthKey(third, low), velocity - 8);
    if (walk) Add(p, channel, b0 + 3.5, 0.45, FifthKey(third, low), velocity - 14);
  }
}

// Held chords, one per chord change (at least one per bar).
void Pad(Piece& p, int channel, const std::vector<Chord>& beats, int fromBar, int toBar, int low, int velocity) {
  for (int bar = fromBar; bar < toBar; ++bar)
    for (int half = 0; half < 2; ++half) {
      const int beat = bar * p.beatsPerBar + half * p.beatsPerBar / 2;
      const Chord& c = beats[static_cast<size_t>(beat)];
      const bool sameAsBefore = half == 1 && c.root == beats[static_cast<size_t>(beat - 1)].root &&
                                c.tones == beats[static_cast<size_t>(beat - 1)].tones;
      if (sameAsBefore) continue;
      const bool whole = half == 0 && c.root == beats[static_cast<size_t>(beat + 2)].root &&
                         c.tones == beats[static_cast<size_t>(beat + 2)].tones;
      for (int k : Voicing(c, low)) Add(p, channel, beat, whole ? 3.9 : 1.95, k, velocity);
    }
}

void TitleChords(std::vector<Chord>& beats, int beatsPerBar) {
  beats = ChordsPerBeat(
      // A
      "F | C/E | Dm | Bb | F | C | Bb | C |"
      // A'
      "F | C/E | Dm | Bb | F | C | Bb C | F |"
      // B
      "Bb | C | Am | Dm | Gm | C | Am Dm | Gm C |"
      // A''
      "F | C/E | Dm | Bb | Gm | C | F | C7",
      beatsPerBar);
}

}  // namespace

Piece TitleTheme() {
  Piece p;
  p.name = "title-theme";
  p.bpm = 120;
  p.bars = 32;
  p.instruments = {
      {0, kFlute, 104, 70, 50},        {1, kGlockenspiel, 88, 80, 60}, {2, kNylonGuitar, 92, 44, 40},
      {3, kAcousticBass, 100, 64, 20}, {4, kStrings, 70, 64, 70},      {5, kPizzicato, 80, 90, 40},
      {kDrums, 0, 70, 64, 30},
  };
  std::vector<Chord> beats;
  TitleChords(beats, p.beatsPerBar);

  // Melody: the flute sings A, A' and A''; the glockenspiel takes the bridge.
  AddMelody(p, 0, 0,
            "C5:1 A4:0.5 C5:0.5 F5:1.5 E5:0.5 | D5:1 C5:1 G4:2 | A4:0.5 Bb4:0.5 C5:1 D5:1 F5:1 |"
            "D5:1.5 C5:0.5 Bb4:1 A4:1 | A4:1 C5:1 F5:1 A5:1 | G5:1.5 F5:0.5 E5:1 C5:1 |"
            "D5:1 F5:1 Bb4:1 D5:1 | E5:1 D5:1 C5:2 |"
            "C5:1 A4:0.5 C5:0.5 F5:1.5 G5:0.5 | A5:1 G5:1 E5:2 | F5:0.5 E5:0.5 D5:1 A4:1 D5:1 |"
            "F5:1.5 E5:0.5 D5:1 Bb4:1 | C5:1 A4:1 C5:1 F5:1 | E5:1 G5:1 C6:1.5 Bb5:0.5 |"
            "D5:1 F5:1 E5:1 G5:1 | F5:3 r:1",
            84);
  AddMelody(p, 1, 16,
            "D6:0.5 C6:0.5 Bb5:0.5 C6:0.5 D6:1 F5:1 | E6:0.5 D6:0.5 C6:0.5 D6:0.5 E6:1 G5:1 |"
            "C6:0.5 A5:0.5 E5:1 A5:1 C6:1 | D6:1.5 C6:0.5 A5:1 F5:1 | Bb5:1 D6:1 G5:1 Bb5:1 |"
            "C6:1.5 Bb5:0.5 A5:0.5 G5:0.5 E5:1 | E5:1 A5:1 F5:1 D5:1 | G5:1 Bb5:1 E5:1 C5:1",
            76);
  AddMelody(p, 0, 24,
            "C5:1 A4:0.5 C5:0.5 F5:1.5 E5:0.5 | D5:1 C5:1 G4:2 | A4:0.5 Bb4:0.5 C5:1 D5:1 F5:1 |"
            "D5:1.5 C5:0.5 Bb4:1 D5:1 | G5:1.5 F5:0.5 D5:1 Bb4:1 | C5:1 E5:1 G5:1 Bb5:1 |"
            "A5:2 F5:1 C5:1 | E5:1 G4:1 r:2",
            86);
  // The glockenspiel sparkles an octave above the last phrase's long notes.
  AddMelody(p, 1, 30, "r:2 C7:1 Bb6:1 | A6:2 r:2", 50);

  // Accompaniment: guitar throughout, bass walks from A' on, strings under the bridge and the
  // last phrase, pizzicato off-beats in A'.
  Arpeggio(p, 2, beats, 0, 32, 48, 58);
  RootFifthBass(p, 3, beats, 0, 8, 36, 78, false);
  RootFifthBass(p, 3, beats, 8, 32, 36, 82, true);
  Pad(p, 4, beats, 16, 32, 60, 52);
  for (int bar = 8; bar < 16; ++bar)
    for (int beat : {1, 3}) {
      const int b = bar * p.beatsPerBar + beat;
      for (int k : Voicing(beats[static_cast<size_t>(b)], 65)) Add(p, 5, b, 0.4, k, 52);
    }

  // Percussion: a shaker alone in A, then a light kit; the tambourine joins the bridge.
  for (int bar = 0; bar < 32; ++bar) {
    const int b0 = bar * p.beatsPerBar;
    for (int e = 0; e < 8; ++e) Add(p, kDrums, b0 + 0.5 * e, 0.25, kShaker, e % 2 ? 34 : 46);
    if (bar < 8) continue;
    Add(p, kDrums, b0, 0.5, kKick, 58);
    Add(p, kDrums, b0 + 2, 0.5, kKick, 50);
    Add(p, kDrums, b0 + 1, 0.5, kSideStick, 40);
    Add(p, kDrums, b0 + 3, 0.5, kSideStick, 44);
    if (bar >= 16 && bar < 24) Add(p, kDrums, b0 + 3.5, 0.5, kTambourine, 36);
  }
  return p;
}

Piece EditingLoop() {
  Piece p;
  p.name = "editing-loop";
  p.bpm = 80;
  p.bars = 24;
  p.instruments = {
      {0, kVibraphone, 100, 74, 60}, {1, kElectricPiano, 86, 54, 50}, {2, kWarmPad, 64, 64, 70},
      {3, kFingerBass, 92, 64, 20},  {4, kHarp, 70, 84, 50},
  };
  const std::vector<Chord> beats = ChordsPerBeat(
      // A
      "Gmaj7 | Em7 | Cmaj7 | D | Gmaj7 | Bm7 | Cmaj7 | Dsus4 D |"
      // B
      "Em7 | Cmaj7 | G | D/F# | Em7 | Am7 | Cmaj7 | D |"
      // A'
      "Gmaj7 | Em7 | Cmaj7 | D | Bm7 | Em7 | Am7 | Dsus4 D",
      p.beatsPerBar);

  AddMelody(p, 0, 0,
            "B4:1 D5:1 F#5:2 | E5:1.5 D5:0.5 B4:2 | G4:1 B4:1 E5:1 D5:1 | A4:3 r:1 |"
            "B4:1 D5:1 G5:2 | F#5:1.5 E5:0.5 D5:2 | E5:1 G5:1 B5:1 A5:1 | G5:2 F#5:2 |"
            "r:1 G5:1 F#5:1 E5:1 | E5:2 D5:1 B4:1 | D5:1.5 B4:0.5 G4:2 | A4:1 D5:1 F#5:2 |"
            "G5:1.5 F#5:0.5 E5:1 B4:1 | C5:1 E5:1 G5:1 E5:1 | D5:1 E5:1 G5:2 | F#5:3 r:1 |"
            "B4:1 D5:1 F#5:2 | E5:1.5 D5:0.5 B4:2 | G4:1 B4:1 E5:1 G5:1 | F#5:2 A5:1 F#5:1 |"
            "D5:2 F#5:2 | E5:1.5 D5:0.5 B4:2 | C5:1 E5:1 A4:2 | A4:2 r:1 G4:0.5 A4:0.5",
            72);

  // Electric piano: the chord low on beat 1, its upper tones on the "and" of 2.
  for (int bar = 0; bar < p.bars; ++bar)
    for (int half = 0; half < 2; ++half) {
      const int b = bar * p.beatsPerBar + 2 * half;
      const std::vector<int> v = Voicing(beats[static_cast<size_t>(b)], 55);
      Add(p, 1, b, 1.4, v[0], 46);
      for (size_t i = 1; i < v.size(); ++i) Add(p, 1, b + 0.5, 1.4, v[i], 40);
    }
  Pad(p, 2, beats, 0, p.bars, 57, 44);
  RootFifthBass(p, 3, beats, 0, p.bars, 31, 66, false);
  // The harp ripples through the middle section only.
  Arpeggio(p, 4, beats, 8, 16, 55, 40);
  return p;
}

}  // namespace Music
