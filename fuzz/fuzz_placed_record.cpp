// Feeds arbitrary bytes, read as a saved record, to the placed-object reader of every kind: no
// crash or read out of bounds, and whatever it reads writes a record that reads back whole (no
// key missing) and writes again to the very same bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/storage/SaveCodec.h"
#include "model/placed/PlacedObjectRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto record = Engine::SaveCodec::DecodeRecord(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!record) return 0;
  for (PlacedKind kind : {PlacedKind::Sticker, PlacedKind::TextBox, PlacedKind::Character, PlacedKind::PlainCharacter,
                          PlacedKind::PlainText}) {
    PlacedObjectRecord base;
    base.kind = kind;
    const PlacedRecordReading reading = ReadPlacedRecord(*record, base);
    Engine::SaveRecord first;
    WritePlacedRecord(reading.placed, first);
    const PlacedRecordReading back = ReadPlacedRecord(first, base);
    if (!back.missing.empty()) __builtin_trap();
    Engine::SaveRecord second;
    WritePlacedRecord(back.placed, second);
    if (Engine::SaveCodec::EncodeRecord(first) != Engine::SaveCodec::EncodeRecord(second)) __builtin_trap();
  }
  return 0;
}
