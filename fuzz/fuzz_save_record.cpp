// Feeds arbitrary bytes to the decoders of saved records and values. Neither may crash or read
// out of bounds, and the byte form has one spelling per record: whatever decodes must encode
// back to exactly the bytes read, and decode again to an equal record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/storage/SaveCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  if (auto record = Engine::SaveCodec::DecodeRecord(bytes)) {
    const std::string again = Engine::SaveCodec::EncodeRecord(*record);
    if (again != bytes) __builtin_trap();
    auto reread = Engine::SaveCodec::DecodeRecord(again);
    if (!reread || !(*reread == *record)) __builtin_trap();
  }

  // A single value: the first byte picks the kind, the rest is its payload.
  if (size > 0) {
    const auto kind = static_cast<Engine::SaveKind>(data[0]);
    if (auto value = Engine::SaveCodec::DecodeValue(kind, bytes.substr(1))) {
      if (value->Kind() != kind) __builtin_trap();
      const std::string again = Engine::SaveCodec::EncodeValue(*value);
      if (again != bytes.substr(1)) __builtin_trap();
      auto reread = Engine::SaveCodec::DecodeValue(kind, again);
      if (!reread || !(*reread == *value)) __builtin_trap();
    }
  }
  return 0;
}
