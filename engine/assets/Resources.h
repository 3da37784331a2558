#pragma once
// Resources: the game's built-in content by path, without extensions ("Config/DefaultConfig",
// "art/samples/star"). Files are looked up under Application::DataPath() and then under the
// extra search roots (the build's baked assets folder); code can register text and sprites
// too. Object templates by path are the registered Templates. Pictures are kept by the
// TextureCache within its memory budget; a sprite lives as long as someone shows it.
//
// Pictures can be decoded on the engine's worker ahead of being shown (RequestSprite,
// Preload); IsSpriteReady says whether LoadSprite would have to decode on the main thread.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// A text asset: a name and its contents.
struct TextAsset {
  std::string name;
  std::string text;
};

/// Where a trimmed picture sat on the canvas it was drawn on (pixels, top-left origin).
struct ArtTrim {
  int x = 0, y = 0, width = 0, height = 0;
  int canvasWidth = 0, canvasHeight = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
};

/// Settings of one baked sprite, from the art manifest.
struct ArtEntry {
  std::string name;  ///< "samples/star" (resource path "art/samples/star")
  std::string file;  ///< absolute path of the PNG
  Vector2 pivot{0.5f, 0.5f};
  Vector4 border;  ///< left, bottom, right, top in pixels
  float pixelsPerUnit = 100.0f;
  std::string category;
  std::string label;
  /// Set for a picture cut to its visible pixels; pivot stays a fraction of the whole canvas.
  std::optional<ArtTrim> trim;
};

class Resources {
 public:
  /// Adds a folder searched after the data path (and after earlier roots). Ignored if present.
  static void AddSearchRoot(const std::string& folder);
  /// Data path first, then the added roots.
  static std::vector<std::string> SearchRoots();
  /// The first existing file path/extension of the roots; extensions are tried in order ("" =
  /// as written). A path that leaves its root ("..", absolute) is refused.
  static std::optional<std::string> FindFile(const std::string& path, const std::vector<std::string>& extensions);

  /// Registers a text asset in code (used before files).
  static void RegisterText(const std::string& path, std::string text);
  /// Text of path (.txt, .json, .csv or as written); nullopt when missing.
  static std::optional<std::string> LoadText(const std::string& path);
  /// Parsed JSON of path (.json); nullopt, with an error logged, when missing or malformed.
  static std::optional<nlohmann::json> LoadJson(const std::string& path);

  /// Registers a sprite in code.
  static void RegisterSprite(const std::string& path, SpritePtr sprite);
  /// A sprite: registered, baked art ("art/<name>", with its manifest settings) or a PNG/JPEG
  /// file (centre pivot). Null, with a warning, when none exists.
  static SpritePtr LoadSprite(const std::string& path);
  static TexturePtr LoadTexture(const std::string& path);
  /// The sprite of path when that needs no decode now (see IsSpriteReady), else null: for
  /// holding a picture decoded on the worker without ever decoding on the main thread.
  static SpritePtr KeptSprite(const std::string& path);
  /// True when LoadSprite(path) needs no decode now (picture kept, empty, registered, or no
  /// picture at all).
  static bool IsSpriteReady(const std::string& path);
  /// Starts decoding the picture of path on the worker (nothing when it is ready). forFirstLook:
  /// the next frame is not drawn before it (see TextureCache).
  static void RequestSprite(const std::string& path, bool forFirstLook = false);
  /// Starts decoding the pictures of these paths on the worker, so they show without a wait
  /// (for example the pictures of the page of a list about to be shown).
  static void Preload(const std::vector<std::string>& paths);

  /// Instantiates the object template registered under path. Null (error logged) if unknown.
  static SceneObject* Instantiate(const std::string& path, Transform* parent = nullptr);
  static bool HasTemplate(const std::string& path);

  /// Every baked sprite listed by the art manifests of the roots.
  static const std::vector<ArtEntry>& ArtManifest();
  static const ArtEntry* FindArt(const std::string& name);

  /// Frees every picture nothing shows (registered sprites stay).
  static void UnloadUnusedAssets();
  /// Forgets roots, registrations and caches (tests).
  static void Reset();
};

}  // namespace Engine
