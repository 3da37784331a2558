/*
 * Opens a folder of PNG frames described by clip.json and later decodes single frames from it.
 * Open parses the description, checks its numbers, then reads the start of each frame file, so a
 * bad clip is refused before playback. DecodeFrame reads from disk on each call and keeps no
 * picture. Both report failure as nullopt with a text in error.
 */
#include "engine/video/VideoClip.h"

#include <array>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/render/ImageCodec.h"

namespace Engine {
namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// PNG stores integers big-endian: 00 00 01 0E gives 256 + 14 = 270. Each byte is widened before
// its shift so that the top one cannot overflow a signed int.
std::uint32_t ReadBe32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}

// A frame's name must stay inside the clip's folder.
bool SafeFrameName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos && name != "." &&
         name != "..";
}

// Checks the signature and the size in the IHDR chunk without decoding.
bool CheckPngHeader(const std::string& path, int width, int height, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  // 24 bytes reach just past the size: signature at 0, chunk length at 8, type at 12, width at 16,
  // height at 20.
  std::array<std::uint8_t, 24> head{};
  if (!in || !in.read(reinterpret_cast<char*>(head.data()), head.size())) {
    error = "cannot read frame " + path;
    return false;
  }
  if (std::memcmp(head.data(), kPngSignature, 8) != 0 || std::memcmp(&head[12], "IHDR", 4) != 0) {
    error = "frame is not a PNG: " + path;
    return false;
  }
  if (static_cast<int>(ReadBe32(&head[16])) != width || static_cast<int>(ReadBe32(&head[20])) != height) {
    error = "frame size differs from the clip's: " + path;
    return false;
  }
  return true;
}

}  // namespace

std::optional<VideoClip> VideoClip::Open(const std::string& folder, std::string& error) {
  const std::string descriptionPath = folder + "/clip.json";
  std::ifstream in(descriptionPath);
  if (!in) {
    error = "cannot open " + descriptionPath;
    return std::nullopt;
  }
  VideoClip clip;
  clip.folder_ = folder;
  try {
    const auto json = nlohmann::json::parse(in);
    // A missing key takes the default and fails here; a version given as text throws and is
    // reported as malformed below.
    if (json.value("format", std::string()) != "tinselle-clip" || json.value("version", 0) != 1) {
      error = "not a version 1 clip: " + descriptionPath;
      return std::nullopt;
    }
    clip.fps_ = json.at("fps").get<double>();
    clip.width_ = json.at("width").get<int>();
    clip.height_ = json.at("height").get<int>();
    for (const auto& f : json.at("frames")) clip.frames_.push_back(f.get<std::string>());
  } catch (const std::exception& e) {
    error = "malformed " + descriptionPath + ": " + e.what();
    return std::nullopt;
  }
  // The positive rate keeps Length from dividing by zero, and at least one frame keeps the
  // player's FrameCount() - 1 from going negative.
  if (!(clip.fps_ > 0.0 && clip.fps_ <= 240.0) || clip.width_ <= 0 || clip.height_ <= 0 || clip.width_ > 8192 ||
      clip.height_ > 8192 || clip.frames_.empty()) {
    error = "clip has no frames or impossible numbers: " + descriptionPath;
    return std::nullopt;
  }
  for (const auto& name : clip.frames_) {
    if (!SafeFrameName(name)) {
      error = "frame name leaves the clip folder: " + name;
      return std::nullopt;
    }
    if (!CheckPngHeader(folder + "/" + name, clip.width_, clip.height_, error)) return std::nullopt;
  }
  return clip;
}

std::optional<Image> VideoClip::DecodeFrame(int index, std::string& error) const {
  if (index < 0 || index >= FrameCount()) {
    error = "no frame " + std::to_string(index);
    return std::nullopt;
  }
  const std::string path = folder_ + "/" + frames_[static_cast<size_t>(index)];
  auto image = ImageCodec::DecodeFile(path);
  // The size is checked again because the file may have changed since Open.
  if (!image || image->width != width_ || image->height != height_) {
    error = "cannot decode frame " + path;
    return std::nullopt;
  }
  return image;
}

}  // namespace Engine
