#include "engine/tasks/Worker.h"

#include <chrono>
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
  std::condition_variable settled;  // a thread has become idle
  std::deque<std::function<void()>> jobs;
  int threads = 0;
  int idle = 0;

  void Loop() {
    std::unique_lock lock(mutex);
    for (;;) {
      ++idle;
      if (Idle()) settled.notify_all();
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
  bool Idle() const { return jobs.empty() && idle == threads; }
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

namespace Engine {

bool WaitForWorkers(double seconds) {
  auto& p = Detail::P();
  std::unique_lock lock(p.mutex);
  return p.settled.wait_for(lock, std::chrono::duration<double>(seconds), [&p] { return p.Idle(); });
}

}  // namespace Engine
