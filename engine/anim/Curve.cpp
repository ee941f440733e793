/*
 * Evaluates keyframed curves as cubic segments, and builds them from three named shapes or from
 * the JSON of clip files. ReadCurve chooses a reader by the JSON type: a string is a preset from 0
 * to 1, an object a preset with its own ends, an array a list of keys. The readers insist on
 * strictly ascending times before they compute slopes, which divide by the gap between keys;
 * Evaluate's binary search needs the same order. Bad input throws a FieldError.
 */
#include "engine/anim/Curve.h"

#include <algorithm>
#include <string>

#include "engine/data/JsonFields.h"

namespace engine {

void Keyframe::Fields(FieldVisitor& v) {
  v.Field("time", time);
  v.Field("value", value);
  v.Field("inTangent", inTangent);
  v.Field("outTangent", outTangent);
}

void Curve::Fields(FieldVisitor& v) { v.Field("keys", keys); }

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
  float slope = (v1 - v0) / (t1 - t0);
  return {{{t0, v0, slope, slope}, {t1, v1, slope, slope}}};
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
  return {{{t0, v0, 0, 0}, {t1, v1, 0, 0}}};
}

// For a change from 0 to 1 over 1 s the curve leaves at slope 2, peaks at 1.1 at 0.7 s and settles
// flat on 1.
Curve Curve::Overshoot(float t0, float v0, float t1, float v1) {
  float change = v1 - v0, span = t1 - t0;
  return {{{t0, v0, 0, 2 * change / span},
           {t0 + 0.7f * span, v1 + 0.1f * change, 0, 0},
           {t1, v1, 0, 0}}};
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The two returns above leave a time strictly inside the curve, so next is neither the first key
  // nor the end, and next - 1 exists.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  float span = b.time - a.time;
  if (span <= 0) return b.value;
  float s = (time - a.time) / span;
  float s2 = s * s, s3 = s2 * s;
  // Tangents are per second while s runs from 0 to 1, so span scales them. With EaseInOut from 0
  // to 1 over 1 s, time 0.25 gives -2 * 0.015625 + 3 * 0.0625 = 0.15625.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
         (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

// ---- the short form of clip files

namespace {

using Json = nlohmann::ordered_json;
using Preset = Curve (*)(float, float, float, float);

Preset FindPreset(const std::string& name) {
  if (name == "linear") return &Curve::Linear;
  if (name == "easeInOut") return &Curve::EaseInOut;
  if (name == "overshoot") return &Curve::Overshoot;
  throw FieldError("unknown curve preset \"" + name + "\" (linear, easeInOut, overshoot)");
}

// [time, value] of a preset's end.
Keyframe ReadEnd(const Json& in, const char* which) {
  if (!in.is_array() || in.size() != 2 || !in[0].is_number() || !in[1].is_number())
    throw FieldError("expected [time, value]").In(which);
  return {in[0].get<float>(), in[1].get<float>()};
}

Curve ReadPreset(const Json& in) {
  const Json* name = in.contains("preset") ? &in["preset"] : nullptr;
  // With the three names present, a size of 3 rules out any further field.
  if (!name || !name->is_string() || !in.contains("from") || !in.contains("to") || in.size() != 3)
    throw FieldError(
        "a preset curve is {\"preset\": name, \"from\": [time, value], \"to\": [...]}");
  Keyframe from = ReadEnd(in["from"], "from"), to = ReadEnd(in["to"], "to");
  if (to.time <= from.time) throw FieldError("\"to\" must come after \"from\" in time");
  return FindPreset(name->get<std::string>())(from.time, from.value, to.time, to.value);
}

float Slope(const Keyframe& a, const Keyframe& b) {
  return (b.value - a.value) / (b.time - a.time);
}

// Keys written as [time, value] get the slopes to their neighbours, so such keys draw straight
// segments; [time, value, inTangent, outTangent] sets them.
Curve ReadKeys(const Json& in) {
  if (in.empty()) throw FieldError("a curve needs at least one key");
  Curve curve;
  std::vector<bool> explicitTangents;
  for (size_t i = 0; i < in.size(); ++i) {
    const Json& key = in[i];
    bool shaped = key.is_array() && (key.size() == 2 || key.size() == 4) &&
                  std::all_of(key.begin(), key.end(), [](const Json& n) { return n.is_number(); });
    if (!shaped)
      throw FieldError("expected [time, value] or [time, value, inTangent, outTangent]").InItem(i);
    Keyframe k{key[0].get<float>(), key[1].get<float>()};
    if (key.size() == 4) {
      k.inTangent = key[2].get<float>();
      k.outTangent = key[3].get<float>();
    }
    if (i > 0 && k.time <= curve.keys.back().time)
      throw FieldError("its time is not after the key before it").InItem(i);
    curve.keys.push_back(k);
    explicitTangents.push_back(key.size() == 4);
  }
  auto& keys = curve.keys;
  for (size_t i = 0; i < keys.size(); ++i) {
    // Given tangents stay as written, and a lone key has no neighbour to slope towards; Evaluate
    // returns its value at every time.
    if (explicitTangents[i] || keys.size() == 1) continue;
    // An end key uses its one segment's slope on both sides. For keys (0, 0), (1, 2) and (3, 2)
    // the middle one arrives at slope 2 and leaves at 0.
    float before = i > 0 ? Slope(keys[i - 1], keys[i]) : Slope(keys[i], keys[i + 1]);
    float after = i + 1 < keys.size() ? Slope(keys[i], keys[i + 1]) : before;
    keys[i].inTangent = before;
    keys[i].outTangent = after;
  }
  return curve;
}

}  // namespace

Curve ReadCurve(const Json& in) {
  if (in.is_string()) return FindPreset(in.get<std::string>())(0, 0, 1, 1);
  if (in.is_object()) return ReadPreset(in);
  if (in.is_array()) return ReadKeys(in);
  throw FieldError("a curve is a preset name, a preset object or a list of keys");
}

}  // namespace engine
