/*
 * Ties a badge's visibility to a stored flag, refreshed at start and on each bus message while
 * registered.
 */
#include "composition/panels/DURedPoint.h"

#include "core/bus/MessagerCenter.h"
#include "core/prefs/Prefs.h"

void DURedPoint::Awake() {
  Nimbra::MessagerCenter<>::Register(Nimbra::Messages::UpdateRedPoint,
                                     Nimbra::DelegateDef(this, &DURedPoint::UpdateRedPoint));
  registered_ = true;
}

void DURedPoint::Start() { UpdateRedPoint(); }

void DURedPoint::OnDisable() {
  if (!registered_) return;
  Nimbra::MessagerCenter<>::UnRegister(Nimbra::Messages::UpdateRedPoint,
                                       Nimbra::DelegateDef(this, &DURedPoint::UpdateRedPoint));
  registered_ = false;
}

void DURedPoint::UpdateRedPoint() {
  const bool on = Nimbra::Utils::Prefs::GetBool(key, true);
  // Hides by scale because deactivating the object would run OnDisable and end the registration.
  GetTransform()->SetLocalScale(on ? Engine::Vector3::one() : Engine::Vector3::zero());
}
