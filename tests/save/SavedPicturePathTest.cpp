// Records name a snapshot picture so that it is found (and kept) however the data folder is
// spelled from one run to the next, and records of earlier builds with whole paths still work.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/app/Application.h"
#include "save/SavedPicturePath.h"
#include "tests/support/TempFolder.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

// Each test gets its own root with one file under data/SaveSprite. The file holds only a few bytes
// of text, which is enough because the tests compare paths and never read the picture.
class SavedPicturePathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = folder_.emplace("tinselle-picture-paths").Path();
    data = root / "data";
    fs::create_directories(data / "SaveSprite");
    picture = data / "SaveSprite" / "3f2b8c1e-0d4a-4c6b-9e21-7a5d3c9b1f04.png";
    std::ofstream(picture) << "png";
  }
  void TearDown() override { folder_.reset(); }

  fs::path root, data, picture;

 private:
  std::optional<TempFolder> folder_;
};

TEST_F(SavedPicturePathTest, EverySpellingOfTheDataFolderStoresAndFindsTheSamePicture) {
  const std::string wanted = SavedPicturePath::Normal(picture.string());
  const fs::path cwd = fs::current_path();
  // The last two spellings are relative, so they name the data folder only while root is the
  // working directory.
  fs::current_path(root);
  const std::string spellings[] = {
      data.string(),
      data.string() + "/",
      data.string() + "//",
      (root / "." / "data").string(),
      (root / "data" / ".." / "data").string(),
      "data",
      "./data/",
  };
  // Seven spellings are each tried against all seven: a picture stored under one must resolve
  // under every other, so the stored form may not carry any trace of the folder's spelling.
  for (const std::string& folder : spellings) {
    const std::string written = (fs::path(folder) / "SaveSprite" / picture.filename()).string();
    const std::string stored = SavedPicturePath::StoredForm(written, folder);
    EXPECT_EQ(stored, "SaveSprite/" + picture.filename().string()) << folder;
    for (const std::string& other : spellings) EXPECT_EQ(SavedPicturePath::Resolve(stored, other), wanted) << other;
  }
  // The working directory belongs to the whole process, so it goes back before TearDown removes
  // root. The checks above are EXPECT, not ASSERT, so a failed one still reaches this line.
  fs::current_path(cwd);
}

TEST_F(SavedPicturePathTest, WholePathsOfEarlierBuildsKeepTheirPicture) {
  const std::string name = picture.filename().string();
  struct Case {
    std::string stored;
    const char* why;
  };
  // The third and fourth paths name folders unrelated to this data folder. Only the part from
  // SaveSprite on ties them to the picture, so that part has to be looked up under the folder
  // given to Resolve.
  const Case cases[] = {
      {picture.string(), "the whole path, folder where it was"},
      {data.string() + "//SaveSprite/" + name, "written with a trailing slash on the folder"},
      {"/somewhere/moved/away/SaveSprite/" + name, "a folder that has since moved"},
      {"C:\\Users\\p\\AppData\\SaveSprite\\" + name, "backslashes"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SavedPicturePath::Resolve(c.stored, data.string()), SavedPicturePath::Normal(picture.string())) << c.why;
  // A whole path outside any picture folder is taken as it is, and stored as it is.
  EXPECT_EQ(SavedPicturePath::Resolve("/elsewhere/p.png", data.string()), "/elsewhere/p.png");
  EXPECT_EQ(SavedPicturePath::StoredForm("/elsewhere/p.png", data.string()), "/elsewhere/p.png");
  // An empty record stays empty instead of turning into the data folder's own path.
  EXPECT_EQ(SavedPicturePath::Resolve("", data.string()), "");
}

TEST_F(SavedPicturePathTest, APictureIsNamedByAnySpellingOfItsPath) {
  const std::string name = picture.filename().string();
  EXPECT_TRUE(SavedPicturePath::IsNamed(picture.string(), {data.string() + "/./SaveSprite//" + name}));
  EXPECT_TRUE(SavedPicturePath::IsNamed(picture.string(), {"/old/folder/SaveSprite/" + name}));
  // One matching entry is enough, and an empty one before it does not end the search.
  EXPECT_TRUE(SavedPicturePath::IsNamed(picture.string(), {"", "SaveSprite/" + name}));
  EXPECT_FALSE(SavedPicturePath::IsNamed(picture.string(), {}));
  EXPECT_FALSE(SavedPicturePath::IsNamed(picture.string(), {(data / "SaveSprite" / "other.png").string()}));
  // The file name alone is no match: here it is equal, but the folder above it is not SaveSprite.
  EXPECT_FALSE(SavedPicturePath::IsNamed(picture.string(), {"/old/folder/Pictures/" + name}));
}

// There is no fixture here, so the test itself puts back the process-wide folder setting.
TEST(PersistentDataFolder, IsSpelledOneWayWhateverWayItIsGiven) {
  const std::string before = Engine::Application::PersistentDataPath();
  const fs::path cwd = fs::current_path();
  for (const std::string& given : {std::string("/tmp/keep-folder/"), std::string("/tmp//keep-folder"),
                                   std::string("/tmp/./keep-folder/x/.."), std::string("/tmp/keep-folder")}) {
    Engine::Application::SetPersistentDataPath(given);
    EXPECT_EQ(Engine::Application::PersistentDataPath(), "/tmp/keep-folder") << given;
  }
  Engine::Application::SetPersistentDataPath("keep-relative/");
  // A relative folder is made absolute against the working directory.
  EXPECT_EQ(Engine::Application::PersistentDataPath(), (cwd / "keep-relative").generic_string());
  fs::remove_all("/tmp/keep-folder");
  fs::remove_all(cwd / "keep-relative");
  Engine::Application::SetPersistentDataPath(before);
}

}  // namespace
}  // namespace Testing
