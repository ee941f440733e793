// The one reader of the pointer: the point where a finger goes down becomes the centre of an
// invisible joystick, and the finger's offset from it gives a direction on the ground plane
// and a strength. Raises a touch event at the start and end of a touch and a drag event every
// frame of a drag. A touch that starts on an interface widget raises nothing. Every press and
// release of a frame counts, in order, with the place where it happened. A gamepad's left
// stick, while no finger is down, steers as a finger would whose offset from the centre is the
// stick's tilt times the joystick's radius (so the dead zone and the strength are the same).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/Reflection.h"
#include "engine/platform/InputState.h"

class InputManager : public engine::Component {
 public:
  float _dragMin = 0.02f;          // dead-zone radius, as a share of the shorter screen side
  float _dragMax = 0.12f;          // joystick radius, as a share of the shorter screen side
  bool _freeMove = true;           // the centre follows a finger that goes beyond the radius
  bool _distanceSensitive = true;  // strength grows with the offset (else always 1)
  float _handleFollowSpeed = 10;   // how fast the centre follows, per second

  engine::Event<bool> OnTouchEvent;                // true at a touch's start, false at its end
  engine::Event<engine::vec3, float> OnDragEvent;  // ground direction, strength

  engine::vec3 CenterPos() const { return centerPos_; }  // screen pixels
  engine::vec3 HandlePos() const { return handlePos_; }  // screen pixels
  bool IsDragging() const { return isDragging_; }

  void Fields(engine::FieldVisitor& v);
  void Update() override;

 protected:
  void Awake() override;

 private:
  // Works out the radii from the screen's shorter side; again whenever the screen's size changes.
  void MeasureScreen();
  void TouchStart(const engine::PointerEvent& press);
  void TouchEnd();
  void Drag();
  void SteerWithStick();
  // Raises the drag event for an offset from the centre no longer than the joystick's radius.
  void Steer(engine::vec3 offset);

  engine::vec3 centerPos_{0}, handlePos_{0};
  bool isDragging_ = false;
  float _maxDragRadius = 0, _minDragRadius = 0;
  int screenWidth_ = 0, screenHeight_ = 0;  // the screen the radii were worked out for
  engine::vec3 _worldDirection{0};          // last non-zero drag direction
  bool _isTouching = false;                 // a touch that began off the widgets is going on
  bool stickSteering_ = false;              // the stick is out of its dead zone, no finger down
};
