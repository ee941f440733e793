/*
 * Hands out drops from a stack of idle ones and instantiates a new one only when that stack is
 * empty. A drop is off the stack while it flies and returns through Stack_Push, which SplashSolo
 * calls at the end of its flight.
 */
#include "game/effects/SplashManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "game/effects/SplashSolo.h"

using namespace engine;

void SplashManager::Fields(FieldVisitor& v) {
  v.Field("splashSolo", splashSolo);
  v.Field("dummyStart", dummyStart);
  v.Field("dummyEnd", dummyEnd);
}

void SplashManager::Start() {
  if (dummyStart) dummyStart->SetActive(false);
  if (dummyEnd) dummyEnd->SetActive(false);
}

SplashSolo* SplashManager::TakeSplash() {
  // Drops destroyed with their parent's objects no longer count.
  std::erase_if(splash_stack, [](const Ref<SplashSolo>& drop) { return !drop; });
  if (splash_stack.empty()) {
    if (!splashSolo) return nullptr;
    GameObject& copy = Instantiate(*splashSolo, &transform());
    SplashSolo* drop = copy.GetComponent<SplashSolo>();
    // A copy without the component could never fly or be stacked, so it is destroyed instead of
    // piling up under this object.
    if (!drop) {
      Log("SPLASH: the template " + splashSolo->name + " has no SplashSolo");
      Destroy(copy);
      return nullptr;
    }
    copy.SetName("choice_" + std::to_string(transform().ChildCount()));
    copy.transform().SetLocalScale(vec3(1));
    // A new drop takes the same route as a returned one: deactivated and stacked here, then popped
    // below. It stays inactive until SetData has placed it, so it is not seen at the template's
    // position.
    Stack_Push(copy);
  }
  SplashSolo* drop = splash_stack.back().Get();
  splash_stack.pop_back();
  return drop;
}

// Deactivating also stops the drop's Update, so a finished drop does not push itself again every
// frame.
void SplashManager::Stack_Push(GameObject& targetObject) {
  targetObject.SetActive(false);
  if (auto* drop = targetObject.GetComponent<SplashSolo>()) splash_stack.emplace_back(drop);
}

SplashSolo* SplashManager::CreatSplash(GameObject& point_start, GameObject& point_end) {
  SplashSolo* drop = TakeSplash();
  if (drop) drop->SetData(*this, point_start, point_end);
  return drop;
}
