#include "game/player/InputManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

using namespace engine;

void InputManager::Fields(FieldVisitor& v) {
  v.Field("_dragMin", _dragMin);
  v.Field("_dragMax", _dragMax);
  v.Field("_freeMove", _freeMove);
  v.Field("_distanceSensitive", _distanceSensitive);
  v.Field("_handleFollowSpeed", _handleFollowSpeed);
}

void InputManager::Awake() { MeasureScreen(); }

// A phone's screen keeps its size; a desktop window may be resized, and a drag must then
// measure against the screen it is on.
void InputManager::MeasureScreen() {
  screenWidth_ = Screen::width();
  screenHeight_ = Screen::height();
  float shorter = static_cast<float>(std::min(screenWidth_, screenHeight_));
  _maxDragRadius = _dragMax * shorter;
  _minDragRadius = _dragMin * shorter;
}

// Each press and release of the frame in order, each where it happened: at a low frame rate a
// press and the first move, or a release and the next press, come in one frame, and the
// joystick's centre is where the finger went down, not where it is at the frame's end. Then,
// as on every frame, the drag of a finger still down.
void InputManager::Update() {
  if (Screen::width() != screenWidth_ || Screen::height() != screenHeight_) MeasureScreen();
  for (const PointerEvent& e : Input::pointerEvents()) {
    if (e.down)
      TouchStart(e);
    else
      TouchEnd();
  }
  if (!_isTouching) {
    SteerWithStick();
    return;
  }
  stickSteering_ = false;  // the finger has it; the touch's end ends both
  if (Input::GetMouseButton(0)) Drag();
}

// A press the interface took (over a widget, for the mouse or a finger alike) starts nothing.
void InputManager::TouchStart(const PointerEvent& press) {
  if (press.onWidget) return;
  _isTouching = true;
  OnTouchEvent.Raise(true);
  centerPos_ = handlePos_ = vec3(press.position, 0);
}

void InputManager::TouchEnd() {
  if (!_isTouching) return;
  isDragging_ = _isTouching = false;
  OnTouchEvent.Raise(false);
}

void InputManager::Drag() {
  handlePos_ = Input::mousePosition();
  vec3 offset = handlePos_ - centerPos_;
  if (glm::length(offset) > _maxDragRadius) offset = glm::normalize(offset) * _maxDragRadius;
  float dist = glm::length(offset);
  isDragging_ = isDragging_ || dist >= _minDragRadius;
  if (!isDragging_) return;
  if (_freeMove) {
    float t = std::clamp(_handleFollowSpeed * Time::deltaTime(), 0.f, 1.f);
    centerPos_ += ((handlePos_ - offset) - centerPos_) * t;
  }
  Steer(offset);
}

void InputManager::Steer(vec3 offset) {
  if (offset.x != 0 || offset.y != 0) {
    vec3 v(offset.x, 0, offset.y);  // screen right is world +x, screen up is world +z
    _worldDirection = glm::length(v) > 0.00001f ? glm::normalize(v) : vec3(0);
  }
  float dist = glm::length(offset);
  float power = _distanceSensitive && _maxDragRadius > 0 ? dist / _maxDragRadius : 1.f;
  OnDragEvent.Raise(_worldDirection, power);
}

void InputManager::SteerWithStick() {
  vec2 tilt = Input::leftStick();
  if (glm::length(tilt) > 1) tilt = glm::normalize(tilt);
  bool steering = _dragMax > 0 && glm::length(tilt) >= _dragMin / _dragMax;
  if (steering != stickSteering_) {
    stickSteering_ = isDragging_ = steering;
    OnTouchEvent.Raise(steering);
  }
  if (steering) Steer(vec3(tilt, 0) * _maxDragRadius);
}
