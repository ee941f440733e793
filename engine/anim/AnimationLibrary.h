// Clips and controllers read from the content folder (Assets::Folder()), by path without ".json":
//
//   <folder>/clips/<path>.json         clips ("panel/PopUp"; the clip's name is "PopUp")
//   <folder>/controllers/<path>.json   controllers, or override controllers of another one
//
// Each file is read once, on first use, and kept until the program ends. A missing or broken file
// gives one "ANIM:" line naming it and what is wrong, and a stand-in that does nothing (a clip of
// length 0, a controller without states), so that a scene with bad content still runs.
#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"

namespace engine {

class AnimationLibrary {
 public:
  static std::shared_ptr<const AnimationClip> Clip(std::string_view path);

  struct ControllerAsset {
    std::shared_ptr<const AnimatorController> controller;
    // Set when the file overrides clips of another controller; an animator plays a copy of it.
    std::shared_ptr<const AnimatorOverrideController> overrides;
  };
  static const ControllerAsset& Controller(std::string_view path);

  // For live reload: reads a clip or controller in use again. What plays it keeps the copy it
  // bound until it binds again (a scene's load); what asks for it from now on gets the new one.
  // False, with the old one kept and the reason in `error`, when the file is broken. One never
  // read yet is left to be read on first use.
  static bool ReloadClip(std::string_view path, std::string& error);
  static bool ReloadController(std::string_view path, std::string& error);

  // Forgets every file read; for tests, once nothing plays them any more.
  static void Reset();
};

}  // namespace engine
