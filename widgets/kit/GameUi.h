#pragma once
// The game's one visual language in code: the outlined candy palette of the art, the font
// sizes, and builders for the pieces every screen is made of (round picture buttons, sliced
// panels, tabs, localised labels, a dimmed backdrop). Screens build with these so the
// creator, the main screen, the panels and the title all look like one game.
//
// Pictures are the baked art under "art/" (for example "ui/btn_undo", "ui/panel").
// Sizes are design units of the 1080 x 1920 portrait canvas.
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "widgets/kit/Geometry.h"

namespace Corvane {
class LocalizationEvent;
}

namespace Nimbra::UI::Kit {

// Palette, taken from the art generator so the code and the pictures agree.
inline constexpr Engine::Color kOutline{0x4a / 255.f, 0x2c / 255.f, 0x4f / 255.f, 1};  // "#4a2c4f"
inline constexpr Engine::Color kInk = kOutline;                                        // text on light
inline constexpr Engine::Color kPage{1.00f, 0.957f, 0.973f, 1};                        // warm pale pink
inline constexpr Engine::Color kCream{1.00f, 0.980f, 0.988f, 1};                       // panel inside
inline constexpr Engine::Color kPink{1.00f, 0.686f, 0.780f, 1};
inline constexpr Engine::Color kRose{0.953f, 0.490f, 0.639f, 1};
inline constexpr Engine::Color kSky{0.690f, 0.847f, 1.00f, 1};
inline constexpr Engine::Color kMint{0.667f, 0.918f, 0.808f, 1};
inline constexpr Engine::Color kLemon{1.00f, 0.925f, 0.600f, 1};
inline constexpr Engine::Color kLilac{0.835f, 0.776f, 1.00f, 1};
inline constexpr Engine::Color kWhite{1, 1, 1, 1};
inline constexpr Engine::Color kDim{0.16f, 0.07f, 0.18f, 0.55f};  // behind modal panels
/// Half-transparent look of a control that cannot be used now.
inline constexpr float kDisabledAlpha = 0.45f;

// Type sizes.
inline constexpr int kTitleSize = 76;
inline constexpr int kHeadingSize = 60;
inline constexpr int kBodySize = 50;
inline constexpr int kSmallSize = 40;
/// Localised labels shrink to fit their control down to this share of their size (and never
/// below kFitFloor), then wrap: translations run longer than the English.
inline constexpr float kFitShare = 0.68f;
inline constexpr int kFitFloor = 26;

// Control sizes from the geometry (widgets/kit/Geometry.h): every touch target is at least 120
// units.
inline constexpr float kButtonSize = kGeometry.buttonSize;
inline constexpr float kSmallButtonSize = kGeometry.smallButtonSize;
inline constexpr float kMargin = kGeometry.safeMargin;

/// A rectangle under parent, anchored at anchor (both corners), pivot there too, at pos.
Engine::RectTransform* Node(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                            Engine::Vector2 pos, Engine::Vector2 size);
/// A rectangle filling its parent, inset by the given margins.
Engine::RectTransform* Fill(const std::string& name, Engine::Transform* parent, float left = 0, float right = 0,
                            float top = 0, float bottom = 0);

/// A full-screen overlay canvas scaled to the 1080 x 1920 design size, drawn at sortOrder.
Engine::RectTransform* ScreenCanvas(const std::string& name, int sortOrder = 0);

/// The resource path of the picture at artPath ("ui/panel" -> "art/ui/panel").
std::string ArtResource(const std::string& artPath);
/// An image of the picture at artPath ("ui/panel") on rt; sliced when the picture has borders.
Engine::UiImage* Picture(Engine::RectTransform* rt, const std::string& artPath, bool raycast = false);
/// A flat colour fill on rt (a page or strip behind other pieces).
Engine::UiImage* Fillet(Engine::RectTransform* rt, Engine::Color color, bool raycast = false);

/// A round picture button ("btn_undo", "btn_close", ...) of the given size with a press tint.
Engine::Button* RoundButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                            Engine::Vector2 pos, const std::string& art, float size = kButtonSize);
/// A wide pill button: a sliced tab picture with a localised label on it.
Engine::Button* PillButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor,
                           Engine::Vector2 pos, Engine::Vector2 size, const std::string& textKey, bool on = true);
/// Greys a control out (kDisabledAlpha) or brings it back, and makes it (not) interactable.
void SetUsable(Engine::Button* button, bool usable);

/// The picture of a panel card.
inline constexpr const char* kPanelCardArt = "ui/panel";
/// A sliced candy panel (plum outline, cream inside) filling rt.
Engine::UiImage* PanelCard(Engine::RectTransform* rt);
/// A full-screen dim layer under parent that makes what is on it modal (ModalBackdrop): it
/// swallows taps, and a tap outside its children or the back key runs dismiss (default: the
/// panel on the layer closes, or the layer hides). Children go on top of it.
Engine::RectTransform* Backdrop(const std::string& name, Engine::Transform* parent, std::function<void()> dismiss = {});

/// Sets what stepping out of the pop-up on backdrop (a Backdrop) does.
void SetDismiss(Engine::RectTransform* backdrop, std::function<void()> dismiss);

/// A text on rt that does not take the pointer.
Engine::Text* Label(Engine::RectTransform* rt, const std::string& text, int size = kBodySize,
                    Engine::Color color = kInk, Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter,
                    Engine::FontWeight weight = Engine::FontWeight::Bold);
/// A label whose text is the localisation key's text and follows every language change; it
/// shrinks to fit its rectangle (kFitShare, kFitFloor), then wraps.
Engine::Text* LocalizedLabel(Engine::RectTransform* rt, const std::string& key, int size = kBodySize,
                             Engine::Color color = kInk, Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter,
                             Engine::FontWeight weight = Engine::FontWeight::Bold);

}  // namespace Nimbra::UI::Kit
