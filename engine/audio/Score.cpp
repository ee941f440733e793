/*
 * Turns a JSON score into sound in two stages. Load reads the file and passes it to Parse, which
 * checks the values and turns pitches into hertz; RenderLoop then turns beats into sample
 * positions and has Voice synthesise each note into one shared buffer that wraps round. Times stay
 * in beats until RenderLoop, which alone applies the tempo. No state outlives a call, and noise is
 * seeded by a note's place in the score, so equal scores at equal rates give equal samples.
 */
#include "engine/audio/Score.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>

#include "engine/data/Assets.h"

namespace engine {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// The names a score file may use. A new instrument needs an entry here, a length in Sounding and a
// case in Voice.
constexpr std::pair<const char*, Instrument> kInstruments[] = {
    {"pluck", Instrument::pluck}, {"mallet", Instrument::mallet}, {"pad", Instrument::pad},
    {"bass", Instrument::bass},   {"hat", Instrument::hat},       {"shaker", Instrument::shaker},
    {"drum", Instrument::drum},   {"surf", Instrument::surf},     {"gull", Instrument::gull}};

// MIDI 69 is the A at 440 Hz and 12 semitones double the frequency: 81 gives 880, 57 gives 220.
float MidiHertz(float midi) { return 440.f * std::exp2((midi - 69) / 12); }

// "C4", "F#3", "Bb2" (C4 is MIDI 60), or a MIDI number; none for anything else.
std::optional<float> ParsePitch(const Json& in) {
  if (in.is_number()) {
    float midi = in.get<float>();
    return midi >= 0 && midi <= 127 ? std::optional(MidiHertz(midi)) : std::nullopt;
  }
  if (!in.is_string()) return std::nullopt;
  const std::string& name = in.get_ref<const std::string&>();
  // Semitones above C, indexed by letter from A. Octave numbers change at C, so A and B are the
  // highest steps of their octave.
  static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = kSteps[name[0] - 'A'];
  size_t at = 1;
  // The size check above makes the second character readable. "Bb2" starts at 11, drops to 10 and
  // moves on to the digit, giving 12 * 3 + 10 = 46.
  if (name[at] == '#' || name[at] == 'b') semitone += name[at++] == '#' ? 1 : -1;
  // Exactly one digit must be left, so "C#" and "C10" are both refused here.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return std::nullopt;
  return MidiHertz(static_cast<float>(12 * (name[at] - '0' + 1) + semitone));
}

// Noise in [-1, 1], the same sequence for the same seed.
struct Noise {
  uint32_t state;
  float operator()() {
    // Unsigned arithmetic wraps at 32 bits, which the generator relies on. The low 8 bits, its
    // least random, are dropped below; the other 24 fit a float exactly.
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1;
  }
};

// How long a note sounds, its ring or release included.
float Sounding(Instrument instrument, float seconds) {
  // The tails added here must match the fades in Voice (0.6 for pluck, 1.2 for pad, 0.2 for bass),
  // or a note is cut before it reaches silence. Hat, shaker and drum ignore the written length.
  switch (instrument) {
    case Instrument::pluck: return seconds + 0.6f;
    case Instrument::mallet: return std::max(seconds, 0.2f) + 0.9f;
    case Instrument::pad: return seconds + 1.2f;
    case Instrument::bass: return seconds + 0.2f;
    case Instrument::hat: return 0.12f;
    case Instrument::shaker: return 0.16f;
    case Instrument::drum: return 0.4f;
    case Instrument::surf:
    case Instrument::gull: return seconds;
  }
  return seconds;
}

// One note: `out(i, sample)` takes its samples in order, from its start.
template <class Out>
void Voice(Instrument instrument, float hertz, float seconds, int rate, uint32_t seed, Out&& out) {
  const float total = Sounding(instrument, seconds);
  const auto count = static_cast<size_t>(total * rate);
  const float dt = 1.f / rate;
  Noise noise{seed * 2654435761u + 1};
  // Karplus-Strong string for the pluck: a delay line of noise, averaged as it goes round.
  std::vector<float> string;
  if (instrument == Instrument::pluck) {
    // The line holds one period: 441 Hz at 44100 samples a second needs 100 entries. At least two
    // are kept so that averaging has a neighbour.
    string.resize(std::max<size_t>(2, static_cast<size_t>(std::lround(rate / hertz))));
    float low = 0;
    for (float& s : string) s = low += 0.6f * (noise() - low);
  }
  float low = 0, lower = 0, phase = 0;
  for (size_t i = 0; i < count; ++i) {
    const float t = i * dt;
    const float after = std::max(t - seconds, 0.f);  // time since the note was let go
    float s = 0;
    switch (instrument) {
      case Instrument::pluck: {
        size_t k = i % string.size();
        s = string[k];
        // The old value is played before it is replaced. The two weights add up to 0.997, so each
        // trip round the line loses a little level and more of the treble, and high notes, with
        // shorter lines, die away sooner.
        string[k] = 0.4985f * (string[k] + string[(k + 1) % string.size()]);
        // Clamping comes before squaring; a negative value squared would bring the sound back.
        s *= std::pow(std::max(1 - after / 0.6f, 0.f), 2.f);
        break;
      }
      case Instrument::mallet:
        s = (std::sin(kTurn * hertz * t) +
             0.3f * std::sin(kTurn * 4 * hertz * t) * std::exp(-t * 14)) *
            std::exp(-t * 3.5f);
        break;
      case Instrument::pad: {
        float rise = std::min(t / 0.5f, 1.f), fall = std::max(1 - after / 1.2f, 0.f);
        // Two copies detuned by 0.4% beat slowly against the main tone. Dividing by 3.25, the sum
        // of the four weights, keeps the peak within 1.
        s = (std::sin(kTurn * hertz * t) + std::sin(kTurn * hertz * 1.004f * t) +
             std::sin(kTurn * hertz * 0.996f * t) + 0.25f * std::sin(kTurn * 2 * hertz * t)) /
            3.25f * rise * rise * fall * fall;
        break;
      }
      case Instrument::bass:
        s = (std::sin(kTurn * hertz * t) + 0.2f * std::sin(kTurn * 2 * hertz * t)) *
            std::exp(-t * 2) * std::max(1 - after / 0.2f, 0.f);
        break;
      case Instrument::hat:
        // `s` takes the raw noise while `low` follows its slow part; subtracting that leaves only
        // the hiss.
        low += 0.3f * ((s = noise()) - low);
        s = (s - low) * std::exp(-t * 60);
        break;
      case Instrument::shaker:
        low += 0.5f * (noise() - low);
        lower += 0.1f * (low - lower);
        // The difference of a faster and a slower low-pass keeps the band between them.
        s = 2 * (low - lower) * std::min(t / 0.01f, 1.f) * std::exp(-t * 30);
        break;
      case Instrument::drum:
        // The pitch falls from 1.6 times `hertz` towards `hertz`, so phase is summed step by step;
        // computing it from t times a changing pitch would bend the glide.
        phase += kTurn * hertz * (1 + 0.6f * std::exp(-t * 40)) * dt;
        s = std::sin(phase) * std::exp(-t * 14);
        break;
      case Instrument::surf: {
        // A swell that rises and falls away, brighter at its crest.
        float swell = std::sin(std::numbers::pi_v<float> * t / seconds);
        swell *= swell;
        low += (0.02f + 0.12f * swell) * (noise() - low);
        lower += 0.05f * (low - lower);
        s = 3 * (low + 0.5f * lower) * swell;
        break;
      }
      case Instrument::gull: {
        // Calls of a quarter second, each gliding down a quarter of its pitch.
        float u = std::fmod(t, 0.3f) / 0.25f;
        float call = u < 1 ? std::sin(std::numbers::pi_v<float> * u) : 0.f;
        phase += kTurn * hertz * (1 - 0.25f * std::min(u, 1.f)) * dt;
        s = (std::sin(phase) + 0.3f * std::sin(2 * phase)) * call * call;
        break;
      }
    }
    // No click at either end, whatever the instrument.
    float edge = std::min({1.f, t / 0.003f, (total - t) / 0.005f});
    out(i, s * edge);
  }
}

}  // namespace

std::optional<Score> Score::Parse(const Json& in, std::string& error) {
  auto fail = [&](std::string why) {
    error = std::move(why);
    return std::nullopt;
  };
  if (!in.is_object()) return fail("a score is an object");
  Score score;
  const Json& tempo = in.value("tempo", Json(score.tempo));
  const Json& beats = in.value("beats", Json(score.beats));
  // Written as a negated range so that NaN, which fails every comparison, is refused too.
  if (!tempo.is_number() || !(tempo.get<float>() >= 20 && tempo.get<float>() <= 400))
    return fail("\"tempo\" is beats a minute, from 20 to 400");
  if (!beats.is_number() || !(beats.get<float>() >= 1 && beats.get<float>() <= 1024))
    return fail("\"beats\" is the loop's length, from 1 to 1024 beats");
  score.tempo = tempo.get<float>();
  score.beats = beats.get<float>();
  const Json& tracks = in.value("tracks", Json::array());
  if (!tracks.is_array()) return fail("\"tracks\" is a list");
  for (const Json& t : tracks) {
    if (!t.is_object()) return fail("a track is an object");
    Track track;
    std::string name = t.value("instrument", std::string());
    auto found = std::find_if(std::begin(kInstruments), std::end(kInstruments),
                              [&](const auto& i) { return name == i.first; });
    if (found == std::end(kInstruments)) return fail("no instrument \"" + name + "\"");
    track.instrument = found->second;
    track.volume = t.value("volume", track.volume);
    if (!(track.volume >= 0 && track.volume <= 1)) return fail("a track's volume is from 0 to 1");
    for (const Json& n : t.value("notes", Json::array())) {
      if (!n.is_array() || n.size() != 3 || !n[0].is_number() || !n[2].is_number())
        return fail("a note is [beat, pitch, length in beats]: " + n.dump());
      std::optional<float> hertz = ParsePitch(n[1]);
      // The 0 for an unknown pitch is only a placeholder; the next line rejects the note.
      Note note{n[0].get<float>(), hertz.value_or(0), n[2].get<float>()};
      if (!hertz) return fail("no pitch " + n[1].dump());
      if (!(note.beat >= 0 && note.beat < score.beats && note.beats > 0 && note.beats <= 64))
        return fail("a note must start within the loop and last up to 64 beats: " + n.dump());
      track.notes.push_back(note);
    }
    score.tracks.push_back(std::move(track));
  }
  return score;
}

std::optional<Score> Score::Load(std::string_view name, std::string& error) {
  std::optional<std::filesystem::path> file = Assets::FileOf("music", name, ".json", error);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  // With exceptions off, bad input gives a discarded value instead of throwing.
  Json json = Json::parse(in, nullptr, false);
  if (json.is_discarded()) {
    error = file->string() + ": not JSON";
    return std::nullopt;
  }
  auto score = Parse(json, error);
  if (!score) error = file->string() + ": " + error;
  return score;
}

std::shared_ptr<const AudioClip> RenderLoop(const Score& score, std::string name, int rate) {
  const auto length = static_cast<size_t>(std::lround(score.seconds() * rate));
  // At least one sample, because the mixing below takes positions modulo the size.
  std::vector<float> loop(std::max<size_t>(length, 1), 0.f);
  const float beat = 60 / score.tempo;
  uint32_t seed = 0;
  for (const Score::Track& track : score.tracks)
    for (const Score::Note& note : track.notes) {
      // At tempo 120 a beat is 0.5 s, so beat 1.5 at 44100 samples a second starts at sample
      // 33075.
      const auto start = static_cast<size_t>(std::lround(note.beat * beat * rate));
      // Samples are added, so notes overlap, and a long tail may go round the loop more than once.
      // The sum is not limited to 1. Seeds follow score order, so inserting a note changes the
      // noise of those after it.
      Voice(track.instrument, note.hertz, note.beats * beat, rate, ++seed,
            [&](size_t i, float s) { loop[(start + i) % loop.size()] += track.volume * s; });
    }
  return std::make_shared<const AudioClip>(std::move(name), rate, std::move(loop));
}

}  // namespace engine
