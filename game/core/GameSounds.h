// The game's short sound effects, made by formula (no recorded audio). Each sound has a few
// variations (a little higher or lower, a little shorter or longer), taken in turn so that
// repeats do not grate; the turn is the sound's own, so playing one changes nothing else in a
// seeded run. A sound started again within 50 ms of its last start is not heard twice (a crowd
// paying at once, a pile of bills restored). The clips are in the AudioLibrary as "<Name>.<n>".
#pragma once

#include <array>

#include "engine/core/Math.h"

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
  CoinToPad,
};
constexpr auto EnumNames(GameSound) {
  return std::array{"Step",         "StepWater",   "Splash", "Dive",    "FishToBackpack",
                    "BackpackFull", "FishToChef",  "Chop",   "Sizzle",  "DishLaunch",
                    "DishLand",     "CustomerSit", "Eat",    "Pay",     "BillDrop",
                    "PanelOpen",    "PanelClose",  "Button", "LevelUp", "CoinToPad"};
}

// Makes the clips and adds them to the AudioLibrary; the game's type registration calls it.
void MakeGameSounds();
// Its next variation, once, through AudioPlayer (the player's own sounds, the interface's);
// nothing while no AudioPlayer is live.
void PlaySound(GameSound sound);
// The same for a sound made at a place in the world (a chef's, a customer's): through the audio
// manager's effects pool, quieter the farther it is from the listener and not heard outside its
// area; muted with AudioPlayer's source, as every effect is. Nothing while no manager is live.
void PlaySoundAt(GameSound sound, engine::vec3 position);
