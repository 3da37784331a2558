// Feeds arbitrary text to the character code reader: no crash, leak or read out of bounds, and
// every code it accepts writes back as a code that reads to the very same character.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "creator/codes/CharacterCode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const CharacterCode::Decoded decoded = CharacterCode::Decode(text);
  if (decoded.problem != CharacterCode::Problem::None) {
    if (!decoded.character.Empty()) std::abort();
    return 0;
  }
  const std::string again = CharacterCode::Encode(decoded.character);
  const CharacterCode::Decoded back = CharacterCode::Decode(again);
  if (back.problem != CharacterCode::Problem::None || !(back.character == decoded.character)) std::abort();
  return 0;
}
