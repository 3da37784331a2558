// The title's looping decorations come to rest when nobody touches the phone and carry on at
// the next touch or pointer move.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/shared/IdleRest.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Input;
using Tinselle::Extras::IdleRest;

// Runs an endless scale tween on a scene object through IdleRest and judges from the object's x
// scale whether it moves or stands still. Time passes only through the fixture's steps, and input
// is injected between them, so each test decides exactly how long the idle spell lasts.
class IdleRestTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    logo = Engine::SceneObject::Create("Logo");
    rest = logo->AddComponent<IdleRest>();
    // The endless yoyo never finishes by itself, so a scale that stops changing means the tween
    // was halted, not completed.
    rest->Add(Engine::Tweens::Scale(logo->GetTransform(), 2.0f, 0.7f).SetLoops(-1, Engine::LoopType::Yoyo));
  }
  float Scale() const { return logo->GetTransform()->LocalScale().x; }

  Engine::SceneObject* logo = nullptr;
  IdleRest* rest = nullptr;
};

TEST_F(IdleRestTest, LoopsRestAfterTheIdleSpellAndCarryOnFromThereAtTheNextInput) {
  StepSeconds(IdleRest::kRestAfterSeconds - 1);
  EXPECT_FALSE(rest->Resting());
  const float moving = Scale();
  Step(3);
  EXPECT_NE(Scale(), moving) << "the decoration still moves before the idle spell is over";

  StepSeconds(2);
  ASSERT_TRUE(rest->Resting());
  const float still = Scale();
  StepSeconds(5);
  EXPECT_EQ(Scale(), still) << "a resting decoration does not move";

  Input::InjectMouseMove({40, 40});
  Step(3);
  EXPECT_FALSE(rest->Resting());
  EXPECT_NE(Scale(), still) << "a pointer move wakes the decoration";
  EXPECT_NEAR(Scale(), still, 0.2f) << "it carries on from where it rested";
}

TEST_F(IdleRestTest, EveryInputStartsTheIdleSpellAgain) {
  for (int i = 0; i < 3; ++i) {
    // The three waits total 3 * kRestAfterSeconds - 6 seconds, more than one spell whenever the
    // constant exceeds 3, so only a restarted count keeps it awake.
    StepSeconds(IdleRest::kRestAfterSeconds - 2);
    Input::InjectKey(Engine::Key::Space, true);
    Step();
    Input::InjectKey(Engine::Key::Space, false);
    Step();
  }
  EXPECT_FALSE(rest->Resting()) << "taps at shorter spells than the idle one never let it rest";
}

}  // namespace
