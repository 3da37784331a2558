#pragma once
// Sorting layers: named, ordered groups that decide what draws over what before the order in
// layer is looked at. "Default" always exists (id 0) and comes first until others are put
// before it; the game adds e.g. "Dragging" above it.
#include <string>
#include <vector>

namespace Engine {

class SortingLayers {
 public:
  /// Appends a layer at the top (drawn last); returns its id. An existing name keeps its id.
  static int Add(const std::string& name);
  /// Replaces the whole order (names not listed are dropped; "Default" is kept if missing).
  static void SetOrder(const std::vector<std::string>& namesBottomToTop);
  /// Id of a name; -1 when unknown.
  static int NameToID(const std::string& name);
  static std::string IDToName(int id);
  /// Position of the layer in the draw order (0 = bottom). Unknown names and ids sort as
  /// "Default".
  static int GetLayerValueFromName(const std::string& name);
  static int GetLayerValueFromID(int id);
  /// Names, bottom to top.
  static std::vector<std::string> Names();
  /// Back to "Default" only.
  static void Reset();
};

}  // namespace Engine
