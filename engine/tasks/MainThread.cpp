#include "engine/tasks/MainThread.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/app/Debug.h"

namespace Engine::MainThread {
namespace {

struct Queue {
  std::mutex mutex;
  std::deque<std::function<void()>> jobs;
  std::atomic<std::thread::id> mainId{std::this_thread::get_id()};
};

Queue& Q() {
  static auto* queue = new Queue();  // never freed: workers may post during exit
  return *queue;
}

}  // namespace

void Post(std::function<void()> fn) {
  if (!fn) return;
  std::lock_guard lock(Q().mutex);
  Q().jobs.push_back(std::move(fn));
}

bool IsCurrent() { return std::this_thread::get_id() == Q().mainId; }

void Drain() {
  // Only what was posted before this call: work that posts more runs next time.
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(Q().mutex);
    batch.swap(Q().jobs);
  }
  for (auto& job : batch) {
    try {
      job();
    } catch (const std::exception& e) {
      Debug::LogException(e);
    } catch (...) {
      Debug::LogException("unknown error in work posted to the main thread");
    }
  }
}

}  // namespace Engine::MainThread

namespace Engine::Detail {
void SetMainThread() { MainThread::Q().mainId = std::this_thread::get_id(); }
void DropPostedWork() {
  std::lock_guard lock(MainThread::Q().mutex);
  MainThread::Q().jobs.clear();
}
}  // namespace Engine::Detail
