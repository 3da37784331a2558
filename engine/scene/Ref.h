#pragma once
// Ref<T>: a weak handle to an engine object (or to an interface one implements). It compares
// by identity and reads as false once its target has been destroyed. Keep a Ref, never a raw
// pointer, for anything held across frames.
#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/scene/Object.h"

namespace Engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}                                     // NOLINT: implicit, like a null pointer
  Ref(T* target) : ptr_(target), token_(TokenOf(target)) {}  // NOLINT
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.RawUnchecked()), token_(other.TokenUnchecked()) {}  // NOLINT

  /// The target, or null when there is none or it has been destroyed.
  T* Get() const { return token_ && token_->alive ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    T* p = Get();
    assert(p && "dereferenced a dead or empty Ref");
    return p;
  }
  T& operator*() const { return *operator->(); }

  /// The same target seen as another type (dynamic cast); empty when it is not one.
  template <class U>
  Ref<U> As() const {
    T* p = Get();
    return p ? Ref<U>(dynamic_cast<U*>(p)) : Ref<U>();
  }

  /// Identity: two handles are equal when they were made from the same object. A dead handle
  /// also equals nullptr.
  template <class U>
  bool operator==(const Ref<U>& o) const {
    if (!Get() && !o.Get()) return true;
    return token_ == o.TokenUnchecked() && token_ != nullptr;
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* p) const { return Get() == p; }

  void Reset() {
    ptr_ = nullptr;
    token_.reset();
  }

  // For conversions and containers; the raw pointer may dangle.
  T* RawUnchecked() const { return ptr_; }
  const std::shared_ptr<LifeToken>& TokenUnchecked() const { return token_; }

 private:
  static std::shared_ptr<LifeToken> TokenOf(T* target) {
    if (!target) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<const Object*>(target)->Token();
    } else {
      const Object* o = dynamic_cast<const Object*>(target);
      assert(o && "Ref<T> of an interface needs an engine object behind it");
      return o ? o->Token() : nullptr;
    }
  }

  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> token_;
};

/// True when p points to a live object; for pointers received within one call.
template <class T>
bool IsAlive(const Ref<T>& r) {
  return static_cast<bool>(r);
}

}  // namespace Engine

/// Agrees with ==: every dead or empty handle hashes alike (they all equal nullptr), a live one
/// by its target's identity. A handle used as a key therefore changes hash when its target
/// dies; drop such keys when their objects are destroyed.
template <class T>
struct std::hash<Engine::Ref<T>> {
  size_t operator()(const Engine::Ref<T>& r) const noexcept {
    return std::hash<const void*>()(r.Get() ? r.TokenUnchecked().get() : nullptr);
  }
};
