// Registers every type of the game that scene and asset files name; call once at start-up.
#pragma once

void RegisterGameTypes();
