// Pictures from the web: a PNG becomes a texture; anything else, or a picture too large, is
// refused with a reason before it is decoded or shown.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/net/WebTexture.h"
#include "engine/render/Display.h"
#include "engine/render/ImageCodec.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/tasks/TaskFixture.h"

namespace {

using Engine::WebTexture;

// Fetches pictures from a loopback server and checks that they become textures or are refused with
// a reason and a warning in the log. SetUp opens a display if there is none yet, encodes a small
// PNG, and serves it next to a copy with a false size and a page that only claims to be a picture.
// Fetch starts the task, steps frames until it is done and hands back its result.
class WebTextureTest : public Testing::TaskFixture {
 protected:
  void SetUp() override {
    TaskFixture::SetUp();
    if (!Engine::Display::IsOpen()) {
      ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
      ASSERT_TRUE(Engine::Display::Open({64, 64, true, "net tests"}));
    }
    const auto png = Engine::ImageCodec::EncodePng(Engine::Image::Filled(3, 2, Engine::Color32{10, 200, 30, 255}));
    std::string pngBytes(png.begin(), png.end());
    // The same picture with a header that claims 10000 x 10000 pixels.
    std::string huge = pngBytes;
    // 0x00002710 is 10000, highest byte first as PNG stores it.
    const unsigned char side[4] = {0x00, 0x00, 0x27, 0x10};
    // A PNG starts with an 8-byte signature, then 4 bytes of chunk length and 4 of chunk type, so
    // the width is at byte 16 and the height at 20. The chunk's checksum is left as it was, so the
    // size has to be what gets the picture refused.
    for (int i = 0; i < 4; ++i) huge[16 + i] = huge[20 + i] = static_cast<char>(side[i]);
    // The bytes are captured by value because the handlers run on the server's thread after these
    // local strings are gone.
    server.Http().Get("/pic.png", [pngBytes](const httplib::Request&, httplib::Response& res) {
      res.set_content(pngBytes, "image/png");
    });
    server.Http().Get("/huge.png",
                      [huge](const httplib::Request&, httplib::Response& res) { res.set_content(huge, "image/png"); });
    server.Http().Get("/page", [](const httplib::Request&, httplib::Response& res) {
      // Sent with a picture's content type, so only a look at the bytes can tell that it is none.
      res.set_content("<html>not a picture</html>", "image/png");
    });
    server.Start();
  }
  Engine::WebTextureResult Fetch(const std::string& path) {
    auto task = WebTexture::Get(server.Url(path));
    // An ASSERT cannot be used here, because it returns without a value and this function has to
    // return one.
    EXPECT_TRUE(WaitForWork([&] { return task.IsDone(); }));
    return task.GetResult();
  }
  NetTesting::LoopbackServer server;
};

TEST_F(WebTextureTest, APngBecomesATexture) {
  const auto r = Fetch("/pic.png");
  ASSERT_TRUE(r.Ok()) << r.error;
  EXPECT_EQ(r.texture->Width(), 3);
  EXPECT_EQ(r.texture->Height(), 2);
}

TEST_F(WebTextureTest, WhatIsNotASensiblePictureIsRefused) {
  struct Case {
    const char* path;
    const char* reason;
  };
  const Case cases[] = {
      {"/page", "not a PNG or JPEG"},
      {"/huge.png", "larger than"},
      {"/missing", "HTTP status 404"},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so a warning from an earlier one cannot satisfy the check.
    Testing::LogCapture log;
    const auto r = Fetch(c.path);
    EXPECT_FALSE(r.Ok()) << c.path;
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.path << ": " << r.error;
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "no picture from")) << c.path;
  }
}

}  // namespace
