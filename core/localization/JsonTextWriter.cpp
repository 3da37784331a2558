/*
 * Turns a sequence of calls into indented JSON text, keeping one flag per open object to know
 * whether a comma is due. BeginObject pushes a flag, Key reads and sets the top one, EndObject
 * pops it, and the stack's height doubles as the indent depth. Key and EndObject need an open
 * object, and each Key must be followed by one String or BeginObject. Keys and values both pass
 * through AppendEscaped, which checks the UTF-8 as it escapes; when it throws, the text appended
 * so far stays in the output.
 */
#include "core/localization/JsonTextWriter.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace Corvane {
namespace {

[[noreturn]] void ThrowInvalidByte(size_t index, unsigned char byte) {
  throw nlohmann::json::type_error::create(316, fmt::format("invalid UTF-8 byte at index {}: 0x{:02X}", index, byte),
                                           nullptr);
}

[[noreturn]] void ThrowIncomplete(unsigned char lastByte) {
  throw nlohmann::json::type_error::create(316, fmt::format("incomplete UTF-8 string; last byte: 0x{:02X}", lastByte),
                                           nullptr);
}

// The length of the well-formed UTF-8 sequence that starts at text[at] (a byte >= 0x80), or
// the error for the first byte that no well-formed sequence can have there.
size_t SequenceLength(std::string_view text, size_t at) {
  // char may be signed, which would make bytes from 0x80 up compare as negative.
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the byte after the lead
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    ThrowInvalidByte(at, lead);
  }
  for (size_t k = 1; k < length; ++k) {
    // A text that ends in E2 82 has two of three bytes: at k = 2 the end is reached and 82 is
    // reported.
    if (at + k >= text.size()) ThrowIncomplete(byte(text.size() - 1));
    const unsigned char next = byte(at + k);
    if (next < low || next > high) ThrowInvalidByte(at + k, next);
    // The narrowed range holds for the second byte only; later ones may be any continuation byte.
    low = 0x80;
    high = 0xBF;
  }
  return length;
}

}  // namespace

void JsonTextWriter::AppendEscaped(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  size_t plainFrom = 0;  // the run of bytes that go out as they are
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
      ++i;
      continue;
    }
    if (c >= 0x80) {
      // A valid sequence stays in the plain run, so plainFrom does not move.
      i += SequenceLength(text, i);
      continue;
    }
    out.append(text.data() + plainFrom, i - plainFrom);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\r':
        out += "\\r";
        break;
      default: {
        const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
        out.append(escaped, sizeof escaped);
      }
    }
    plainFrom = ++i;
  }
  out.append(text.data() + plainFrom, text.size() - plainFrom);
}

void JsonTextWriter::Indent(size_t depth) { out_.append(depth * 2, ' '); }

void JsonTextWriter::BeginObject() {
  out_ += '{';
  hasMembers_.push_back(false);
}

void JsonTextWriter::EndObject() {
  const bool hadMembers = hasMembers_.back();
  hasMembers_.pop_back();
  if (hadMembers) {
    out_ += '\n';
    // The flag is already popped, so the brace lines up with the line that opened the object.
    Indent(hasMembers_.size());
  }
  out_ += '}';
}

void JsonTextWriter::Key(std::string_view key) {
  out_ += hasMembers_.back() ? ",\n" : "\n";
  hasMembers_.back() = true;
  Indent(hasMembers_.size());
  out_ += '"';
  AppendEscaped(out_, key);
  out_ += "\": ";
}

void JsonTextWriter::String(std::string_view value) {
  out_ += '"';
  AppendEscaped(out_, value);
  out_ += '"';
}

}  // namespace Corvane
