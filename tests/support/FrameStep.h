// The frame step of headless tests that play frames as a phone shows them.
#pragma once

namespace testing_support {

inline constexpr float kStep = 1.f / 60.f;

}  // namespace testing_support
