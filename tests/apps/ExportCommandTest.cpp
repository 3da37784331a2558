// tinselle-tool export: a character saved by the game comes out alone as a transparent PNG.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "core/app/Session.h"
#include "creator/character/DUSelectPlayer.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/Templates.h"
#include "game/creator/PlayerBaseTemplate.h"
#include "save/DUSerialization.h"
#include "tests/apps/ToolRun.h"
#include "tests/support/DataFolder.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using Testing::Tool;

// Builds a saved character through the game's own classes in a scratch data folder, then runs the
// tool on that folder as a separate process and judges its exit status, its output and the PNG it
// leaves. The fixture makes the folder before it reads the save state. Each test calls
// SaveCharacter before the first run, because the file on disk is all that the two processes
// share.
class ExportCommandTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    dir = data_.emplace("tinselle-tool-export").Path();
    DUSerialization::ResetState();
    DUSerialization::ReadFile();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    DUSerialization::ResetState();
    // SaveCharacter sets this name on the shared session, so it is cleared here to keep one test's
    // character id out of the next.
    Nimbra::Session::Current().currentName.clear();
    data_.reset();
  }
  /// Saves a dressed character under id, as the creator's save point does.
  void SaveCharacter(const std::string& id) {
    Tinselle::RegisterPlayerBaseTemplate();
    Nimbra::Session::Current().currentName = id;
    auto* p = Engine::Templates::Instantiate(Tinselle::kPlayerBaseTemplate)->GetComponent<DUSelectPlayer>();
    Step();
    p->SetUpClothes("clothes3");
    p->Save();
    // The tool sees only what has reached the disk, so the save is written out before any run.
    DUSerialization::WriteFile();
  }
  std::string Args(const std::string& rest) const { return "--data-dir " + dir.string() + " export " + rest; }

  fs::path dir;

 private:
  std::optional<Testing::DataFolder> data_;
};

TEST_F(ExportCommandTest, WritesTheSavedCharacterAtTheAskedScaleWithTransparentCorners) {
  SaveCharacter("1700000000000");
  const std::string out = (dir / "avatar.png").string();
  Testing::ToolRun run = Tool(Args("1700000000000 " + out + " --scale 1"));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("512 x 768"), std::string::npos) << run.output;
  std::string error;
  std::optional<Engine::Image> picture = Engine::ImageCodec::TryDecodeFile(out, error);
  ASSERT_TRUE(picture) << error << " (" << (fs::exists(out) ? fs::file_size(out) : 0) << " bytes)";
  EXPECT_EQ(picture->width, 512);
  EXPECT_EQ(picture->height, 768);
  // The first and last pixels of a 512 x 768 picture must be fully transparent, while a point in
  // the middle column must be opaque; without that third check an empty picture would pass.
  EXPECT_EQ(picture->At(0, 0).a, 0);
  EXPECT_EQ(picture->At(511, 767).a, 0);
  EXPECT_EQ(picture->At(256, 350).a, 255);

  // With no --scale the width is 1024, twice the 512 of scale 1, so the default scale is 2. The
  // same path is used again, so the run must also replace an existing picture.
  run = Tool(Args("1700000000000 " + out));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Engine::ImageCodec::DecodeFile(out)->width, 1024);
}

TEST_F(ExportCommandTest, RefusesUnknownCharactersAndBadArguments) {
  SaveCharacter("1700000000000");
  const std::string out = (dir / "avatar.png").string();
  Testing::ToolRun run = Tool(Args("42 " + out));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("no saved character 42"), std::string::npos) << run.output;
  // Status 2 marks a command line that cannot be used, here a zero scale, a scale in words and a
  // missing output path; the unknown id above is a well-formed request that fails, hence 1.
  EXPECT_EQ(Tool(Args("1700000000000 " + out + " --scale 0")).status, 2);
  EXPECT_EQ(Tool(Args("1700000000000 " + out + " --scale two")).status, 2);
  EXPECT_EQ(Tool(Args("1700000000000")).status, 2);
  EXPECT_FALSE(fs::exists(out));
}

}  // namespace
