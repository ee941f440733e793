#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {

// A collider that covers more grid cells than this is tested apart, against every mover.
constexpr int64_t kLargeCells = 64;

// Visits the grid cells under a ray (on x and z) in order from its origin, within maxDistance
// and the cells in use. `visit(x, z, exit)` gets each cell and the distance at which the ray
// leaves it, and returns false to stop.
template <class Visit>
void WalkRay(const SpatialGrid& grid, vec3 origin, vec3 dir, float maxDistance, Visit&& visit) {
  const SpatialGrid::Range& used = grid.used();
  if (used.IsEmpty()) return;
  const float size = grid.cellSize();
  const int axes[2] = {0, 2};
  const float low[2] = {used.x0 * size, used.z0 * size};
  const float high[2] = {(used.x1 + 1) * size, (used.z1 + 1) * size};
  // Clips the ray to the rectangle of used cells; enter and leave bound the stretch that is over
  // it. With cells spanning 0 to 10 on x, an origin at -4 and a direction of 1 give t0 = 4 and t1
  // = 14.
  float enter = 0, leave = maxDistance;
  for (int k = 0; k < 2; ++k) {
    float o = origin[axes[k]], d = dir[axes[k]];
    if (std::abs(d) < 1e-12f) {
      if (o < low[k] || o > high[k]) return;
      continue;
    }
    float t0 = (low[k] - o) / d, t1 = (high[k] - o) / d;
    enter = std::max(enter, std::min(t0, t1));
    leave = std::min(leave, std::max(t0, t1));
  }
  if (enter > leave) return;

  constexpr float kNever = std::numeric_limits<float>::infinity();
  vec3 start = origin + dir * enter;
  // Rounding can put the entry point just beyond the edge cell; the clamp brings it back into the
  // cells in use.
  int x = std::clamp(grid.CellOf(start.x), used.x0, used.x1);
  int z = std::clamp(grid.CellOf(start.z), used.z0, used.z1);
  int stepX = dir.x > 0 ? 1 : -1, stepZ = dir.z > 0 ? 1 : -1;
  // Border distances count from the ray's origin, not from start, so they compare directly with
  // hit distances. With cells of 2, an origin at x = 1 and a direction of 1, the borders lie at 1,
  // 3, 5. A vertical ray has both borders at infinity and visits one cell.
  auto firstBorder = [&](int cell, int step, float o, float d) {
    return std::abs(d) < 1e-12f ? kNever : ((cell + (step > 0)) * size - o) / d;
  };
  float nextX = firstBorder(x, stepX, origin.x, dir.x);
  float nextZ = firstBorder(z, stepZ, origin.z, dir.z);
  float acrossX = std::abs(dir.x) < 1e-12f ? kNever : size / std::abs(dir.x);
  float acrossZ = std::abs(dir.z) < 1e-12f ? kNever : size / std::abs(dir.z);
  for (;;) {
    float exit = std::min(nextX, nextZ);
    if (!visit(x, z, exit) || exit >= leave) return;
    if (nextX < nextZ) {
      x += stepX;
      nextX += acrossX;
    } else {
      z += stepZ;
      nextZ += acrossZ;
    }
    if (x < used.x0 || x > used.x1 || z < used.z0 || z > used.z1) return;
  }
}

}  // namespace

Physics::Physics(World& world, float cellSize) : grid_(cellSize > 0 ? cellSize : 2.f) {
  if (!(cellSize > 0)) Log("PHYSICS: the grid cell size must be positive; using 2");
  world.ForEachObject([&](GameObject& object) {
    for (auto& component : object.components())
      if (auto* collider = dynamic_cast<Collider*>(component.get());
          collider && collider->isActiveAndEnabled())
        Register(*collider);
  });
}

Physics::~Physics() {
  for (Proxy& proxy : proxies_) {
    if (!proxy.collider) continue;
    proxy.collider->physics_ = nullptr;
    proxy.collider->proxy_ = Collider::kNoProxy;
  }
}

// ---- membership

void Physics::Register(Collider& collider) {
  if (collider.physics_) return;
  uint32_t index;
  if (freeProxies_.empty()) {
    index = static_cast<uint32_t>(proxies_.size());
    proxies_.emplace_back();
    extents_.emplace_back();
  } else {
    index = freeProxies_.back();
    freeProxies_.pop_back();
  }
  collider.physics_ = this;
  collider.proxy_ = index;
  proxies_[index].collider = &collider;
  proxies_[index].sphere = dynamic_cast<const SphereCollider*>(&collider);
  proxies_[index].fields = vec4(std::numeric_limits<float>::quiet_NaN());  // not made yet
  extents_[index].body = BodyOf(collider);
  joined_.push_back(index);  // read later: the caller may still be setting its fields
}

void Physics::Unregister(Collider& collider) {
  if (collider.physics_ != this) return;
  uint32_t index = collider.proxy_;
  Unplace(index);
  Proxy& proxy = proxies_[index];
  proxy.collider = nullptr;
  proxy.sphere = nullptr;
  extents_[index].body = {};
  ++proxy.serial;
  freeProxies_.push_back(index);
  collider.physics_ = nullptr;
  collider.proxy_ = Collider::kNoProxy;
}

void Physics::Refresh(const Collider& collider) {
  if (collider.physics_ == this) Refresh(collider.proxy_);
}

void Physics::BodyChanged(const Transform& root) {
  // Each collider's body is found by walking up from it, not handed down from root, because a
  // nearer marker below root keeps its own colliders.
  for (auto& component : root.gameObject().components())
    if (auto* collider = dynamic_cast<Collider*>(component.get());
        collider && collider->physics_ == this)
      extents_[collider->proxy_].body = BodyOf(*collider);
  for (const Transform* child : root.Children()) BodyChanged(*child);
}

ObjectId Physics::BodyOf(const Collider& collider) const {
  // The nearest marked object wins, starting with the collider's own. With none, the empty id
  // makes IsMoving report the collider as static.
  for (const Transform* t = &collider.transform(); t; t = t->Parent()) {
    for (auto& component : t->gameObject().components()) {
      Component* c = component.get();
      if (c->isActiveAndEnabled() &&
          (dynamic_cast<KinematicBody*>(c) || dynamic_cast<CharacterController*>(c)))
        return t->gameObject().id();
    }
  }
  return {};
}

bool Physics::IsMoving(const Collider& collider) const {
  return collider.physics_ == this && IsMoving(collider.proxy_);
}

void Physics::Refresh(uint32_t index) {
  Proxy& proxy = proxies_[index];
  Extent& extent = extents_[index];
  Shape& shape = proxy.shape;
  if (proxy.sphere) {  // the commonest trigger, read without a general shape
    proxy.sphere->WorldSphere(shape.a, shape.radius);
    shape.kind = Shape::Kind::kRound;
    shape.b = shape.a;
    extent.bounds = {shape.a - shape.radius, shape.a + shape.radius};
  } else if (!Unchanged(proxy)) {
    ::new (&shape) Shape(proxy.collider->WorldShape());  // built in place, not copied
    extent.bounds = shape.Bounds();
  }
  extent.sphere = proxy.sphere != nullptr;
  extent.trigger = proxy.collider->isTrigger;
  const SpatialGrid::Range cells = !proxy.large && grid_.Holds(proxy.cells, extent.bounds)
                                       ? proxy.cells
                                       : grid_.RangeOf(extent.bounds);
  const bool large = cells.CellCount() > kLargeCells, moving = IsMoving(index);
  if (large == proxy.large && (large || (cells == proxy.cells && moving == proxy.movingInGrid)))
    return;
  if (!large && !proxy.large) {  // moved across cells: only those it leaves or enters change
    grid_.Move(index, proxy.cells, cells, moving);
  } else {
    Unplace(index);
    if (large) large_.push_back(index);
    if (!large) grid_.Insert(index, cells, moving);
  }
  proxy.large = large;
  proxy.cells = large ? SpatialGrid::Range{} : cells;
  proxy.movingInGrid = moving;
}

bool Physics::Unchanged(Proxy& proxy) {
  const Collider& collider = *proxy.collider;
  const Transform& t = collider.transform();
  t.WorldMatrix();  // cleans it, so that a change above marks it again
  const vec4 fields = collider.ShapeFields();
  if (t.version() == proxy.version && collider.center == proxy.center && fields == proxy.fields)
    return true;
  proxy.version = t.version();
  proxy.center = collider.center;
  proxy.fields = fields;
  return false;
}

void Physics::Unplace(uint32_t index) {
  Proxy& proxy = proxies_[index];
  if (proxy.large) {
    // The order of large_ carries no meaning, so the last entry fills the gap. The search must
    // succeed: Refresh sets the flag and adds the index together.
    auto it = std::find(large_.begin(), large_.end(), index);
    *it = large_.back();
    large_.pop_back();
  } else {
    grid_.Remove(index, proxy.cells);
  }
  proxy.large = false;
  proxy.cells = {};
}

void Physics::SyncTransforms() {
  movers_.clear();
  const uint32_t count = static_cast<uint32_t>(proxies_.size());
  for (uint32_t i = 0; i < count; ++i) {
    // The colliders lie scattered over the heap: those a few slots on are asked for from memory
    // while this one is read, and the transform of one nearer, whose collider has come in.
    if (i + 6 < count) __builtin_prefetch(proxies_[i + 6].collider);
    if (i + 3 < count && proxies_[i + 3].collider)
      __builtin_prefetch(&proxies_[i + 3].collider->transform());
    if (!proxies_[i].collider) continue;
    Refresh(i);
    if (IsMoving(i)) movers_.push_back(i);
  }
  joined_.clear();
}

void Physics::RefreshJoined() {
  for (uint32_t index : joined_)
    if (proxies_[index].collider) Refresh(index);
  joined_.clear();
}

uint32_t Physics::NextMark() const {
  // A fresh slot holds 0, so 0 must not serve as a mark. When the counter wraps, the old marks are
  // cleared as well, or one could equal a new mark and hide its collider from a query.
  if (++mark_ == 0) {
    for (const Proxy& proxy : proxies_) proxy.mark = 0;
    mark_ = 1;
  }
  return mark_;
}

// ---- queries

bool Physics::Raycast(vec3 origin, vec3 direction, float maxDistance, LayerMask layerMask,
                      RaycastHit& hit) {
  RefreshJoined();
  float length = glm::length(direction);
  if (!IsFinite(origin) || !std::isfinite(length) || length < 1e-6f) {
    Log("PHYSICS: a ray cast needs a finite origin and a non-zero direction; nothing is hit");
    return false;
  }
  if (!(maxDistance > 0)) return false;
  vec3 dir = direction / length;

  float nearest = maxDistance;
  vec3 nearestNormal(0);
  Collider* nearestCollider = nullptr;
  uint32_t mark = NextMark();
  auto test = [&](uint32_t index) {
    const Proxy& proxy = proxies_[index];
    if (proxy.mark == mark) return;
    proxy.mark = mark;
    // Triggers, the most in a crowded cell (fish), are passed over without reading their
    // collider: the last step noted them, as it made the shapes the ray is tested against.
    if (extents_[index].trigger) return;
    Collider& collider = *proxy.collider;
    if (!(layerMask & LayerBit(collider.layer()))) return;
    RayHit h;
    if (engine::Raycast(proxy.shape, origin, dir, nearest, h) &&
        (!nearestCollider || h.distance < nearest)) {
      nearest = h.distance;
      nearestNormal = h.normal;
      nearestCollider = &collider;
    }
  };
  for (uint32_t index : large_) test(index);

  // A hit nearer than where the ray leaves a cell cannot be beaten by a later cell.
  WalkRay(grid_, origin, dir, maxDistance, [&](int x, int z, float exit) {
    grid_.ForEachEntry({x, z, x, z}, [&](int, int, SpatialGrid::Entry e) { test(e.item()); });
    return !nearestCollider || nearest > exit;
  });

  if (!nearestCollider) return false;
  hit.point = origin + dir * nearest;
  hit.normal = nearestNormal;
  hit.distance = nearest;
  hit.collider = nearestCollider;
  return true;
}

void Physics::OverlapBounds(const Aabb& area, LayerMask layerMask, std::vector<Collider*>& found) {
  RefreshJoined();
  found.clear();
  uint32_t mark = NextMark();
  auto take = [&](uint32_t index) {
    const Proxy& proxy = proxies_[index];
    if (!proxy.collider || proxy.mark == mark) return;
    proxy.mark = mark;
    if ((layerMask & LayerBit(proxy.collider->layer())) && extents_[index].bounds.Overlaps(area))
      found.push_back(proxy.collider);
  };
  SpatialGrid::Range cells = grid_.RangeOf(area);
  const SpatialGrid::Range& used = grid_.used();
  cells = {std::max(cells.x0, used.x0), std::max(cells.z0, used.z0), std::min(cells.x1, used.x1),
           std::min(cells.z1, used.z1)};
  if (cells.CellCount() > static_cast<int64_t>(proxies_.size())) {
    for (uint32_t i = 0; i < proxies_.size(); ++i) take(i);  // cheaper than the cells
    return;
  }
  for (uint32_t index : large_) take(index);
  grid_.ForEachEntry(cells, [&](int, int, SpatialGrid::Entry e) { take(e.item()); });
}

// ---- trigger contacts

void Physics::FixedStep(float /*step*/) {
  SyncTransforms();
  FindPairs();
  CompareWithLastStep();
  // Hooks can register or unregister colliders, but CompareWithLastStep alone fills the two report
  // lists, so such changes leave these loops valid.
  for (const Report& report : exits_) Deliver(report);
  for (const Report& report : contacts_) Deliver(report);
}

// Cell by cell over the grid's cells in order (only those that hold a mover and another), so
// that the cells are read in one sweep; movers too large for the grid are paired apart.
void Physics::FindPairs() {
  current_.clear();
  grid_.ForEachCellWithMovers([&](std::span<const SpatialGrid::Entry> entries) {
    for (SpatialGrid::Entry a : entries) {
      if (!a.moving()) continue;
      for (SpatialGrid::Entry b : entries) {
        // Each pair once: of two movers the lower one pairs, and a pair that shares several
        // cells is taken in the first that both cover (where one of them begins across, and
        // one along). The entries alone settle most.
        const bool pairs = b.moving() ? b.item() > a.item() : b.item() != a.item();
        if (pairs && SpatialGrid::Entry{a.bits | b.bits}.FirstCellOfBoth())
          Consider(a.item(), b.item());
      }
    }
  });
  for (uint32_t mover : movers_) {
    if (proxies_[mover].large) {
      PairsOfLargeMover(mover);
      continue;
    }
    for (uint32_t large : large_)
      if (!IsMoving(large)) Consider(mover, large);
  }
  std::sort(current_.begin(), current_.end(),
            [](const Pair& a, const Pair& b) { return a.key < b.key; });
}

// Every collider: a small mover meets this one here, and of two large movers the lower pairs.
void Physics::PairsOfLargeMover(uint32_t mover) {
  const uint32_t count = static_cast<uint32_t>(proxies_.size());
  for (uint32_t other = 0; other < count; ++other)
    if (other != mover && proxies_[other].collider &&
        (!IsMoving(other) || !proxies_[other].large || other > mover))
      Consider(mover, other);
}

void Physics::Consider(uint32_t i, uint32_t j) {
  if (extents_[i].MayPairWith(extents_[j]) && ShapesOverlap(i, j)) AddPair(i, j);
}

bool Physics::ShapesOverlap(uint32_t i, uint32_t j) const {
  const Shape& s = proxies_[i].shape;
  const Shape& t = proxies_[j].shape;
  if (!extents_[i].sphere || !extents_[j].sphere) return Overlap(s, t);
  const vec3 apart = s.a - t.a;  // as Overlap finds it for two balls, without its general steps
  const float reach = s.radius + t.radius;
  return glm::dot(apart, apart) <= reach * reach;
}

void Physics::AddPair(uint32_t i, uint32_t j) {
  // Ordering the slots gives a pair the same key whichever way round it was found: 7 and 3 always
  // become 3 << 32 | 7. The cast must come before the shift, since a 32-bit value cannot be
  // shifted by 32.
  uint32_t low = std::min(i, j), high = std::max(i, j);
  current_.push_back({uint64_t(low) << 32 | high, proxies_[low].serial, proxies_[high].serial});
}

bool Physics::IsLive(const Pair& pair) const {
  // An occupied slot is not proof enough: another collider may have taken it since, which the
  // serial reveals.
  const Proxy& low = proxies_[pair.low()];
  const Proxy& high = proxies_[pair.high()];
  return low.collider && high.collider && low.serial == pair.serialLow &&
         high.serial == pair.serialHigh;
}

void Physics::CompareWithLastStep() {
  exits_.clear();
  contacts_.clear();
  auto ended = [&](const Pair& pair) {
    if (IsLive(pair)) exits_.push_back({pair, Contact::kExit});  // else forgotten quietly
  };
  size_t i = 0, j = 0;
  // Merges two lists sorted by key. Previous keys 5 and 8 with current keys 8 and 9 give an exit
  // for 5, a stay for 8 if its serials match, and an enter for 9.
  while (i < previous_.size() || j < current_.size()) {
    if (j == current_.size() || (i < previous_.size() && previous_[i].key < current_[j].key)) {
      ended(previous_[i++]);
    } else if (i == previous_.size() || current_[j].key < previous_[i].key) {
      contacts_.push_back({current_[j++], Contact::kEnter});
    } else {
      // Same slots; if either was freed and taken again in between, it is a new contact.
      bool same = previous_[i].serialLow == current_[j].serialLow &&
                  previous_[i].serialHigh == current_[j].serialHigh;
      contacts_.push_back({current_[j], same ? Contact::kStay : Contact::kEnter});
      ++i;
      ++j;
    }
  }
  previous_.swap(current_);
}

void Physics::Deliver(const Report& report) {
  uint32_t first = report.pair.low(), second = report.pair.high();
  if (!IsLive(report.pair)) return;
  if (!proxies_[first].collider->isTrigger && proxies_[second].collider->isTrigger)
    std::swap(first, second);
  // The second side is told only if the pair outlived the hooks of the first.
  if (Tell(first, second, report)) Tell(second, first, report);
}

bool Physics::Tell(uint32_t receiver, uint32_t other, const Report& report) {
  // A hook may disable either collider or change the component list, so the pair is checked and
  // the list fetched again before each call; no iterator or reference is carried across one.
  for (size_t k = 0; IsLive(report.pair); ++k) {
    const auto& components = proxies_[receiver].collider->gameObject().components();
    if (k >= components.size()) return true;
    Component& component = *components[k];
    if (!component.isActiveAndEnabled()) continue;
    Collider& otherCollider = *proxies_[other].collider;
    switch (report.contact) {
      case Contact::kEnter:
        component.OnTriggerEnter(otherCollider);
        break;
      case Contact::kStay:
        component.OnTriggerStay(otherCollider);
        break;
      case Contact::kExit:
        component.OnTriggerExit(otherCollider);
        break;
    }
  }
  return false;
}

}  // namespace engine
