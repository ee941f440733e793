// A component that writes every engine callback it receives to a shared journal, so tests can
// compare whole call orders at once.
#pragma once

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

// Takes what the journal gathered so far and empties it.
inline std::vector<std::string> Take() {
  std::vector<std::string> taken;
  taken.swap(journal);
  return taken;
}

}  // namespace testing_support
