#pragma once
// DelegateDef: a bus handler bound to one target object and one of its methods. Two handlers
// built from the same object and the same method compare equal, which is how a component
// unregisters exactly what it registered. When the target is an engine object the handler
// also watches its life token, so the bus can tell that the target has been destroyed and must
// not be called any more.
//
//   DelegateDef<>             handler of the plain bus:   void Method()
//   DelegateDef<std::string>  handler of a typed bus:     void Method(std::string) or (const std::string&)
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/scene/Object.h"

namespace Nimbra {

/// Who a handler is bound to: its identity, and (for engine objects) the token that says
/// whether it still lives.
struct DelegateTarget {
  const void* identity = nullptr;
  std::shared_ptr<Engine::LifeToken> token;  ///< empty for targets that are not engine objects

  /// True when the target is an engine object that the engine has destroyed.
  bool IsDestroyed() const { return token && !token->alive; }
  bool IsEngineObject() const { return token != nullptr; }
  /// The same object: same address and, for engine objects, the same life (a new object at the
  /// address of a destroyed one is another target).
  bool operator==(const DelegateTarget& o) const { return identity == o.identity && token == o.token; }
};

namespace BusDetail {

template <class Method>
struct MethodTraits;
#define NIMBRA_METHOD_TRAITS(QUALIFIERS)           \
  template <class C, class R, class... P>          \
  struct MethodTraits<R (C::*)(P...) QUALIFIERS> { \
    using Class = C;                               \
  };
NIMBRA_METHOD_TRAITS()
NIMBRA_METHOD_TRAITS(const)
NIMBRA_METHOD_TRAITS(noexcept)
NIMBRA_METHOD_TRAITS(const noexcept)
#undef NIMBRA_METHOD_TRAITS

template <class T>
DelegateTarget TargetOf(T* target) {
  DelegateTarget t;
  if constexpr (std::is_polymorphic_v<T>) {
    t.identity = dynamic_cast<const void*>(target);
  } else {
    t.identity = static_cast<const void*>(target);
  }
  if constexpr (std::is_base_of_v<Engine::Object, T>) {
    t.token = static_cast<const Engine::Object*>(target)->Token();
  } else if constexpr (std::is_polymorphic_v<T>) {
    if (auto* o = dynamic_cast<const Engine::Object*>(target)) t.token = o->Token();
  }
  return t;
}

}  // namespace BusDetail

template <class... Args>
class DelegateDef {
  static_assert(sizeof...(Args) <= 1, "a bus message carries at most one payload");

 public:
  DelegateDef() = default;

  /// Binds method of target. The target must outlive the registration unless it is an engine
  /// object (then the bus notices its destruction).
  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> &&
      std::is_base_of_v<typename BusDetail::MethodTraits<Method>::Class, T> &&
      std::is_invocable_v<Method, typename BusDetail::MethodTraits<Method>::Class*, const Args&...>
      DelegateDef(T* target, Method method) {
    using C = typename BusDetail::MethodTraits<Method>::Class;
    static_assert(sizeof(Method) <= kMethodSize, "method pointer larger than the handler's slot");
    if (!target) return;
    target_ = BusDetail::TargetOf(target);
    call_.object = static_cast<void*>(static_cast<C*>(target));
    std::memcpy(call_.method, &method, sizeof(Method));
    call_.ops = &OpsFor<C, Method>::ops;
  }

  /// Calls the method on the target. Only valid while the target lives.
  void operator()(const Args&... args) const { call_(args...); }

  /// False for a default-constructed handler or one made with a null target.
  explicit operator bool() const { return call_.ops != nullptr; }
  const DelegateTarget& Target() const { return target_; }

  /// Same target object and same method.
  bool operator==(const DelegateDef& o) const {
    return call_.ops == o.call_.ops && target_ == o.target_ &&
           (!call_.ops || call_.ops->equal(call_.method, o.call_.method));
  }

 private:
  static constexpr std::size_t kMethodSize = 4 * sizeof(void*);
  struct Ops;

 public:
  /// The call alone, without the target's life token: cheap to copy for one delivery.
  struct Call {
    void* object = nullptr;
    alignas(std::max_align_t) unsigned char method[kMethodSize] = {};
    const Ops* ops = nullptr;
    void operator()(const Args&... args) const {
      if (ops) ops->invoke(object, method, args...);
    }
  };
  const Call& GetCall() const { return call_; }

 private:
  struct Ops {
    void (*invoke)(void* object, const unsigned char* method, const Args&... args);
    bool (*equal)(const unsigned char* a, const unsigned char* b);
  };
  template <class C, class Method>
  struct OpsFor {
    static Method Load(const unsigned char* bytes) {
      Method m;
      std::memcpy(&m, bytes, sizeof(Method));
      return m;
    }
    static void Invoke(void* object, const unsigned char* method, const Args&... args) {
      std::invoke(Load(method), static_cast<C*>(object), args...);
    }
    static bool Equal(const unsigned char* a, const unsigned char* b) { return Load(a) == Load(b); }
    static constexpr Ops ops{&Invoke, &Equal};
  };

  DelegateTarget target_;
  Call call_;
};

// Deduction from the method: DelegateDef(this, &Listener::OnUpdate) needs no template arguments.
template <class T, class C>
DelegateDef(T*, void (C::*)()) -> DelegateDef<>;
template <class T, class C>
DelegateDef(T*, void (C::*)() const) -> DelegateDef<>;
template <class T, class C, class P>
DelegateDef(T*, void (C::*)(P)) -> DelegateDef<std::remove_cvref_t<P>>;
template <class T, class C, class P>
DelegateDef(T*, void (C::*)(P) const) -> DelegateDef<std::remove_cvref_t<P>>;

}  // namespace Nimbra
