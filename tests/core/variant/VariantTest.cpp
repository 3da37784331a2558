// Variant text, equality and hashing; HSV colours; the small extensions.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <map>
#include <string>
#include <unordered_map>

#include "core/variant/Extensions.h"
#include "core/variant/HSVColor.h"
#include "core/variant/Variant.h"
#include "engine/scene/SceneModel.h"
#include "tests/core/variant/DecimalCommaLocale.h"
#include "tests/support/EngineFixture.h"

namespace {

using Nimbra::Structs::HSVColor;
using Nimbra::Structs::Variant;
using Type = Variant::Type;

// Runs with the decimal comma in force, so the points expected in the texts below also show that
// Variant does not depend on the locale.
class VariantTest : public Testing::EngineFixture {
 protected:
  Testing::DecimalCommaLocale locale;
};

TEST_F(VariantTest, TextNamesTheKindThenTheValue) {
  Engine::SceneObject* hero = Engine::SceneObject::Create("Hero");
  // Dates are printed month first from the parsed value, whatever form they were given in, and the
  // Z is dropped. A rectangle shows its centre, then its size: {0, 0, 2, 2} becomes 1,1:2,2.
  // References show the object's name or null, and the layer mask shows its bits as a number, 1 <<
  // 5 = 32.
  const struct {
    Variant value;
    const char* text;
  } cases[] = {
      {Variant(), "<Unknown>:Unknown"},
      {Variant::FromInt(5), "<Int>:5"},
      {Variant::FromBool(true), "<Bool>:True"},
      {Variant::FromFloat(1.5f), "<Float>:1.5"},
      {Variant::FromLong(-9000000000), "<Long>:-9000000000"},
      {Variant::FromDouble(0.25), "<Double>:0.25"},
      {Variant::FromString("hello"), "<String>:hello"},
      {Variant::FromDateTime("2024-05-01T12:00:00Z"), "<DateTime>:05/01/2024 12:00:00"},
      {Variant::FromTimeSpan("1.00:00:30"), "<TimeSpan>:1.00:00:30"},
      {Variant::FromColor({1, 0.5f, 0, 1}), "<Color>:1,0.5,0,1"},
      {Variant::FromVector3({1, 2, 3.5f}), "<Vector3>:1,2,3.5"},
      {Variant::FromRect({0, 0, 2, 2}), "<Rect>:1,1:2,2"},
      {Variant::FromReference(Type::SceneObject, hero), "<SceneObject>:Hero"},
      {Variant::FromReference(Type::Sprite, nullptr), "<Sprite>:null"},
      {Variant::FromLayerMask(1 << 5), "<LayerMask>:32"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.ToString(), c.text);
}

TEST_F(VariantTest, EqualityNeedsTheSameKindAndComparesParsedValues) {
  Engine::SceneObject* a = Engine::SceneObject::Create("A");
  Engine::SceneObject* b = Engine::SceneObject::Create("B");
  const float nan = std::nanf("");
  // Equality here is not plain float equality: NaN equals NaN, so such a value can be found again
  // as a key. Dates and durations are compared after parsing, so "1" equals "1.00:00:00", and an
  // unparsable date counts as the zero date.
  const struct {
    const char* what;
    Variant x, y;
    bool equal;
  } cases[] = {
      {"int and long holding 5", Variant::FromInt(5), Variant::FromLong(5), false},
      {"two unknowns", Variant(), Variant(), true},
      {"NaN and NaN", Variant::FromFloat(nan), Variant::FromFloat(nan), true},
      {"0 and -0", Variant::FromDouble(0.0), Variant::FromDouble(-0.0), true},
      {"dates written two ways", Variant::FromDateTime("2024-05-01"), Variant::FromDateTime("05/01/2024 00:00:00"),
       true},
      {"unparsable date and the zero date", Variant::FromDateTime("soon"), Variant::FromDateTime("0001-01-01"), true},
      {"durations written two ways", Variant::FromTimeSpan("1"), Variant::FromTimeSpan("1.00:00:00"), true},
      {"colours differing in alpha", Variant::FromColor({1, 1, 1, 1}), Variant::FromColor({1, 1, 1, 0}), false},
      {"the same object", Variant::FromReference(Type::Texture, a), Variant::FromReference(Type::Texture, a), true},
      {"objects of the same kind", Variant::FromReference(Type::Texture, a), Variant::FromReference(Type::Texture, b),
       false},
      {"one object as two kinds", Variant::FromReference(Type::Texture, a), Variant::FromReference(Type::Sprite, a),
       false},
      {"equal boxes", Variant::FromBounds({{1, 2, 3}, {2, 2, 2}}), Variant::FromBounds({{1, 2, 3}, {2, 2, 2}}), true},
      {"strings by value", Variant::FromString("x"), Variant::FromString(std::string("x")), true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.x.Equals(c.y), c.equal) << c.what;
    // Checked in both directions, since Equals has to be symmetric.
    EXPECT_EQ(c.y.Equals(c.x), c.equal) << c.what;
    if (c.equal) {
      // Equal values must share a hash, which matters for pairs stored differently, such as 0 and
      // -0 or two spellings of one date. Unequal values may collide, so nothing is asked of them.
      EXPECT_EQ(c.x.GetHashCode(), c.y.GetHashCode()) << c.what;
    }
  }
  // The cast selects the overload that takes a pointer; null compares as unequal instead of being
  // dereferenced.
  EXPECT_FALSE(Variant::FromInt(1).Equals(static_cast<const Variant*>(nullptr)));
}

TEST_F(VariantTest, ReferenceToADestroyedObjectReadsAsNull) {
  Engine::SceneObject* gone = Engine::SceneObject::Create("Gone");
  // The kind is a label and is not checked against the object here: a plain scene object is
  // accepted as a ConfigAsset.
  const Variant v = Variant::FromReference(Type::ConfigAsset, gone);
  // The variant still holds its reference after this, so its getter, its text and its equality
  // must all notice that the object is gone.
  Engine::DestroyImmediate(gone);
  EXPECT_FALSE(v.configAsset());
  EXPECT_EQ(v.ToString(), "<ConfigAsset>:null");
  EXPECT_EQ(v, Variant::FromReference(Type::ConfigAsset, nullptr));
}

TEST_F(VariantTest, DateAndDurationSlotsParseOnRead) {
  // Bad text is accepted when the variant is made and turns into zero ticks on reading, so a
  // caller sees no error.
  EXPECT_EQ(Variant::FromDateTime("not a date").dateTime().Ticks(), 0);
  EXPECT_EQ(Variant::FromTimeSpan("00:01:00").timeSpan().Ticks(), 60 * Nimbra::Structs::TimeSpan::TicksPerSecond);
  // FromReference refuses a kind that does not hold an object and returns an Unknown variant
  // instead of an Int without a value.
  EXPECT_EQ(Variant::FromReference(Type::Int, nullptr).type(), Type::Unknown);  // not a reference kind
}

TEST(HSVColorTest, ConvertsToRgbWithHueOver359) {
  // Hue is divided by 359, so 359 becomes a full turn and gives the same red as 0. Saturation and
  // value are divided by 255: a value of 510 gives 2 in each channel.
  const struct {
    HSVColor hsv;
    Engine::Color rgb;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0, 1}},   {{0, 255, 255}, {1, 0, 0, 1}}, {{359, 255, 255}, {1, 0, 0, 1}},
      {{0, 0, 255}, {1, 1, 1, 1}}, {{0, 0, 510}, {2, 2, 2, 1}},  // value is not clamped
  };
  for (const auto& c : cases) {
    const Engine::Color got = c.hsv.ToRGB();
    EXPECT_FLOAT_EQ(got.r, c.rgb.r) << c.hsv.ToString();
    EXPECT_FLOAT_EQ(got.g, c.rgb.g) << c.hsv.ToString();
    EXPECT_FLOAT_EQ(got.b, c.rgb.b) << c.hsv.ToString();
    EXPECT_EQ(got.a, 1.0f);
  }
  HSVColor c;
  c.Set(10, 20, 30);
  EXPECT_EQ(c.ToString(), "(10, 20, 30)");
  EXPECT_FLOAT_EQ(HSVColor(359, 0, 0).H(), 1.0f);
  EXPECT_EQ(c._signH, 1);
}

TEST(ExtensionsTest, FloatCompareWithTolerance) {
  using Nimbra::Extensions::FloatExtension;
  // The tolerance is 0.1, and differences within it count as equal: 1 and 1.05 give 0. Otherwise
  // the sign follows the order, and a descending comparison flips it, so 1 against 2 is -1
  // ascending and 1 descending.
  const struct {
    float a, b;
    bool ascend;
    int expected;
  } cases[] = {
      {1.0f, 1.05f, true, 0}, {1.0f, 2.0f, false, 1},  {1.0f, 2.0f, true, -1},
      {3.0f, 2.0f, true, 1},  {3.0f, 2.0f, false, -1}, {2.1f, 2.0f, true, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatExtension::Compare(c.a, c.b, c.ascend, 0.1f), c.expected);
}

TEST(ExtensionsTest, RectIsValidOnlyWithPositiveSize) {
  using Nimbra::Extensions::RectExtension;
  EXPECT_TRUE(RectExtension::IsValid({0, 0, 1, 1}));
  // A width of zero already makes a rectangle invalid, and so does one negative side when the
  // other is positive.
  EXPECT_FALSE(RectExtension::IsValid({0, 0, 0, 1}));
  EXPECT_FALSE(RectExtension::IsValid({0, 0, 1, -1}));
}

TEST(ExtensionsTest, GetOrCreateKeepsMatchingValuesAndReplacesOthers) {
  using Nimbra::Extensions::HashtableExtension;
  std::unordered_map<std::string, std::any> table;
  table["count"] = 3;
  // std::any matches on the exact type stored, so the string is built explicitly; a bare literal
  // would be kept as a const char* and would not match.
  table["name"] = std::string("kept");

  EXPECT_EQ(HashtableExtension::GetOrCreate<std::string>(table, "name"), "kept");
  // The result is a reference into the table, so the assignment below changes the stored value
  // itself. The int that was there is discarded without notice.
  std::string& replaced = HashtableExtension::GetOrCreate<std::string>(table, "count");  // held an int
  EXPECT_EQ(replaced, "");
  replaced = "now text";
  EXPECT_EQ(std::any_cast<std::string>(table["count"]), "now text");
  auto& fresh = HashtableExtension::GetOrCreate<std::map<int, int>>(table, "new");
  EXPECT_TRUE(fresh.empty());
  // The mismatched entry was replaced under its own key, so only "new" added to the count.
  EXPECT_EQ(table.size(), 3u);
}

}  // namespace
