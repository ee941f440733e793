/*
 * Turns a controller's JSON into a graph linked by indices, checking it on the way. ReadController
 * reads parameters, then states, then transitions, since the later sections look names up in the
 * earlier ones and store their indices. Problems are thrown as FieldError by the inner readers,
 * and Within adds the place on the way out. At the end each state receives the list of transitions
 * that may leave it, so a running animator need not search for them.
 */
#include "engine/anim/AnimatorController.h"

#include <charconv>
#include <cmath>

#include "engine/data/JsonFile.h"

namespace engine {

const char* ParameterTypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

int AnimatorController::FindParameter(std::string_view parameter) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameter) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindState(std::string_view state) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == state) return static_cast<int>(i);
  return -1;
}

namespace {

using Type = AnimatorParameterType;
using Test = AnimatorCondition::Test;

// Adds `where` to a FieldError thrown by `read` and passes the same error on. Nested calls add the
// inner place first: a bad second condition picks up "when[1]", then its transition's place in
// ForEachItem.
template <class F>
auto Within(const std::string& where, F&& read) {
  try {
    return read();
  } catch (FieldError& e) {
    e.In(where);
    throw;
  }
}

// Drops spaces alone, not tabs; the result points into the caller's text, which must outlive it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

const Json& Required(const Json& object, std::string_view key) {
  const Json* value = Member(object, key);
  if (!value) throw FieldError("needs \"" + std::string(key) + "\"");
  return *value;
}

std::string RequiredName(const Json& object, std::string_view key) {
  const Json& value = Required(object, key);
  if (!value.is_string() || value.get<std::string>().empty())
    throw FieldError("expected a name").In(key);
  return value.get<std::string>();
}

AnimatorParameter ReadParameter(const Json& in, const AnimatorController& controller) {
  if (!in.is_object()) throw FieldError("expected {\"name\": ..., \"type\": ...}");
  RejectUnknownKeys(in, {"name", "type", "default"});
  AnimatorParameter p;
  p.name = RequiredName(in, "name");
  // `controller` holds the parameters read so far, so finding the name there means a duplicate.
  if (controller.FindParameter(p.name) >= 0) throw FieldError("\"" + p.name + "\" is named twice");
  const Json& type = Required(in, "type");
  std::string typeName = type.is_string() ? type.get<std::string>() : "";
  if (typeName == "float")
    p.type = Type::Float;
  else if (typeName == "int")
    p.type = Type::Int;
  else if (typeName == "bool")
    p.type = Type::Bool;
  else if (typeName == "trigger")
    p.type = Type::Trigger;
  else
    throw FieldError("expected float, int, bool or trigger").In("type");
  if (const Json* value = Member(in, "default")) {
    // An int needs a whole-number literal, so 2 passes and 2.0 does not, while a float takes both.
    // A trigger accepts no default and so starts clear.
    bool fits = p.type == Type::Float  ? value->is_number()
                : p.type == Type::Int  ? value->is_number_integer()
                : p.type == Type::Bool ? value->is_boolean()
                                       : false;
    if (!fits)
      throw FieldError(std::string("expected a value of type ") + ParameterTypeName(p.type))
          .In("default");
    p.defaultValue = value->is_boolean() ? (value->get<bool>() ? 1.f : 0.f) : value->get<float>();
  }
  return p;
}

AnimatorState ReadState(const Json& in, const AnimatorController& controller,
                        const ClipSource& clips) {
  if (!in.is_object()) throw FieldError("expected {\"name\": ..., \"clip\": ...}");
  RejectUnknownKeys(in, {"name", "clip", "speed", "speedParameter"});
  AnimatorState state;
  state.name = RequiredName(in, "name");
  if (controller.FindState(state.name) >= 0)
    throw FieldError("\"" + state.name + "\" is named twice");
  state.clip = clips(RequiredName(in, "clip"));
  if (const Json* speed = Member(in, "speed")) {
    if (!speed->is_number()) throw FieldError("expected a number").In("speed");
    state.speed = speed->get<float>();
  }
  if (Member(in, "speedParameter")) {
    std::string name = RequiredName(in, "speedParameter");
    // Resolved to an index now, which is why parameters are read before states. -1 is also the
    // mark for having no speed parameter, so an unknown name has to throw rather than be stored.
    state.speedParameter = controller.FindParameter(name);
    if (state.speedParameter < 0 || controller.parameters[state.speedParameter].type != Type::Float)
      throw FieldError("\"" + name + "\" is not a float parameter").In("speedParameter");
  }
  return state;
}

// "IsCooking", "!IsCooking", "DiveIndex == 2", "WorkSpeed > 0.5".
AnimatorCondition ReadCondition(const Json& in, const AnimatorController& controller) {
  if (!in.is_string()) throw FieldError("a condition is a text such as \"!IsCooking\"");
  std::string_view text = Trim(in.get_ref<const std::string&>());
  // The "!" is taken off first, and spaces after it are allowed. A bare name has no operator, so
  // substr with npos gives the whole text as the name. "WorkSpeed > 0.5" has its operator at 10:
  // the name is "WorkSpeed", and "> 0.5" is left to be split below.
  bool negated = !text.empty() && text.front() == '!';
  if (negated) text = Trim(text.substr(1));
  size_t opAt = text.find_first_of("=!<>");
  std::string name(Trim(text.substr(0, opAt)));
  int index = controller.FindParameter(name);
  if (index < 0) throw FieldError("no parameter \"" + name + "\"");
  Type type = controller.parameters[index].type;
  AnimatorCondition condition{index, negated ? Test::IsClear : Test::IsSet, 0};
  if (opAt == std::string_view::npos) {
    // A bool may be tested either way, a trigger just for being set; a float or int needs a
    // comparison.
    bool flag = type == Type::Bool || (type == Type::Trigger && !negated);
    if (!flag)
      throw FieldError(type == Type::Trigger
                           ? std::string("a trigger takes no \"!\"")
                           : std::string("parameters of type ") + ParameterTypeName(type) +
                                 " need a comparison such as \"> 0.5\"");
    return condition;
  }
  std::string_view rest = text.substr(opAt);
  // ">= 1" is split into ">=" and "1", so the error names the operator as it was written; a lone
  // "=" fails there too.
  size_t opLength = rest.size() > 1 && rest[1] == '=' ? 2 : 1;
  std::string_view op = rest.substr(0, opLength);
  std::string_view number = Trim(rest.substr(opLength));
  if (op == "==")
    condition.test = Test::Equals;
  else if (op == "!=")
    condition.test = Test::NotEquals;
  else if (op == ">")
    condition.test = Test::Greater;
  else if (op == "<")
    condition.test = Test::Less;
  else
    throw FieldError("unknown comparison \"" + std::string(op) + "\" (==, !=, >, <)");
  // from_chars stops at the first character it cannot use, so the end is checked as well: "2x"
  // parses as 2 but leaves "x" and is refused. Having no number at all sets `error`. A leading "!"
  // cannot be combined with a comparison.
  auto [end, error] =
      std::from_chars(number.data(), number.data() + number.size(), condition.threshold);
  if (negated || error != std::errc() || end != number.data() + number.size())
    throw FieldError("expected \"name op number\"");
  // An int takes all four comparisons but needs a whole threshold, so "DiveIndex == 2" passes and
  // "DiveIndex == 2.5" does not. A float takes > and < alone; bools and triggers take none.
  bool integral = condition.threshold == std::floor(condition.threshold);
  bool fits = type == Type::Int ? integral
              : type == Type::Float
                  ? condition.test == Test::Greater || condition.test == Test::Less
                  : false;
  if (!fits)
    throw FieldError(std::string("parameters of type ") + ParameterTypeName(type) +
                     " cannot be compared that way");
  return condition;
}

int StateNamed(const AnimatorController& controller, const Json& in, std::string_view key) {
  std::string name = RequiredName(in, key);
  // "*" means any state as a source alone; under "to" it is looked up like an ordinary name.
  if (name == "*" && key == "from") return AnimatorController::kAnyState;
  int state = controller.FindState(name);
  if (state < 0) throw FieldError("no state \"" + name + "\"").In(key);
  return state;
}

AnimatorTransition ReadTransition(const Json& in, const AnimatorController& controller) {
  if (!in.is_object()) throw FieldError("expected {\"from\": ..., \"to\": ..., \"when\": [...]}");
  RejectUnknownKeys(in, {"from", "to", "when", "atEnd"});
  AnimatorTransition t;
  t.from = StateNamed(controller, in, "from");
  t.to = StateNamed(controller, in, "to");
  if (const Json* atEnd = Member(in, "atEnd")) {
    if (!atEnd->is_boolean()) throw FieldError("expected true or false").In("atEnd");
    t.atEnd = atEnd->get<bool>();
  }
  if (const Json* when = Member(in, "when")) {
    if (!when->is_array()) throw FieldError("expected a list of conditions").In("when");
    for (size_t i = 0; i < when->size(); ++i)
      t.conditions.push_back(Within("when[" + std::to_string(i) + "]",
                                    [&] { return ReadCondition((*when)[i], controller); }));
  }
  if (t.conditions.empty() && !t.atEnd)
    throw FieldError(
        "needs conditions (\"when\") or \"atEnd\": true, or it would fire every frame");
  if (t.from == AnimatorController::kAnyState && t.atEnd)
    throw FieldError("a transition from any state (\"*\") cannot wait for a clip's end");
  return t;
}

// A required list must be present and hold at least one item; an optional one may be absent or
// empty.
template <class F>
void ForEachItem(const Json& in, const char* key, bool required, F&& read) {
  const Json* list = Member(in, key);
  if (!list && !required) return;
  if (!list || !list->is_array() || (required && list->empty()))
    throw FieldError("expected a list").In(key);
  for (size_t i = 0; i < list->size(); ++i)
    Within(std::string(key) + FieldError::ItemName(i), [&] { read((*list)[i]); });
}

}  // namespace

AnimatorController ReadController(const Json& in, std::string name, const ClipSource& clips) {
  if (!in.is_object()) throw FieldError("a controller file holds one object");
  RejectUnknownKeys(in, {"parameters", "states", "transitions"});
  AnimatorController c;
  c.name = std::move(name);
  ForEachItem(in, "parameters", false,
              [&](const Json& p) { c.parameters.push_back(ReadParameter(p, c)); });
  ForEachItem(in, "states", true,
              [&](const Json& s) { c.states.push_back(ReadState(s, c, clips)); });
  ForEachItem(in, "transitions", false,
              [&](const Json& t) { c.transitions.push_back(ReadTransition(t, c)); });
  // Two passes put the transitions from any state ahead of a state's own and keep file order
  // inside each group. If the file lists 0: Idle to Run, 1: * to Hit, 2: Idle to Jump, the first
  // pass gives 1 to every state and the second adds 0 and 2 to Idle, whose list becomes 1, 0, 2.
  // The 0 in the pass list means "not from any state", not state 0.
  for (int pass : {AnimatorController::kAnyState, 0}) {
    for (size_t i = 0; i < c.transitions.size(); ++i) {
      int from = c.transitions[i].from;
      if ((pass == AnimatorController::kAnyState) != (from == AnimatorController::kAnyState))
        continue;
      for (size_t s = 0; s < c.states.size(); ++s)
        if (from == AnimatorController::kAnyState || from == static_cast<int>(s))
          c.states[s].transitions.push_back(static_cast<int>(i));
    }
  }
  return c;
}

}  // namespace engine
