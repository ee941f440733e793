#pragma once

// Registers the catching types, the fish models and icons, and the catch sound.
void RegisterCatchingTypes();
