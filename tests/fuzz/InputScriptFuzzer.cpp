// --input scripts as a person might type them. The input is the script's text; it drives a
// world's input for a few frames, the way a headless run plays it.
//
// The promises: each line is an event or is skipped with one "INPUT:" line naming it, steps come
// due in file order, and playing them never crashes.
#include <cstdint>

#include "engine/core/World.h"
#include "engine/data/EngineSystems.h"
#include "engine/platform/InputSystem.h"
#include "engine/platform/ScriptedInput.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  fuzz::CaughtLog log;
  ScriptedInput script = ScriptedInput::Parse(text, "fuzz");
  size_t lines = 0;
  for (char c : text) lines += c == '\n';
  if (log.lines().size() > lines + 1) fuzz::Broken("more INPUT lines than lines");
  for (const std::string& line : log.lines())
    if (!line.starts_with("INPUT: fuzz:")) fuzz::Broken("a line that names no place: " + line);

  // Every step comes due once, whatever the frames and times asked for.
  ScriptedInput due = script;
  for (uint64_t frame = 0; frame < 64; ++frame) due.TakeDue(frame, double(frame) / 2);
  due.TakeDue(UINT64_MAX, 1e300);
  if (!due.TakeDue(UINT64_MAX, 1e300).empty()) fuzz::Broken("a step came due twice");

  World world;
  InputSystem& input = AddEngineSystems(world).input;
  input.SetScript(std::move(script));
  for (int frame = 0; frame < 8 && !input.quitRequested(); ++frame) world.Frame(1.f / 60);
  return 0;
}
