// Depth from position, and children sorted by coordinates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "widgets/TransformSorter.h"
#include "widgets/ZOrderFixer.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Nimbra::_2D::ZOrderFixer;
using Nimbra::Utils::CoordCondition;
using Nimbra::Utils::TransformSorter;

class DrawOrderTest : public Testing::EngineFixture {};

TEST_F(DrawOrderTest, DepthFollowsTheFormula) {
  struct Case {
    float angle, wx, wy, zScale, zDelta;
    Vector3 at;
    float z;
  };
  // The angle chooses the axis: at 90 only y counts, at 0 only x, and x counts negatively. The
  // second case gives -(0.01 × 0.5 × 4) = -0.02; the third gives 0.1 × 2 × -3 + 1 = 0.4. The z of
  // 7 passed in the first case must be replaced, not added.
  for (const Case& c : {Case{90, 0.5f, 1, 0.01f, 0, {5, 2, 7}, 0.02f},  // defaults: 0.01 × y
                        Case{0, 0.5f, 1, 0.01f, 0, {4, 2, 0}, -0.02f},  // x only, weighted by half
                        Case{90, 0.5f, 2, 0.1f, 1, {0, -3, 0}, 0.4f}}) {
    SCOPED_TRACE(testing::Message() << "angle " << c.angle);
    auto* fixer = SceneObject::Create("Obj")->AddComponent<ZOrderFixer>();
    fixer->angle = c.angle;
    fixer->weight = {c.wx, c.wy};
    fixer->zScale = c.zScale;
    fixer->zDelta = c.zDelta;
    fixer->SetPosition(c.at);
    EXPECT_NEAR(fixer->position().z, c.z, 1e-6);
    // Only z may be rewritten; y has to come through as it was given.
    EXPECT_FLOAT_EQ(fixer->position().y, c.at.y);
  }
}

TEST_F(DrawOrderTest, MovesAndAutoUpdateFixTheDepth) {
  auto* parent = SceneObject::Create("Parent");
  parent->GetTransform()->SetPosition({0, 1, 0});
  auto* fixer = SceneObject::Create("Obj", parent->GetTransform())->AddComponent<ZOrderFixer>();
  // The local y of 1 sits on the parent's 1, and the depth follows the world value: 0.01 × 2 =
  // 0.02.
  fixer->SetLocalPosition({0, 1, 0});  // world y = 2
  EXPECT_NEAR(fixer->position().z, 0.02f, 1e-6);
  // The target is a world position: ending at y = 4 gives 0.04, while a local 4 under this parent
  // would give 0.05.
  fixer->DoMove({0, 4, 0}, 0.5f);
  StepSeconds(1);
  EXPECT_NEAR(fixer->position().z, 0.04f, 1e-6);
  // Moved behind its back: only autoUpdate notices.
  fixer->GetTransform()->SetPosition({0, -1, 0});
  // A frame passes with autoUpdate off, so the z of 0 written through the transform has to
  // survive.
  Step();
  EXPECT_FLOAT_EQ(fixer->position().z, 0);
  fixer->autoUpdate = true;
  fixer->updateMode = ZOrderFixer::UpdateMode::LateFrame;
  Step();
  EXPECT_NEAR(fixer->position().z, -0.01f, 1e-6);
}

class TransformSorterTest : public Testing::EngineFixture {
 protected:
  // Places the child in world coordinates after parenting it, so the values in the tests are the
  // ones compared whatever the parent's position.
  SceneObject* Child(const std::string& name, Vector3 at, Engine::Transform* parent) {
    auto* o = SceneObject::Create(name, parent);
    o->GetTransform()->SetPosition(at);
    return o;
  }
  // Joins the names without a separator, which stays readable because each child's name is a
  // single character.
  static std::string Names(const std::vector<Engine::Transform*>& list) {
    std::string out;
    for (auto* t : list) out += t->GetSceneObject()->Name();
    return out;
  }
};

TEST_F(TransformSorterTest, SortsByConditionsInTurn) {
  auto* root = SceneObject::Create("Root");
  auto* sorter = root->AddComponent<TransformSorter>();
  Child("a", {1, 0, 0}, root->GetTransform());
  Child("b", {0, 5, 0}, root->GetTransform());
  Child("c", {2, 0, 0}, root->GetTransform());
  Child("d", {0, 1, 0}, root->GetTransform());
  struct Case {
    std::vector<CoordCondition> conditions;
    const char* order;
  };
  // A later condition only breaks ties of the earlier ones: b and d share x = 0, so y decides
  // between them. With XDescend alone they stay tied and keep their child order, b before d.
  for (const Case& c :
       {Case{{CoordCondition::XAscend, CoordCondition::YAscend}, "dbac"}, Case{{CoordCondition::XDescend}, "cabd"},
        Case{{CoordCondition::XAscend, CoordCondition::YDescend}, "bdac"},
        Case{{CoordCondition::YDescend, CoordCondition::XAscend}, "bdac"}}) {
    sorter->conditions = c.conditions;
    EXPECT_EQ(Names(sorter->GetSortedChildren()), c.order);
  }
}

TEST_F(TransformSorterTest, ToleranceMakesCloseValuesEqualAndRecursiveTakesEveryDescendant) {
  auto* root = SceneObject::Create("Root");
  auto* sorter = root->AddComponent<TransformSorter>();
  sorter->conditions = {CoordCondition::XAscend};
  auto* one = Child("1", {1, 0, 0}, root->GetTransform());
  auto* zero = Child("0", {0, 0, 0}, root->GetTransform());
  Child("2", {2, 0, 0}, root->GetTransform());
  EXPECT_EQ(Names(sorter->GetSortedChildren()), "012");
  // With a tolerance of 1.5, x values 0 and 1 count as equal, while 0 and 2 still differ.
  sorter->coordTolerance = 1.5f;
  EXPECT_EQ(sorter->Compare(zero->GetTransform(), one->GetTransform()), 0);
  EXPECT_LT(sorter->Compare(zero->GetTransform(), root->GetTransform()->GetChild(2)), 0);
  // The tolerance goes back to zero, so that the orders checked below depend on the exact
  // coordinates.
  sorter->coordTolerance = 0;
  // A grandchild with the smallest x: it is left out until recursive is set, and then comes first.
  Child("5", {-5, 0, 0}, one->GetTransform());
  EXPECT_EQ(Names(sorter->GetSortedChildren()), "012");
  sorter->recursive = true;
  EXPECT_EQ(Names(sorter->GetSortedChildren()), "5012");
}

}  // namespace
