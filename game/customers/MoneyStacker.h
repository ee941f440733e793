// The money pile beside the cashier. Paying customers drop their bills on it; each bill flies
// into the next slot of a grid that grows in layers. Walking onto the pile collects it bill by
// bill: each one vanishes in a puff and its icon flies to the money counter, which pays 5.
//
// Only the number of bills is stored ("MoneyStacker"); a restart rebuilds the pile in a burst
// from the pile's own spot. The stored count holds every bill that is not money yet: those on
// the pile, those still flying onto it, those a paying customer has still to drop, and those
// whose icon is on its way to the counter. So money + 5 x the count stays the same from one
// frame to the next, and a quit or a crash at any moment loses nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLibrary.h"  // a sound as a field
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"

inline constexpr int kBillValue = 5;

class MoneyStacker : public engine::Component {
 public:
  // Editor-set.
  engine::Ref<engine::GameObject> moneiesParent;  // parent of the bills on the pile
  engine::vec2 stackSize{3, 3};                   // bills per layer: columns x rows
  engine::vec3 stackOffset{0.5f, 0.1f, 0.3f};     // grid spacing: column, layer, row
  engine::vec3 spawnScale{1};                     // of every bill and every puff
  float m_CollectDelay = 0.05f;                   // between two collected bills
  const engine::Template* moneyObject = nullptr;  // one bill
  const engine::Template* collectParticle = nullptr;
  const engine::Template* moneyPrefab2D = nullptr;  // the screen icon
  engine::Ref<engine::Canvas> canvas;               // the HUD the icons cross
  engine::Ref<engine::GameObject> moneyTargets;     // where on the counter they land
  engine::Ref<engine::TextMesh> value;              // the amount being collected
  std::shared_ptr<const engine::AudioClip> collectCashAudio;
  engine::Ref<engine::AnimationPlayer> anim;  // plays "ValuePopUp"

  void Fields(engine::FieldVisitor& v);

  // The stored count of bills that are not money yet (see above); default 0.
  static int StackCount();

  // A new bill at `spawnPosition` that flies onto the pile, counted at once.
  void AddMoney(engine::vec3 spawnPosition);
  // Counts bills that will be dropped later by DropBill (a customer's whole payment counts as
  // it starts).
  void CountBills(int count);
  // A bill counted already by CountBills: created at `spawnPosition`, it flies onto the pile.
  void DropBill(engine::vec3 spawnPosition);
  // Rebuilds the pile from the stored count; runs before the first frame.
  void Load();
  // Collects the whole pile, starting at once.
  void Collect();

  // The grid slot of the i-th bill: (column, layer, row), centred on the pile.
  engine::vec3 PositionCalculator(int index) const;
  // Bills lying on the pile or flying onto it.
  int PiledCount() const { return static_cast<int>(stackedMoney.size()); }

 protected:
  void Start() override { Load(); }

 private:
  // The space the bills fly in: their parent's, worked out once a frame (a restored pile
  // starts thousands of flights in one).
  struct FlightSpace {
    const engine::Transform* parent = nullptr;
    uint64_t frame = ~uint64_t{0};
    glm::mat4 fromWorld{1};
    engine::quat rotationFromWorld{1, 0, 0, 0};
  };

  static void SetStackCount(int count);
  void Spawn(engine::vec3 position);
  const FlightSpace& SpaceOf(const engine::Transform* parent);
  engine::Routine StackAnimationAsync(engine::Ref<engine::GameObject> bill, engine::vec3 start);
  engine::Routine CollectAsync();
  engine::Routine Spawn2DResource(engine::vec3 from);

  std::vector<engine::Ref<engine::GameObject>> stackedMoney;  // the last added on top
  FlightSpace space_;
};
