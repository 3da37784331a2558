/*
 * Keeps a table of builder functions by name and runs one whenever the open scene is to be
 * replaced. Requests arrive through LoadScene or LoadSceneAsync, and both end in SwitchTo.
 * Requests made inside a frame wait in queues that ProcessPendingLoads drains. All of it works on
 * one shared ManagerState without locking, so calls belong on a single thread.
 */
#include "engine/scene/SceneManager.h"

#include <map>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneModel.h"

namespace Engine {
namespace {

struct ManagerState {
  std::map<std::string, SceneManager::Builder> builders;
  std::map<std::string, std::function<void(AsyncOperation&)>> prepares;
  std::unique_ptr<Scene> active;
  std::unique_ptr<Scene> survivors;
  int nextHandle = 1;
  std::vector<std::string> pendingLoads;                    // synchronous loads asked for during a frame
  std::vector<std::shared_ptr<AsyncOperation>> asyncLoads;  // in the order they were started
  Event<Scene*> sceneLoaded;
};

ManagerState& S() {
  // Allocated on first use and never deleted, so the state is still there for code that runs
  // during static destruction at exit.
  static ManagerState* state = new ManagerState();
  return *state;
}

}  // namespace

// An unregistered name returns before anything is destroyed, so the open scene stays.
void SceneManager::SwitchTo(const std::string& name) {
  auto& s = S();
  auto it = s.builders.find(name);
  if (it == s.builders.end()) return;
  if (s.active) {
    // The old scene is still the active one here, so teardown hooks that call GetActiveScene get
    // it and not the new one.
    SceneModel::DestroySceneObjectsNow(*s.active);
    s.active->loaded_ = false;
  }
  s.active = std::make_unique<Scene>(name, s.nextHandle++);
  Debug::Log("scene loaded: " + name);
  {
    // Closes before sceneLoaded fires, so listeners find the built components already woken unless
    // an outer scope is open.
    ConstructionScope scope;
    it->second(*s.active);
  }
  s.sceneLoaded.Invoke(s.active.get());
}

void SceneManager::Register(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }
bool SceneManager::IsRegistered(const std::string& name) { return S().builders.count(name) > 0; }

std::vector<std::string> SceneManager::RegisteredNames() {
  std::vector<std::string> names;
  for (auto& [n, b] : S().builders) names.push_back(n);
  return names;
}

bool SceneManager::LoadScene(const std::string& name) {
  if (!IsRegistered(name)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return false;
  }
  if (FrameLoop::InFrame())
    S().pendingLoads.push_back(name);
  else
    SwitchTo(std::string(name));  // a copy: the name may belong to an object the switch destroys
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!IsRegistered(name)) {
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = name;
  S().asyncLoads.push_back(op);
  // Runs before the caller receives the operation, so the preparation can call WaitUntil ahead of
  // the first progress step.
  if (auto it = S().prepares.find(name); it != S().prepares.end()) {
    const auto prepare = it->second;  // a copy: it may set the scene's preparation again
    prepare(*op);
  }
  return op;
}

void SceneManager::SetPrepare(const std::string& name, std::function<void(AsyncOperation&)> prepare) {
  if (prepare)
    S().prepares[name] = std::move(prepare);
  else
    S().prepares.erase(name);
}

Scene& SceneManager::GetActiveScene() {
  auto& s = S();
  // Created on demand with an empty name; sceneLoaded does not fire for it.
  if (!s.active) s.active = std::make_unique<Scene>("", s.nextHandle++);
  return *s.active;
}

Scene& SceneManager::SurvivorsScene() {
  auto& s = S();
  if (!s.survivors) s.survivors = std::make_unique<Scene>("DontDestroyOnLoad", s.nextHandle++);
  return *s.survivors;
}

void SceneManager::ProcessPendingLoads() {
  auto& s = S();
  // Synchronous requests first, in order; the last one leaves its scene open.
  std::vector<std::string> loads;
  // Emptying the queue first means a load requested by a builder or hook during these switches
  // waits for the next call.
  loads.swap(s.pendingLoads);
  for (auto& name : loads) SwitchTo(name);

  // Background loads "load" over a couple of frames (or until what they wait for is ready), then
  // wait at 0.9 for activation.
  std::vector<std::shared_ptr<AsyncOperation>> ops;
  ops.swap(s.asyncLoads);
  std::vector<std::shared_ptr<AsyncOperation>> keep;
  bool switched = false;
  for (auto& op : ops) {
    if (switched) {  // one switch per frame; the rest continue next frame
      keep.push_back(op);
      continue;
    }
    ++op->framesWaited_;
    const bool held = op->ready_ && op->framesWaited_ < AsyncOperation::kMaxHeldFrames && !op->ready_();
    // Unheld, frame 1 gives 0.45 and frame 2 gives 0.9, which can activate. Held, it stays at 0.45
    // until ready_ returns true or frame 180 arrives.
    op->progress_ = std::min(held ? 0.45f : 0.9f, 0.45f * static_cast<float>(op->framesWaited_));
    if (op->progress_ >= 0.9f && op->allowActivation_) {
      SwitchTo(op->sceneName_);
      // Set after the switch, so sceneLoaded listeners still see 0.9 and not done, while completed
      // listeners see 1.
      op->progress_ = 1.0f;
      op->done_ = true;
      switched = true;
      op->completed.Invoke(op.get());
    } else {
      keep.push_back(op);
    }
  }
  for (auto& op : s.asyncLoads) keep.push_back(op);  // started during the callbacks above
  s.asyncLoads.swap(keep);
}

void SceneManager::UnloadAll() {
  auto& s = S();
  s.pendingLoads.clear();
  s.asyncLoads.clear();
  if (s.active) SceneModel::DestroySceneObjectsNow(*s.active);
  if (s.survivors) SceneModel::DestroySceneObjectsNow(*s.survivors);
  SceneModel::ProcessDestroyQueue();
  s.active.reset();
  s.survivors.reset();
  // Builders, preparations and the handle counter are kept, so scenes can be loaded again without
  // registering them anew.
  s.sceneLoaded.RemoveAllListeners();
}

Event<Scene*>& SceneManager::SceneLoaded() { return S().sceneLoaded; }

}  // namespace Engine
