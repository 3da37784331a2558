#pragma once
// Engine::Key: the keys of the keyboard (and the phone's back button) as the engine names them,
// so that nothing above the engine needs a platform header to read a key. The values are the
// platform's key codes, checked against them where the engine turns platform events into input;
// any other key arrives as its code, unnamed.
#include <cstdint>

namespace Engine {

enum class Key : std::int32_t {
  Unknown = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Plus = 43,
  Minus = 45,
  Slash = 47,
  Equals = 61,
  Question = 63,
  A = 'a',
  C = 'c',
  D = 'd',
  F = 'f',
  R = 'r',
  V = 'v',
  X = 'x',
  Y = 'y',
  Z = 'z',
  Delete = 127,
  F1 = (1 << 30) | 58,
  Home = (1 << 30) | 74,
  End = (1 << 30) | 77,
  Right = (1 << 30) | 79,
  Left = (1 << 30) | 80,
  Down = (1 << 30) | 81,
  Up = (1 << 30) | 82,
  KeypadMinus = (1 << 30) | 86,
  KeypadPlus = (1 << 30) | 87,
  KeypadEnter = (1 << 30) | 88,
  LeftCtrl = (1 << 30) | 224,
  LeftShift = (1 << 30) | 225,
  LeftAlt = (1 << 30) | 226,
  LeftGui = (1 << 30) | 227,
  RightCtrl = (1 << 30) | 228,
  RightShift = (1 << 30) | 229,
  RightAlt = (1 << 30) | 230,
  RightGui = (1 << 30) | 231,
  /// The phone's back button (Escape does the same on a desktop).
  Back = (1 << 30) | 270,
};

}  // namespace Engine
