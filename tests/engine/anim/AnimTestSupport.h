// Shared by the animation tests: a world stepped at a fixed frame, clips and controllers read from
// JSON text, a component whose named methods note the animation events that reach it, and the
// log lines a test produced.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Tintable.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/TypeRegistry.h"

namespace anim_test {

using namespace engine;
using Lines = std::vector<std::string>;

// Notes "Method@frame" (and its argument) for every animation event it receives.
struct EventNotes : Component {
  static inline Lines notes;
  void Note(const std::string& what) {
    notes.push_back(what + "@" + std::to_string(Time::frameCount()));
  }
  void OnFoodReady() { Note("OnFoodReady"); }
  void OnServeFood() { Note("OnServeFood"); }
  void OnServingDone() { Note("OnServingDone"); }
  void OnPickpPan() { Note("OnPickpPan"); }
  void Pick(int index) { Note("Pick " + std::to_string(index)); }
  void Say(std::string text) { Note("Say " + text); }
  // The inventory entry's handler: its PopDown clip hides it at the end.
  void OnPopdownAnimationEnd() {
    Note("OnPopdownAnimationEnd");
    gameObject().SetActive(false);
  }

  static void Register() {
    TypeRegistry::RegisterComponent<EventNotes>("AnimTestEventNotes")
        .Method("OnFoodReady", &EventNotes::OnFoodReady)
        .Method("OnServeFood", &EventNotes::OnServeFood)
        .Method("OnServingDone", &EventNotes::OnServingDone)
        .Method("OnPickpPan", &EventNotes::OnPickpPan)
        .Method("Pick", &EventNotes::Pick)
        .Method("Say", &EventNotes::Say)
        .Method("OnPopdownAnimationEnd", &EventNotes::OnPopdownAnimationEnd);
  }
  static Lines Take() {
    Lines taken;
    taken.swap(notes);
    return taken;
  }
};

// Something with a colour, as an image would be.
struct Swatch : Component, Tintable {
  Color color;
  Color tint() const override { return color; }
  void SetTint(Color c) override { color = c; }
};

inline std::shared_ptr<const AnimationClip> Clip(const char* json, std::string name) {
  return std::make_shared<const AnimationClip>(
      ReadClip(nlohmann::ordered_json::parse(json), std::move(name)));
}

// A controller whose states name clips made with Clip() by their names.
inline std::shared_ptr<const AnimatorController> Controller(
    const char* json, std::vector<std::shared_ptr<const AnimationClip>> clips) {
  ClipSource source = [clips](std::string_view path) {
    for (auto& c : clips)
      if (c->name == path) return c;
    ADD_FAILURE() << "no test clip " << path;
    return clips.front();
  };
  return std::make_shared<const AnimatorController>(
      ReadController(nlohmann::ordered_json::parse(json), "test", source));
}

class AnimTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.1f;

  AnimTest() {
    EventNotes::Register();
    EventNotes::Take();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kStep);
  }
  Lines TakeLog() {
    Lines taken;
    taken.swap(log_);
    return taken;
  }

  World world;

 private:
  Lines log_;
  LogSink::Scoped capture_{[this](std::string_view line) { log_.emplace_back(line); }};
};

}  // namespace anim_test
