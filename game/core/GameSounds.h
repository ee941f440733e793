// The game's short sound effects, made by formula (no recorded audio) and played through
// AudioPlayer. Each sound has a few variations (a little higher or lower, a little shorter or
// longer), taken in turn so that repeats do not grate; the turn is the sound's own, so playing
// one changes nothing else in a seeded run. The clips are in the AudioLibrary as "<Name>.<n>".
#pragma once

#include <array>

enum class GameSound {
  Step,
  StepWater,
  Splash,
  Dive,
  FishToBackpack,
  BackpackFull,
  FishToChef,
  Chop,
  Sizzle,
  DishLaunch,
  DishLand,
  CustomerSit,
  Eat,
  Pay,
  BillDrop,
  PanelOpen,
  PanelClose,
  Button,
  LevelUp,
};
constexpr auto EnumNames(GameSound) {
  return std::array{"Step",        "StepWater", "Splash",    "Dive",      "FishToBackpack",
                    "BackpackFull", "FishToChef", "Chop",     "Sizzle",    "DishLaunch",
                    "DishLand",    "CustomerSit", "Eat",       "Pay",       "BillDrop",
                    "PanelOpen",   "PanelClose", "Button",    "LevelUp"};
}

// Makes the clips and adds them to the AudioLibrary; the game's type registration calls it.
void MakeGameSounds();
// Its next variation, once; nothing while no AudioPlayer is live.
void PlaySound(GameSound sound);
