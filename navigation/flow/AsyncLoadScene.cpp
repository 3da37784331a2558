/*
 * Fills a loading bar while a scene loads, in two loaders that divide the work alike. A coroutine
 * begun in Start owns the load, while Update eases the displayed value towards a target each frame
 * and releases the scene once the bar counts as full. The two halves meet in member fields, so
 * Update has to cope with an operation that is still empty. The session's scene name must be set
 * before Start runs.
 */
#include "navigation/flow/AsyncLoadScene.h"

#include <algorithm>
#include <cmath>

#include "core/app/Log.h"
#include "core/app/Session.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/Time.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/Waits.h"

using Nimbra::Session;

// ---- AsyncLoadScene

float AsyncLoadScene::DisplayedValue() const { return loadingScrollbar ? loadingScrollbar->Value() : value_; }

void AsyncLoadScene::Show(float v) {
  value_ = v;
  if (loadingScrollbar) loadingScrollbar->SetValueWithoutNotify(v);
  if (bar) bar->SetFillAmount(v);
}

void AsyncLoadScene::Start() {
  Show(0.0f);
  Engine::StartRoutine(this, LoadRoutine());
}

std::shared_ptr<Engine::AsyncOperation> AsyncLoadScene::BeginLoad(const std::string& sceneName) {
  return Engine::SceneManager::LoadSceneAsync(sceneName);
}

Engine::Task<> AsyncLoadScene::LoadRoutine() {
  operation = BeginLoad(Session::Current().nextSceneName);
  // Without an operation Update reads the progress as 0, so its stall guard takes over after
  // kStallSeconds.
  if (!operation) co_return;
  // Held back until Update shows 100 %; otherwise the scene could switch while the bar is still
  // moving.
  operation->SetAllowSceneActivation(false);
  co_await Engine::WaitFor(operation);
}

void AsyncLoadScene::Update() {
  if (gaveUp_) return;
  const float dt = Engine::Time::DeltaTime();
  const float progress = operation ? operation->Progress() : 0.0f;
  targetValue = progress >= 0.9f ? 1.0f : progress;

  float v = DisplayedValue();
  if (v != targetValue) {
    // With v 0.2, target 1, dt 0.05 and speed 1 this gives 0.24; the clamp keeps a long frame from
    // overshooting.
    v += (targetValue - v) * std::clamp(dt * loadingSpeed, 0.0f, 1.0f);
    // The snap matters because the cast below truncates: 0.995 would read 99, and activation waits
    // for exactly 100.
    if (std::fabs(v - targetValue) < 0.01f) v = targetValue;
    Show(v);
  }
  const int percent = static_cast<int>(v * 100.0f);
  if (loadingText) loadingText->SetText(std::to_string(percent) + "%");
  if (percent == 100 && operation) operation->SetAllowSceneActivation(true);

  // Stall guard: a load that never leaves zero is replaced by a direct one.
  if (progress == 0.0f) {
    times += dt;
    if (times > kStallSeconds) {
      times = 0.0f;
      Nimbra::Log::Error(kStallError + Session::Current().nextSceneName);
      Engine::StopRoutines(this);
      targetValue = 1.0f;
      if (!Engine::SceneManager::LoadScene(Session::Current().nextSceneName)) {
        // No such scene: take the panel away so the player is back on the screen they left.
        gaveUp_ = true;
        Engine::Destroy(GetSceneObject());
      }
    }
  }
}

// ---- DUAsyncLoadScene

void DUAsyncLoadScene::Start() {
  value = initValue;
  shown_ = loadingScrollbar ? loadingScrollbar->Value() : 0.0f;
  Engine::StartRoutine(this, LoadRoutine());
}

Engine::Task<> DUAsyncLoadScene::LoadRoutine() {
  const std::string key = Session::Current().nextSceneName;
  auto handle = Engine::AssetLoader::LoadSceneAsync(key, false);
  while (!handle.IsDone()) {
    const float percent = handle.PercentComplete();
    // The target does not fall below initValue: with 0.4, a reported 0.25 changes nothing and 0.6
    // moves it to 0.6.
    if (loadingScrollbar && percent >= initValue) value = percent;
    co_await Engine::NextFrame();
  }
  if (handle.Status() == Engine::AsyncOperationStatus::Succeeded) {
    value = 1.0f;
    _loadSceneOperation = handle.Result();
  } else {
    Nimbra::Log::WarningFormat(kLoadFailed, key, handle.Error());
    // The bar would never fill: take the panel away so the player is back on their screen.
    Engine::Destroy(GetSceneObject());
  }
}

void DUAsyncLoadScene::Update() {
  const float step = std::clamp(Engine::Time::DeltaTime(), 0.0f, 1.0f);
  float v = loadingScrollbar ? loadingScrollbar->Value() : shown_;
  v += (value - v) * step;
  shown_ = v;
  if (loadingScrollbar) loadingScrollbar->SetValueWithoutNotify(v);
  if (bar) bar->SetFillAmount(v + (value - v) * step);
  // Easing covers a fraction of the gap per frame, so v may not reach 1 exactly; the handle stays
  // empty until the load has succeeded.
  if (v >= 0.99f && _loadSceneOperation.operation) _loadSceneOperation.ActivateAsync();
}
