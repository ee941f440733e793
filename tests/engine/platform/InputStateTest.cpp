/*
 * Feeds raw input events to an InputState and checks what a game would read in the frame that
 * follows. Events applied since the last BeginFrame show up in the frame that the next one starts,
 * so each test applies first, then begins a frame, then reads. Down and up last a single frame,
 * while held, the pointer's place and resting touches carry over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/InputState.h"

using namespace engine;

namespace {

using Type = InputEvent::Type;

// At marks its event as having a place and Release as having none, which is how a release can
// leave the pointer where it was.
InputEvent At(Type type, float x, float y, int id = 0) { return {type, vec2(x, y), true, id}; }
InputEvent Release(int id = 0) { return {Type::ButtonUp, vec2(0), false, id}; }
InputEvent KeyEvent(Type type, Key key) { return {type, vec2(0), true, 0, key}; }

struct Seen {
  bool down, held, up;
  vec2 position;
  bool operator==(const Seen&) const = default;
};

Seen Button0(const InputState& s) {
  return {s.ButtonDown(0), s.ButtonHeld(0), s.ButtonUp(0), s.pointerPosition()};
}

TEST(InputStateTest, ThePrimaryPointerFrameByFrame) {
  struct Case {
    const char* name;
    std::vector<std::vector<InputEvent>> frames;  // the events before each frame
    std::vector<Seen> seen;
  };
  const Case cases[] = {
      {"press, drag, release",
       {{At(Type::ButtonDown, 10, 20)}, {At(Type::PointerMove, 15, 40)}, {}, {Release()}, {}},
       {{true, true, false, {10, 20}},
        {false, true, false, {15, 40}},
        {false, true, false, {15, 40}},
        {false, false, true, {15, 40}},  // a release without a place leaves the pointer there
        {false, false, false, {15, 40}}}},
      {"a click within one frame shows down and up, not held",
       {{At(Type::ButtonDown, 5, 5), At(Type::ButtonUp, 6, 6)}, {}},
       {{true, false, true, {6, 6}}, {false, false, false, {6, 6}}}},
      {"a second finger is no pointer; the mouse waits while a finger holds it",
       {{At(Type::FingerDown, 100, 200, 7)},
        {At(Type::FingerDown, 300, 300, 8), At(Type::ButtonDown, 1, 1),
         At(Type::FingerMove, 300, 350, 8)},
        {At(Type::FingerMove, 110, 190, 7)},
        {At(Type::FingerUp, 120, 180, 7)},
        {At(Type::FingerUp, 300, 350, 8)}},
       {{true, true, false, {100, 200}},
        {false, true, false, {100, 200}},
        {false, true, false, {110, 190}},
        {false, false, true, {120, 180}},
        {false, false, false, {120, 180}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputState state;
    // The lists frames and seen run in step: an empty list of events is still a frame and needs
    // its own entry in seen.
    for (size_t f = 0; f < c.frames.size(); ++f) {
      for (const InputEvent& e : c.frames[f]) state.Apply(e);
      state.BeginFrame();
      EXPECT_EQ(Button0(state), c.seen[f]) << "frame " << f;
    }
  }
}

std::vector<std::pair<bool, vec2>> PointerEvents(const InputState& s) {
  std::vector<std::pair<bool, vec2>> out;
  for (const PointerEvent& e : s.pointerEvents()) out.emplace_back(e.down, e.position);
  return out;
}

TEST(InputStateTest, AFrameKeepsEveryPressAndReleaseInOrderWhereItHappened) {
  InputState state;
  for (InputEvent e : {At(Type::ButtonDown, 10, 20), At(Type::PointerMove, 30, 40), Release(),
                       At(Type::FingerDown, 50, 60), At(Type::FingerMove, 70, 80)})
    state.Apply(e);
  state.BeginFrame();
  using Events = std::vector<std::pair<bool, vec2>>;
  EXPECT_EQ(PointerEvents(state), (Events{{true, {10, 20}}, {false, {30, 40}}, {true, {50, 60}}}));
  // Down and held are true because the finger's press came last, and up is true from the earlier
  // release. The position is the latest one, 70, 80, though the press itself is listed at 50, 60.
  EXPECT_EQ(Button0(state), (Seen{true, true, true, {70, 80}}));
  state.BeginFrame();
  EXPECT_EQ(PointerEvents(state), Events{});

  // More than a frame keeps: the first press and the last one stay, and they still alternate.
  state = InputState();
  // With the press after the loop this makes 41 events. The kept list starts and ends with a press
  // and alternates, so its length must be odd, which is why one place stays empty.
  for (int tap = 0; tap < 20; ++tap) {
    state.Apply(At(Type::ButtonDown, float(tap), 0));
    state.Apply(At(Type::ButtonUp, float(tap), 1));
  }
  state.Apply(At(Type::ButtonDown, 99, 99));
  state.BeginFrame();
  Events kept = PointerEvents(state);
  ASSERT_EQ(kept.size(), InputState::kMaxPointerEvents - 1);
  EXPECT_EQ(kept.front(), (std::pair<bool, vec2>{true, {0, 0}}));
  EXPECT_EQ(kept.back(), (std::pair<bool, vec2>{true, {99, 99}}));
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].first, i % 2 == 0) << i;
}

TEST(InputStateTest, TouchesKeepTheirOrderAndPhases) {
  InputState state;
  auto phases = [&] {
    std::vector<std::pair<int, TouchPhase>> out;
    for (const Touch& t : state.touches()) out.emplace_back(t.fingerId, t.phase);
    return out;
  };
  using P = TouchPhase;
  state.Apply(At(Type::FingerDown, 1, 1, 4));
  state.BeginFrame();
  EXPECT_EQ(phases(), (std::vector<std::pair<int, P>>{{4, P::Began}}));
  state.Apply(At(Type::FingerDown, 2, 2, 9));
  state.Apply(At(Type::FingerMove, 3, 3, 4));
  state.BeginFrame();
  EXPECT_EQ(phases(), (std::vector<std::pair<int, P>>{{4, P::Moved}, {9, P::Began}}));
  state.Apply(At(Type::FingerUp, 3, 3, 4));
  state.BeginFrame();
  EXPECT_EQ(phases(), (std::vector<std::pair<int, P>>{{4, P::Ended}, {9, P::Stationary}}));
  // An ended touch stays listed for the one frame that reports its end and is gone in the next;
  // finger 9 then moves up to index 0.
  state.BeginFrame();
  EXPECT_EQ(phases(), (std::vector<std::pair<int, P>>{{9, P::Stationary}}));
  EXPECT_EQ(state.touches()[0].position, vec2(2, 2));
}

TEST(InputStateTest, KeysGoDownOnceAndStayHeldUntilReleased) {
  InputState state;
  state.Apply(KeyEvent(Type::KeyDown, Key::KeypadEnter));
  state.BeginFrame();
  EXPECT_TRUE(state.KeyDown(Key::KeypadEnter));
  EXPECT_TRUE(state.KeyHeld(Key::KeypadEnter));
  state.Apply(KeyEvent(Type::KeyDown, Key::KeypadEnter));  // a second press while held
  state.BeginFrame();
  EXPECT_FALSE(state.KeyDown(Key::KeypadEnter));
  EXPECT_TRUE(state.KeyHeld(Key::KeypadEnter));
  state.Apply(KeyEvent(Type::KeyUp, Key::KeypadEnter));
  // C goes down and up between two frames. Both must show in the next one, or a quick tap would be
  // lost, yet the key does not count as held.
  state.Apply(KeyEvent(Type::KeyDown, Key::C));
  state.Apply(KeyEvent(Type::KeyUp, Key::C));
  state.BeginFrame();
  EXPECT_TRUE(state.KeyUp(Key::KeypadEnter));
  EXPECT_FALSE(state.KeyHeld(Key::KeypadEnter));
  EXPECT_TRUE(state.KeyDown(Key::C) && state.KeyUp(Key::C) && !state.KeyHeld(Key::C));
  EXPECT_FALSE(state.KeyDown(Key::B));
}

TEST(InputStateTest, KeyNamesRoundTrip) {
  // Walks the enum by number, so it relies on Count coming last and on the keys having no gaps.
  // Two keys that shared a name would fail here.
  for (size_t i = 0; i < size_t(Key::Count); ++i) {
    Key key = Key(i);
    EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
  }
  EXPECT_EQ(KeyFromName("keypad_enter"), Key::KeypadEnter);
  // Names are matched with their case: a capital C is no key name.
  EXPECT_EQ(KeyFromName("C"), std::nullopt);
}

}  // namespace
