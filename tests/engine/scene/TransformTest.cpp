// Transform maths: local/world round trips, re-parenting, Euler angles, hierarchy queries.
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneModel.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;

// Compares each component with an absolute tolerance, because rotations and matrix products leave
// small float errors that an exact comparison would reject.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

/// Same rotation (q and -q are the same).
void ExpectSameRotation(Quaternion a, Quaternion b) { EXPECT_NEAR(std::fabs(Quaternion::Dot(a, b)), 1.0f, 1e-4f); }

class TransformTest : public Testing::EngineFixture {};

TEST_F(TransformTest, EulerAnglesRoundTripThroughQuaternions) {
  // The cases include angles above 180 degrees, turns about several axes at once and one of 80
  // degrees about x, close to where Euler angles become ambiguous.
  const Vector3 cases[] = {{0, 0, 0},    {0, 0, 90},   {0, 0, 270},    {30, 0, 0}, {0, 45, 0},
                           {10, 20, 30}, {80, 170, 5}, {350, 10, 200}, {0, 180, 0}};
  for (Vector3 e : cases) {
    SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
    const Quaternion q = Quaternion::Euler(e);
    // The rotations are compared and not the angles, because different triples can describe the
    // same turn: (0, 180, 0) equals (180, 0, 180).
    ExpectSameRotation(Quaternion::Euler(q.EulerAngles()), q);
  }
  // A pure turn about z reads back as that turn, in [0, 360).
  ExpectNear(Quaternion::Euler(0, 0, -90).EulerAngles(), {0, 0, 270});
  // Turning the x axis by 45 degrees gives (cos 45, sin 45), both about 0.7071, which also fixes
  // the direction of a positive turn.
  ExpectNear(Quaternion::Euler(0, 0, 45) * Vector3{1, 0, 0}, {0.70710678f, 0.70710678f, 0});
}

TEST_F(TransformTest, WorldAndLocalRoundTrip) {
  auto* parent = SceneObject::Create("parent")->GetTransform();
  parent->SetLocalPosition({10, 5, 0});
  parent->SetLocalEulerAngles({0, 0, 90});
  parent->SetLocalScale({2, 2, 1});
  auto* child = SceneObject::Create("child", parent)->GetTransform();
  child->SetLocalPosition({1, 0, 0});

  // Scale comes first, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), then (0, 2,
  // 0), and with the parent's (10, 5, 0) added it is (10, 7, 0).
  ExpectNear(child->Position(), {10, 7, 0});  // scaled by 2, turned a quarter
  ExpectNear(child->EulerAngles(), {0, 0, 90});
  ExpectNear(child->LossyScale(), {2, 2, 1});
  child->SetPosition({0, 0, 0});
  ExpectNear(child->Position(), {0, 0, 0});
  // SetPosition has to solve for the local position through the parent's inverse. Mapping that
  // result forward again must lead back to the requested world point.
  ExpectNear(parent->TransformPoint(child->LocalPosition()), {0, 0, 0});
  ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({3, -4, 0})), {3, -4, 0});

  // Moving the parent moves the child (cached world matrices are refreshed).
  child->SetLocalPosition({1, 0, 0});
  // The child's position was read before this, so a stale cached matrix would still contain the
  // old offset (10, 5, 0) instead of giving (0, 2, 0).
  parent->SetLocalPosition({0, 0, 0});
  ExpectNear(child->Position(), {0, 2, 0});
}

TEST_F(TransformTest, ReparentKeepingOrNotKeepingTheWorldPose) {
  auto* a = SceneObject::Create("a")->GetTransform();
  a->SetLocalPosition({100, 0, 0});
  a->SetLocalEulerAngles({0, 0, 30});
  a->SetLocalScale({0.5f, 0.5f, 1});
  auto* o = SceneObject::Create("o")->GetTransform();
  o->SetLocalPosition({3, 4, 0});
  o->SetLocalEulerAngles({0, 0, 10});

  // To keep the pose under a parent turned by 30 degrees and scaled by 0.5, the local values must
  // change: the angle becomes 10 - 30 = -20 and the scale 2.
  o->SetParent(a, true);
  ExpectNear(o->Position(), {3, 4, 0});
  ExpectNear(o->EulerAngles(), {0, 0, 10});
  ExpectNear(o->LossyScale(), {1, 1, 1});

  // Without a parent, local and world values are the same, so the first position must come back
  // after the round trip.
  o->SetParent(nullptr, true);
  ExpectNear(o->LocalPosition(), {3, 4, 0});

  o->SetParent(a, false);  // local values kept, world pose follows the parent
  ExpectNear(o->LocalPosition(), {3, 4, 0});
  ExpectNear(o->Position(), a->TransformPoint({3, 4, 0}));
}

TEST_F(TransformTest, ReparentingUnderADescendantIsRefused) {
  Testing::LogCapture log;
  auto* a = SceneObject::Create("a")->GetTransform();
  auto* b = SceneObject::Create("b", a)->GetTransform();
  // Accepting this would close a loop between a and b, and any walk up the parents would never
  // end. The refusal leaves both links as they were.
  a->SetParent(b);
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(b->Parent(), a);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
}

TEST_F(TransformTest, SiblingOrderAndFindByPath) {
  auto* root = SceneObject::Create("Canvas")->GetTransform();
  auto* panel = SceneObject::Create("Panel", root)->GetTransform();
  auto* x = SceneObject::Create("X", panel)->GetTransform();
  auto* y = SceneObject::Create("Y", panel)->GetTransform();
  auto* z = SceneObject::Create("Z", panel)->GetTransform();

  EXPECT_EQ(y->GetSiblingIndex(), 1);
  // The children are now Z, X, Y. Moving X to the end below makes them Z, Y, X.
  z->SetAsFirstSibling();
  EXPECT_EQ(panel->GetChild(0), z);
  EXPECT_EQ(panel->GetChild(1), x);
  x->SetSiblingIndex(99);  // clamped to the end
  EXPECT_EQ(panel->GetChild(2), x);
  // An index past the last child gives null and not an error.
  EXPECT_EQ(panel->GetChild(3), nullptr);

  // Find follows a path that starts below the transform, so "Canvas" is left out. FindDeep takes a
  // bare name and looks at deeper levels too, while the scene's Find starts with the name of a
  // top-level object.
  EXPECT_EQ(root->Find("Panel/Y"), y);
  EXPECT_EQ(root->Find("Panel/Missing"), nullptr);
  EXPECT_EQ(root->FindDeep("Z"), z);
  EXPECT_EQ(y->HierarchyPath(), "Canvas/Panel/Y");
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().Find("Canvas/Panel/X"), x->GetSceneObject());
}

// Two empty types are enough, since the lookups go by component type alone.
struct Marker : Engine::Behaviour {};
struct Other : Engine::Behaviour {};

TEST_F(TransformTest, ComponentLookupsInChildrenAndParents) {
  auto* root = SceneObject::Create("root");
  auto* mid = SceneObject::Create("mid", root->GetTransform());
  auto* leaf = SceneObject::Create("leaf", mid->GetTransform());
  auto* m = leaf->AddComponent<Marker>();
  root->AddComponent<Other>();
  // This also makes leaf inactive in the hierarchy, although its own flag stays true. The marker
  // is therefore found only when inactive objects are included.
  mid->SetActive(false);

  EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr) << "inactive objects are skipped";
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), m);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 1u);
  EXPECT_NE(leaf->GetComponentInParent<Other>(true), nullptr);
  EXPECT_NE(leaf->GetComponentInParent<Other>(false), nullptr) << "inactive levels are skipped, the root is active";
  // The lookup through a component covers its own object only. Other sits on the root, two levels
  // up, and is not found.
  EXPECT_EQ(m->GetComponent<Other>(), nullptr);
}

}  // namespace
