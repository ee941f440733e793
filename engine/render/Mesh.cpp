/*
 * Builds triangle meshes out of simple solids and keeps them by name in one table for the whole
 * run. The shape methods cut their solid into Triangle calls, which apply the current placement
 * and append loose corners; Build then merges those into an indexed mesh. At affects only the
 * shapes added after it. The table's built-in meshes are made on their first Get, and an id is an
 * index into a table that never shrinks, so ids stay valid.
 */
#include "engine/render/Mesh.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <iterator>
#include <limits>
#include <tuple>
#include <unordered_map>

namespace engine {

MeshBuilder& MeshBuilder::At(vec3 position, vec3 eulerDegrees, vec3 scale) {
  // A point is scaled, then turned, then moved. This replaces the last placement instead of adding
  // to it.
  placement_ = glm::translate(glm::mat4(1), position) * glm::mat4_cast(Euler(eulerDegrees)) *
               glm::scale(glm::mat4(1), scale);
  return *this;
}

void MeshBuilder::Triangle(vec3 a, vec3 b, vec3 c, vec3 outward, Color color) {
  a = vec3(placement_ * vec4(a, 1));
  b = vec3(placement_ * vec4(b, 1));
  c = vec3(placement_ * vec4(c, 1));
  // The inverse transpose keeps the direction on its side of the face under uneven scaling.
  outward = glm::mat3(glm::transpose(glm::inverse(placement_))) * outward;
  vec3 n = glm::cross(b - a, c - a);
  float area = glm::length(n);
  // Two corners coincide where a lathed profile touches the axis; such a triangle has no normal
  // and must go before the division.
  if (area < 1e-9f) return;
  n /= area;
  // Swapping two corners reverses the winding, so callers may give corners in either order and a
  // mirroring scale still leaves faces turned outward.
  if (glm::dot(n, outward) < 0) {
    std::swap(b, c);
    n = -n;
  }
  vec3 rgb(color.r, color.g, color.b);
  for (vec3 p : {a, b, c}) vertices_.push_back({p, n, rgb, n});
}

MeshBuilder& MeshBuilder::Box(vec3 size, Color color) {
  vec3 h = size * 0.5f;
  // Each face has its centre at c and half edges u and v. For size (2, 4, 6), axis 0 and side 1, c
  // is (1, 0, 0) and the corners are (1, ±2, ±3).
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.f, 1.f}) {
      vec3 n(0);
      n[axis] = side;
      vec3 u(0), v(0);
      u[(axis + 1) % 3] = h[(axis + 1) % 3];
      v[(axis + 2) % 3] = h[(axis + 2) % 3];
      vec3 c = n * h[axis];
      Triangle(c - u - v, c + u - v, c + u + v, n, color);
      Triangle(c - u - v, c + u + v, c - u + v, n, color);
    }
  return *this;
}

// Turns a profile of (radius, height) points round the Y axis, joining each pair of neighbours by
// a ring of quads. The profile must not be empty.
void MeshBuilder::Lathe(const std::vector<vec2>& profile, int segments, Color color) {
  auto point = [&](vec2 rh, int s) {
    float a = glm::two_pi<float>() * float(s) / float(segments);
    return vec3(rh.x * std::cos(a), rh.y, rh.x * std::sin(a));
  };
  // Every lathed part is convex: its faces turn away from a point on the axis inside it.
  vec3 inside(0, (profile.front().y + profile.back().y) * 0.5f, 0);
  for (size_t i = 0; i + 1 < profile.size(); ++i)
    for (int s = 0; s < segments; ++s) {
      // The last s + 1 comes back to the first angle only within float error; the rounding in
      // Build closes that seam.
      vec3 a = point(profile[i], s), b = point(profile[i], s + 1);
      vec3 c = point(profile[i + 1], s + 1), d = point(profile[i + 1], s);
      vec3 outward = (a + b + c + d) * 0.25f - inside;
      Triangle(a, b, c, outward, color);
      Triangle(a, c, d, outward, color);
    }
}

MeshBuilder& MeshBuilder::Sphere(float radius, Color color, int segments, int rings) {
  std::vector<vec2> profile;
  for (int r = 0; r <= rings; ++r) {
    // Runs from the bottom pole to the top: with 4 rings the angles are -90, -45, 0, 45 and 90
    // degrees.
    float a = glm::pi<float>() * float(r) / float(rings) - glm::half_pi<float>();
    profile.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  Lathe(profile, segments, color);
  return *this;
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, Color color, int segments) {
  float h = height * 0.5f;
  // The points of radius 0 close the two ends with flat discs.
  Lathe({{0, -h}, {radius, -h}, {radius, h}, {0, h}}, segments, color);
  return *this;
}

MeshBuilder& MeshBuilder::Capsule(float radius, float height, Color color, int segments) {
  // Half the straight part, as height includes the caps: height 2 and radius 0.5 give 0.5, with
  // the tips at ±1. Below twice the radius it is 0 and the shape is a sphere, whose empty middle
  // strip Triangle drops.
  float reach = glm::max(height * 0.5f - radius, 0.f);
  std::vector<vec2> profile;
  const int cap = 4;
  for (int r = 0; r <= cap; ++r) {
    float a = glm::half_pi<float>() * float(r) / float(cap) - glm::half_pi<float>();
    profile.push_back({radius * std::cos(a), radius * std::sin(a) - reach});
  }
  for (int r = 0; r <= cap; ++r) {
    float a = glm::half_pi<float>() * float(r) / float(cap);
    profile.push_back({radius * std::cos(a), radius * std::sin(a) + reach});
  }
  Lathe(profile, segments, color);
  return *this;
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, Color color, int segments) {
  float h = height * 0.5f;
  Lathe({{0, -h}, {radius, -h}, {0, h}}, segments, color);
  return *this;
}

MeshBuilder& MeshBuilder::Plane(vec2 size, Color color) {
  vec3 u(size.x * 0.5f, 0, 0), v(0, 0, size.y * 0.5f), n(0, 1, 0);
  Triangle(-u - v, u - v, u + v, n, color);
  Triangle(-u - v, u + v, v - u, n, color);
  return *this;
}

MeshBuilder& MeshBuilder::Grid(vec2 size, int cells, Color color) {
  const vec3 n(0, 1, 0);
  // For size 10 and 8 cells a step is 1.25, and Build joins the 384 corners into 81 vertices.
  const vec2 step = size / float(cells);
  auto at = [&](int i, int j) {
    return vec3(step.x * i - size.x * 0.5f, 0, step.y * j - size.y * 0.5f);
  };
  for (int i = 0; i < cells; ++i)
    for (int j = 0; j < cells; ++j) {
      Triangle(at(i, j), at(i + 1, j), at(i + 1, j + 1), n, color);
      Triangle(at(i, j), at(i + 1, j + 1), at(i, j + 1), n, color);
    }
  return *this;
}

MeshBuilder& MeshBuilder::Quad(vec2 size, Color color) {
  // Stands upright in the XY plane and faces -Z.
  vec3 u(size.x * 0.5f, 0, 0), v(0, size.y * 0.5f, 0), n(0, 0, -1);
  Triangle(-u - v, u - v, u + v, n, color);
  Triangle(-u - v, u + v, v - u, n, color);
  return *this;
}

namespace {

// Hashes a tuple of quantised coordinates, for the lookups of Build.
struct TupleHash {
  template <class... T>
  size_t operator()(const std::tuple<T...>& t) const {
    size_t h = 0;
    // Values are folded in one after another, so their order counts.
    std::apply([&](auto... v) { ((h = (h ^ std::hash<long>()(v)) * 0x100000001b3ull), ...); }, t);
    return h;
  }
};

}  // namespace

MeshData MeshBuilder::Build() const {
  // Rounds to a ten-thousandth, so corners that differ by float error usually get equal keys:
  // 0.50001 and 0.50003 both give 5000.
  auto q = [](float f) { return static_cast<long>(std::lround(f * 1e4f)); };
  auto place = [&](vec3 p) { return std::tuple(q(p.x), q(p.y), q(p.z)); };
  // Corners that share a place share one outline normal: the average of their faces'.
  std::unordered_map<std::tuple<long, long, long>, vec3, TupleHash> sums(vertices_.size());
  // The sums must be complete before the next loop reads them, since a later face may share an
  // earlier corner.
  for (const MeshVertex& v : vertices_) sums[place(v.position)] += v.normal;
  // Corners that share a place, a face direction and a colour are one vertex: fewer vertices
  // to shade, which is what bounds a software renderer. (The vertices keep the order in which
  // they first appear, whatever the table's.)
  using Key = std::tuple<long, long, long, long, long, long, long, long, long>;
  std::unordered_map<Key, uint32_t, TupleHash> shared(vertices_.size());
  MeshData mesh;
  vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (MeshVertex v : vertices_) {
    Key key{q(v.position.x), q(v.position.y), q(v.position.z), q(v.normal.x), q(v.normal.y),
            q(v.normal.z),   q(v.color.x),    q(v.color.y),    q(v.color.z)};
    // The size before the push is the index a new vertex will get; a known key keeps its old
    // index.
    auto [at, added] = shared.try_emplace(key, uint32_t(mesh.vertices.size()));
    if (added) {
      vec3 sum = sums[place(v.position)];
      // Opposite faces can cancel to a zero sum, which cannot be normalised, so the face's own
      // normal is kept.
      v.outlineNormal = glm::length(sum) > 1e-6f ? glm::normalize(sum) : v.normal;
      mesh.vertices.push_back(v);
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    mesh.indices.push_back(at->second);
    // A sliver whose corners became one vertex shows nothing: drop it.
    size_t n = mesh.indices.size();
    // Whole triangles are removed, so the count stays a multiple of 3. Vertices the sliver added
    // remain in the list.
    if (n % 3 == 0 &&
        (mesh.indices[n - 1] == mesh.indices[n - 2] || mesh.indices[n - 1] == mesh.indices[n - 3] ||
         mesh.indices[n - 2] == mesh.indices[n - 3]))
      mesh.indices.resize(n - 3);
  }
  // With no vertices, lo and hi still hold their reversed extremes and would make a false box.
  if (!mesh.vertices.empty()) mesh.bounds = Bounds::FromMinMax(lo, hi);
  return mesh;
}

// ---- the library

namespace {

// The three lists run in parallel, indexed by MeshId.
struct Library {
  std::vector<std::string> names;
  std::vector<MeshData> meshes;
  std::vector<MeshMaker> makers;  // of the meshes not made yet
  uint64_t version = 1;

  Library() {
    Add("Cube", [] { return MeshBuilder().Box().Build(); });
    Add("Sphere", [] { return MeshBuilder().Sphere().Build(); });
    Add("Cylinder", [] { return MeshBuilder().Cylinder().Build(); });
    Add("Capsule", [] { return MeshBuilder().Capsule().Build(); });
    Add("Cone", [] { return MeshBuilder().Cone().Build(); });
    Add("Plane", [] { return MeshBuilder().Plane(vec2(10)).Build(); });
    Add("Quad", [] { return MeshBuilder().Quad(vec2(1)).Build(); });
    Add("Grid", [] { return MeshBuilder().Grid(vec2(10), kGridCells[0]).Build(); });
    // These counts must match the entries of kGridCells after the first, by which WaterGrid
    // chooses among the names.
    for (int cells : {32, 16, 8})
      Add("Grid" + std::to_string(cells),
          [cells] { return MeshBuilder().Grid(vec2(10), cells).Build(); });
  }
  MeshId Add(std::string name, MeshMaker make, MeshData mesh = {}) {
    ++version;
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) {
        // A known name keeps its id, so holders of the id get the new mesh; the raised version
        // tells them of the change.
        meshes[i] = std::move(mesh);
        makers[i] = std::move(make);
        return static_cast<MeshId>(i);
      }
    names.push_back(std::move(name));
    meshes.push_back(std::move(mesh));
    makers.push_back(std::move(make));
    return static_cast<MeshId>(names.size() - 1);
  }
  const MeshData& Get(MeshId id) {
    // The maker is taken out before it runs, so it runs once. The version does not rise here. The
    // returned reference lasts only until an Add grows the list.
    if (makers[id]) meshes[id] = std::exchange(makers[id], nullptr)();
    return meshes[id];
  }
};

Library& TheLibrary() {
  static Library library;
  return library;
}

}  // namespace

MeshId MeshLibrary::WaterGrid(float size) {
  static const MeshId grids[] = {*Find("Grid"), *Find("Grid32"), *Find("Grid16"), *Find("Grid8")};
  size_t coarser = 0;
  // Moves to coarser grids while their cells, stretched to this size, stay within kWaterCell; if
  // none does, the finest is used.
  while (coarser + 1 < std::size(grids) && size / float(kGridCells[coarser + 1]) <= kWaterCell)
    ++coarser;
  return grids[coarser];
}

std::optional<MeshId> MeshLibrary::Find(std::string_view name) {
  const Library& l = TheLibrary();
  for (size_t i = 0; i < l.names.size(); ++i)
    if (l.names[i] == name) return static_cast<MeshId>(i);
  return std::nullopt;
}

const MeshData& MeshLibrary::Get(MeshId id) { return TheLibrary().Get(id); }
MeshId MeshLibrary::Register(std::string name, MeshData mesh) {
  // A null maker marks the mesh as ready, so Get returns it as given.
  return TheLibrary().Add(std::move(name), nullptr, std::move(mesh));
}
MeshId MeshLibrary::Register(std::string name, MeshMaker make) {
  return TheLibrary().Add(std::move(name), std::move(make));
}
size_t MeshLibrary::count() { return TheLibrary().names.size(); }
uint64_t MeshLibrary::version() { return TheLibrary().version; }

}  // namespace engine
