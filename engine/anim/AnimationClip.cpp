/*
 * Turns the parsed JSON of a clip file into an `AnimationClip`, checking every part as it is read.
 * `ReadClip` takes the length and loop flag first, then passes each track and event to its own
 * reader, which breaks it down to curves, keys and single values. The first problem ends the read
 * with a `FieldError`; `Within` adds the place as the error travels outwards, so an inner reader
 * describes only its own part. No state is kept between calls, and a clip is handed back only once
 * all of it has passed.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/data/JsonFile.h"

namespace engine {

// True as soon as one of the four axes has a key; a property the file leaves out keeps its default
// curves and gives false.
bool AxisCurves::Any() const {
  return std::any_of(axis.begin(), axis.end(), [](const Curve& c) { return !c.keys.empty(); });
}

namespace {

// Runs `read` and puts `where` in front of the path of any error it throws.
template <class F>
auto Within(std::string_view where, F&& read) {
  try {
    return read();
  } catch (FieldError& e) {
    // Each enclosing call adds its part from the inside out: a bad curve passes "x", then
    // "position", then the track. The catch is by reference and the rethrow keeps the same object,
    // so the added parts are not lost.
    e.In(where);
    throw;
  }
}

// {"x": curve, "z": curve}: the named axes, in the order of `names`.
AxisCurves ReadAxes(const Json& in, std::initializer_list<std::string_view> names) {
  if (!in.is_object()) throw FieldError("expected an object of curves by axis");
  RejectUnknownKeys(in, names);
  AxisCurves axes;
  size_t i = 0;
  for (std::string_view name : names) {
    if (const Json* curve = Member(in, name))
      axes.axis[i] = Within(name, [&] { return ReadCurve(*curve); });
    // Counts absent axes too, so a slot always matches its name: {"z": ...} alone fills axis[2]
    // and leaves 0 and 1 without keys.
    ++i;
  }
  return axes;
}

// One curve for all three axes (a uniform scale), or curves by axis.
AxisCurves ReadScale(const Json& in) {
  // A curve can itself be an object when it has a "preset", so that key is what tells it from an
  // object of curves by axis.
  if (!in.is_object() || in.contains("preset")) {
    Curve uniform = ReadCurve(in);
    return {{uniform, uniform, uniform}};
  }
  return ReadAxes(in, {"x", "y", "z"});
}

std::vector<ActivationKey> ReadActivation(const Json& in) {
  if (!in.is_array() || in.empty()) throw FieldError("expected a list of [time, true|false]");
  std::vector<ActivationKey> keys;
  for (size_t i = 0; i < in.size(); ++i) {
    const Json& key = in[i];
    // The array and size tests come first, because the two element reads after them rely on both
    // elements being there.
    if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_boolean())
      throw FieldError("expected [time, true|false]").InItem(i);
    ActivationKey k{key[0].get<float>(), key[1].get<bool>()};
    // Equal times are refused as well, so each key has a moment of its own. The comparison is
    // between floats, after narrowing.
    if (i > 0 && k.time <= keys.back().time)
      throw FieldError("its time is not after the key before it").InItem(i);
    keys.push_back(k);
  }
  return keys;
}

ClipTrack ReadTrack(const Json& in, std::string path) {
  if (!in.is_object()) throw FieldError("expected an object of animated properties");
  RejectUnknownKeys(in, {"position", "rotation", "scale", "color", "alpha", "active"});
  ClipTrack track;
  // Set before the properties are read, because the check on "active" below looks at it.
  track.path = std::move(path);
  if (const Json* p = Member(in, "position"))
    track.position = Within("position", [&] { return ReadAxes(*p, {"x", "y", "z"}); });
  if (const Json* r = Member(in, "rotation"))
    track.rotation = Within("rotation", [&] { return ReadAxes(*r, {"x", "y", "z"}); });
  if (const Json* s = Member(in, "scale"))
    track.scale = Within("scale", [&] { return ReadScale(*s); });
  if (const Json* c = Member(in, "color"))
    track.color = Within("color", [&] { return ReadAxes(*c, {"r", "g", "b", "a"}); });
  if (const Json* a = Member(in, "alpha")) {
    // "alpha" is another way to write "color.a" and fills the same fourth slot, so "color" has to
    // be read first for this test to see a clash. "alpha" beside a "color" with only r, g and b is
    // accepted.
    if (!track.color.axis[3].keys.empty())
      throw FieldError("both \"alpha\" and \"color.a\" are set");
    track.color.axis[3] = Within("alpha", [&] { return ReadCurve(*a); });
  }
  if (const Json* active = Member(in, "active")) {
    if (track.path.empty())
      throw FieldError("\"active\" cannot hide the object that plays the clip; use an event");
    track.activation = Within("active", [&] { return ReadActivation(*active); });
  }
  return track;
}

AnimationEvent ReadEvent(const Json& in, float length) {
  if (!in.is_object()) throw FieldError("expected {\"time\": ..., \"method\": ...}");
  RejectUnknownKeys(in, {"time", "method", "argument"});
  const Json* time = Member(in, "time");
  const Json* method = Member(in, "method");
  if (!method || !method->is_string() || method->get<std::string>().empty())
    throw FieldError("needs a \"method\" name");
  AnimationEvent event;
  event.method = method->get<std::string>();
  if (time && time->is_string() && time->get<std::string>() == "end") {
    // Resolved to a number here, so in a clip of length 1.5 an event at "end" is stored as 1.5 and
    // sorts like any other.
    event.time = length;
  } else if (time && time->is_number()) {
    event.time = time->get<float>();
    if (event.time < 0 || event.time > length)
      throw FieldError("its time is outside the clip (0 to its length)");
  } else {
    throw FieldError("\"time\" must be seconds or \"end\"");
  }
  if (const Json* argument = Member(in, "argument")) {
    // Tested before the general number case, which would accept integers too: 3 is stored as an
    // int, 3.0 as a float.
    if (argument->is_number_integer())
      event.argument = argument->get<int>();
    else if (argument->is_number())
      event.argument = argument->get<float>();
    else if (argument->is_string())
      event.argument = argument->get<std::string>();
    else
      throw FieldError("an argument is a number or a text").In("argument");
  }
  return event;
}

}  // namespace

AnimationClip ReadClip(const Json& in, std::string name) {
  if (!in.is_object()) throw FieldError("a clip file holds one object");
  RejectUnknownKeys(in, {"length", "loop", "tracks", "events"});
  AnimationClip clip;
  clip.name = std::move(name);
  const Json* length = Member(in, "length");
  if (!length || !length->is_number() || length->get<float>() < 0)
    throw FieldError("needs a \"length\" in seconds, 0 or more");
  // Has to be known before the events are read, since `ReadEvent` checks their times against it
  // and uses it for "end".
  clip.length = length->get<float>();
  if (const Json* loop = Member(in, "loop")) {
    if (!loop->is_boolean()) throw FieldError("expected true or false").In("loop");
    clip.loop = loop->get<bool>();
  }
  // Negative lengths were refused above, so this catches a length of 0, which is allowed only for
  // a clip that plays once.
  if (clip.loop && clip.length <= 0) throw FieldError("a looping clip needs a length above 0");
  if (const Json* tracks = Member(in, "tracks")) {
    if (!tracks->is_object()) throw FieldError("expected an object of tracks by path").In("tracks");
    for (const auto& item : tracks->items()) {
      const std::string& path = item.key();
      clip.tracks.push_back(
          Within("tracks[\"" + path + "\"]", [&] { return ReadTrack(item.value(), path); }));
    }
  }
  if (const Json* events = Member(in, "events")) {
    if (!events->is_array()) throw FieldError("expected a list of events").In("events");
    for (size_t i = 0; i < events->size(); ++i)
      clip.events.push_back(Within("events[" + std::to_string(i) + "]",
                                   [&] { return ReadEvent((*events)[i], clip.length); }));
    // Sorted only after the whole list is read, so the index in an error is the position in the
    // file. Events A at 0.5, B at "end" and C at 0.5 come out as A, C, B.
    std::stable_sort(
        clip.events.begin(), clip.events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
  return clip;
}

}  // namespace engine
