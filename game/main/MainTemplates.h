#pragma once
// The main screen's content for the keyed asset loader and its object templates: backgrounds
// and frames as pictures under their catalogue keys, and one placed-object template per
// sticker and text box (the catalogue key is also the template's name), plus the character
// box the roster places.
namespace Tinselle {
/// Template of a placed character picture (the roster entries' address).
inline constexpr const char* kPlayerBoxTemplate = "PlayerBox";
/// Template of a roster entry.
inline constexpr const char* kShowPeopleItemTemplate = "ShowPeopleItem";
/// Templates of the catalogue tiles: stickers and text boxes, backgrounds, frames.
inline constexpr const char* kCatalogueTileTemplate = "MainCatalogueTile";
inline constexpr const char* kBackgroundTileTemplate = "MainBackgroundTile";
inline constexpr const char* kFrameTileTemplate = "MainFrameTile";
/// Pixels per world unit of placed pictures (a 512-pixel sticker is 3.4 units wide).
inline constexpr float kPlacedPixelsPerUnit = 150.0f;
/// Registers the keyed assets and templates (idempotent).
void RegisterMainTemplates();
}  // namespace Tinselle
