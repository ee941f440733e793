/*
 * Checks keyframe curves as numbers: the value a curve gives at a time, whether built in code or
 * read from JSON, and the error text that malformed JSON raises. Each test walks a table of cases,
 * and its failure message carries the case's label or JSON. The reading test evaluates what it
 * parsed, so it relies on the evaluation that the first test pins down.
 */
#include <gtest/gtest.h>

#include "engine/anim/Curve.h"
#include "engine/data/JsonFields.h"

using namespace engine;

namespace {

TEST(CurveTest, EvaluatesHermiteSegmentsAndHoldsOutsideTheKeys) {
  // One segment from (0, 0) leaving with slope 2 to (2, 1) arriving flat.
  Curve shaped{{{0, 0, 0, 2}, {2, 1, 0, 0}}};
  struct Case {
    const char* what;
    // A reference, so the curves must be named locals that outlive the table.
    const Curve& curve;
    float time, value;
  };
  Curve linear = Curve::Linear(1, 10, 3, 20);
  Curve easing = Curve::EaseInOut(0, 0, 1, 1);
  Curve overshoot = Curve::Overshoot(0, 0, 1, 1);
  Curve single{{{5, 3, 1, 1}}};
  Curve none;
  // Flat ends give the ease 3s² - 2s³: at 0.1 that is 0.03 - 0.002 = 0.028.
  const Case cases[] = {
      {"linear midpoint", linear, 2, 15},
      {"linear before its start holds", linear, -4, 10},
      {"linear after its end holds", linear, 9, 20},
      // h00·0 + h10·span·2 + h01·1 + h11·span·0 at s = 0.5: 0.125·2·2 + 0.5
      {"tangents shape the segment", shaped, 1, 1.0f},
      {"ease in-out is symmetric", easing, 0.5f, 0.5f},
      {"ease in-out starts slowly", easing, 0.1f, 0.028f},
      {"overshoot passes the end", overshoot, 0.7f, 1.1f},
      {"overshoot settles", overshoot, 1, 1},
      {"a single key is constant", single, -1, 3},
      {"no keys is 0", none, 0.5f, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-4f) << c.what;
}

TEST(CurveTest, ReadsPresetsAndKeys) {
  struct Case {
    const char* json;
    float time, value;
  };
  // A preset stretches over its end points: 0.21 of 0.3 s is 0.7 of the way, where the overshoot
  // stands at 1.1, times the rise of 2 makes 2.2.
  const Case cases[] = {
      {R"("linear")", 0.25f, 0.25f},
      {R"({"preset": "easeInOut", "from": [0, 1], "to": [0.2, 0]})", 0.1f, 0.5f},
      {R"({"preset": "overshoot", "from": [0, 0], "to": [0.3, 2]})", 0.21f, 2.2f},
      // Two-number keys draw straight segments.
      {R"([[0, 0], [1, 10], [2, 0]])", 0.5f, 5},
      {R"([[0, 0], [1, 10], [2, 0]])", 1.5f, 5},
      // Four-number keys set the tangents: flat at both ends, so halfway is half.
      {R"([[0, 0, 0, 0], [1, 4, 0, 0]])", 0.5f, 2},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(ReadCurve(Json::parse(c.json)).Evaluate(c.time), c.value, 1e-4f) << c.json;
}

TEST(CurveTest, BadCurvesSayWhatIsWrong) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Equal key times are refused too, not just falling ones. A bad key's message starts with its
  // index, counted from 0.
  const Case cases[] = {
      {R"("bounce")", "unknown curve preset \"bounce\" (linear, easeInOut, overshoot)"},
      {R"(3)", "a curve is a preset name, a preset object or a list of keys"},
      {R"([])", "a curve needs at least one key"},
      {R"([[0, 0], [1, 2, 3]])",
       "[1]: expected [time, value] or [time, value, inTangent, outTangent]"},
      {R"([[0, 0], [0, 1]])", "[1]: its time is not after the key before it"},
      {R"({"preset": "linear", "from": [1, 0], "to": [1, 1]})",
       "\"to\" must come after \"from\" in time"},
      {R"({"preset": "linear", "from": [0], "to": [1, 1]})", "from: expected [time, value]"},
  };
  for (const Case& c : cases) {
    try {
      ReadCurve(Json::parse(c.json));
      // Reached only if the reader accepted the bad curve without throwing.
      ADD_FAILURE() << c.json << " was read";
    } catch (const FieldError& e) {
      EXPECT_EQ(e.Describe(), c.message) << c.json;
    }
  }
}

}  // namespace
