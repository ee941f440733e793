/*
 * Polls the keypad each frame: a press sets the time scale, which then stays until another press,
 * while holding Enter adds money frame after frame.
 */
#include "game/dev/TolvanSpshial.h"

#include <array>
#include <limits>
#include <utility>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "game/core/MoneyRecource.h"

using namespace engine;

namespace {

// Walked in this order, so when two of these keys go down in the same frame the later entry wins.
constexpr std::array<std::pair<Key, float>, 4> kTimeScales{
    {{Key::Keypad0, 0.25f}, {Key::Keypad1, 1.f}, {Key::Keypad2, 3.f}, {Key::Keypad3, 10.f}}};

}  // namespace

void TolvanSpshial::Start() { Time::SetTargetFrameRate(60); }

void TolvanSpshial::Update() {
  for (const auto& [key, scale] : kTimeScales)
    if (Input::GetKeyDown(key)) Time::SetTimeScale(scale);
  // Held long enough, the money stops short of overflowing.
  if (Input::GetKey(Key::KeypadEnter) &&
      MoneyRecource::Value <= std::numeric_limits<int>::max() - kMoneyPerFrame)
    MoneyRecource::Value += kMoneyPerFrame;
}
