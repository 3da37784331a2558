/*
 * Keeps one shared list of callbacks and steps through it from a frame system that the first
 * Schedule call installs. A job that returns false goes back on the list. Clear empties the list
 * but leaves the system installed.
 */
#include "engine/assets/AssetPump.h"

#include <vector>

#include "engine/app/Debug.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace Engine::AssetPump {
namespace {

struct Job {
  int askedInFrame;
  std::function<bool()> run;
};

struct State {
  std::vector<Job> jobs;
  bool installed = false;
};

State& S() {
  static State s;
  return s;
}

void RunDue() {
  auto& s = S();
  const int frame = Time::FrameCount();
  std::vector<Job> current;
  current.swap(s.jobs);  // jobs scheduled while running wait for the next frame
  std::vector<Job> keep;
  for (auto& job : current) {
    if (job.askedInFrame == frame) {
      keep.push_back(std::move(job));
      continue;
    }
    bool finished = true;
    try {
      finished = job.run();
    } catch (const std::exception& e) {
      // finished is still true here, so a job that throws is logged and dropped instead of being
      // run again next frame.
      Debug::LogException(e);
    }
    if (!finished) keep.push_back(std::move(job));
  }
  // Newly scheduled jobs go behind the kept ones, which preserves the order of asking.
  for (auto& job : s.jobs) keep.push_back(std::move(job));
  s.jobs = std::move(keep);
}

}  // namespace

void Schedule(std::function<bool()> job) {
  auto& s = S();
  if (!s.installed) {
    s.installed = true;
    FrameLoop::AddSystem(FramePhase::Update, "assets.loader", RunDue, 100);
  }
  s.jobs.push_back({Time::FrameCount(), std::move(job)});
}

int Pending() { return static_cast<int>(S().jobs.size()); }
void Clear() { S().jobs.clear(); }

}  // namespace Engine::AssetPump
