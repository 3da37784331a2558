#pragma once
// ConfigAsset: the base of every configuration asset (catalogues, colour lists, keyed
// dictionaries, the localisation table). Assets are made once from the JSON content files and
// shared by every reader through ConfigAssetPtr; nothing writes them back to disk.
#include <memory>
#include <string>

namespace Nimbra::Scriptables {

class ConfigAsset {
 public:
  virtual ~ConfigAsset() = default;
  /// The asset's name (its content file name without extension).
  std::string name;
};
using ConfigAssetPtr = std::shared_ptr<ConfigAsset>;

/// Assets the engine layer has no type for; kept as named handles so dictionaries can hold them.
struct Material {
  std::string name;
};
struct Mesh {
  std::string name;
};
using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace Nimbra::Scriptables
