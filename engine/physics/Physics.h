// The physics of one World: it keeps every enabled collider in a broad-phase grid, reports
// trigger contacts once per fixed step and answers ray casts. The world makes it
// (`world.Add<Physics>()`) and everything finds it there (`world.Get<Physics>()`). Colliders
// join it on OnEnable (those already enabled when it is made, at once) and leave on OnDisable.
//
// Trigger contacts, per fixed step: a pair of colliders reports when at least one is a trigger
// and at least one moves (a KinematicBody or CharacterController on its object or above), and
// their shapes overlap. Enter on the first step of an overlap, stay on every later one, exit on
// the first step without it; exits of a step come before its enters and stays. Each report goes
// to the enabled components of both objects, the trigger's first, with the other collider as
// argument. A collider that leaves physics (disabled, its object deactivated or destroyed)
// reports nothing more: its pairs are forgotten without an exit, and a hook that switches one of
// a pair off stops the rest of that pair's calls. Two colliders of one moving body never pair.
// Which body carries a collider is settled when either is enabled or disabled: a collider moved
// under another body while enabled keeps its old one until it is next enabled.
#pragma once

#include <limits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SpatialGrid.h"

namespace engine {

class SphereCollider;

struct RaycastHit {
  vec3 point{0};
  vec3 normal{0};
  float distance = 0;
  Ref<Collider> collider;  // reads none once the collider is destroyed
};

class Physics final : public WorldSystem {
 public:
  static constexpr SystemSlot kSlot = SystemSlot::Physics;

  // `cellSize` is the broad-phase cell edge: about twice the size of a typical collider.
  explicit Physics(World& world, float cellSize = 2.f);
  ~Physics() override;
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // Queries see each collider as the last fixed step (or SyncTransforms, or a character
  // controller's own Move) left it; one that joined since is read as it stands at the query.
  //
  // The nearest solid collider on `layerMask` along the ray within maxDistance. Triggers are
  // not hit, nor is a collider that the ray starts inside.
  bool Raycast(vec3 origin, vec3 direction, float maxDistance, LayerMask layerMask,
               RaycastHit& hit);
  // Every collider on the mask, triggers included, whose bounds meet `area`; replaces the
  // contents of `found`.
  void OverlapBounds(const Aabb& area, LayerMask layerMask, std::vector<Collider*>& found);
  // True when a KinematicBody or CharacterController carries the collider.
  bool IsMoving(const Collider& collider) const;
  // Re-reads every collider's transform and shape fields; each fixed step begins with it.
  void SyncTransforms();
  size_t colliderCount() const { return proxies_.size() - freeProxies_.size(); }
  // The broad phase's cells that hold colliders now.
  size_t gridCellCount() const { return grid_.cellCount(); }

  void FixedStep(float step) override;

 private:
  friend class Collider;
  friend class KinematicBody;
  friend class CharacterController;

  // A collider as the broad phase sees it.
  struct Proxy {
    Collider* collider = nullptr;            // none while the slot is free
    const SphereCollider* sphere = nullptr;  // the same collider when it is a sphere
    uint32_t serial = 0;        // changes when the slot is freed, so old pairs go stale
    bool large = false;         // too big for the grid: kept in large_ instead
    bool movingInGrid = false;  // what its grid entries say
    mutable uint32_t mark = 0;  // visited by the current query
    // What the shape was made from (other than a sphere's, which is read at every step): the
    // transform's version, the centre and the shape's fields; NaN fields until it is made.
    uint32_t version = 0;
    vec3 center{0};
    vec4 fields{std::numeric_limits<float>::quiet_NaN()};
    Shape shape;
    SpatialGrid::Range cells;
  };
  // What the pair search reads of every neighbour, apart and small so that it stays in cache.
  struct Extent {
    Aabb bounds;
    ObjectId body;  // the moving object that carries it; none when static
    bool trigger = false;
    bool sphere = false;
    // Whether the two can report at all and their bounds meet (for a mover and another).
    bool MayPairWith(const Extent& other) const {
      return (trigger || other.trigger) && body != other.body && bounds.Overlaps(other.bounds);
    }
  };
  struct Pair {
    uint64_t key;  // lower proxy number in the high half
    uint32_t serialLow, serialHigh;
    uint32_t low() const { return static_cast<uint32_t>(key >> 32); }
    uint32_t high() const { return static_cast<uint32_t>(key); }
  };
  enum class Contact : uint8_t { kEnter, kStay, kExit };
  struct Report {
    Pair pair;
    Contact contact;
  };

  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Refresh(const Collider& collider);
  void BodyChanged(const Transform& root);
  ObjectId BodyOf(const Collider& collider) const;
  void Refresh(uint32_t index);
  // True when the collider's transform and shape fields are as its shape was made from; else
  // notes them for next time.
  bool Unchanged(Proxy& proxy);
  void RefreshJoined();
  void Unplace(uint32_t index);
  uint32_t NextMark() const;
  bool IsMoving(uint32_t index) const { return extents_[index].body.generation != 0; }
  bool IsLive(const Pair& pair) const;

  void FindPairs();
  void PairsOfLargeMover(uint32_t mover);
  // Adds the pair when it can report and the shapes overlap.
  void Consider(uint32_t i, uint32_t j);
  bool ShapesOverlap(uint32_t i, uint32_t j) const;
  void AddPair(uint32_t i, uint32_t j);
  void CompareWithLastStep();
  void Deliver(const Report& report);
  // False once the pair went stale during delivery.
  bool Tell(uint32_t receiver, uint32_t other, const Report& report);

  SpatialGrid grid_;
  std::vector<Proxy> proxies_;
  std::vector<Extent> extents_;  // one per proxy
  std::vector<uint32_t> freeProxies_;
  std::vector<uint32_t> large_;
  std::vector<uint32_t> joined_;  // registered since the last refresh, shape not yet read
  std::vector<uint32_t> movers_;  // as the last refresh found them, in proxy order
  mutable uint32_t mark_ = 0;
  std::vector<Pair> previous_, current_;  // overlapping pairs, sorted by key
  std::vector<Report> exits_, contacts_;
};

}  // namespace engine
