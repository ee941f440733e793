#pragma once

// Registers the progression types: pay pads and stations, doors, the level-up panel's
// contents, the upgrade stand and panel; and the unlock sound.
void RegisterProgressionTypes();
