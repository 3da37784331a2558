#pragma once
// The item objects of the creator's lists, as object templates: a candy tile with the item's
// picture, the selection mark (a rose rim and a check) and the video lock badge.
//
//   "CreatorItem"          clothes, accessories, face parts (DUItem)
//   "CreatorEyebrowItem"   brows, tinted with the character's eyebrow colour (DUEyebrowItem)
//   "CreatorBodyItem"      bodies with their skin colour (DUItem in the skin list)
//   "CreatorHairItem"      a hair style with its colour button (DUHairItem)
//   "CreatorHairStyleItem" a style of the hair style list (FGHairItem)
//   "CreatorHairColorItem" one colour of the style list's strip (FGHairColorItem)
//   "CreatorHairColorCell" one colour of the hair colour grid (DUHairColorPanelItem)
namespace Tinselle {

inline constexpr const char* kCreatorItemTemplate = "CreatorItem";
inline constexpr const char* kCreatorEyebrowItemTemplate = "CreatorEyebrowItem";
inline constexpr const char* kCreatorHairItemTemplate = "CreatorHairItem";
inline constexpr const char* kCreatorHairStyleItemTemplate = "CreatorHairStyleItem";
inline constexpr const char* kCreatorHairColorItemTemplate = "CreatorHairColorItem";
inline constexpr const char* kCreatorHairColorCellTemplate = "CreatorHairColorCell";
/// Side of an item tile, design units.
inline constexpr float kCreatorTileSize = 190;
/// Width of a colour of the hair style list's strip.
inline constexpr float kHairStripColorWidth = 180;

/// Registers the creator's item templates (idempotent).
void RegisterCreatorItemTemplates();

}  // namespace Tinselle
