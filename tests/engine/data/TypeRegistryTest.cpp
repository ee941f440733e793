/*
 * Checks component types at run time through their registered names: calling a method by name with
 * a loosely typed argument, and finding a type by name or from a live object. Each test registers
 * the fixture types before it looks anything up.
 */
#include <gtest/gtest.h>

#include "engine/data/TypeRegistry.h"
#include "tests/engine/data/DataFixtures.h"

using namespace engine;
using namespace data_test;

namespace {

TEST(TypeRegistryTest, NamedMethodsAreCalledByNameWithAnArgumentThatFits) {
  RegisterFixtureTypes();
  World world;
  Probe& probe = world.CreateObject("p").AddComponent<Probe>();
  probe.label = std::string("p");  // assigning the literal trips a false -Wrestrict in GCC 12
  // Empties the journal, so the comparison at the end covers only the calls made by the loop.
  TakeJournal();
  struct Case {
    const char* method;
    MethodArgument argument;
    bool called;
  };
  // An int fits a float parameter (2 reaches Scale as 2.000000), but 0.5 is refused for Count.
  // Refused calls leave no journal line, so eight cases give five entries.
  const Case cases[] = {
      {"Wake", {}, true}, {"Say", std::string("hi"), true},
      {"Count", 3, true}, {"Scale", 0.5f, true},
      {"Scale", 2, true}, {"Count", 0.5f, false},
      {"Say", {}, false}, {"Sleep", {}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CallMethod(probe, c.method, c.argument), c.called) << c.method;
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"p.Wake", "p.Say(hi)", "p.Count(3)",
                                                     "p.Scale(0.500000)", "p.Scale(2.000000)"}));
}

TEST(TypeRegistryTest, TypesAreFoundByNameAndByObject) {
  RegisterFixtureTypes();
  World world;
  Component& made = TypeRegistry::FindComponent("Everything")->add(world.CreateObject("e"));
  EXPECT_NE(dynamic_cast<Everything*>(&made), nullptr);
  EXPECT_EQ(TypeRegistry::TypeOf(made)->name, "Everything");
  EXPECT_EQ(TypeNameOf(typeid(Tuning)), "Tuning");
  EXPECT_EQ(TypeNameOf(typeid(Wave)), "Wave") << "unregistered: the C++ name";
  EXPECT_EQ(TypeRegistry::FindComponent("Nothing"), nullptr);
}

}  // namespace
