#pragma once
// A headless engine for unit tests: a stepping clock (1/60 s per frame), an empty scene, and
// helpers to run frames and capture the log. Every test starts from nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/scene/Clock.h"

namespace Testing {

/// Collects log messages while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Entry {
    Engine::LogType type;
    std::string message;
  };
  const std::vector<Entry>& Entries() const { return entries_; }
  /// True if some message of this type contains text.
  bool Contains(Engine::LogType type, const std::string& text) const;
  int Count(Engine::LogType type) const;
  void Clear() { entries_.clear(); }

 private:
  int id_;
  std::vector<Entry> entries_;
};

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Runs frames of the frame loop.
  void Step(int frames = 1);
  /// Runs frames until at least seconds of game time have passed.
  void StepSeconds(double seconds);
  /// Runs frames that take no game time until done() holds, or false once limit of real time
  /// has passed: for answers from worker threads and servers, which take real time however
  /// fast the machine is. Game-time limits (time-outs, delays) do not move while it waits; the
  /// limit only stops a test that would otherwise hang.
  bool WaitForWork(const std::function<bool()>& done, std::chrono::seconds limit = kWorkLimit);
  static constexpr std::chrono::seconds kWorkLimit{120};

  std::shared_ptr<Engine::SteppingClock> clock;
  static constexpr double kFrame = 1.0 / 60.0;
};

}  // namespace Testing
