/*
 * Films one character into an image with a transparent background and hands it to the gallery as a
 * PNG. Render measures what the character's sprite renderers draw, moves the whole object tree to
 * a reserved layer and captures it with a temporary camera that sees only that layer. It then puts
 * the layers back and converts the pixels to straight alpha. The picture's scale comes from a
 * stored preference, and FileName builds a name from the character id and the time.
 */
#include "core/export/AvatarExport.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>
#include <vector>

#include "core/app/Log.h"
#include "core/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneModel.h"
#include "engine/sdk/NativeGallery.h"

namespace Nimbra {
namespace {

/// Every object of the tree with its layer, so the layers can be put back.
void CollectLayers(Engine::Transform* t, std::vector<std::pair<Engine::Ref<Engine::SceneObject>, int>>& out) {
  out.emplace_back(t->GetSceneObject(), t->GetSceneObject()->Layer());
  for (Engine::Transform* child : t->Children()) CollectLayers(child, out);
}

/// SDL blends into a transparent target as premultiplied colour; pictures keep straight alpha.
void Unpremultiply(Engine::Image& image) {
  for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    const int a = image.rgba[i + 3];
    if (a == 0) {
      image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 0;
    } else if (a < 255) {
      // Divides by alpha, rounding to the nearest value: 64 at alpha 128 gives (16320 + 64) / 128
      // = 128. The cap catches colour above its alpha, such as 130 at alpha 128, which would give
      // 259 and wrap in a byte.
      for (int c = 0; c < 3; ++c)
        image.rgba[i + c] = static_cast<std::uint8_t>(std::min(255, (image.rgba[i + c] * 255 + a / 2) / a));
    }
  }
}

}  // namespace

int AvatarExport::Scale() {
  const int scale = Utils::Prefs::GetInt(kScaleKey, kDefaultScale);
  if (scale < 1 || scale > kMaxScale) {
    // The stored value is not corrected, so the message returns on each read until SetScale stores
    // a good one. A stored 9 is used as 4, and 0 as 1.
    Log::ErrorFormat("AvatarExport: scale {0} is outside 1 to {1}; using {2}", scale, kMaxScale,
                     std::clamp(scale, 1, kMaxScale));
    return std::clamp(scale, 1, kMaxScale);
  }
  return scale;
}

void AvatarExport::SetScale(int scale) { Utils::Prefs::SetInt(kScaleKey, std::clamp(scale, 1, kMaxScale)); }

std::optional<Engine::Image> AvatarExport::Render(Engine::SceneObject& character, int width, int height) {
  if (!Engine::Display::Renderer() || width <= 0 || height <= 0) return std::nullopt;

  // Frame on what the character draws now.
  bool any = false;
  Engine::Bounds box;
  for (Engine::SpriteRenderer* r : character.GetComponentsInChildren<Engine::SpriteRenderer>()) {
    if (!r->IsActiveAndEnabled() || !r->GetSprite()) continue;
    const Engine::Bounds b = r->GetBounds();
    if (!any) {
      box = b;
      any = true;
    } else {
      box.Encapsulate(b.min());
      box.Encapsulate(b.max());
    }
  }
  if (!any) {
    Log::Warning("AvatarExport: the character draws nothing");
    return std::nullopt;
  }

  // A box of the picture's shape around it. The parts share one canvas, so this frames the canvas
  // as the snapshot does.
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  // The camera's size is half its height, so the box's width is turned into the height it needs at
  // this aspect. At 512 x 768 the aspect is 2/3: a box 2 wide and 2 high needs a height of 3,
  // which gives 1.5.
  float halfHeight = std::max(box.size.y, box.size.x / aspect) * 0.5f;
  if (halfHeight <= 0) halfHeight = 1;

  std::vector<std::pair<Engine::Ref<Engine::SceneObject>, int>> layers;
  // From here to the loop that restores the layers there must be no early return, or the character
  // would stay on the export layer.
  CollectLayers(character.GetTransform(), layers);
  for (auto& [object, layer] : layers) object->SetLayer(kExportLayer);

  Engine::SceneObject* cameraObject = Engine::SceneObject::Create("AvatarExportCamera");
  cameraObject->GetTransform()->SetPosition({box.center.x, box.center.y, box.min().z - 10});
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->SetOrthographicSize(halfHeight);
  camera->SetCullingMask(1 << kExportLayer);
  camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Engine::Color::clear());
  camera->SetDepth(-1000);
  // Drawn only on request: the frame's own drawing must not film the character again.
  camera->SetEnabled(false);

  Engine::RenderTexturePtr target = Engine::RenderSystem::Capture(*camera, width, height);
  std::optional<Engine::Image> picture;
  if (target) picture = target->ReadPixels();

  for (auto& [object, layer] : layers)
    if (Engine::SceneObject* o = object.Get()) o->SetLayer(layer);
  Engine::DestroyImmediate(cameraObject);

  if (!picture || picture->Empty()) {
    Log::Error("AvatarExport: the character could not be filmed");
    return std::nullopt;
  }
  Unpremultiply(*picture);
  return picture;
}

std::string AvatarExport::FileName(const std::string& characterId, std::time_t when) {
  std::string id;
  // The cast is needed because isalnum is undefined for negative char values. The loop works byte
  // by byte, so one multi-byte UTF-8 letter can become several underscores.
  for (char c : characterId) id += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
  if (id.empty()) id = "character";
  std::tm local{};
  localtime_r(&when, &local);
  // The tm fields count years from 1900 and months from 0, so March 2024 is held as 124 and 2
  // before the additions.
  return fmt::format("Tinselle-{0}-{1:04}{2:02}{3:02}-{4:02}{5:02}{6:02}.png", id, local.tm_year + 1900,
                     local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

void AvatarExport::SaveToGallery(Engine::Image picture, const std::string& fileName, Callback callback) {
  Engine::NativeGallery::SavePngToGallery(std::move(picture), kAlbum, fileName, std::move(callback));
}

}  // namespace Nimbra
