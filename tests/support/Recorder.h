// A component and a world system that write every engine callback they receive to a shared
// journal, so tests can compare whole call orders at once.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace testing_support {

inline std::vector<std::string> journal;

class Recorder : public engine::Component {
 public:
  explicit Recorder(std::string label, int priority = 0)
      : label_(std::move(label)), priority_(priority) {}
  int CreationPriority() const override { return priority_; }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }
  // Trigger hooks name the other collider's object: "a.OnTriggerEnter(b)".
  void OnTriggerEnter(engine::Collider& other) override { Note("OnTriggerEnter", other); }
  void OnTriggerStay(engine::Collider& other) override { Note("OnTriggerStay", other); }
  void OnTriggerExit(engine::Collider& other) override { Note("OnTriggerExit", other); }

 private:
  void Note(const char* what) { journal.push_back(label_ + "." + what); }
  void Note(const char* what, engine::Collider& other) {
    journal.push_back(label_ + "." + what + "(" + other.name() + ")");
  }
  std::string label_;
  int priority_;
};

// A system for any slot of the world's table, named after its slot: "physics.FixedStep", and
// "physics.ends" when it ends.
template <engine::SystemSlot S>
class RecordingSystem final : public engine::WorldSystem {
 public:
  static constexpr engine::SystemSlot kSlot = S;
  static constexpr std::array<const char*, engine::kSystemSlots> kNames{
      "input", "physics", "audio", "tools", "scenes", "render", "notifications", "store"};

  explicit RecordingSystem(engine::World&) {}
  ~RecordingSystem() override { Note("ends"); }
  void ReadInput() override { Note("ReadInput"); }
  void FixedStep(float) override { Note("FixedStep"); }
  void Render() override { Note("Render"); }
  void EndFrame() override { Note("EndFrame"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  static void Note(const char* what) {
    journal.push_back(std::string(kNames[static_cast<size_t>(S)]) + "." + what);
  }
};

// Takes what the journal gathered so far and empties it.
inline std::vector<std::string> Take() {
  std::vector<std::string> taken;
  taken.swap(journal);
  return taken;
}

}  // namespace testing_support
