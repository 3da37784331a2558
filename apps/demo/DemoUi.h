#pragma once
// Building blocks shared by the showcase screens made of user-interface controls: one palette
// and a few helpers that place rectangles, rounded panels and labels.
#include <string>

#include "engine/math/Color.h"
#include "engine/render/WorldText.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "widgets/kit/GameUi.h"

namespace Demo::Ui {

inline constexpr Engine::Color kPage{0.955f, 0.950f, 0.985f, 1};
inline constexpr Engine::Color kCard{1, 1, 1, 1};
inline constexpr Engine::Color kInk{0.20f, 0.21f, 0.30f, 1};
inline constexpr Engine::Color kMuted{0.52f, 0.53f, 0.62f, 1};
inline constexpr Engine::Color kAccent{0.42f, 0.46f, 0.96f, 1};
inline constexpr Engine::Color kAccentSoft{0.91f, 0.92f, 1.0f, 1};
inline constexpr Engine::Color kTiles[] = {{1.00f, 0.80f, 0.82f, 1}, {0.78f, 0.87f, 1.00f, 1},
                                           {0.80f, 0.94f, 0.84f, 1}, {1.00f, 0.90f, 0.72f, 1},
                                           {0.88f, 0.82f, 1.00f, 1}, {0.76f, 0.93f, 0.95f, 1}};

/// Rectangles are placed as on the game's screens.
using Nimbra::UI::Kit::Fill;
using Nimbra::UI::Kit::Node;
/// Fills the parent with the same margin on every side.
Engine::RectTransform* Inset(const std::string& name, Engine::Transform* parent, float margin);
/// A sliced rounded-rectangle image on rt.
Engine::UiImage* Rounded(Engine::RectTransform* rt, int radius, Engine::Color color, bool raycast = true);
/// A text on rt that does not take the pointer.
Engine::Text* Label(Engine::RectTransform* rt, const std::string& text, int size, Engine::Color color,
                    Engine::TextAnchor align, Engine::FontWeight weight = Engine::FontWeight::Regular);

/// A full-screen overlay canvas scaled to the design size, with the page colour behind it.
Engine::RectTransform* PhoneCanvas();

/// A bold, centred caption in the world at a (world units), drawn above the sprites.
Engine::WorldText* WorldCaption(const std::string& text, Engine::Vector2 at, int pixelSize, Engine::Color color);

}  // namespace Demo::Ui
