// The money icon's flight across the screen (Spawn2DResource, as the pile and the tips use it):
// a copy of the icon template appears on a screen canvas where the world point shows, and
// moves in a straight line to the target widget (the money counter) in 0.5 s, following the
// target if the layout moves it. The icon is destroyed at the end; what the arrival pays is
// the caller's, after the co_await. Without a camera, canvas, target or icon the flight is
// skipped and ends at once, so the money still arrives.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"

namespace engine {
struct Template;
}

inline constexpr float kMoneyIconFlightTime = 0.5f;

engine::Routine FlyMoneyIcon(const engine::Template* icon, engine::Ref<engine::Canvas> canvas,
                             engine::Ref<engine::GameObject> target, engine::vec3 worldFrom);
