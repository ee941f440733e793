#include "game/catching/FishBoardLayout.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/PlayerData.h"

using namespace engine;

namespace {

constexpr float kGap = 8;      // pixels kept between a board and what it keeps clear of
constexpr int kMostMoves = 8;  // a board gives up after this many moves (a crowd of boards)

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x + kGap && b.min.x < a.max.x + kGap && a.min.y < b.max.y + kGap &&
         b.min.y < a.max.y + kGap;
}

Rect Moved(Rect r, vec2 by) { return {r.min + by, r.max + by}; }

// The boards placed so far in this frame, each with the rectangle it took.
struct Placed {
  const void* board;
  Rect rect;
};
struct Frame {
  const World* world = nullptr;
  uint64_t number = 0;
  std::vector<Placed> boards;
};

std::vector<Placed>& PlacedThisFrame(const Camera& camera, const void* board) {
  static Frame frame;
  const World* world = &camera.world();
  if (frame.world != world || frame.number != Time::frameCount()) {
    frame.world = world;
    frame.number = Time::frameCount();
    frame.boards.clear();
  }
  std::erase_if(frame.boards, [board](const Placed& p) { return p.board == board; });
  return frame.boards;
}

}  // namespace

Rect FishBoardLayout::PlayerOnScreen(const Camera& camera) {
  static std::vector<MeshRenderer*> parts;  // kept, so a frame allocates nothing
  const PlayerData* player = PlayerData::instance;
  if (!player || !player->playerGraphic) return {};
  parts.clear();
  player->playerGraphic->GetComponentsInChildren(parts);
  vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const MeshRenderer* part : parts) {
    const Bounds b = part->bounds();
    for (int corner = 0; corner < 8; ++corner) {
      vec3 p = b.center +
               b.extents * vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
      vec3 s = camera.WorldToScreenPoint(p);
      if (s.z <= 0) continue;
      lo = glm::min(lo, vec2(s));
      hi = glm::max(hi, vec2(s));
    }
  }
  return lo.x <= hi.x ? Rect{lo, hi} : Rect{};
}

vec2 FishBoardLayout::Place(const Camera& camera, const void* board, Rect wanted) {
  std::vector<Placed>& placed = PlacedThisFrame(camera, board);
  const Rect player = PlayerOnScreen(camera);
  const bool hasPlayer = player.size().x > 0;
  vec2 moved(0);
  Rect at = wanted;
  for (int move = 0; move < kMostMoves; ++move) {
    const Rect* in = hasPlayer && Overlap(at, player) ? &player : nullptr;
    for (const Placed& other : placed)
      if (!in && Overlap(at, other.rect)) in = &other.rect;
    if (!in) break;
    vec2 by(0, in->max.y + kGap - at.min.y);  // up over it
    if (in == &player) {
      const bool leftOfIt = at.center().x < in->center().x;
      const float aside = leftOfIt ? in->min.x - kGap - at.max.x : in->max.x + kGap - at.min.x;
      // Aside only as far as keeps the board over its fish; else up.
      if (std::abs(aside) < by.y && std::abs(moved.x + aside) <= at.size().x / 2)
        by = vec2(aside, 0);
    }
    moved += by;
    at = Moved(at, by);
  }
  placed.push_back({board, at});
  return moved;
}
