#pragma once
// NestedFadeGroupBase: what every fade component shares. Each one has its own opacity and
// multiplies it with the opacity of the nearest enabled NestedFadeGroup above it; the product
// (AlphaTotal) is applied to the drawable the component serves. Changes travel along
// subscriptions from a group to the fade components directly below it, never by searching.
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Nimbra::_2D {

class NestedFadeGroup;

class NestedFadeGroupBase : public Engine::Behaviour {
 public:
  NestedFadeGroupBase();
  ~NestedFadeGroupBase() override;

  /// Own opacity (default 1).
  float alpha = 1;
  std::optional<float> previousAlpha;
  /// Ignore the opacity of the groups above.
  bool exclude = false;
  std::optional<bool> previousExclude;
  /// Set while a group adds a fade component for a drawable that had none.
  static bool QueuedOnComponentAdded;

  float AlphaSelf() const { return alpha; }
  /// Sets the own opacity and applies the result at once.
  void SetAlphaSelf(float value);
  bool Exclude() const { return exclude; }
  void SetExclude(bool value);
  /// The opacity applied to the drawable.
  float AlphaTotal() const { return alphaTotal_; }
  /// The nearest enabled group above (or on the same object), or null.
  NestedFadeGroup* ParentGroup() const { return parentGroup_.Get(); }

  /// Re-finds the parent group and subscribes to it (only while enabled).
  void UpdateParent();
  /// Attaches to group (null = none) and refreshes.
  void SetParent(NestedFadeGroup* group);
  /// Recomputes AlphaTotal from the parent group's opacity (1 without one).
  void RefreshAlpha();
  /// Recomputes AlphaTotal from parentAlpha and applies it.
  void UpdateAlpha(float parentAlpha);

  /// A further factor of this component (1 in the base).
  virtual float ExtraAlpha() const { return 1; }
  /// Finds the drawable this component serves.
  virtual void GetMissingReferences() {}
  /// Runs on the first update of a component a group added: adopt the drawable's opacity.
  virtual void OnComponentAdded() {}
  /// Applies AlphaTotal to the drawable.
  virtual void OnAlphaChanged(float alphaTotal) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnTransformParentChanged() override;
  /// Leaves the current parent group's events.
  void Unsubscribe();
  /// The nearest enabled group on this object or above that is not this component.
  NestedFadeGroup* FindParentGroup() const;

 private:
  void Subscribe(NestedFadeGroup* group);
  Engine::Ref<NestedFadeGroup> parentGroup_;
  int alphaListener_ = 0;
  int reparentListener_ = 0;
  float alphaTotal_ = 1;
  bool addedByGroup_ = false;
};

}  // namespace Nimbra::_2D
