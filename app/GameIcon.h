// The game's icon, painted in code at any size: an orange fish on a plate over the sea. The
// build writes it out for the desktop's menu (tools/MakeIcon.cpp) and the window shows it.
#pragma once

#include "engine/render/Image.h"

// A square picture `size` pixels wide, edges smoothed, transparent outside its rounded corners.
engine::Image PaintGameIcon(int size);
