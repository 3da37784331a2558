#pragma once
// SerializableDictionaryBase: a hash map at run time that the content files save as two
// parallel arrays (keys, values). OnBeforeSerialize fills the arrays from the map; after a
// load, OnAfterDeserialize rebuilds the map from them and drops them. Arrays of different
// lengths (or a missing one) are ignored and leave the map as it was, so a damaged asset loads
// empty rather than half-filled. A key saved twice keeps its later value.
//
// Two shapes: SerializableDictionary<K, V> saves each value as it is; the three-argument
// SerializableDictionary<K, V, S> wraps each value in a storage object S with a `data` field
// (SerializableDictionaryStorage<T> or a subclass, for values that are lists or maps).
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Nimbra::Containers {

template <class TKey, class TValue, class TValueStorage>
class SerializableDictionaryBase {
 public:
  using Map = std::unordered_map<TKey, TValue>;
  SerializableDictionaryBase() = default;
  // Declared so that a move moves (a virtual destructor alone would turn every move into a copy).
  SerializableDictionaryBase(const SerializableDictionaryBase&) = default;
  SerializableDictionaryBase(SerializableDictionaryBase&&) noexcept = default;
  SerializableDictionaryBase& operator=(const SerializableDictionaryBase&) = default;
  SerializableDictionaryBase& operator=(SerializableDictionaryBase&&) noexcept = default;
  virtual ~SerializableDictionaryBase() = default;

  /// The value of key, inserted default-constructed when absent.
  TValue& operator[](const TKey& key) { return m_dict[key]; }
  /// Adds key; false (nothing changed) when it is already present.
  bool Add(const TKey& key, TValue value) { return m_dict.emplace(key, std::move(value)).second; }
  bool ContainsKey(const TKey& key) const { return m_dict.find(key) != m_dict.end(); }
  bool Remove(const TKey& key) { return m_dict.erase(key) > 0; }
  /// True and the value when key is present; value is untouched otherwise.
  bool TryGetValue(const TKey& key, TValue& value) const {
    auto it = m_dict.find(key);
    if (it == m_dict.end()) return false;
    value = it->second;
    return true;
  }
  /// The stored value of key, or null; valid until the map changes.
  const TValue* Find(const TKey& key) const {
    auto it = m_dict.find(key);
    return it == m_dict.end() ? nullptr : &it->second;
  }
  TValue* Find(const TKey& key) {
    auto it = m_dict.find(key);
    return it == m_dict.end() ? nullptr : &it->second;
  }
  void Clear() { m_dict.clear(); }
  int Count() const { return static_cast<int>(m_dict.size()); }
  std::vector<TKey> Keys() const {
    std::vector<TKey> keys;
    keys.reserve(m_dict.size());
    for (const auto& [k, v] : m_dict) keys.push_back(k);
    return keys;
  }
  std::vector<TValue> Values() const {
    std::vector<TValue> values;
    values.reserve(m_dict.size());
    for (const auto& [k, v] : m_dict) values.push_back(v);
    return values;
  }
  auto begin() { return m_dict.begin(); }
  auto end() { return m_dict.end(); }
  auto begin() const { return m_dict.begin(); }
  auto end() const { return m_dict.end(); }
  /// The inner map.
  Map& Dict() { return m_dict; }
  const Map& Dict() const { return m_dict; }

  /// Writes the map into the two saved arrays (map enumeration order).
  void OnBeforeSerialize() {
    m_keys.emplace();
    m_values.emplace(m_dict.size());
    m_keys->reserve(m_dict.size());
    int i = 0;
    for (const auto& [key, value] : m_dict) {
      m_keys->push_back(key);
      SetValue(*m_values, i++, value);
    }
  }
  /// Rebuilds the map from the saved arrays, then drops them.
  void OnAfterDeserialize() {
    if (!m_keys || !m_values || m_keys->size() != m_values->size()) return;
    m_dict.clear();
    for (size_t i = 0; i < m_keys->size(); ++i) m_dict[(*m_keys)[i]] = GetValue(*m_values, static_cast<int>(i));
    m_keys.reset();
    m_values.reset();
  }

  /// The saved arrays (absent outside saving and loading).
  std::optional<std::vector<TKey>> m_keys;
  std::optional<std::vector<TValueStorage>> m_values;

 protected:
  virtual void SetValue(std::vector<TValueStorage>& storage, int i, const TValue& value) = 0;
  virtual TValue GetValue(const std::vector<TValueStorage>& storage, int i) = 0;

  Map m_dict;
};

/// The wrapper a value is saved in when the saver cannot nest it directly.
template <class T>
struct SerializableDictionaryStorage {
  T data{};
};

/// Plain shape: the saved value is the value itself.
template <class TKey, class TValue, class TValueStorage = void>
class SerializableDictionary : public SerializableDictionaryBase<TKey, TValue, TValueStorage> {
 protected:
  void SetValue(std::vector<TValueStorage>& storage, int i, const TValue& value) override {
    storage[static_cast<size_t>(i)].data = value;
  }
  TValue GetValue(const std::vector<TValueStorage>& storage, int i) override {
    return storage[static_cast<size_t>(i)].data;
  }
};

template <class TKey, class TValue>
class SerializableDictionary<TKey, TValue, void> : public SerializableDictionaryBase<TKey, TValue, TValue> {
 protected:
  void SetValue(std::vector<TValue>& storage, int i, const TValue& value) override {
    storage[static_cast<size_t>(i)] = value;
  }
  TValue GetValue(const std::vector<TValue>& storage, int i) override { return storage[static_cast<size_t>(i)]; }
};

}  // namespace Nimbra::Containers
