// Low-poly meshes built in code: flat-shaded faces with a colour per vertex, so a composite
// model (a boat: hull, cabin and mast) is one mesh, drawn as one instance and tinted as a whole
// by its renderer's material. The library names every mesh the renderers can draw: the
// primitives "Cube", "Sphere", "Cylinder", "Capsule", "Cone", "Plane", "Quad", "Grid" (the plane
// cut into 64 x 64 squares, for surfaces that bend in the shader, and its coarser copies), and
// any model a module registers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

struct MeshVertex {
  vec3 position;
  vec3 normal;         // the face's
  vec3 color;          // multiplies the material's colour
  vec3 outlineNormal;  // averaged over the faces meeting here: outlines grow along it unbroken
};

// Triangles, three indices each; corners of one face with the same colour share a vertex.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  Bounds bounds;  // in the mesh's own space
};

// Adds parts one after another; each part is placed by the transform set last with At().
// Faces turn outward whatever order their corners come in.
class MeshBuilder {
 public:
  MeshBuilder& At(const glm::mat4& placement) {
    placement_ = placement;
    return *this;
  }
  MeshBuilder& At(vec3 position, vec3 eulerDegrees = vec3(0), vec3 scale = vec3(1));

  MeshBuilder& Box(vec3 size = vec3(1), Color color = {});
  MeshBuilder& Sphere(float radius = 0.5f, Color color = {}, int segments = 12, int rings = 7);
  // Upright along y, centred on the placement.
  MeshBuilder& Cylinder(float radius = 0.5f, float height = 2, Color color = {}, int segments = 12);
  MeshBuilder& Capsule(float radius = 0.5f, float height = 2, Color color = {}, int segments = 12);
  // The base at -height/2, the tip at +height/2.
  MeshBuilder& Cone(float radius = 0.5f, float height = 1, Color color = {}, int segments = 12);
  // A rectangle in the x-z plane facing +y.
  MeshBuilder& Plane(vec2 size, Color color = {});
  // The same rectangle cut into cells x cells squares.
  MeshBuilder& Grid(vec2 size, int cells, Color color = {});
  // A rectangle in the x-y plane facing -z (toward a camera that looks along +z at it).
  MeshBuilder& Quad(vec2 size, Color color = {});

  MeshData Build() const;

 private:
  void Triangle(vec3 a, vec3 b, vec3 c, vec3 outward, Color color);
  // A profile of (radius, height) points turned about the y axis, faceted.
  void Lathe(const std::vector<vec2>& profile, int segments, Color color);

  glm::mat4 placement_{1};
  std::vector<MeshVertex> vertices_;
};

using MeshId = uint16_t;

// The cells a side of "Grid" and of its coarser copies "Grid32", "Grid16", "Grid8".
inline constexpr int kGridCells[] = {64, 32, 16, 8};
// The widest cell of water kept when a "Grid" of water is drawn coarser (see WaterGrid).
inline constexpr float kWaterCell = 0.7f;

// Makes a mesh: the library calls it the first time the mesh is asked for, so a program
// builds only the meshes it shows (and the start waits for none of them).
using MeshMaker = std::function<MeshData()>;

// The library belongs to one thread at a time: meshes are registered before the game runs (on
// a thread that gets it ready, perhaps) and read on the frame thread after.
class MeshLibrary {
 public:
  // The grid to draw a "Grid" of water `size` metres across with: the coarsest whose cells
  // stay within kWaterCell, so a small pond is not thousands of facets finer than its waves.
  static MeshId WaterGrid(float size);
  static std::optional<MeshId> Find(std::string_view name);
  // Made on the first call for it.
  static const MeshData& Get(MeshId id);
  // Adds a mesh, or replaces the one of that name.
  static MeshId Register(std::string name, MeshData mesh);
  static MeshId Register(std::string name, MeshMaker make);
  static size_t count();
  // Changes whenever a mesh is added or replaced, so copies on the graphics card can follow.
  static uint64_t version();
};

}  // namespace engine
