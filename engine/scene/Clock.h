#pragma once
// Clocks the frame loop reads. Tests and --fixed-dt runs use a stepping clock, so every run
// sees the same times.
#include <chrono>

namespace Engine {

class IClock {
 public:
  virtual ~IClock() = default;
  /// Seconds since some fixed start.
  virtual double Now() = 0;
};

class SteadyClock final : public IClock {
 public:
  double Now() override {
    using namespace std::chrono;
    return duration<double>(steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// Advances by a fixed step each time it is read (one read per frame), or by hand.
class SteppingClock final : public IClock {
 public:
  explicit SteppingClock(double step = 0.0) : step_(step) {}
  double Now() override {
    double t = now_;
    now_ += step_;
    return t;
  }
  void Advance(double seconds) { now_ += seconds; }
  void SetStep(double step) { step_ = step; }
  double Step() const { return step_; }

 private:
  double now_ = 0.0;
  double step_;
};

}  // namespace Engine
