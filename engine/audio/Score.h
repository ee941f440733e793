// Music made by the engine: a score (a loop of notes for a few synthesised instruments, kept as
// a data file under <content>/music/<name>.json) rendered to a looping clip. Notes that ring past
// the loop's end carry on at its start, so the clip loops without a seam.
//
// A score file:
//   {"tempo": 92, "beats": 32,
//    "tracks": [{"instrument": "pluck", "volume": 0.3, "notes": [[0, "E4", 1], [1.5, "G4", 0.5]]}]}
// Each note is [beat, pitch, length in beats]; a pitch is a name ("C4", "F#3", "Bb2") or a MIDI
// number. Instruments: "pluck", "mallet", "pad", "bass", "hat", "shaker", "drum" (light
// percussion, pitch read as its tone), "surf" (a wave's swell of noise) and "gull" (a call gliding
// down from its pitch).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/data/Reflection.h"

namespace engine {

enum class Instrument { pluck, mallet, pad, bass, hat, shaker, drum, surf, gull };

struct Score {
  struct Note {
    float beat = 0;
    float hertz = 440;
    float beats = 1;
  };
  struct Track {
    Instrument instrument = Instrument::pluck;
    float volume = 0.3f;
    std::vector<Note> notes;
  };
  float tempo = 90;  // beats per minute
  float beats = 16;  // the loop's length
  std::vector<Track> tracks;

  float seconds() const { return beats * 60 / tempo; }

  // None for a malformed score, with the reason in `error`.
  static std::optional<Score> Parse(const Json& in, std::string& error);
  // The score <content>/music/<name>.json; none, with the reason, when it is missing or bad.
  static std::optional<Score> Load(std::string_view name, std::string& error);
};

// The score as one loop of `rate` samples a second, named `name`; the same every run.
std::shared_ptr<const AudioClip> RenderLoop(const Score& score, std::string name,
                                            int rate = AudioClip::kSynthRate);

}  // namespace engine
