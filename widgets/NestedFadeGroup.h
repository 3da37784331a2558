#pragma once
// NestedFadeGroup: a fade group. Its opacity multiplies into every fade component below it
// down to the next enabled group, so a whole hierarchy of sprites, texts and particles fades
// as one. When enabled (and when its children change) it gives every drawable below it that
// lacks one the fade component that serves its kind; when disabled it hands its children to
// its own parent group.
#include <typeindex>
#include <vector>

#include "widgets/NestedFadeGroupBase.h"

namespace Nimbra::_2D {

/// Declares which drawable kinds a fade component class serves.
struct NestedFadeGroupBridgeAttribute {
  std::vector<std::type_index> TargetTypes;
};

class NestedFadeGroup : public NestedFadeGroupBase {
 public:
  /// A drawable kind and the fade component kind that serves it.
  struct Bridge {
    std::type_index SourceType;
    std::type_index DestinationType;
    /// Adds the destination component to every source drawable below root that lacks one.
    void (*addMissing)(Engine::SceneObject* root);
  };

  /// Raised with AlphaTotal whenever it is recomputed.
  Engine::Event<float> AlphaChanged;
  /// Raised on disable with the group the children should attach to.
  Engine::Event<NestedFadeGroup*> Reparent;

  /// The bridge registry, built from the declarations on first use.
  static const std::vector<Bridge>& bridges();

  void OnAlphaChanged(float alphaTotal) override;
  /// Gives every drawable below this group (inactive ones too) its missing fade component.
  void AddMissingBridges();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChildrenChanged() override;

 private:
  void UpdateChildParents(Engine::Transform* t);
};

}  // namespace Nimbra::_2D
