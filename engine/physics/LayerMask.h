#pragma once
// Layers by name and number. Every scene object is on one of 32 layers; masks have bit n set
// for layer n. Layer 2, "Ignore Raycast", is left out of the default ray-cast mask.
#include <initializer_list>
#include <string>

namespace Engine {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kEverything = ~0;

  /// The layer with this name, or -1 when no layer has it.
  static int NameToLayer(const std::string& name);
  /// The layer's name, or "" for an unnamed or invalid layer.
  static std::string LayerToName(int layer);
  /// A mask of the named layers; unknown names are skipped.
  static int GetMask(std::initializer_list<std::string> names);
  /// Names a layer (0..31). The engine starts with "Default" (0), "TransparentFX" (1),
  /// "Ignore Raycast" (2), "Water" (4) and "UI" (5). False for an invalid layer.
  static bool SetLayerName(int layer, const std::string& name);
  /// True when mask includes layer.
  static constexpr bool Contains(int mask, int layer) {
    return layer >= 0 && layer < kLayerCount && (static_cast<unsigned>(mask) & (1u << layer)) != 0;
  }
};

}  // namespace Engine
