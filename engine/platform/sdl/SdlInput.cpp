/*
 * Maps one SDL event to at most one engine event and keeps no state between calls. Mouse and
 * finger positions arrive in different units, and both end up in picture pixels with y up. Keys
 * are matched first by the character they print and then by their place on the keyboard.
 */
#include "engine/platform/sdl/SdlInput.h"

#include <algorithm>

namespace engine {

namespace {

std::optional<Key> KeyOf(const SDL_Keysym& sym) {
  // Letters and digits by what they print, so a developer key follows the keyboard's layout.
  if (sym.sym >= SDLK_a && sym.sym <= SDLK_z) return Key(int(Key::A) + (sym.sym - SDLK_a));
  if (sym.sym >= SDLK_0 && sym.sym <= SDLK_9) return Key(int(Key::Alpha0) + (sym.sym - SDLK_0));
  SDL_Scancode s = sym.scancode;
  // Keypad 0 is handled in the switch because SDL numbers it after 9, not before 1.
  if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9)
    return Key(int(Key::Keypad1) + (s - SDL_SCANCODE_KP_1));
  if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
    return Key(int(Key::F1) + (s - SDL_SCANCODE_F1));
  switch (s) {
    case SDL_SCANCODE_KP_0:
      return Key::Keypad0;
    case SDL_SCANCODE_KP_ENTER:
      return Key::KeypadEnter;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_RETURN:
      return Key::Return;
    case SDL_SCANCODE_ESCAPE:
      return Key::Escape;
    case SDL_SCANCODE_BACKSPACE:
      return Key::Backspace;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    case SDL_SCANCODE_UP:
      return Key::UpArrow;
    case SDL_SCANCODE_DOWN:
      return Key::DownArrow;
    case SDL_SCANCODE_LEFT:
      return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT:
      return Key::RightArrow;
    default:
      return std::nullopt;
  }
}

// SDL counts left, middle, right, while the engine's ids put right before middle. Other buttons
// give -1, which makes the caller drop the event.
int ButtonOf(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

std::optional<InputEvent> TranslateSdlInput(const SDL_Event& e, glm::ivec2 windowSize,
                                            glm::ivec2 pixels) {
  using Type = InputEvent::Type;
  // Picture pixels per window unit, which differ on high-density screens. The lower bound of 1
  // avoids dividing by zero for a window without size.
  vec2 scale = vec2(pixels) / vec2(glm::max(windowSize, glm::ivec2(1)));
  auto fromWindow = [&](int x, int y) {
    // The bottom row maps to 0. In a 360 by 640 window showing 720 by 1280 pixels, a click at (10,
    // 0) becomes (20, 1278).
    return vec2(float(x) * scale.x, float(windowSize.y - 1 - y) * scale.y);
  };
  auto fromFinger = [&](float x, float y) {
    // SDL gives finger positions as fractions of the window, so the window's size is not needed: y
    // 0.25 of 1280 pixels becomes 960.
    return vec2(x * float(pixels.x), (1 - y) * float(pixels.y));
  };
  InputEvent out;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches already arrive as finger events; letting their mouse copies through would report
      // each one twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || ButtonOf(e.button.button) < 0) return std::nullopt;
      out.type = e.type == SDL_MOUSEBUTTONDOWN ? Type::ButtonDown : Type::ButtonUp;
      out.id = ButtonOf(e.button.button);
      out.position = fromWindow(e.button.x, e.button.y);
      return out;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      out.type = Type::PointerMove;
      out.position = fromWindow(e.motion.x, e.motion.y);
      return out;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      out.type = e.type == SDL_FINGERDOWN ? Type::FingerDown
                 : e.type == SDL_FINGERUP ? Type::FingerUp
                                          : Type::FingerMove;
      out.id = int(e.tfinger.fingerId);
      out.position = fromFinger(e.tfinger.x, e.tfinger.y);
      return out;
    case SDL_CONTROLLERAXISMOTION:
      // The right stick and the triggers are dropped here.
      if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY)
        return std::nullopt;
      out.type = Type::StickAxis;
      // A stick has no place on the screen, so the event is marked as carrying no position.
      out.hasPosition = false;
      out.id = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1;
      // SDL's y runs down; -32768 is a hair further than 32767, so both ends read 1.
      out.axis = std::max(float(e.caxis.value) / 32767.f, -1.f);
      if (out.id == 1) out.axis = 0.f - out.axis;  // 0 - 0 is 0, where -0 would be -0
      return out;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key gives a single KeyDown, as the system's auto-repeat is left out.
      if (e.key.repeat) return std::nullopt;
      if (auto key = KeyOf(e.key.keysym)) {
        out.type = e.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp;
        out.key = *key;
        return out;
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace engine
