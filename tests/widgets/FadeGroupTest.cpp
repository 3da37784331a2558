// Nested fade groups: a group's opacity multiplies into every drawable below it.
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"
#include "widgets/NestedFadeGroup.h"
#include "widgets/NestedFadeGroupParticleSystem.h"
#include "widgets/NestedFadeGroupRetarget.h"
#include "widgets/NestedFadeGroupSpriteRenderer.h"
#include "widgets/NestedFadeGroupText.h"

namespace {

using Engine::SceneObject;
using namespace Nimbra::_2D;

// Outer group > inner group > sprite.
class FadeGroupTest : public Testing::EngineFixture {
 protected:
  // The test never adds a fade component to the sprite; the groups have to do that. The lookup
  // therefore comes last, after one frame, and leaves fade null if they did not.
  void SetUp() override {
    EngineFixture::SetUp();
    outerObj = SceneObject::Create("Outer");
    innerObj = SceneObject::Create("Inner", outerObj->GetTransform());
    spriteObj = SceneObject::Create("Sprite", innerObj->GetTransform());
    renderer = spriteObj->AddComponent<Engine::SpriteRenderer>();
    outer = outerObj->AddComponent<NestedFadeGroup>();
    inner = innerObj->AddComponent<NestedFadeGroup>();
    Step();
    fade = spriteObj->GetComponent<NestedFadeGroupSpriteRenderer>();
  }

  SceneObject* outerObj = nullptr;
  SceneObject* innerObj = nullptr;
  SceneObject* spriteObj = nullptr;
  Engine::SpriteRenderer* renderer = nullptr;
  NestedFadeGroup* outer = nullptr;
  NestedFadeGroup* inner = nullptr;
  NestedFadeGroupSpriteRenderer* fade = nullptr;
};

TEST_F(FadeGroupTest, GroupsGiveDrawablesTheirFadeComponent) {
  ASSERT_NE(fade, nullptr);
  // The nearest group above becomes the parent, so the sprite belongs to inner and reaches outer
  // only through it.
  EXPECT_EQ(fade->ParentGroup(), inner);
  EXPECT_EQ(inner->ParentGroup(), outer);
  EXPECT_EQ(spriteObj->GetComponents<NestedFadeGroupSpriteRenderer>().size(), 1u) << "added once, by either group";
}

TEST_F(FadeGroupTest, NestedAlphasMultiplyUnlessExcluded) {
  struct Case {
    float outer, inner, own;
    bool exclude;
    float drawn;
  };
  // Drawn alpha is the product of the chain, 0.5 × 0.5 × 1 = 0.25. An excluded drawable uses its
  // own value alone, so 0.8 stays 0.8.
  for (const Case& c : {Case{0.5f, 0.5f, 1, false, 0.25f}, Case{0.5f, 0.5f, 0.8f, true, 0.8f},
                        Case{1, 0.5f, 0.5f, false, 0.25f}, Case{0, 1, 1, false, 0}}) {
    SCOPED_TRACE(testing::Message() << c.outer << " x " << c.inner << " x " << c.own << (c.exclude ? " excluded" : ""));
    outer->SetAlphaSelf(c.outer);
    inner->SetAlphaSelf(c.inner);
    fade->SetAlphaSelf(c.own);
    // Set in each pass, so that the exclusion from the second case does not carry over to the
    // third.
    fade->SetExclude(c.exclude);
    // Checked before any frame has run: the setters must reach the renderer at once.
    EXPECT_FLOAT_EQ(renderer->GetColor().a, c.drawn);
    Step();  // the late change check agrees
    EXPECT_FLOAT_EQ(renderer->GetColor().a, c.drawn);
  }
}

TEST_F(FadeGroupTest, FieldChangesApplyLateInTheFrame) {
  // Writes the fields directly, bypassing the setters, so nothing is drawn differently until the
  // check late in the next frame applies 0.5 × 0.4 = 0.2.
  outer->alpha = 0.5f;
  inner->alpha = 0.4f;
  Step();
  EXPECT_FLOAT_EQ(renderer->GetColor().a, 0.2f);
  // The groups have not changed this time, so watching their values alone would miss it; the check
  // also has to notice the drawable's own alpha.
  renderer->SetColor(Engine::Color::white());  // someone else reset the drawable
  Step();
  EXPECT_FLOAT_EQ(renderer->GetColor().a, 0.2f);
}

TEST_F(FadeGroupTest, DisablingTheInnerGroupHandsItsChildrenToTheOuterOne) {
  outer->SetAlphaSelf(0.5f);
  inner->SetAlphaSelf(0.5f);
  inner->SetEnabled(false);
  // The handover must be complete as soon as the group is disabled, with no frame in between.
  EXPECT_EQ(fade->ParentGroup(), outer);
  EXPECT_FLOAT_EQ(renderer->GetColor().a, 0.5f);
  // The disabled inner group's 0.5 no longer counts, so 0.2 is drawn. Enabling it again brings
  // back 0.2 × 0.5 = 0.1.
  outer->SetAlphaSelf(0.2f);
  EXPECT_FLOAT_EQ(renderer->GetColor().a, 0.2f);
  inner->SetEnabled(true);
  EXPECT_EQ(fade->ParentGroup(), inner);
  EXPECT_FLOAT_EQ(renderer->GetColor().a, 0.1f);
}

TEST_F(FadeGroupTest, ASpriteMovedUnderAGroupKeepsItsAlphaAsItsOwn) {
  inner->SetAlphaSelf(0.5f);
  auto* late = SceneObject::Create("Late");
  auto* lateRenderer = late->AddComponent<Engine::SpriteRenderer>();
  lateRenderer->SetColor({1, 1, 1, 0.6f});
  // Moving it under a group is what adds the fade component. The alpha of 0.6 is taken as its own
  // and then multiplied by the group's 0.5, which draws 0.3.
  late->GetTransform()->SetParent(innerObj->GetTransform());
  auto* lateFade = late->GetComponent<NestedFadeGroupSpriteRenderer>();
  ASSERT_NE(lateFade, nullptr);
  EXPECT_FLOAT_EQ(lateFade->AlphaSelf(), 0.6f);
  EXPECT_FLOAT_EQ(lateRenderer->GetColor().a, 0.3f);
  // This flag is static, so a value left set here would carry over to other fade components.
  EXPECT_FALSE(NestedFadeGroupBase::QueuedOnComponentAdded);
}

TEST_F(FadeGroupTest, ADrawableOnAnInactiveObjectAdoptsItsAlphaWhenItWakes) {
  auto* hidden = SceneObject::Create("Hidden");
  hidden->SetActive(false);
  // Added while the object is inactive, so the text's colour has to be adopted later, when the
  // object wakes, and not be lost before then.
  auto* hiddenText = hidden->AddComponent<Engine::Text>();
  hiddenText->SetColor({0, 0, 0, 0.5f});
  hidden->GetTransform()->SetParent(innerObj->GetTransform());
  // Another fade component updating meanwhile must not take the hidden one's first update.
  fade->SetAlphaSelf(0.9f);
  EXPECT_FLOAT_EQ(fade->AlphaSelf(), 0.9f);
  hidden->SetActive(true);
  auto* textFade = hidden->GetComponent<NestedFadeGroupText>();
  ASSERT_NE(textFade, nullptr);
  EXPECT_FLOAT_EQ(textFade->AlphaSelf(), 0.5f);
  EXPECT_EQ(textFade->ParentGroup(), inner);
}

TEST_F(FadeGroupTest, ColourSettersKeepTheOpacityChain) {
  inner->SetAlphaSelf(0.5f);
  // The alpha passed to SetColor becomes the component's own, and the group still applies: 0.5 ×
  // 0.5 = 0.25 is drawn.
  fade->SetColor({1, 0, 0, 0.5f});
  EXPECT_FLOAT_EQ(fade->AlphaSelf(), 0.5f);
  EXPECT_EQ(renderer->GetColor(), Engine::Color(1, 0, 0, 0.25f));
  // SetBaseColor takes only the colour channels: the 0.9 is ignored, the own alpha stays 0.5, and
  // BaseColor reads back with alpha 1.
  fade->SetBaseColor({0, 1, 0, 0.9f});
  EXPECT_EQ(renderer->GetColor(), Engine::Color(0, 1, 0, 0.25f));
  EXPECT_EQ(fade->BaseColor(), Engine::Color(0, 1, 0, 1));
}

TEST_F(FadeGroupTest, TextWithoutATextReadsOpaqueBlackAndEmpty) {
  // There is no Engine::Text on this object, so the getters have to answer with defaults and not
  // reach through a null pointer.
  auto* bare = SceneObject::Create("Bare")->AddComponent<NestedFadeGroupText>();
  EXPECT_EQ(bare->Color(), Engine::Color(0, 0, 0, 1));
  EXPECT_EQ(bare->Text(), "");
}

TEST_F(FadeGroupTest, RetargetPassesItsOpacityOnAsTheTargetsOwn) {
  // Stands outside both groups, so its alpha can change only through the retarget.
  auto* elsewhere = SceneObject::Create("Elsewhere");
  auto* otherRenderer = elsewhere->AddComponent<Engine::SpriteRenderer>();
  auto* otherFade = elsewhere->AddComponent<NestedFadeGroupSpriteRenderer>();
  auto* retarget = innerObj->AddComponent<NestedFadeGroupRetarget>();
  retarget->SetTarget(otherFade);
  // The retarget sits on the same object as the group and passes the group's 0.4 on as the
  // target's own alpha, not as an extra factor.
  inner->SetAlphaSelf(0.4f);
  EXPECT_FLOAT_EQ(otherFade->AlphaSelf(), 0.4f);
  EXPECT_FLOAT_EQ(otherRenderer->GetColor().a, 0.4f);
}

TEST_F(FadeGroupTest, ParticleSystemsSizeTheirBufferOnceAndSkipHugeOnes) {
  struct Case {
    const char* name;
    bool loop;
    int maxParticles;
    Engine::MinMaxCurve rate;
    float duration;
    size_t buffer;
    bool faded;
    const char* error;
  };
  Engine::MinMaxCurve curve;
  curve.mode = Engine::ParticleCurveMode::Curve;
  // A looping system takes its buffer size from maxParticles. Otherwise it is rate × duration: 10
  // × 5 = 50, or with two constants the larger, 30 × 2 = 60. A curve has no single rate, so the
  // buffer stays empty but new particles still fade. At 2000 particles fading is given up
  // altogether.
  const Case cases[] = {
      {"looping", true, 50, 10.0f, 5, 50, true, nullptr},
      {"constant rate", false, 1000, 10.0f, 5, 50, true, nullptr},
      {"two constants", false, 1000, Engine::MinMaxCurve::Between(2, 30), 2, 60, true, nullptr},
      {"curve rate", false, 1000, curve, 5, 0, true, "Can't calculate max particles for mode: Curve"},
      {"too many", true, 2000, 10.0f, 5, 0, false,
       "Max particle amount 2000 is too high! ParticleSystem will not be faded."},
  };
  inner->SetAlphaSelf(0.5f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case, so that an error from one case cannot count in the next.
    Testing::LogCapture log;
    auto* obj = SceneObject::Create(c.name);
    auto* system = obj->AddComponent<Engine::ParticleSystem>();
    system->main.loop = c.loop;
    system->main.maxParticles = c.maxParticles;
    system->main.duration = c.duration;
    system->emission.rateOverTime = c.rate;
    // Particles are emitted before the object joins the group, so there are live ones whose colour
    // has to be changed afterwards.
    system->Emit(4);
    obj->GetTransform()->SetParent(innerObj->GetTransform());
    auto* particleFade = obj->GetComponent<NestedFadeGroupParticleSystem>();
    ASSERT_NE(particleFade, nullptr);
    EXPECT_EQ(particleFade->particles.size(), c.buffer);
    EXPECT_EQ(particleFade->FadingDisabled(), !c.faded);
    if (c.error)
      EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.error));
    else
      EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
    // The start colour covers particles still to come and needs no buffer, so the curve case gets
    // 0.5 here although its live particles stay unchanged.
    EXPECT_FLOAT_EQ(system->main.startColor.a, c.faded ? 0.5f : 1.0f);
    std::vector<Engine::Particle> live;
    system->GetParticles(live);
    ASSERT_EQ(live.size(), 4u);
    // 0.5 × 255 = 127.5 rounds to the even 128; without a buffer the live ones stay as they were.
    EXPECT_EQ(live[0].startColor.a, c.faded && c.buffer > 0 ? 128 : 255);
  }
}

}  // namespace
