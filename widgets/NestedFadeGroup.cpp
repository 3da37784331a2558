/*
 * Gives the drawables under a fade group their matching fade components and ties those components
 * to the right group. The bridge table pairs each drawable type with a fade type and a function
 * that adds what is missing; it is applied on enable and again when children change. Enabling also
 * makes the fades below look up their parent again, and disabling passes the group's own parent to
 * Reparent.
 */
#include "widgets/NestedFadeGroup.h"

#include "widgets/NestedFadeGroupParticleSystem.h"
#include "widgets/NestedFadeGroupSpriteRenderer.h"
#include "widgets/NestedFadeGroupText.h"

namespace Nimbra::_2D {

namespace {

template <class Drawable, class Fade>
void AddMissingFor(Engine::SceneObject* root) {
  for (Drawable* drawable : root->GetComponentsInChildren<Drawable>(true)) {
    Engine::SceneObject* obj = drawable->GetSceneObject();
    // Objects that already have the fade are skipped, so repeated passes add no duplicates.
    if (obj->GetComponent<Fade>()) continue;
    // The flag is shared by all fade components and is raised just for the AddComponent call, so
    // it must be lowered straight after.
    NestedFadeGroupBase::QueuedOnComponentAdded = true;
    obj->AddComponent<Fade>();
    NestedFadeGroupBase::QueuedOnComponentAdded = false;
  }
}

template <class Fade, class... Drawables>
void Declare(std::vector<NestedFadeGroup::Bridge>& out) {
  const NestedFadeGroupBridgeAttribute declared = Fade::BridgeAttribute();
  using Adder = void (*)(Engine::SceneObject*);
  // Both arrays expand the same type list, so entry i of one belongs to entry i of the other. A
  // declared target type that is not among Drawables gets no bridge.
  const std::type_index kinds[] = {std::type_index(typeid(Drawables))...};
  const Adder adders[] = {&AddMissingFor<Drawables, Fade>...};
  for (const std::type_index& type : declared.TargetTypes)
    for (size_t i = 0; i < sizeof...(Drawables); ++i)
      if (kinds[i] == type) out.push_back({type, std::type_index(typeid(Fade)), adders[i]});
}

}  // namespace

const std::vector<NestedFadeGroup::Bridge>& NestedFadeGroup::bridges() {
  // Built on the first call and reused afterwards. A new fade type needs its own Declare line
  // here.
  static const std::vector<Bridge> registry = [] {
    std::vector<Bridge> out;
    Declare<NestedFadeGroupSpriteRenderer, Engine::SpriteRenderer>(out);
    Declare<NestedFadeGroupText, Engine::Text>(out);
    Declare<NestedFadeGroupParticleSystem, Engine::ParticleSystem>(out);
    return out;
  }();
  return registry;
}

void NestedFadeGroup::AddMissingBridges() {
  for (const Bridge& bridge : bridges()) bridge.addMissing(GetSceneObject());
}

void NestedFadeGroup::OnAlphaChanged(float alphaTotal) { AlphaChanged.Invoke(alphaTotal); }

void NestedFadeGroup::OnEnable() {
  // Runs first so that components added now are included in the parent updates below.
  AddMissingBridges();
  previousAlpha.reset();
  UpdateParent();
  for (Engine::Transform* child : GetTransform()->Children()) UpdateChildParents(child);
  // Fade components on the group's own object attach to it as well.
  for (auto* fade : GetComponents<NestedFadeGroupBase>())
    if (fade != this) fade->UpdateParent();
}

void NestedFadeGroup::UpdateChildParents(Engine::Transform* t) {
  bool stop = false;
  for (auto* fade : t->GetSceneObject()->GetComponents<NestedFadeGroupBase>()) {
    fade->UpdateParent();
    if (auto* group = dynamic_cast<NestedFadeGroup*>(fade); group && group->IsActiveAndEnabled()) stop = true;
  }
  // An active nested group takes charge of what lies beneath it, so the walk ends there; a
  // disabled one is passed through.
  if (stop) return;
  for (Engine::Transform* child : t->Children()) UpdateChildParents(child);
}

void NestedFadeGroup::OnDisable() {
  // Read before Unsubscribe so that listeners of Reparent receive the group this one was attached
  // to.
  NestedFadeGroup* parent = ParentGroup();
  Unsubscribe();
  Reparent.Invoke(parent);
}

void NestedFadeGroup::OnTransformChildrenChanged() { AddMissingBridges(); }

}  // namespace Nimbra::_2D
