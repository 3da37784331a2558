#pragma once
// Prefs: the only way the game reaches the engine's preference store. It writes typed values as
// text and, when asked (the game always asks), enciphers both key and value:
//   stored key   "KEY-"   + Base64(AES-128-ECB(UTF-8 key))    under App::KeyBytes
//   stored value "VALUE-" + Base64(AES-128-ECB(UTF-8 value))
// ECB without an IV is deterministic, so a key always enciphers to the same stored key (lookup
// works and entries stay readable across versions). The enciphered form of each key is computed
// once and kept, and so is each deciphered value (written through on SetValue): a read of a
// key whose entry has not changed costs about one map look-up. Any change of the store, by
// Prefs or by another writer, or a store reopened after a restart, makes the next read compare
// the stored text again, so what is read is always what is stored.
//
// A stored value that does not decipher (damaged, not Base64, bad padding) reads as the
// caller's default, with one warning per read naming the key. An empty or null key is ignored
// on writes and gives the default on reads. Nothing here deletes entries. A change reaches the
// disk before SetValue returns unless its key is one that is harmless to lose (PrefsDurability).
// Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/app/Log.h"
#include "core/variant/EnumExtension.h"
#include "core/variant/StringConverter.h"

namespace Nimbra::Utils {

class Prefs {
 public:
  /// Stores value under key (enciphered when encrypt).
  static void SetValue(std::string_view key, std::string_view value, bool encrypt = true);
  /// The text under key; defaultValue when missing or when it does not decipher (warning).
  static std::string GetValue(std::string_view key, std::string_view defaultValue, bool encrypt = true);
  static void SetString(std::string_view key, std::string_view value, bool encrypt = true);
  /// Same as GetValue.
  static std::string GetString(std::string_view key, std::string_view defaultValue, bool encrypt = true);

  /// "True"/"False"; reads "true"/"false" in any case, blanks around allowed.
  static void SetBool(std::string_view key, bool value, bool encrypt = true);
  static bool GetBool(std::string_view key, bool defaultValue, bool encrypt = true);
  /// Decimal text.
  static void SetInt(std::string_view key, std::int32_t value, bool encrypt = true);
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue, bool encrypt = true);
  /// Invariant decimal text ('.' separator), whatever the process locale.
  static void SetFloat(std::string_view key, float value, bool encrypt = true);
  static float GetFloat(std::string_view key, float defaultValue, bool encrypt = true);

  /// The member's name (its number when it has none; see EnumExtension.h).
  template <Extensions::Enumeration E>
  static void SetEnum(std::string_view key, E value, bool encrypt = true) {
    SetValue(key, Extensions::EnumExtension::SaveToString(value), encrypt);
  }
  /// A member name in any letter case, or a number; a text that is neither logs the parse error.
  /// A missing entry gives defaultValue silently.
  template <Extensions::Enumeration E>
  static E GetEnum(std::string_view key, E defaultValue, bool encrypt = true) {
    return Extensions::LoadToEnum(GetValue(key, {}, encrypt), defaultValue);
  }
  /// Any type through its string converter (StringConverter<T>::Default). A type without one
  /// is a caller error: logged, nothing written.
  template <class T>
  static void Set(std::string_view key, const T& value, bool encrypt = true) {
    if (const StringConverter<T>* converter = StringConverter<T>::Default()) {
      SetValue(key, converter->ToString(value), encrypt);
    } else {
      Log::ErrorFormat("Prefs.Set: no string converter for the value of {0}", key);
    }
  }

  /// The three transformations of the enciphered form.
  static std::string EncryptKey(std::string_view key);
  static std::string EncryptValue(std::string_view value);
  /// Drops the first 6 characters (the "VALUE-" prefix, not compared) and deciphers the rest.
  /// Throws Cryptography::CryptoError when the text does not decipher.
  static std::string DecryptValue(std::string_view encryptedValue);
};

}  // namespace Nimbra::Utils
