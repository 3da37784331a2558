// Feeds arbitrary text to the character code reader: no crash, leak or read out of bounds, and
// every code it accepts writes back as a code that reads to the very same character.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/storage/SaveRecord.h"
#include "model/character/CharacterCode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const CharacterCode::Decoded decoded = CharacterCode::Decode(text);
  if (decoded.problem != CharacterCode::Problem::None) return 0;
  const std::string again = CharacterCode::Encode(decoded.look);
  const CharacterCode::Decoded back = CharacterCode::Decode(again);
  if (back.problem != CharacterCode::Problem::None) std::abort();
  Engine::SaveRecord first, second;
  WriteCharacterRecord(decoded.look, first);
  WriteCharacterRecord(back.look, second);
  if (!(first == second) || again.size() > CharacterCode::kMaxTextLength) std::abort();
  return 0;
}
