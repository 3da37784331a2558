#include "engine/tasks/Worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Engine::Detail {
namespace {

// A few threads that wait for jobs. They are never joined: at exit they sleep on the queue.
struct Pool {
  static constexpr int kMaxThreads = 4;
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;
  int threads = 0;
  int idle = 0;

  void Loop() {
    std::unique_lock lock(mutex);
    for (;;) {
      ++idle;
      wake.wait(lock, [this] { return !jobs.empty(); });
      --idle;
      auto job = std::move(jobs.front());
      jobs.pop_front();
      lock.unlock();
      job();
      job = nullptr;  // captures die here, on the worker
      lock.lock();
    }
  }
};

Pool& P() {
  static auto* pool = new Pool();
  return *pool;
}

}  // namespace

void SubmitToWorker(std::function<void()> job) {
  auto& p = P();
  std::lock_guard lock(p.mutex);
  p.jobs.push_back(std::move(job));
  if (p.idle < static_cast<int>(p.jobs.size()) && p.threads < Pool::kMaxThreads) {
    ++p.threads;
    std::thread([&p] { p.Loop(); }).detach();
  }
  p.wake.notify_one();
}

}  // namespace Engine::Detail
