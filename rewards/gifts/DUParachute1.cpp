/*
 * Replaces the base class's timing with a revenue test, while preparation, fall and tap handling
 * stay those of DUParachute. Start, earned rewards and the timer all lead to TryDrop, which
 * decides alone whether a parachute comes.
 */
#include "rewards/gifts/DUParachute1.h"

#include "core/app/Session.h"
#include "core/bus/MessagerCenter.h"
#include "engine/scene/Time.h"

using Nimbra::DelegateDef;
using Nimbra::MessagerCenter;

void DUParachute1::Awake() {
  logEvents_ = false;
  MessagerCenter<std::string>::Register(Nimbra::Messages::OnUserEarnedReward,
                                        DelegateDef<std::string>(this, &DUParachute1::OnUserEarnedReward));
}

void DUParachute1::OnDestroy() {
  MessagerCenter<std::string>::UnRegister(Nimbra::Messages::OnUserEarnedReward,
                                          DelegateDef<std::string>(this, &DUParachute1::OnUserEarnedReward));
}

void DUParachute1::Start() {
  DUParachute::Start();
  TryDrop();
}

// The base Update is not called, so ad fill and fillFirstShow play no part here.
void DUParachute1::Update() {
  if (!startTime) return;
  time += Engine::Time::DeltaTime();
  if (time > maxTime) {
    time = 0;
    TryDrop();
  }
}

void DUParachute1::OnUserEarnedReward(const std::string&) { TryDrop(); }

void DUParachute1::TryDrop() {
  if (isShow || isPanleShow) return;
  // Revenue is scaled to thousandths: with maxHighValue 50, a revenue of 0.05 is about the limit
  // and 0.06 passes.
  if (!(Nimbra::Session::Current().revenue * 1000.0 > maxHighValue)) return;
  PrepareParachute();
  if (prepareState == 0) return;
  Drop();
  if (Engine::SkeletonView* view = skeleton.Get()) {
    view->ClearTracks();
    if (view->HasAnimation(kIdleAnimation)) view->SetAnimation(0, kIdleAnimation, true);
  }
}

void DUParachute1::DOMoveComplete() {
  DUParachute::DOMoveComplete();
  time = 0;
  startTime = true;
}

void DUParachute1::OnParachuteClick() {
  // Taken before the base call, which sets clickState and would make an accepted tap look like a
  // refused one.
  const bool handled = !clickState && isShow;
  DUParachute::OnParachuteClick();
  if (!handled) return;
  if (Engine::SkeletonView* view = skeleton.Get())
    if (view->HasAnimation(kOpenAnimation)) view->SetAnimation(0, kOpenAnimation, false);
}
