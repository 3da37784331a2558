#pragma once
// Input: touches, the mouse, the wheel and keys as the game reads them, one consistent picture
// per frame. The picture is made at the start of each frame (the Input phase) from the events
// that arrived since the last one: SDL events (through SdlEvents) and injected ones (scripts,
// tests, the user-interface toolkit). We keep this state ourselves; SDL's own mouse state does
// not see injected events.
//
// Screen positions are in pixels of the drawing surface with the origin at the bottom-left
// corner and y pointing up, as cameras use them: (0, 0) is the bottom-left pixel corner and
// (Width, Height) the top-right one.
//
// A press and its release never fall into one frame: when the release of something that went
// down this frame arrives, it and every event after it wait for the next frame. So a tap made
// of a down and an up queued together is seen as Began (button down) in one frame and Ended
// (button up) in the next.
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Keys.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

union SDL_Event;

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;  ///< small number, the lowest free one when the finger went down
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;       ///< screen pixels, bottom-left origin
  Vector2 deltaPosition;  ///< movement since the last frame
  Vector2 rawPosition;    ///< where the finger went down
};

class Input {
 public:
  // ---- reading (main thread, any time; values change only at the start of a frame)

  /// True when the game should read touches: on Android, with --touch, or when set.
  static bool TouchSupported();
  static void SetTouchSupported(bool supported);
  /// With this on, mouse button 0 acts as finger 0 (down = Began, moves while held = Moved).
  static bool MouseActsAsTouch();
  static void SetMouseActsAsTouch(bool on);

  static int TouchCount();
  /// Touches in the order their fingers went down; index must be below TouchCount().
  static const Touch& GetTouch(int index);
  static const std::vector<Touch>& Touches();

  /// The pointer position (z = 0).
  static Vector3 MousePosition();
  /// Button 0 is the primary (left) button, 1 the right, 2 the middle one.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  /// "Mouse ScrollWheel" (0.1 per wheel notch this frame, positive away from the user),
  /// "Mouse X", "Mouse Y" (pointer movement this frame, 0.1 per pixel); other names give 0.
  static float GetAxis(std::string_view name);

  /// Keys by the engine's key codes (Key::Back is the phone's back button).
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  /// Text typed this frame (UTF-8).
  static const std::string& InputString();
  /// True when a key or button went down this frame, or a touch began.
  static bool AnyKeyDown();

  // ---- injecting (main thread; applied at the start of the next frame's Input phase)

  static void InjectMouseMove(Vector2 screen);
  static void InjectMouseButton(int button, bool down, Vector2 screen);
  static void InjectWheel(float notches);
  /// Began, Moved, Ended or Canceled for fingerId (Stationary is what a finger does by itself).
  static void InjectTouch(int fingerId, TouchPhase phase, Vector2 screen);
  static void InjectKey(Key key, bool down);
  static void InjectText(std::string text);
  /// A whole tap of the primary pointer at screen: down in the next frame, up in the one after.
  static void InjectTap(Vector2 screen);

  // ---- places

  /// Size of the screen in pixels: the display's, or 1080 x 1920 when there is none.
  static Vector2 ScreenSize();
  /// Converts design units (1080 x 1920, origin top-left as a screenshot reads) to screen pixels.
  static Vector2 DesignToScreen(Vector2 design);

  /// Turns an SDL event into input (what the installed SdlEvents handler calls).
  static void HandleSdlEvent(const SDL_Event& event);
  /// Forgets all state and queued events (between tests).
  static void ResetForTests();
};

/// Hooks input into the host: the SdlEvents handler and the script commands tap, drag, pinch,
/// key and text. With mouseActsAsTouch the mouse is finger 0 and touch is supported.
void InstallInput(bool mouseActsAsTouch);

}  // namespace Engine
