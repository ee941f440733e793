// The pointer, touches and keys of one frame, made from the device and script events that
// arrived since the frame before. Screen positions are in pixels from the bottom-left corner,
// y up, as game code reads them and scripted input gives them.
//
// The primary pointer is button 0: the mouse's left button, or the first finger that touches
// a touch screen while the pointer is up (further fingers are touches only). A press and a
// release within one frame both show in it: down and up are true, held is false. However many
// presses and releases of the primary pointer a slow frame gathers, it keeps each one, in
// order and where it happened (pointerEvents), so a drag that began and moved within one frame
// still knows its start, and a release followed by a new press loses neither.
#pragma once

#include <array>
#include <bitset>
#include <span>

#include "engine/core/Math.h"
#include "engine/platform/Key.h"

namespace engine {

struct InputEvent {
  enum class Type : uint8_t {
    ButtonDown,
    ButtonUp,
    PointerMove,
    KeyDown,
    KeyUp,
    FingerDown,
    FingerMove,
    FingerUp,
    StickAxis  // a gamepad's left stick moved along one axis
  };
  Type type = Type::PointerMove;
  vec2 position{0};
  bool hasPosition = true;  // a release may leave the pointer where it was
  int id = 0;  // mouse button (0 left, 1 right, 2 middle), finger id, or axis (0 x, 1 y)
  Key key = Key::A;
  float axis = 0;  // a stick axis's place, -1 to 1: x right, y up
};

// A press or a release of the primary pointer.
struct PointerEvent {
  bool down = false;      // a press; else a release
  vec2 position{0};       // where it happened
  bool onWidget = false;  // a press the interface took (the input system asks it)
};

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  vec2 position{0};
  TouchPhase phase = TouchPhase::Began;
};

class InputState {
 public:
  static constexpr int kButtons = 3;
  static constexpr int kMaxTouches = 10;
  // Presses and releases kept per frame: more than any finger makes between two frames. Past
  // that, the latest press-and-release pair makes room: the first and the last always stay.
  static constexpr size_t kMaxPointerEvents = 16;

  // Takes in an event; it shows from the next BeginFrame on.
  void Apply(const InputEvent& event);
  // Makes everything applied since the last call the input of the frame that begins.
  void BeginFrame();

  bool ButtonDown(int button) const { return Valid(button) && now_.down[button]; }
  bool ButtonHeld(int button) const { return Valid(button) && now_.held[button]; }
  bool ButtonUp(int button) const { return Valid(button) && now_.up[button]; }
  vec2 pointerPosition() const { return now_.pointer; }
  bool KeyDown(Key key) const { return now_.keyDown[Index(key)]; }
  bool KeyHeld(Key key) const { return now_.keyHeld[Index(key)]; }
  bool KeyUp(Key key) const { return now_.keyUp[Index(key)]; }
  std::span<const Touch> touches() const { return {now_.touches.data(), now_.touchCount}; }
  // Where a gamepad's left stick stands, each axis -1 to 1 (x right, y up); zero without one.
  vec2 leftStick() const { return now_.leftStick; }
  // The primary pointer's presses and releases since the frame before, in order; they
  // alternate, and the last one tells whether it is held now.
  std::span<const PointerEvent> pointerEvents() const {
    return {now_.pointerEvents.data(), now_.pointerEventCount};
  }
  std::span<PointerEvent> pointerEvents() {
    return {now_.pointerEvents.data(), now_.pointerEventCount};
  }

 private:
  static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
  static bool Valid(int button) { return button >= 0 && button < kButtons; }
  static size_t Index(Key key) { return static_cast<size_t>(key); }

  struct Frame {
    std::bitset<kButtons> down, held, up;
    vec2 pointer{0};
    std::bitset<kKeys> keyDown, keyHeld, keyUp;
    std::array<Touch, kMaxTouches> touches{};
    size_t touchCount = 0;
    vec2 leftStick{0};
    std::array<PointerEvent, kMaxPointerEvents> pointerEvents{};
    size_t pointerEventCount = 0;
  };
  void Press(int button, const InputEvent& event);
  void Release(int button, const InputEvent& event);
  void KeepPointerEvent(bool down);
  Touch* FindTouch(int fingerId);

  Frame next_, now_;
  int pointerFinger_ = -1;  // the finger acting as button 0, if any
};

}  // namespace engine
