/*
 * Turns saved values and whole records into byte strings and back. Encoding visits a value with
 * Writer, which appends the payload alone, so the kind has to be kept beside it: a record puts it
 * in a byte before each payload, a single value leaves it to the caller. Decoding runs the bytes
 * through a Reader whose failure flag sticks, so several fields can be read before one test. The
 * field order in Writer and Reader must stay the same, or stored data decodes wrongly.
 */
#include "engine/storage/SaveCodec.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace Engine::SaveCodec {
namespace {

// Keys and texts longer than this are not something the game writes; a larger length field
// means the bytes are damaged.
constexpr std::uint32_t kMaxLength = 64u * 1024u * 1024u;

// Puts the lowest byte first on any machine: 0x01020304 becomes 04 03 02 01.
void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}
void PutFloat(std::string& out, float f) { PutU32(out, std::bit_cast<std::uint32_t>(f)); }
void PutText(std::string& out, std::string_view text) {
  PutU32(out, static_cast<std::uint32_t>(text.size()));
  out.append(text);
}

struct Writer {
  std::string& out;
  void operator()(const std::string& s) const { PutText(out, s); }
  void operator()(std::int32_t v) const { PutU32(out, static_cast<std::uint32_t>(v)); }
  void operator()(bool v) const { out.push_back(v ? '\1' : '\0'); }
  void operator()(const Vector2& v) const {
    PutFloat(out, v.x);
    PutFloat(out, v.y);
  }
  void operator()(const Vector3& v) const {
    PutFloat(out, v.x);
    PutFloat(out, v.y);
    PutFloat(out, v.z);
  }
  void operator()(const Quaternion& q) const {
    PutFloat(out, q.x);
    PutFloat(out, q.y);
    PutFloat(out, q.z);
    PutFloat(out, q.w);
  }
  void operator()(const Color& c) const {
    PutFloat(out, c.r);
    PutFloat(out, c.g);
    PutFloat(out, c.b);
    PutFloat(out, c.a);
  }
};

// Reads from a byte range; any read past the end sets failed and returns zeros.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool Failed() const { return failed_; }
  bool AtEnd() const { return pos_ == bytes_.size(); }

  std::uint32_t U32() {
    if (!Need(4)) return 0;
    std::uint32_t v = 0;
    // The cast to unsigned char keeps bytes from 0x80 up from being sign-extended, which would set
    // the higher bits of v as well.
    for (int i = 0; i < 4; ++i)
      v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[pos_ + i])) << (8 * i);
    pos_ += 4;
    return v;
  }
  float Float() { return std::bit_cast<float>(U32()); }
  std::uint8_t Byte() {
    if (!Need(1)) return 0;
    return static_cast<std::uint8_t>(bytes_[pos_++]);
  }
  std::string Text() {
    const std::uint32_t n = U32();
    // A cut-off length reads as 0, but Need(0) still reports the earlier failure, so it is not
    // taken for an empty text.
    if (n > kMaxLength || !Need(n)) {
      failed_ = true;
      return {};
    }
    std::string s(bytes_.substr(pos_, n));
    pos_ += n;
    return s;
  }

  std::optional<SaveValue> Value(SaveKind kind) {
    std::optional<SaveValue> v;
    switch (kind) {
      case SaveKind::Text:
        v = SaveValue(Text());
        break;
      case SaveKind::Int:
        v = SaveValue(static_cast<std::int32_t>(U32()));
        break;
      case SaveKind::Bool: {
        const std::uint8_t b = Byte();
        // Writer puts only 0 or 1 for a bool, so a larger byte means damage.
        if (b > 1) failed_ = true;
        v = SaveValue(b == 1);
        break;
      }
      case SaveKind::Vector2: {
        // Declarators in one declaration are evaluated left to right, which keeps these reads in
        // the order Writer used.
        const float x = Float(), y = Float();
        v = SaveValue(Vector2{x, y});
        break;
      }
      case SaveKind::Vector3: {
        const float x = Float(), y = Float(), z = Float();
        v = SaveValue(Vector3{x, y, z});
        break;
      }
      case SaveKind::Quaternion: {
        const float x = Float(), y = Float(), z = Float(), w = Float();
        v = SaveValue(Quaternion{x, y, z, w});
        break;
      }
      case SaveKind::Color: {
        const float r = Float(), g = Float(), b = Float(), a = Float();
        v = SaveValue(Color{r, g, b, a});
        break;
      }
      default:
        failed_ = true;
        break;
    }
    if (failed_) return std::nullopt;
    return v;
  }

 private:
  bool Need(std::size_t n) {
    // pos_ never passes the size, so the subtraction cannot wrap, while a sum of pos_ and n might.
    // With 10 bytes and pos_ at 8, a request for 4 fails because only 2 are left.
    if (failed_ || bytes_.size() - pos_ < n) {
      failed_ = true;
      return false;
    }
    return true;
  }

  std::string_view bytes_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

}  // namespace

std::string EncodeValue(const SaveValue& value) {
  std::string out;
  std::visit(Writer{out}, value.Raw());
  return out;
}

std::optional<SaveValue> DecodeValue(SaveKind kind, std::string_view bytes) {
  Reader r(bytes);
  auto v = r.Value(kind);
  // Leftover bytes are refused too: five bytes given for an Int start with a readable number but
  // are not a valid payload.
  if (!v || !r.AtEnd()) return std::nullopt;
  return v;
}

std::string EncodeRecord(const SaveRecord& record) {
  std::string out;
  PutU32(out, static_cast<std::uint32_t>(record.Count()));
  for (const auto& [key, value] : record) {
    PutText(out, key);
    out.push_back(static_cast<char>(value.Kind()));
    std::visit(Writer{out}, value.Raw());
  }
  return out;
}

std::optional<SaveRecord> DecodeRecord(std::string_view bytes) {
  Reader r(bytes);
  // The count is tested against the input size before the loop relies on it: 16 bytes allow at
  // most 16 / 6 = 2 entries.
  const std::uint32_t count = r.U32();
  // Each entry takes at least 6 bytes (key length, kind, a bool); a larger count is damage.
  if (r.Failed() || count > bytes.size() / 6) return std::nullopt;
  SaveRecord record;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string key = r.Text();
    const auto kind = static_cast<SaveKind>(r.Byte());
    if (r.Failed()) return std::nullopt;
    auto value = r.Value(kind);
    if (!value || record.Contains(key)) return std::nullopt;
    record.Set(key, std::move(*value));
  }
  if (!r.AtEnd()) return std::nullopt;
  return record;
}

}  // namespace Engine::SaveCodec
