#pragma once
// Colours as the player types them: "#RRGGBB" hexadecimal codes. The leading "#" is optional,
// letters may be upper or lower case and blanks around the code are ignored. A three-digit code
// is the usual short form and is expanded digit by digit ("#f80" is "#FF8800"). Anything else
// (other lengths, non-hex characters, an alpha channel) is refused.
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace Nimbra::HexColor {

/// The opaque colour text names, or nothing when it is not a colour code.
std::optional<Engine::Color> Parse(std::string_view text);
/// "#RRGGBB" in upper case (channels rounded to bytes; alpha is not written).
std::string Format(Engine::Color color);

}  // namespace Nimbra::HexColor
