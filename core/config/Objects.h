#pragma once
// Objects<T>: an ordered list asset (catalogues, colour lists, lists of names). Get and Set
// check the index and throw std::out_of_range rather than touch memory outside the list;
// RandomSelect(true) moves the chosen element to the end of the asset's own list (the list
// is resizable, so balanced selection works on list assets too).
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/config/ConfigAsset.h"
#include "core/util/Rand.h"

namespace Nimbra::Scriptables {

template <class T>
class Objects : public ConfigAsset {
 public:
  std::vector<T> objects;

  int Count() const { return static_cast<int>(objects.size()); }
  /// The element at index (std::out_of_range outside the list).
  T& Get(int index) { return objects.at(Checked(index)); }
  const T& Get(int index) const { return objects.at(Checked(index)); }
  void Set(int index, T value) { objects.at(Checked(index)) = std::move(value); }
  std::vector<T> ToList() const { return objects; }
  std::vector<T> Clone() const { return objects; }
  /// min(length, Count − startIndex) elements from startIndex; needs 0 <= startIndex <= Count
  /// and length >= 0 (std::out_of_range otherwise).
  std::vector<T> Clone(int startIndex, int length) const {
    if (startIndex < 0 || startIndex > Count() || length < 0) throw std::out_of_range("Objects.Clone: bad range");
    const int n = std::min(length, Count() - startIndex);
    return std::vector<T>(objects.begin() + startIndex, objects.begin() + startIndex + n);
  }
  T RandomSelect(bool balanced) { return Utils::Rand::Select(objects, balanced); }
  std::vector<T> RandomSelect(int count) const { return Utils::Rand::Select(objects, count); }
  std::vector<T> RandomSelect(int count) { return Utils::Rand::Select(std::as_const(objects), count); }
  std::vector<T> RandomSort() const { return RandomSelect(Count()); }
  /// Replaces the list by itself followed by others.
  void Append(const std::vector<T>& others) { objects.insert(objects.end(), others.begin(), others.end()); }
  /// Each element through converter.
  template <class U>
  std::vector<U> Convert(const std::function<U(const T&)>& converter) const {
    std::vector<U> out;
    out.reserve(objects.size());
    for (const T& o : objects) out.push_back(converter(o));
    return out;
  }
  template <class U>
  std::vector<U> ConvertToList(const std::function<U(const T&)>& converter) const {
    return Convert<U>(converter);
  }

 protected:
  static size_t Checked(int index) {
    if (index < 0) throw std::out_of_range("Objects: negative index");
    return static_cast<size_t>(index);
  }
};

}  // namespace Nimbra::Scriptables
