#pragma once
// Engine fixture for task tests: every test ends with no task left over.
#include "engine/tasks/Tasks.h"
#include "tests/support/EngineFixture.h"

namespace Testing {

class TaskFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Engine::Tasks::Install();
  }
  void TearDown() override {
    Engine::Tasks::ResetForTests();
    EngineFixture::TearDown();
  }
  /// Steps frames until done() or the frame budget runs out; false when it ran out.
  template <class F>
  bool StepUntil(F done, int budget = 600) {
    for (int i = 0; i < budget && !done(); ++i) Step();
    return done();
  }
};

}  // namespace Testing
