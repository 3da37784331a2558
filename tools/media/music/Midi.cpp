/*
 * Turns a piece into MIDI bytes, built whole in memory and then written in one go. WriteMidi
 * gathers events at absolute ticks, one list for tempo and metre and one per instrument; Track
 * sorts each list and turns it into a chunk with delta times. The file header is put together
 * after the tracks because it stores their count.
 */
#include "tools/media/music/Midi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace Music {
namespace {

constexpr int kTicksPerBeat = 480;

// Cuts off seven bits at a time, lowest first, then pushes the groups in reverse so the highest
// leads; all bytes but the last have the top bit set. 480 is held as 0x60, 0x83 and comes out as
// 0x83 0x60. Five groups are enough for 32 bits.
void VarLen(std::vector<std::uint8_t>& out, std::uint32_t v) {
  std::uint8_t bytes[5];
  int n = 0;
  bytes[n++] = v & 0x7f;
  while ((v >>= 7) != 0) bytes[n++] = static_cast<std::uint8_t>(0x80 | (v & 0x7f));
  while (n > 0) out.push_back(bytes[--n]);
}

void Be32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

struct Event {
  std::uint32_t tick;
  int order;  // note-offs before note-ons at the same tick
  std::vector<std::uint8_t> bytes;
};

std::vector<std::uint8_t> Track(std::vector<Event> events) {
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  std::vector<std::uint8_t> body;
  std::uint32_t last = 0;
  for (const Event& e : events) {
    // Depends on the sort above: a tick earlier than the last one would make the unsigned
    // difference wrap.
    VarLen(body, e.tick - last);
    last = e.tick;
    body.insert(body.end(), e.bytes.begin(), e.bytes.end());
  }
  body.insert(body.end(), {0x00, 0xff, 0x2f, 0x00});
  std::vector<std::uint8_t> chunk = {'M', 'T', 'r', 'k'};
  // The length counts the end-of-track event, but not the eight bytes of tag and length.
  Be32(chunk, static_cast<std::uint32_t>(body.size()));
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

std::uint32_t Tick(double beat) { return static_cast<std::uint32_t>(std::lround(beat * kTicksPerBeat)); }

}  // namespace

bool WriteMidi(const Piece& piece, const std::string& path) {
  std::vector<std::vector<std::uint8_t>> tracks;
  // Microseconds per beat, stored in three bytes: 120 bpm gives 500000, or 07 a1 20.
  const auto tempo = static_cast<std::uint32_t>(std::lround(60'000'000.0 / piece.bpm));
  std::vector<Event> meta = {
      {0,
       0,
       {0xff, 0x51, 0x03, static_cast<std::uint8_t>(tempo >> 16), static_cast<std::uint8_t>(tempo >> 8),
        static_cast<std::uint8_t>(tempo)}},
      {0, 0, {0xff, 0x58, 0x04, static_cast<std::uint8_t>(piece.beatsPerBar), 0x02, 24, 8}},
      {Tick(piece.Beats()), 2, {0xff, 0x06, 0x04, 'l', 'o', 'o', 'p'}},
  };
  tracks.push_back(Track(meta));
  for (const Instrument& in : piece.instruments) {
    const auto ch = static_cast<std::uint8_t>(in.channel);
    // Order 0 puts this setup ahead of note-ons at tick 0, which have order 1.
    std::vector<Event> events = {
        {0, 0, {static_cast<std::uint8_t>(0xc0 | ch), static_cast<std::uint8_t>(in.program)}},
        {0, 0, {static_cast<std::uint8_t>(0xb0 | ch), 7, static_cast<std::uint8_t>(in.volume)}},
        {0, 0, {static_cast<std::uint8_t>(0xb0 | ch), 10, static_cast<std::uint8_t>(in.pan)}},
        {0, 0, {static_cast<std::uint8_t>(0xb0 | ch), 91, static_cast<std::uint8_t>(in.reverb)}},
    };
    for (const Note& n : piece.notes) {
      // A note whose channel has no instrument ends up in no track.
      if (n.channel != in.channel) continue;
      const auto key = static_cast<std::uint8_t>(n.key), vel = static_cast<std::uint8_t>(n.velocity);
      events.push_back({Tick(n.beat), 1, {static_cast<std::uint8_t>(0x90 | ch), key, vel}});
      events.push_back({Tick(n.beat + n.length), 0, {static_cast<std::uint8_t>(0x80 | ch), key, 0}});
    }
    tracks.push_back(Track(std::move(events)));
  }
  std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  file.push_back(static_cast<std::uint8_t>(tracks.size() >> 8));
  file.push_back(static_cast<std::uint8_t>(tracks.size()));
  file.push_back(kTicksPerBeat >> 8);
  file.push_back(kTicksPerBeat & 0xff);
  for (const auto& t : tracks) file.insert(file.end(), t.begin(), t.end());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  return static_cast<bool>(out);
}

}  // namespace Music
