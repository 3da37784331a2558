// Script commands that act like a player's fingers and keyboard. Coordinates are design units
// (1080 x 1920, origin top-left, as one reads a screenshot); the commands send SDL events
// through SdlEvents, so everything that listens to SDL sees what a player would do.
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/app/ScriptCommands.h"
#include "engine/app/SdlEvents.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

// Shared by all scripted fingers, so both fingers of a pinch come from the same device.
constexpr SDL_TouchID kScriptTouchDevice = 0x5c417;

// Accepts text that is a finite number from its first character to its last: "12px", an empty
// string and "inf" all fail. On failure out is left as it was.
bool Parse(const std::string& text, float& out) {
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
  out = static_cast<float>(v);
  return true;
}

// The caller must make sure that args holds from + count entries and that out has room for count.
// Values before the first bad one have already been written when this returns false.
bool ParseAll(const std::vector<std::string>& args, size_t from, size_t count, float* out) {
  for (size_t i = 0; i < count; ++i)
    if (!Parse(args[from + i], out[i])) return false;
  return true;
}

// Mouse events use window units, which can differ from the drawing surface's pixels on
// high-density displays, so the window is asked first. Without a window, or with an empty size,
// Input::ScreenSize() stands in.
Vector2 WindowSize() {
  if (Display::IsOpen()) {
    int w = 0, h = 0;
    SDL_GetWindowSize(Display::Window(), &w, &h);
    if (w > 0 && h > 0) return {static_cast<float>(w), static_cast<float>(h)};
  }
  return Input::ScreenSize();
}

/// Design units to SDL window coordinates (both top-left).
Vector2 ToWindow(Vector2 design) {
  // In a 540 x 960 window design (540, 960) becomes (270, 480). Unlike Input::DesignToScreen, y is
  // not flipped, because SDL also counts it from the top.
  const Vector2 w = WindowSize();
  return {design.x * w.x / 1080.0f, design.y * w.y / 1920.0f};
}

// SDL_Event is a union, so just the member that belongs to type is filled. Any type other than
// SDL_MOUSEMOTION is treated as a left button event.
void SendMouse(Uint32 type, Vector2 design) {
  const Vector2 p = ToWindow(design);
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = static_cast<Sint32>(std::lround(p.x));
    e.motion.y = static_cast<Sint32>(std::lround(p.y));
    e.motion.state = 0;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(std::lround(p.x));
    e.button.y = static_cast<Sint32>(std::lround(p.y));
  }
  SdlEvents::Dispatch(e);
}

void SendFinger(Uint32 type, SDL_FingerID finger, Vector2 design) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = kScriptTouchDevice;
  e.tfinger.fingerId = finger;
  // SDL gives finger positions as fractions of the window, so no window size is needed: design
  // (540, 480) becomes (0.5, 0.25).
  e.tfinger.x = design.x / 1080.0f;
  e.tfinger.y = design.y / 1920.0f;
  e.tfinger.pressure = 1.0f;
  SdlEvents::Dispatch(e);
}

/// Frames a gesture of this many seconds takes at the current frame rate (at least one).
int FramesFor(float seconds) {
  // Without a positive frame time 1/60 s is assumed; 0.5 seconds then makes 30 frames, and 0
  // seconds still makes one.
  const float dt = Time::UnscaledDeltaTime() > 0.0f ? Time::UnscaledDeltaTime() : 1.0f / 60.0f;
  return std::max(1, static_cast<int>(std::lround(seconds / dt)));
}

// Takes two ticks: the pointer moves to the spot and presses in the first, and releases in the
// second.
class Tap final : public ScriptAction {
 public:
  explicit Tap(Vector2 at) : at_(at) {}
  ScriptResult Tick() override {
    if (frame_++ == 0) {
      SendMouse(SDL_MOUSEMOTION, at_);
      SendMouse(SDL_MOUSEBUTTONDOWN, at_);
      return ScriptResult::Running();
    }
    SendMouse(SDL_MOUSEBUTTONUP, at_);
    return ScriptResult::Done();
  }

 private:
  Vector2 at_;
  int frame_ = 0;
};

// Presses at the start in tick 0, moves in ticks 1 to frames_, and releases one tick later. A drag
// of 30 frames therefore takes 32 ticks.
class Drag final : public ScriptAction {
 public:
  Drag(Vector2 from, Vector2 to, float seconds) : from_(from), to_(to), seconds_(seconds) {}
  ScriptResult Tick() override {
    if (frame_ == 0) {
      // Counted at the first tick rather than in the constructor, so it uses the frame time at the
      // moment the gesture begins. It is not adjusted if the frame rate changes on the way.
      frames_ = FramesFor(seconds_);
      SendMouse(SDL_MOUSEMOTION, from_);
      SendMouse(SDL_MOUSEBUTTONDOWN, from_);
    } else if (frame_ <= frames_) {
      // Frame 15 of 30 is halfway, and the last one gives exactly 1, so the pointer has reached
      // to_ before the button is released.
      SendMouse(SDL_MOUSEMOTION, Vector2::LerpUnclamped(from_, to_, static_cast<float>(frame_) / frames_));
    } else {
      SendMouse(SDL_MOUSEBUTTONUP, to_);
      return ScriptResult::Done();
    }
    ++frame_;
    return ScriptResult::Running();
  }

 private:
  Vector2 from_, to_;
  float seconds_;
  int frame_ = 0;
  int frames_ = 1;
};

// Follows the same schedule as Drag, but with two finger events per tick and a distance that
// changes instead of a position.
class Pinch final : public ScriptAction {
 public:
  Pinch(Vector2 centre, float from, float to, float seconds)
      : centre_(centre), from_(from), to_(to), seconds_(seconds) {}
  ScriptResult Tick() override {
    if (frame_ == 0) {
      frames_ = FramesFor(seconds_);
      Fingers(SDL_FINGERDOWN, from_);
    } else if (frame_ <= frames_) {
      // From 100 to 300 over 30 frames, frame 15 gives a distance of 200.
      Fingers(SDL_FINGERMOTION, from_ + (to_ - from_) * static_cast<float>(frame_) / frames_);
    } else {
      Fingers(SDL_FINGERUP, to_);
      return ScriptResult::Done();
    }
    ++frame_;
    return ScriptResult::Running();
  }

 private:
  // Puts half the distance on either side of the centre, on one horizontal line: centre x 540 and
  // distance 200 give 440 and 640. The ids 1 and 2 must stay the same through down, motion and up,
  // since they tie the events to one finger.
  void Fingers(Uint32 type, float distance) {
    SendFinger(type, 1, {centre_.x - distance / 2, centre_.y});
    SendFinger(type, 2, {centre_.x + distance / 2, centre_.y});
  }
  Vector2 centre_;
  float from_, to_, seconds_;
  int frame_ = 0;
  int frames_ = 1;
};

/// One key press, with modifier keys held around it (a chord such as Ctrl+Shift+Z): the
/// modifiers go down, then the key; one frame later the key comes up, then the modifiers.
class KeyChord final : public ScriptAction {
 public:
  KeyChord(SDL_Keycode key, std::vector<SDL_Keycode> modifiers) : key_(key), modifiers_(std::move(modifiers)) {}
  ScriptResult Tick() override {
    const bool down = frame_ == 0;
    Uint16 mod = 0;
    // The full mask is made first, so every press carries all modifiers of the chord, even the
    // press of the first modifier.
    for (SDL_Keycode m : modifiers_) mod |= ModifierBit(m);
    if (down) {
      for (SDL_Keycode m : modifiers_) Send(m, true, mod);
      Send(key_, true, mod);
    } else {
      Send(key_, false, mod);
      // Modifiers come up in the reverse of the order they went down, after the key, so the key's
      // own release still carries the mask.
      for (auto it = modifiers_.rbegin(); it != modifiers_.rend(); ++it) Send(*it, false, 0);
    }
    return frame_++ == 0 ? ScriptResult::Running() : ScriptResult::Done();
  }

  // Covers the four modifier keys that ParseChord can produce; any other key adds no bit.
  static Uint16 ModifierBit(SDL_Keycode m) {
    switch (m) {
      case SDLK_LCTRL:
        return KMOD_LCTRL;
      case SDLK_LSHIFT:
        return KMOD_LSHIFT;
      case SDLK_LALT:
        return KMOD_LALT;
      case SDLK_LGUI:
        return KMOD_LGUI;
      default:
        return 0;
    }
  }

 private:
  static void Send(SDL_Keycode key, bool down, Uint16 mod) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    // Listeners may read the physical key instead of its code, so the scancode is looked up for
    // the current keyboard layout.
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    e.key.keysym.mod = mod;
    SdlEvents::Dispatch(e);
  }

  SDL_Keycode key_;
  std::vector<SDL_Keycode> modifiers_;
  int frame_ = 0;
};

/// "Z", "Ctrl+Z", "Ctrl+Shift+Z", "+", "Ctrl++": the key and the modifiers held with it.
bool ParseChord(const std::string& text, SDL_Keycode& key, std::vector<SDL_Keycode>& modifiers, std::string& error) {
  std::vector<std::string> parts;
  std::string rest = text;
  // A plus sign ends a modifier name unless it stands first, and a single remaining character is
  // taken as the key. "Ctrl++" gives the part "Ctrl" and the rest "+"; "Ctrl+Shift+Z" gives two
  // parts and "Z".
  while (rest.size() > 1) {
    const std::size_t plus = rest.find('+');
    if (plus == std::string::npos || plus == 0) break;
    parts.push_back(rest.substr(0, plus));
    rest = rest.substr(plus + 1);
  }
  for (const std::string& part : parts) {
    std::string lower;
    // Modifier names match in any case. The cast to unsigned char is needed because tolower is
    // undefined for negative values.
    for (char c : part) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "ctrl" || lower == "control") {
      modifiers.push_back(SDLK_LCTRL);
    } else if (lower == "shift") {
      modifiers.push_back(SDLK_LSHIFT);
    } else if (lower == "alt") {
      modifiers.push_back(SDLK_LALT);
    } else if (lower == "cmd" || lower == "gui") {
      modifiers.push_back(SDLK_LGUI);
    } else {
      // Modifiers read before the bad one stay in the output, so the caller must not use it after
      // a false result.
      error = "unknown modifier '" + part + "' in '" + text + "'";
      return false;
    }
  }
  key = rest == "+" ? SDLK_PLUS : SDL_GetKeyFromName(rest.c_str());
  if (key == SDLK_UNKNOWN) {
    error = "unknown key '" + rest + "'";
    return false;
  }
  return true;
}

/// Sends text as SDL text-input events, split on character boundaries to fit them.
void SendText(const std::string& text) {
  // One byte of the event's buffer is left for the terminating zero. Empty text sends no event.
  constexpr size_t kMax = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;
  size_t start = 0;
  while (start < text.size()) {
    // Takes as much as fits, then steps back while the next byte is a UTF-8 continuation byte
    // (10xxxxxx). With a limit of 31, thirty ASCII letters and a two-byte character split after
    // byte 30, and the character goes whole into the next event.
    size_t end = std::min(text.size(), start + kMax);
    while (end < text.size() && end > start && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    text.copy(e.text.text, end - start, start);
    SdlEvents::Dispatch(e);
    start = end;
  }
}

}  // namespace

// Each factory checks its arguments and returns null when they do not fit; otherwise it returns
// the action whose Tick sends the events.
void InstallInputScriptCommands() {
  ScriptCommands::Register("tap", "tap X Y  (design units, origin top-left)",
                           [](const std::vector<std::string>& a, std::string&) -> std::unique_ptr<ScriptAction> {
                             float v[2];
                             if (a.size() != 2 || !ParseAll(a, 0, 2, v)) return nullptr;
                             return std::make_unique<Tap>(Vector2{v[0], v[1]});
                           });
  ScriptCommands::Register("drag", "drag X0 Y0 X1 Y1 [SECONDS=0.5]",
                           [](const std::vector<std::string>& a, std::string&) -> std::unique_ptr<ScriptAction> {
                             // With four arguments ParseAll leaves the fifth value alone, so the
                             // duration stays at 0.5 seconds. A negative duration is refused,
                             // while 0 is allowed and moves in one frame.
                             float v[5] = {0, 0, 0, 0, 0.5f};
                             if ((a.size() != 4 && a.size() != 5) || !ParseAll(a, 0, a.size(), v) || v[4] < 0)
                               return nullptr;
                             return std::make_unique<Drag>(Vector2{v[0], v[1]}, Vector2{v[2], v[3]}, v[4]);
                           });
  ScriptCommands::Register(
      "pinch", "pinch CX CY D0 D1 [SECONDS=0.5]  (two fingers, distance D0 to D1)",
      [](const std::vector<std::string>& a, std::string&) -> std::unique_ptr<ScriptAction> {
        float v[5] = {0, 0, 0, 0, 0.5f};
        // Negative distances are refused as well; a distance of 0 puts both fingers on the centre.
        if ((a.size() != 4 && a.size() != 5) || !ParseAll(a, 0, a.size(), v) || v[4] < 0 || v[2] < 0 || v[3] < 0)
          return nullptr;
        return std::make_unique<Pinch>(Vector2{v[0], v[1]}, v[2], v[3], v[4]);
      });
  ScriptCommands::Register(
      "key", "key NAME  (an SDL key name: Escape, Return, A, Backspace, ...; chords: Ctrl+Z, Ctrl+Shift+Z)",
      [](const std::vector<std::string>& a, std::string& error) -> std::unique_ptr<ScriptAction> {
        if (a.size() != 1) return nullptr;
        SDL_Keycode key = SDLK_UNKNOWN;
        std::vector<SDL_Keycode> modifiers;
        // ParseChord has put the reason into error by the time null is returned here.
        if (!ParseChord(a[0], key, modifiers, error)) return nullptr;
        return std::make_unique<KeyChord>(key, std::move(modifiers));
      });
  // Runs at once without an action to tick; the returned string is the usage message, or empty
  // when the text was sent.
  ScriptCommands::RegisterInstant("text", "text \"STRING\"", [](const std::vector<std::string>& a) {
    if (a.size() != 1) return std::string("usage: text \"STRING\"");
    SendText(a[0]);
    return std::string();
  });
}

}  // namespace Engine
