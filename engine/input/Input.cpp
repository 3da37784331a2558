/*
 * Queues input events and, at the start of each frame, folds them into one state that the reading
 * methods look at. The Inject methods build an Event and pass it to Queue, which also registers
 * BeginFrame with the frame loop the first time. BeginFrame clears the marks of the last frame,
 * applies queued events in order until one must wait, and then works out how far each touch moved.
 * Everything shares the single State behind S(), without a lock, so reading and injecting belong
 * on one thread.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <set>

#include "engine/render/Display.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {

// The engine's key codes are the platform's: a platform key arrives as the Key of its code.
#define TINSELLE_SAME_KEY(ours, sdl) static_assert(static_cast<int>(Key::ours) == static_cast<int>(sdl), #ours);
TINSELLE_SAME_KEY(Unknown, SDLK_UNKNOWN)
TINSELLE_SAME_KEY(Backspace, SDLK_BACKSPACE)
TINSELLE_SAME_KEY(Tab, SDLK_TAB)
TINSELLE_SAME_KEY(Return, SDLK_RETURN)
TINSELLE_SAME_KEY(Escape, SDLK_ESCAPE)
TINSELLE_SAME_KEY(Space, SDLK_SPACE)
TINSELLE_SAME_KEY(Plus, SDLK_PLUS)
TINSELLE_SAME_KEY(Minus, SDLK_MINUS)
TINSELLE_SAME_KEY(Slash, SDLK_SLASH)
TINSELLE_SAME_KEY(Equals, SDLK_EQUALS)
TINSELLE_SAME_KEY(Question, SDLK_QUESTION)
TINSELLE_SAME_KEY(A, SDLK_a)
TINSELLE_SAME_KEY(C, SDLK_c)
TINSELLE_SAME_KEY(D, SDLK_d)
TINSELLE_SAME_KEY(F, SDLK_f)
TINSELLE_SAME_KEY(R, SDLK_r)
TINSELLE_SAME_KEY(V, SDLK_v)
TINSELLE_SAME_KEY(X, SDLK_x)
TINSELLE_SAME_KEY(Y, SDLK_y)
TINSELLE_SAME_KEY(Z, SDLK_z)
TINSELLE_SAME_KEY(Delete, SDLK_DELETE)
TINSELLE_SAME_KEY(F1, SDLK_F1)
TINSELLE_SAME_KEY(Home, SDLK_HOME)
TINSELLE_SAME_KEY(End, SDLK_END)
TINSELLE_SAME_KEY(Right, SDLK_RIGHT)
TINSELLE_SAME_KEY(Left, SDLK_LEFT)
TINSELLE_SAME_KEY(Down, SDLK_DOWN)
TINSELLE_SAME_KEY(Up, SDLK_UP)
TINSELLE_SAME_KEY(KeypadMinus, SDLK_KP_MINUS)
TINSELLE_SAME_KEY(KeypadPlus, SDLK_KP_PLUS)
TINSELLE_SAME_KEY(KeypadEnter, SDLK_KP_ENTER)
TINSELLE_SAME_KEY(LeftCtrl, SDLK_LCTRL)
TINSELLE_SAME_KEY(LeftShift, SDLK_LSHIFT)
TINSELLE_SAME_KEY(LeftAlt, SDLK_LALT)
TINSELLE_SAME_KEY(LeftGui, SDLK_LGUI)
TINSELLE_SAME_KEY(RightCtrl, SDLK_RCTRL)
TINSELLE_SAME_KEY(RightShift, SDLK_RSHIFT)
TINSELLE_SAME_KEY(RightAlt, SDLK_RALT)
TINSELLE_SAME_KEY(RightGui, SDLK_RGUI)
TINSELLE_SAME_KEY(Back, SDLK_AC_BACK)
#undef TINSELLE_SAME_KEY

void ForgetSdlFingers();

namespace {

constexpr float kWheelPerNotch = 0.1f;
constexpr float kAxisPerPixel = 0.1f;
constexpr int kMouseFinger = 0;
// Sizes the button arrays; ValidButton lets through 0 to 4, and other numbers are ignored or read
// as not pressed.
constexpr int kButtons = 5;

// One queued change. The Inject methods fill it by position (kind, id, pos, amount, text), so the
// order of the fields matters; fields that a kind does not use keep their defaults.
struct Event {
  enum class Kind {
    MouseMove,
    MouseDown,
    MouseUp,
    Wheel,
    TouchBegan,
    TouchMoved,
    TouchEnded,
    TouchCanceled,
    KeyDown,
    KeyUp,
    Text
  };
  Kind kind;
  int id = 0;  // button, finger or key
  Vector2 pos;
  float amount = 0.0f;
  std::string text;
};

// Mixes two lifetimes: held, keysHeld, mouse and touches carry over from frame to frame, while
// down, up, wheel, mouseDelta, keysDown, keysUp and text describe one frame and are cleared by
// BeginFrame.
struct State {
  // Events that had to wait stay at the front and are the first ones applied in the next frame.
  std::deque<Event> queue;
  std::vector<Touch> touches;
  Vector2 mouse;
  Vector2 mouseDelta;
  std::array<bool, kButtons> held{}, down{}, up{};
  float wheel = 0.0f;
  std::set<int> keysHeld, keysDown, keysUp;  // key codes
  std::string text;
  bool touchSupported = false;
  // Tells an explicit SetTouchSupported(false) from no setting at all.
  bool touchSupportedSet = false;
  bool mouseAsTouch = false;
  bool installed = false;
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
State& S() {
  static State state;
  return state;
}

void BeginFrame();

// Adds BeginFrame to the frame loop once. The installed flag outlives ResetForTests, or the next
// call would add the system a second time.
void EnsureInstalled() {
  auto& s = S();
  if (s.installed) return;
  s.installed = true;
  FrameLoop::AddSystem(FramePhase::Input, "input", &BeginFrame, -100);
}

// The pointer leads into the touches vector, so it must not be kept across anything that adds or
// erases touches.
Touch* FindTouch(int id) {
  for (auto& t : S().touches)
    if (t.fingerId == id) return &t;
  return nullptr;
}

bool ValidButton(int b) { return b >= 0 && b < kButtons; }

// True when ev would end something that started in this frame: it must wait a frame.
bool EndsWhatBeganNow(const Event& ev) {
  auto& s = S();
  switch (ev.kind) {
    case Event::Kind::MouseUp:
      if (ValidButton(ev.id) && s.down[static_cast<size_t>(ev.id)]) return true;
      // Finger 0 can have begun without a mark in down, for example through InjectTouch, so the
      // touch itself is checked too.
      if (ev.id == 0 && s.mouseAsTouch) {
        const Touch* t = FindTouch(kMouseFinger);
        return t && t->phase == TouchPhase::Began;
      }
      return false;
    case Event::Kind::TouchEnded:
    case Event::Kind::TouchCanceled: {
      const Touch* t = FindTouch(ev.id);
      return t && t->phase == TouchPhase::Began;
    }
    case Event::Kind::KeyUp:
      return s.keysDown.count(ev.id) > 0;
    default:
      return false;
  }
}

void TouchBegan(int id, Vector2 pos) {
  if (Touch* t = FindTouch(id)) {
    if (t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled) {
      t->position = pos;  // a second down of a finger that is down: a move
      return;
    }
  }
  // The start point is stored both as position and as rawPosition; later moves change the first
  // and leave the second.
  S().touches.push_back({id, TouchPhase::Began, pos, {}, pos});
}

// Changes the position alone. BeginFrame compares it with the frame's starting position afterwards
// and sets the delta and the Moved phase there.
void TouchMoved(int id, Vector2 pos) {
  Touch* t = FindTouch(id);
  if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
  t->position = pos;
}

// The touch stays in the list with its final phase so the game can see it for this frame; the next
// BeginFrame erases it.
void TouchEnded(int id, Vector2 pos, bool canceled) {
  Touch* t = FindTouch(id);
  if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
  t->position = pos;
  t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
}

void Apply(const Event& ev) {
  auto& s = S();
  switch (ev.kind) {
    case Event::Kind::MouseMove:
      // Movement adds up over the frame: moves from x 10 to 14 and then to 20 give 4 + 6 = 10.
      s.mouseDelta += ev.pos - s.mouse;
      s.mouse = ev.pos;
      if (s.mouseAsTouch && s.held[0]) TouchMoved(kMouseFinger, ev.pos);
      break;
    case Event::Kind::MouseDown:
      if (!ValidButton(ev.id)) break;
      s.mouseDelta += ev.pos - s.mouse;
      s.mouse = ev.pos;
      // Marks a press just when the button was up before, so a repeated down while it is held is
      // not a new press. The release below mirrors this.
      if (!s.held[static_cast<size_t>(ev.id)]) s.down[static_cast<size_t>(ev.id)] = true;
      s.held[static_cast<size_t>(ev.id)] = true;
      if (s.mouseAsTouch && ev.id == 0) TouchBegan(kMouseFinger, ev.pos);
      break;
    case Event::Kind::MouseUp:
      if (!ValidButton(ev.id)) break;
      s.mouseDelta += ev.pos - s.mouse;
      s.mouse = ev.pos;
      if (s.held[static_cast<size_t>(ev.id)]) s.up[static_cast<size_t>(ev.id)] = true;
      s.held[static_cast<size_t>(ev.id)] = false;
      if (s.mouseAsTouch && ev.id == 0) TouchEnded(kMouseFinger, ev.pos, false);
      break;
    case Event::Kind::Wheel:
      s.wheel += ev.amount * kWheelPerNotch;
      break;
    case Event::Kind::TouchBegan:
      TouchBegan(ev.id, ev.pos);
      break;
    case Event::Kind::TouchMoved:
      TouchMoved(ev.id, ev.pos);
      break;
    case Event::Kind::TouchEnded:
    case Event::Kind::TouchCanceled:
      TouchEnded(ev.id, ev.pos, ev.kind == Event::Kind::TouchCanceled);
      break;
    case Event::Kind::KeyDown:
      // insert reports false for a key that is already held, so a key's auto-repeat does not count
      // as going down again.
      if (s.keysHeld.insert(ev.id).second) s.keysDown.insert(ev.id);
      break;
    case Event::Kind::KeyUp:
      if (s.keysHeld.erase(ev.id)) s.keysUp.insert(ev.id);
      break;
    case Event::Kind::Text:
      s.text += ev.text;
      break;
  }
}

// The order matters: finished touches go first, then the positions are noted, the one-frame marks
// are cleared, the events applied and the deltas taken last.
void BeginFrame() {
  auto& s = S();
  std::erase_if(s.touches,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  // Starting positions by index. Applying events appends touches but removes none, so before[i]
  // keeps belonging to touches[i].
  std::vector<Vector2> before;
  before.reserve(s.touches.size());
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
    before.push_back(t.position);
  }
  s.down.fill(false);
  s.up.fill(false);
  s.wheel = 0.0f;
  s.mouseDelta = {};
  s.keysDown.clear();
  s.keysUp.clear();
  s.text.clear();

  // Stops at the first event that must wait and leaves all behind it queued, which keeps their
  // order. With down, up and move queued, this frame gets the down and the next one the up and the
  // move. The marks are cleared before this loop, so a waiting event is not blocked again.
  while (!s.queue.empty() && !EndsWhatBeganNow(s.queue.front())) {
    Apply(s.queue.front());
    s.queue.pop_front();
  }

  for (size_t i = 0; i < s.touches.size(); ++i) {
    Touch& t = s.touches[i];
    if (i >= before.size()) continue;  // began this frame
    t.deltaPosition = t.position - before[i];
    // A touch from (100, 200) through (110, 200) to (130, 200) gets delta (30, 0) and Moved. One
    // that returns to its start stays Stationary, and an ended touch keeps its phase but still
    // gets its delta.
    if (t.phase == TouchPhase::Stationary && !(t.position == before[i])) t.phase = TouchPhase::Moved;
  }
}

void Queue(Event ev) {
  EnsureInstalled();
  S().queue.push_back(std::move(ev));
}

}  // namespace

bool Input::TouchSupported() {
  auto& s = S();
  // An explicit setting wins over both the platform and the mouse mode.
  if (s.touchSupportedSet) return s.touchSupported;
  static const bool android = std::strcmp(SDL_GetPlatform(), "Android") == 0;
  return android || s.mouseAsTouch;
}
void Input::SetTouchSupported(bool supported) {
  S().touchSupported = supported;
  S().touchSupportedSet = true;
}
bool Input::MouseActsAsTouch() { return S().mouseAsTouch; }
void Input::SetMouseActsAsTouch(bool on) { S().mouseAsTouch = on; }

int Input::TouchCount() {
  EnsureInstalled();
  return static_cast<int>(S().touches.size());
}
// at() throws std::out_of_range for a bad index; a negative one turns into a huge size_t and
// throws as well.
const Touch& Input::GetTouch(int index) { return S().touches.at(static_cast<size_t>(index)); }
const std::vector<Touch>& Input::Touches() { return S().touches; }

Vector3 Input::MousePosition() { return {S().mouse.x, S().mouse.y, 0.0f}; }
bool Input::GetMouseButton(int b) {
  EnsureInstalled();
  return ValidButton(b) && S().held[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().down[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().up[static_cast<size_t>(b)]; }
float Input::GetAxis(std::string_view name) {
  if (name == "Mouse ScrollWheel") return S().wheel;
  if (name == "Mouse X") return S().mouseDelta.x * kAxisPerPixel;
  if (name == "Mouse Y") return S().mouseDelta.y * kAxisPerPixel;
  return 0.0f;
}

bool Input::GetKey(Key key) { return S().keysHeld.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyDown(Key key) { return S().keysDown.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyUp(Key key) { return S().keysUp.count(static_cast<int>(key)) > 0; }
const std::string& Input::InputString() { return S().text; }
bool Input::AnyKeyDown() {
  auto& s = S();
  if (!s.keysDown.empty()) return true;
  if (std::any_of(s.down.begin(), s.down.end(), [](bool d) { return d; })) return true;
  return std::any_of(s.touches.begin(), s.touches.end(), [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

void Input::InjectMouseMove(Vector2 screen) { Queue({Event::Kind::MouseMove, 0, screen}); }
void Input::InjectMouseButton(int button, bool down, Vector2 screen) {
  Queue({down ? Event::Kind::MouseDown : Event::Kind::MouseUp, button, screen});
}
void Input::InjectWheel(float notches) { Queue({Event::Kind::Wheel, 0, {}, notches}); }
void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 screen) {
  Event::Kind kind = Event::Kind::TouchMoved;
  switch (phase) {
    case TouchPhase::Began:
      kind = Event::Kind::TouchBegan;
      break;
    case TouchPhase::Moved:
    // Stationary is queued as a move to the given position, so it shows as Moved if that differs
    // from where the finger was.
    case TouchPhase::Stationary:
      kind = Event::Kind::TouchMoved;
      break;
    case TouchPhase::Ended:
      kind = Event::Kind::TouchEnded;
      break;
    case TouchPhase::Canceled:
      kind = Event::Kind::TouchCanceled;
      break;
  }
  Queue({kind, fingerId, screen});
}
void Input::InjectKey(Key key, bool down) {
  Queue({down ? Event::Kind::KeyDown : Event::Kind::KeyUp, static_cast<int>(key)});
}
void Input::InjectText(std::string text) { Queue({Event::Kind::Text, 0, {}, 0.0f, std::move(text)}); }
// All three events are queued at once; EndsWhatBeganNow holds the release back for the following
// frame.
void Input::InjectTap(Vector2 screen) {
  InjectMouseMove(screen);
  InjectMouseButton(0, true, screen);
  InjectMouseButton(0, false, screen);
}

Vector2 Input::ScreenSize() {
  if (Display::IsOpen()) return {static_cast<float>(Display::Width()), static_cast<float>(Display::Height())};
  return {1080.0f, 1920.0f};
}

Vector2 Input::DesignToScreen(Vector2 design) {
  const Vector2 size = ScreenSize();
  // The y axis flips here. On a 540 x 960 screen design (270, 480) becomes (135, 960 - 240) =
  // (135, 720).
  return {design.x * size.x / 1080.0f, size.y - design.y * size.y / 1920.0f};
}

void Input::ResetForTests() {
  auto& s = S();
  const bool installed = s.installed;
  s = State{};
  // The frame loop still holds BeginFrame, so this flag must survive while the queue, the marks
  // and the touch settings return to their defaults.
  s.installed = installed;
  ForgetSdlFingers();
}

}  // namespace Engine
