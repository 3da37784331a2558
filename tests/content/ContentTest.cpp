// Checks of the shipped content: catalogues point at art that exists, hold enough items,
// agree with the sprite library, colour tables, suits and parachute pools, and the
// localisation table is well formed. These catch content mistakes, not code faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/StoreStatus.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// Tests run from the source tree (CTest sets the working folder).
const fs::path kAssets = "assets";

// Pictures are named by resource path ("art/icons/EyeItems/clothes1"); the source is the SVG.
bool PictureExists(const ordered_json& resource) {
  // The prefix must stand at the very start, and the extension is added here: the example above
  // becomes assets/art/icons/EyeItems/clothes1.svg. A path that already carries an extension would
  // not be found.
  const auto path = resource.get<std::string>();
  return path.rfind("art/", 0) == 0 && fs::exists(kAssets / (path + ".svg"));
}

ordered_json ReadJson(const fs::path& rel) {
  std::ifstream in(kAssets / rel);
  // EXPECT and not ASSERT, because an ASSERT can only be used in a function returning void. A file
  // that cannot be opened is recorded as a failure and read as an empty object, so the caller goes
  // on; malformed JSON throws and ends the test.
  EXPECT_TRUE(in.good()) << "missing " << rel;
  if (!in.good()) return ordered_json::object();
  return ordered_json::parse(in);
}

// A catalogue's items, by value (range-for over a member of a temporary would dangle).
ordered_json Objects(const std::string& name) { return ReadJson("catalogues/" + name + ".json")["objects"]; }

std::vector<std::string> Names(const char* group) {
  std::vector<std::string> names;
  // The document is const, and the const operator[] of this library does not handle an absent key,
  // so the group passed in must exist in the file.
  const auto doc = ReadJson("catalogues/Catalogues.json");
  for (const auto& n : doc[group]) names.push_back(n.get<std::string>());
  return names;
}

// Sprite-library categories that show each creator catalogue's labels ("#" = hair colour index).
const std::map<std::string, std::vector<std::string>> kCategories = {
    {"HairItems", {"hairFront#", "hairBack#"}},
    {"EyebrowItems", {"eyebrow"}},
    {"EyeItems", {"eye"}},
    {"MouthItems", {"mouth"}},
    {"BlushItems", {"blush"}},
    {"BodyItems", {"body"}},
    {"VestItems", {"vest"}},
    {"DownClothesItems", {"downClothes"}},
    {"CoatItems", {"upClothes"}},
    {"DressItems", {"upClothes"}},
    {"SockItems", {"sock"}},
    {"ShoeItems", {"shoe"}},
    {"HeadgearItems", {"headgear"}},
    {"EarringsItems", {"earrings"}},
    {"FaceAccessoriesItems", {"faceAccessories"}},
    {"NecklaceItems", {"necklace"}},
    {"BagsItems", {"bags"}},
    {"WingsItems", {"backOrnament"}},
    {"GlassesItems", {"glasses"}},
    {"LegAccessoriesItems", {"legAccessories"}},
};

// The labels a new character wears; they must never start locked.
const std::map<std::string, std::string> kDefaults = {
    {"HairItems", "clothes1"},  {"EyebrowItems", "clothes2"}, {"EyeItems", "clothes1"},
    {"MouthItems", "clothes1"}, {"BlushItems", "clothes1"},   {"BodyItems", "clothes2"},
};

TEST(Content, EveryCatalogueItemHasItsFieldsAndExistingPictures) {
  auto names = Names("peopleItems");
  auto main = Names("mainPanelItems");
  names.insert(names.end(), main.begin(), main.end());
  // Ties the index to the category table by number: a creator catalogue added to one and not the
  // other stops the test here.
  ASSERT_EQ(Names("peopleItems").size(), kCategories.size());
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    auto doc = ReadJson("catalogues/" + name + ".json");
    EXPECT_EQ(doc.value("name", ""), name);
    // Keys are unique within one catalogue only. The set is made anew for each, since labels such
    // as clothes1 recur across catalogues.
    std::set<std::string> keys;
    for (const auto& item : doc["objects"]) {
      // at() throws on an absent field, which fails the test at once, whereas operator[] on this
      // non-const item would quietly add a null.
      const auto key = item.at("key").get<std::string>();
      SCOPED_TRACE(key);
      EXPECT_TRUE(keys.insert(key).second) << "duplicate key";
      EXPECT_NE(key, "clothes0") << "the empty look is not a catalogue item";
      EXPECT_EQ(item.at("offset").size(), 2u);
      EXPECT_EQ(item.at("scale").size(), 3u);
      EXPECT_TRUE(item.at("weight").is_number());
      EXPECT_TRUE(item.at("adsLock").is_boolean());
      EXPECT_TRUE(item.at("eventName").is_string());
      ASSERT_FALSE(item.at("sprites").empty());
      for (const auto& sprite : item["sprites"]) {
        EXPECT_TRUE(PictureExists(sprite)) << sprite;
      }
    }
  }
}

TEST(Content, CataloguesHoldTheWardrobeCounts) {
  // The least each catalogue offers: clothes 24, accessories 20, faces 16 or 10, skins 12.
  const std::map<std::string, size_t> minimum = {
      {"VestItems", 24},      {"DownClothesItems", 24},    {"CoatItems", 24},
      {"DressItems", 24},     {"SockItems", 24},           {"ShoeItems", 24},
      {"HeadgearItems", 20},  {"EarringsItems", 20},       {"FaceAccessoriesItems", 20},
      {"NecklaceItems", 20},  {"BagsItems", 20},           {"WingsItems", 20},
      {"GlassesItems", 20},   {"LegAccessoriesItems", 20}, {"HairItems", 20},
      {"EyeItems", 16},       {"MouthItems", 16},          {"EyebrowItems", 10},
      {"BlushItems", 10},     {"BodyItems", 12},           {"BackgroundItems", 20},
      {"BianKuangItems", 12}, {"StickerItems", 80},        {"TextBoxItems", 8}};
  // Keeps the table of minimums complete: 20 creator catalogues and 4 main panel ones make its 24
  // rows. A new catalogue fails here until it gets a minimum of its own.
  ASSERT_EQ(minimum.size(), kCategories.size() + Names("mainPanelItems").size());
  for (const auto& [name, least] : minimum) EXPECT_GE(Objects(name).size(), least) << name;
  // A hair style carries one picture per colour, so its sprite count is its number of colours.
  for (const auto& style : Objects("HairItems")) EXPECT_GE(style["sprites"].size(), 8u) << style["key"];
  EXPECT_GE(ReadJson("catalogues/Suits.json")["suits"].size(), 16u);
  // Equal sizes alone do not prove a match. Together with the later check that each body key has a
  // colour, they leave no room for a colour without a body.
  EXPECT_EQ(ReadJson("config/BodyColors.json").size(), Objects("BodyItems").size());
}

TEST(Content, EveryCreatorKeyResolvesInItsSpriteCategories) {
  auto library = ReadJson("catalogues/SpriteLibrary.json")["categories"];
  auto hasLabel = [&](const std::string& category, const std::string& label) {
    // This must come first: operator[] on a non-const object would insert the unknown category,
    // and the loop over all categories further down would then meet it.
    if (!library.contains(category)) return false;
    const auto& labels = library[category]["labels"];
    // A label counts only if its picture is on disk too, so a library entry that points at nothing
    // fails like an absent one.
    return labels.contains(label) && PictureExists(labels[label]);
  };
  for (const auto& [name, categories] : kCategories) {
    for (const auto& item : Objects(name)) {
      const auto key = item["key"].get<std::string>();
      for (const auto& pattern : categories) {
        // A pattern without the closing # names one category directly and needs a single lookup.
        if (pattern.back() != '#') {
          EXPECT_TRUE(hasLabel(pattern, key)) << name << " " << key << " in " << pattern;
          continue;
        }
        for (size_t colour = 0; colour < item["sprites"].size(); ++colour) {
          // The # is replaced by the colour index, so hairFront# with index 3 becomes hairFront3.
          // A style with eight sprites must be found in hairFront0 to hairFront7 and in hairBack0
          // to hairBack7.
          auto category = pattern.substr(0, pattern.size() - 1) + std::to_string(colour);
          EXPECT_TRUE(hasLabel(category, key)) << name << " " << key << " in " << category;
        }
      }
    }
  }
  // The two up-clothes parts always show one label, so the back part must know every label.
  for (const auto& [label, _] : library["upClothes"]["labels"].items()) {
    // Checked one way only: the back part may have labels of its own that the front lacks.
    EXPECT_TRUE(library["upClothesBack"]["labels"].contains(label)) << label;
  }
  // Every part can show the empty look.
  for (const auto& [category, entry] : library.items()) {
    EXPECT_TRUE(entry["labels"].contains("clothes0")) << category;
  }
}

TEST(Content, EveryRecolourablePartHasATintableTwinOfEachPicture) {
  auto library = ReadJson("catalogues/SpriteLibrary.json")["categories"];
  for (const char* category :
       {"vest", "downClothes", "upClothes", "upClothesBack", "sock", "shoe", "headgear", "earrings", "faceAccessories",
        "necklace", "bags", "backOrnament", "glasses", "legAccessories"}) {
    SCOPED_TRACE(category);
    // The twin category is found by name alone, so vest needs vestTint; renaming either one breaks
    // the pair.
    const std::string twin = std::string(category) + "Tint";
    ASSERT_TRUE(library.contains(twin));
    // Equal sorting orders keep the part on the same layer when its plain picture is swapped for
    // the tintable one.
    EXPECT_EQ(library[twin]["sortingOrder"], library[category]["sortingOrder"]);
    // The loop goes over the labels of the plain category, so the empty look needs a tintable twin
    // with a picture as well.
    for (const auto& [label, _] : library[category]["labels"].items()) {
      ASSERT_TRUE(library[twin]["labels"].contains(label)) << label;
      EXPECT_TRUE(PictureExists(library[twin]["labels"][label])) << label;
    }
  }
}

// Both catalogues show their items through the upClothes category, so the label is all that tells
// a coat from a dress.
TEST(Content, CoatsAndDressesShareNoLabel) {
  std::set<std::string> coats;
  for (const auto& item : Objects("CoatItems")) coats.insert(item["key"]);
  for (const auto& item : Objects("DressItems")) {
    EXPECT_EQ(coats.count(item["key"]), 0u) << item["key"] << " would show a coat and a dress at once";
  }
}

TEST(Content, NewCharacterDefaultsAreFreeAndSomeItemsAreLocked) {
  for (const auto& [name, key] : kDefaults) {
    bool found = false;
    for (const auto& item : Objects(name)) {
      if (item["key"] != key) continue;
      found = true;
      EXPECT_FALSE(item["adsLock"].get<bool>()) << name << " " << key;
    }
    // Without this check a default removed from its catalogue would pass, since the loop would
    // have nothing to test.
    EXPECT_TRUE(found) << name << " lacks the default " << key;
  }
  int locked = 0, total = 0;
  for (const auto& [name, _] : kCategories) {
    for (const auto& item : Objects(name)) {
      ++total;
      locked += item["adsLock"].get<bool>() ? 1 : 0;
    }
  }
  // The locked share must lie strictly between one fifth and two fifths of the creator items; main
  // panel catalogues are not counted. With 300 items that allows 61 to 119 locked ones. Integer
  // division rounds both limits down.
  EXPECT_GT(locked, total / 5);
  EXPECT_LT(locked, total * 2 / 5);
}

TEST(Content, BodyColoursCoverEveryBodyAndStartWithTheDefaultSkin) {
  auto colours = ReadJson("config/BodyColors.json");
  for (const auto& item : Objects("BodyItems")) {
    ASSERT_TRUE(colours.contains(item["key"])) << item["key"];
    // Four numbers make up a colour; the check of the default skin below reads the first three.
    EXPECT_EQ(colours[item["key"].get<std::string>()].size(), 4u);
  }
  // clothes2 is the body that the table of defaults gives a new character, so changing that
  // default means changing the label here too.
  auto skin = colours["clothes2"];
  EXPECT_NEAR(skin[0].get<double>(), 0.973, 1e-3);
  EXPECT_NEAR(skin[1].get<double>(), 0.92, 1e-3);
  EXPECT_NEAR(skin[2].get<double>(), 0.914, 1e-3);
}

TEST(Content, SuitsNameExistingLabelsAndSomeAreAlwaysAvailable) {
  auto library = ReadJson("catalogues/SpriteLibrary.json")["categories"];
  // Maps each operation a suit may name to the category its label is looked up in. Hair is left
  // out because its value also carries a colour and is split in the loop below. Coats and dresses
  // both go through SetUpClothes.
  const std::map<std::string, std::string> slotCategory = {{"SetEyebrow", "eyebrow"},
                                                           {"SetEye", "eye"},
                                                           {"SetMouth", "mouth"},
                                                           {"SetBlush", "blush"},
                                                           {"SetBody", "body"},
                                                           {"SetVest", "vest"},
                                                           {"SetUpClothes", "upClothes"},
                                                           {"SetDownClothes", "downClothes"},
                                                           {"SetSock", "sock"},
                                                           {"SetShoe", "shoe"},
                                                           {"SetHeadgear", "headgear"},
                                                           {"SetEarrings", "earrings"},
                                                           {"SetFaceAccessories", "faceAccessories"},
                                                           {"SetNecklace", "necklace"},
                                                           {"SetBags", "bags"},
                                                           {"SetBackOrnament", "backOrnament"},
                                                           {"SetGlasses", "glasses"}};
  const int hairColours = ReadJson("catalogues/SpriteLibrary.json")["hairColors"].get<int>();
  int always = 0;
  auto suits = ReadJson("catalogues/Suits.json")["suits"];
  ASSERT_FALSE(suits.empty());
  for (const auto& suit : suits) {
    SCOPED_TRACE(suit["suitName"].get<std::string>());
    always += suit["alwaysAvailable"].get<bool>() ? 1 : 0;
    for (const auto& [slot, value] : suit["clothesDic"].items()) {
      auto label = value.get<std::string>();
      if (slot == "SetHair") {
        // The hair value is a label, a bar and a colour index: clothes3|5 means that label
        // clothes3 must be in hairFront5.
        auto bar = label.find('|');
        ASSERT_NE(bar, std::string::npos) << "hair needs label|colour";
        // std::stoi throws when no number follows the bar, which fails the test as well.
        int colour = std::stoi(label.substr(bar + 1));
        ASSERT_LT(colour, hairColours);
        EXPECT_TRUE(library["hairFront" + std::to_string(colour)]["labels"].contains(label.substr(0, bar)));
        continue;
      }
      // Stops before the at() below, which would throw on an unknown operation and hide the slot's
      // name.
      ASSERT_TRUE(slotCategory.count(slot)) << "unknown operation " << slot;
      EXPECT_TRUE(library[slotCategory.at(slot)]["labels"].contains(label)) << slot << " " << label;
    }
    EXPECT_EQ(suit["pieces"].size(), 6u);
    for (const auto& piece : suit["pieces"]) EXPECT_TRUE(PictureExists(piece)) << piece;
  }
  // Both limits are strict: at least one suit must be open from the start and at least one must
  // not be.
  EXPECT_GT(always, 0);
  EXPECT_LT(always, static_cast<int>(suits.size()));
}

TEST(Content, ParachutePoolsHoldOnlyCategoriesTheGiftCanPutOn) {
  // The gift panel knows how to put on items of these catalogues only.
  const std::set<std::string> wearable = {
      "EyebrowItems",     "EyeItems",      "MouthItems",           "BlushItems",    "VestItems",
      "DownClothesItems", "CoatItems",     "DressItems",           "SockItems",     "ShoeItems",
      "HeadgearItems",    "EarringsItems", "FaceAccessoriesItems", "NecklaceItems", "BagsItems",
      "WingsItems"};
  auto pools = ReadJson("catalogues/Parachute.json");
  for (const char* pool : {"m_parachuteLargeItem", "m_parachuteSmallItem"}) {
    // Catches an absent pool too, because operator[] on this non-const object yields null and null
    // counts as empty.
    ASSERT_FALSE(pools[pool].empty()) << pool;
    // Of the 20 creator catalogues, hair, body, glasses and leg accessories are not in the set, so
    // naming one of them in a pool fails, as does a misspelt name.
    for (const auto& name : pools[pool]) EXPECT_TRUE(wearable.count(name)) << pool << " " << name;
  }
}

// The splash can be skipped by a tap after 3 s of playback and ends by itself after 8 s: the
// shipped clip lasts long enough for the skip to mean something.
TEST(Content, TheSplashClipPlaysLongerThanTheThreeSecondsBeforeATapSkipsIt) {
  auto clip = ReadJson("art/splash/clip.json");
  // Length is frames divided by rate: 150 frames at 30 per second would last 5 s. The lower limit
  // of 4 s leaves more than a second in which a tap can still skip.
  const double seconds = static_cast<double>(clip["frames"].size()) / clip["fps"].get<double>();
  EXPECT_GT(seconds, 4.0);
  EXPECT_LE(seconds, 8.0);
  for (const auto& frame : clip["frames"]) {
    const std::string name = frame.get<std::string>();
    // The last four characters are cut off as the extension, so frame01.png is looked up as
    // frame01.svg. Frame names must therefore end in a dot and three letters.
    EXPECT_TRUE(fs::exists(kAssets / "art/splash" / (name.substr(0, name.size() - 4) + ".svg"))) << name;
  }
}

TEST(Content, DefaultConfigHasTheAdvertAndPanelSettingsAsText) {
  auto config = ReadJson("config/DefaultConfig.json");
  for (const char* key : {"splashSources", "bannerSources", "interstitialSources", "rewardedVideoSources",
                          "rewardedVideo2Sources", "nativeSources", "interstitialSourcesPolling",
                          "rewardedVideoSourcesPolling", "NewGamePanelVersion", "showNewGameHint"}) {
    ASSERT_TRUE(config.contains(key)) << key;
  }
  // This covers settings outside the list above as well: a bare number or true fails, so such
  // values must be written in quotes.
  for (const auto& [key, value] : config.items()) EXPECT_TRUE(value.is_string()) << key;
}

TEST(Content, MainScreenKeysAreKeyedAssetsWithPictures) {
  auto keyed = ReadJson("catalogues/KeyedAssets.json");
  EXPECT_TRUE(keyed.contains("biankuang_0")) << "the cleared frame";
  for (const auto& name : Names("mainPanelItems")) {
    for (const auto& item : Objects(name)) {
      auto key = item["key"].get<std::string>();
      // Items of all main panel catalogues are looked up in this one table. The check has to stop
      // the test, because the operator[] below would otherwise insert the absent key.
      ASSERT_TRUE(keyed.contains(key)) << name << " " << key;
      EXPECT_TRUE(PictureExists(keyed[key]["sprite"])) << key;
    }
  }
}

// Splits one CSV record (quoted fields may hold commas; "" inside quotes is one quote).
std::vector<std::string> SplitRecord(const std::string& line) {
  // Starts with one empty field, so the result always has at least one element, and a comma at the
  // end of the line adds an empty last field.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    // The doubled quote has to be tested before the single one, or it would close and reopen the
    // field and be lost. The line "say ""hi"", x",y gives two fields: say "hi", x and then y.
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      // A lone quote only switches the state and is not kept in the field.
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

TEST(Content, LocalisationTableHasAFullRowForEveryKey) {
  std::ifstream in(kAssets / "localization.csv");
  ASSERT_TRUE(in.good());
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  auto header = SplitRecord(line);
  for (const char* language : {"English", "ChineseSimplified"}) {
    EXPECT_NE(std::find(header.begin(), header.end(), language), header.end()) << language;
  }
  EXPECT_GE(header.size(), 6u) << "a key column and at least five languages";
  std::set<std::string> keys;
  int row = 1;
  // Records are read one line at a time, so a line break inside a quoted field would cut the
  // record in two. Each record has to stay on a single line.
  while (std::getline(in, line)) {
    ++row;
    // An ASSERT, because the next check reads the first character and needs a line that has one.
    ASSERT_FALSE(line.empty()) << "empty record at line " << row;
    ASSERT_NE(line[0], '#') << "comment lines are skipped by the importer, line " << row;
    auto fields = SplitRecord(line);
    ASSERT_EQ(fields.size(), header.size()) << "line " << row << ": " << line;
    EXPECT_TRUE(keys.insert(fields[0]).second) << "duplicate key " << fields[0];
    // An empty cell would mean a key without a text in that language, so a full field count is not
    // enough.
    for (const auto& field : fields) EXPECT_FALSE(field.empty()) << "line " << row;
  }
  EXPECT_TRUE(keys.count("AdsLoading"));
}

// Every notice a store in trouble can give is in the table, in every language, and its English
// text names the store it is about.
TEST(Content, EveryStoreNoticeIsTranslatedAndNamesItsStore) {
  std::ifstream in(kAssets / "localization.csv");
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  const auto header = SplitRecord(line);
  std::map<std::string, std::vector<std::string>> rows;
  while (std::getline(in, line)) {
    auto fields = SplitRecord(line);
    // The first field is the key. Splitting always yields at least one field, so the index is
    // valid even for an empty line.
    rows[fields[0]] = fields;
  }
  for (const std::string& key : Engine::StoreNotices::AllKeys()) {
    SCOPED_TRACE(key);
    // Stops here on an unknown key, since operator[] on the map would add an empty row and the
    // English text could not be read from it.
    ASSERT_TRUE(rows.count(key));
    EXPECT_EQ(rows[key].size(), header.size());
    // Takes the column right after the key as English; the header is not consulted, so the column
    // order matters.
    const std::string& english = rows[key][1];
    // Keys that begin with Storage are about the saved game and the rest about the settings. The
    // text must name its own store and must not mention the other one.
    const bool aboutTheSave = key.rfind("Storage", 0) == 0;
    EXPECT_NE(english.find(aboutTheSave ? "saved game" : "settings"), std::string::npos) << english;
    EXPECT_EQ(english.find(aboutTheSave ? "settings" : "saved game"), std::string::npos) << english;
  }
}

}  // namespace
