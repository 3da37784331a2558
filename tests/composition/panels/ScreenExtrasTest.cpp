/*
 * Checks the small components that dress up the screens: circle layout, grid alignment, badge,
 * first-open tab, click sound and click burst. The tests build a few scene objects, add the
 * component, usually step a frame so that it can start, and then read back transforms, padding,
 * counters or play state. Stored flags, broadcast messages, injected input and the random seed are
 * shared state, so a test sets what it depends on before the component reads it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "composition/panels/CircleLayoutGroup.h"
#include "composition/panels/ClickPlayAnimation.h"
#include "composition/panels/DUClickDownPlayParticle.h"
#include "composition/panels/DUContentSort.h"
#include "composition/panels/DUFirstOpenView.h"
#include "composition/panels/DURedPoint.h"
#include "core/bus/MessagerCenter.h"
#include "core/prefs/Prefs.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/app/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "tests/widgets/panels/PanelTestSupport.h"
#include "widgets/ListView.h"
#include "widgets/toggles/IDUToggle.h"

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using Nimbra::Utils::Prefs;

class ScreenExtrasTest : public PanelTesting::PanelFixture {};

TEST_F(ScreenExtrasTest, CircleLayoutCentresActiveChildrenOnTheStartDirection) {
  struct Case {
    int startDirection;
    int children;
    std::vector<float> degrees;  // per active child, in child order
  };
  // Neighbours stand 30° apart and the whole fan is centred on the direction. Two children facing
  // up (90°) therefore sit at 90 + 15 = 105° and 90 - 15 = 75°. Radius and spacing are not set
  // here, so the figures also pin the component's own values of 100 and 30°.
  const std::vector<Case> cases = {
      {0, 3, {30, 0, -30}},     // right, in reverse child order
      {1, 2, {105, 75}},        // up
      {2, 3, {150, 180, 210}},  // left, in child order
      {3, 1, {270}},            // down, a single child sits on the direction
      {0, 0, {}},               // nothing to place
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "start " << c.startDirection << ", " << c.children << " children");
    auto* group = SceneObject::CreateRect("Circle")->AddComponent<CircleLayoutGroup>();
    group->startDirection = c.startDirection;
    group->childSize = {40, 60};
    std::vector<Engine::RectTransform*> kids;
    for (int i = 0; i < c.children; ++i)
      kids.push_back(SceneObject::CreateRect("Child", group->GetTransform())->GetRectTransform());
    Step(1);
    for (size_t i = 0; i < kids.size(); ++i) {
      const float rad = c.degrees[i] * 3.14159265f / 180.0f;
      // The first of two children facing up, at 105°, is expected near x = -25.9, y = 96.6. The
      // tolerance absorbs the float rounding of the angle conversion.
      EXPECT_NEAR(kids[i]->AnchoredPosition().x, 100 * std::cos(rad), 1e-3) << "child " << i;
      EXPECT_NEAR(kids[i]->AnchoredPosition().y, 100 * std::sin(rad), 1e-3) << "child " << i;
      EXPECT_EQ(kids[i]->SizeDelta(), Vector2(40, 60));
    }
  }
}

TEST_F(ScreenExtrasTest, CircleLayoutSkipsInactiveChildrenAndFollowsANewChild) {
  auto* group = SceneObject::CreateRect("Circle")->AddComponent<CircleLayoutGroup>();
  // With size control off, only positions may change; the test above leaves it on and expects
  // childSize to be applied.
  group->controlChildSize = false;
  auto* a = SceneObject::CreateRect("A", group->GetTransform())->GetRectTransform();
  auto* hidden = SceneObject::CreateRect("Hidden", group->GetTransform());
  hidden->GetRectTransform()->SetAnchoredPosition({7, 7});
  hidden->SetActive(false);
  auto* b = SceneObject::CreateRect("B", group->GetTransform())->GetRectTransform();
  Step(1);
  // If the hidden child were counted, A would be at 30° with y = 50 instead of about 25.9.
  EXPECT_NEAR(a->AnchoredPosition().y, 100 * std::sin(15 * 3.14159265f / 180), 1e-3);  // two active: ±15°
  EXPECT_NEAR(b->AnchoredPosition().y, -100 * std::sin(15 * 3.14159265f / 180), 1e-3);
  EXPECT_EQ(hidden->GetRectTransform()->AnchoredPosition(), Vector2(7, 7));
  EXPECT_EQ(a->SizeDelta(), Vector2(100, 100));  // sizes left alone

  SceneObject::CreateRect("C", group->GetTransform());  // three active now: 30°, 0°, -30°
  // Nothing asks for a new layout; adding the child is enough for the next frame to move A from
  // 15° to 30° and B from -15° to 0°.
  Step(1);
  EXPECT_NEAR(a->AnchoredPosition().y, 50, 1e-3);
  EXPECT_NEAR(b->AnchoredPosition().y, 0, 1e-3);
}

TEST_F(ScreenExtrasTest, AShortGridIsLeftAlignedWithAnInsetAndAFullOneCentred) {
  struct Case {
    int items;
    int left;
    Engine::TextAnchor alignment;
  };
  // Seven and eight items stand on either side of the limit, and zero shows that an empty grid
  // counts as short.
  for (const Case c : {Case{7, 20, Engine::TextAnchor::UpperLeft}, Case{8, 0, Engine::TextAnchor::UpperCenter},
                       Case{0, 20, Engine::TextAnchor::UpperLeft}}) {
    SCOPED_TRACE(testing::Message() << c.items << " items");
    auto* list = SceneObject::CreateRect("List");
    auto* content = SceneObject::CreateRect("Content", list->GetTransform());
    list->AddComponent<Engine::ScrollRect>()->SetContent(content->GetRectTransform());
    auto* grid = content->AddComponent<Engine::GridLayoutGroup>();
    // The left padding starts at 5, which is neither expected result, so both 20 and 0 prove that
    // it was written. The other three sides must come through unchanged.
    grid->SetPadding({5, 6, 7, 8});
    for (int i = 0; i < c.items; ++i) SceneObject::CreateRect("Item", content->GetTransform());
    auto* sort = list->AddComponent<DUContentSort>();
    Step(1);
    EXPECT_EQ(sort->ItemCount(), c.items);
    EXPECT_EQ(grid->Padding(), (Engine::RectOffset{c.left, 6, 7, 8}));
    EXPECT_EQ(grid->ChildAlignment(), c.alignment);
  }
}

TEST_F(ScreenExtrasTest, ARecyclingListIsSortedByItsItemCountNotByItsItemObjects) {
  auto* list = SceneObject::CreateRect("List");
  auto* content = SceneObject::CreateRect("Content", list->GetTransform());
  list->AddComponent<Engine::ScrollRect>()->SetContent(content->GetRectTransform());
  auto* grid = content->AddComponent<Engine::GridLayoutGroup>();
  for (int i = 0; i < 3; ++i) SceneObject::CreateRect("Item", content->GetTransform());
  auto* view = list->AddComponent<Nimbra::UI::ListView>();
  // Counting the three objects would give the short, left-aligned form; the list's own count of 40
  // has to win.
  view->itemCount = 40;  // 40 catalogue entries shown by 3 recycled objects
  auto* sort = list->AddComponent<DUContentSort>();
  sort->Sort();
  EXPECT_EQ(grid->ChildAlignment(), Engine::TextAnchor::UpperCenter);
  EXPECT_EQ(grid->Padding().left, 0);
  view->itemCount = 2;  // the tab opens another, shorter catalogue
  // Going from 40 to 2 shows that a later sort undoes the centred form, inset included, and does
  // not only apply once.
  sort->Sort();
  EXPECT_EQ(grid->ChildAlignment(), Engine::TextAnchor::UpperLeft);
  EXPECT_EQ(grid->Padding().left, 20);
}

TEST_F(ScreenExtrasTest, TheBadgeFollowsItsFlagUntilItIsFirstDisabled) {
  Prefs::SetBool("SuitButton", false);
  auto* badge = SceneObject::CreateRect("RedPoint")->AddComponent<DURedPoint>();
  badge->key = "SuitButton";
  Step(1);
  // The badge is hidden by a zero scale while its object stays active.
  EXPECT_EQ(badge->GetTransform()->LocalScale(), Vector3::zero());
  Prefs::SetBool("SuitButton", true);
  // The scale is read straight after the broadcast with no frame in between, so the badge must
  // update inside the call.
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateRedPoint);
  EXPECT_EQ(badge->GetTransform()->LocalScale(), Vector3::one());

  // Switching the badge off ends its listening and switching it on again does not resume it, so
  // the broadcast below leaves the scale at one although the flag is now false.
  badge->SetEnabled(false);
  badge->SetEnabled(true);
  Prefs::SetBool("SuitButton", false);
  Nimbra::MessagerCenter<>::Broadcast(Nimbra::Messages::UpdateRedPoint);
  EXPECT_EQ(badge->GetTransform()->LocalScale(), Vector3::one());

  auto* unset = SceneObject::CreateRect("Fresh")->AddComponent<DURedPoint>();
  unset->key = "NeverStored";
  // Starting from zero means that a scale of one can only come from the component.
  unset->GetTransform()->SetLocalScale(Vector3::zero());
  Step(1);
  EXPECT_EQ(unset->GetTransform()->LocalScale(), Vector3::one());  // a missing flag reads true
}

// A toggle that does nothing but count its clicks. It sits on the same object as the first-open
// component, and the other interface methods are empty because the test needs only the count.
class CountingToggle : public Engine::Behaviour, public IDUToggle {
 public:
  int clicks = 0;
  void ToggleChange() override {}
  void OnClick() override { ++clicks; }
  bool IsOn() const override { return false; }
  void SetIsOn(bool) override {}
  void ToggleNoChange() override {}
};

TEST_F(ScreenExtrasTest, TheFirstOpenTabIsPressedOnceBeforeTheFirstFrame) {
  auto* tab = SceneObject::CreateRect("HairTab");
  auto* toggle = tab->AddComponent<CountingToggle>();
  tab->AddComponent<DUFirstOpenView>();
  // Three frames are stepped so that a press repeated on each frame would be counted as more than
  // one.
  Step(3);
  EXPECT_EQ(toggle->clicks, 1);
}

TEST_F(ScreenExtrasTest, AClickPlaysTheSoundUnlessSceneSoundsAreMutedOrThereIsNoSource) {
  struct Case {
    bool hasSource;
    bool muted;
    bool plays;
  };
  for (const Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
    SCOPED_TRACE(testing::Message() << "source " << c.hasSource << ", muted " << c.muted);
    // A true flag means muted. It is stored before the component is added, so the result does not
    // depend on whether the component reads it at start or at the press.
    Prefs::SetBool(ClickPlayAnimation::kSceneSoundKey, c.muted);
    auto* object = SceneObject::CreateRect("Gift");
    auto* button = object->AddComponent<Engine::Button>();
    Engine::AudioSource* source = nullptr;
    if (c.hasSource) {
      source = object->AddComponent<Engine::AudioSource>();
      source->SetClip(PanelTesting::SilentClip("gift"));
    }
    object->AddComponent<ClickPlayAnimation>();
    Step(1);
    // The button is pressed in the case without a source too, which must pass quietly.
    button->Press();
    if (source) {
      EXPECT_EQ(source->IsPlaying(), c.plays);
    } else {
      EXPECT_EQ(button->onClick.ListenerCount(), 0u);  // nothing is bound without a source
    }
  }
}

TEST_F(ScreenExtrasTest, ATouchOrClickMovesTheBurstThereInFrontAndRestartsIt) {
  auto* cameraObject = SceneObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  cameraObject->GetTransform()->SetPosition({0, 0, -10});
  auto* burst = SceneObject::Create("ClickParticle");
  auto* particles = burst->AddComponent<Engine::ParticleSystem>();
  burst->AddComponent<DUClickDownPlayParticle>();
  Step(1);
  // Stopped by hand so that the playing state checked below can only come from the click.
  particles->Stop();

  const Vector2 screen{200, 300};
  Engine::Input::InjectMouseButton(0, true, screen);
  Step(1);
  Vector3 expected = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  EXPECT_NEAR(burst->GetTransform()->Position().x, expected.x, 1e-4);
  EXPECT_NEAR(burst->GetTransform()->Position().y, expected.y, 1e-4);
  // Only x and y follow the pointer. The depth is fixed at -1, which is in front of the plane at
  // zero for this camera at -10.
  EXPECT_FLOAT_EQ(burst->GetTransform()->Position().z, -1.0f);
  EXPECT_TRUE(particles->IsPlaying());

  // A finger on a touch device does the same.
  Engine::Input::InjectMouseButton(0, false, screen);
  // The release gets a frame of its own, so the mouse is up before the touch begins.
  Step(1);
  Engine::Input::SetTouchSupported(true);
  // A different point from the click, so a burst left at its old place would fail.
  const Vector2 finger{500, 900};
  Engine::Input::InjectTouch(0, Engine::TouchPhase::Began, finger);
  Step(1);
  expected = camera->ScreenToWorldPoint({finger.x, finger.y, 0});
  EXPECT_NEAR(burst->GetTransform()->Position().x, expected.x, 1e-4);
  EXPECT_NEAR(burst->GetTransform()->Position().y, expected.y, 1e-4);
}

TEST_F(ScreenExtrasTest, ABurstStartsAfreshAndLooksTheSameForTheSameTouchUnderTheSameSeed) {
  auto* cameraObject = SceneObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<Engine::Camera>();
  cameraObject->GetTransform()->SetPosition({0, 0, -10});
  auto* burst = SceneObject::Create("ClickParticle");
  auto* particles = burst->AddComponent<Engine::ParticleSystem>();
  particles->main.playOnAwake = false;
  particles->main.loop = false;
  particles->main.startSpeed = Engine::MinMaxCurve::Between(1, 4);
  particles->main.startLifetime = 2.0f;
  // With no steady emission the only particles are the six of the burst. They live 2 s, so all are
  // still there after 0.2 s, and the random speed between 1 and 4 makes their positions depend on
  // the seed.
  particles->emission.rateOverTime = 0.0f;
  particles->emission.bursts = {Engine::ParticleBurst{0, 6, 1, 0.01f}};
  particles->shape.angle = 180;
  auto* click = burst->AddComponent<DUClickDownPlayParticle>();
  Step(1);

  // The particles a touch at screen (pixels) has after 0.2 s.
  const auto touch = [&](Vector2 screen) {
    click->PlayAt(screen);
    particles->Simulate(0.2f);
    std::vector<Engine::Particle> live;
    particles->GetParticles(live);
    std::vector<Vector3> where;
    for (const auto& p : live) where.push_back(p.position);
    return where;
  };
  Engine::Random::InitState(7);
  const auto first = touch({200, 300});
  ASSERT_EQ(first.size(), 6u);
  // Only 0.2 s of a 2 s life has passed since the first touch, so without clearing there would be
  // twelve particles here.
  EXPECT_EQ(touch({420, 80}).size(), 6u) << "the last burst's particles are gone";
  // The seed is not set again and another touch came in between, so equal positions show that a
  // burst depends on the seed and the point, not on how many bursts came before.
  const auto again = touch({200, 300});
  ASSERT_EQ(again.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_NEAR(again[i].x, first[i].x, 1e-5) << "particle " << i;
    EXPECT_NEAR(again[i].y, first[i].y, 1e-5) << "particle " << i;
  }
  EXPECT_NE(DUClickDownPlayParticle::BurstSeed({201, 300}), DUClickDownPlayParticle::BurstSeed({200, 300}));
  // Swapped coordinates must differ as well; a seed made from the plain sum would give 500 for
  // both points.
  EXPECT_NE(DUClickDownPlayParticle::BurstSeed({300, 200}), DUClickDownPlayParticle::BurstSeed({200, 300}));
  const std::uint32_t underSeven = DUClickDownPlayParticle::BurstSeed({200, 300});
  Engine::Random::InitState(8);
  EXPECT_NE(DUClickDownPlayParticle::BurstSeed({200, 300}), underSeven) << "another seed, other bursts";
}

}  // namespace
