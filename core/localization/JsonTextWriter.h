#pragma once
// JsonTextWriter: writes nested JSON objects of strings as text, straight into a string, byte
// for byte as nlohmann's dump(2) writes the same tree (two-space indent, "key": value, "{}" for
// an empty object, strings escaped the same way: \" \\ \b \f \n \r \t, other control bytes as
// \u00xx, everything else as it is). So a large table is written without first building it as
// a JSON tree. Text that is not valid UTF-8 throws the library's own error (type_error 316,
// with the same message), at the same string, so callers see what the tree form gives them.
#include <string>
#include <string_view>
#include <vector>

namespace Corvane {

class JsonTextWriter {
 public:
  /// Appends to out, which the caller may reserve.
  explicit JsonTextWriter(std::string& out) : out_(out) {}

  /// Opens an object: the whole text, or the value of the key just written.
  void BeginObject();
  void EndObject();
  /// The next member's key (inside an object); its value follows.
  void Key(std::string_view key);
  /// A string value.
  void String(std::string_view value);

  /// Appends text as the inside of a JSON string (without the quotes).
  static void AppendEscaped(std::string& out, std::string_view text);

 private:
  void Indent(size_t depth);

  std::string& out_;
  std::vector<bool> hasMembers_;  // per open object
};

}  // namespace Corvane
