// Registers the shared effects: the guiding arrow, billboards, splashes, Bezier helpers.
#pragma once

void RegisterEffectsTypes();
