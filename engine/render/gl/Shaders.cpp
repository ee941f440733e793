/*
 * Holds the GLSL sources of the mesh, effect and depth programs and turns each pair of stages into
 * a linked program. Link() compiles both stages through CompileStage(), attaches them and links;
 * failures go to the log and the program object is returned all the same. The attribute locations
 * and uniform names in the sources are a contract with the code that fills vertex arrays and sets
 * uniforms, so both sides must change together. A current OpenGL context is needed for each call.
 */
#include "engine/render/gl/Shaders.h"

#include <string>

#include "engine/core/Log.h"

namespace engine::gl {

namespace {

// iModel takes locations 4 to 7, one for each column, so iColor starts at 8. Water is raised
// before vWorld is set, because the fragment stage derives its facets from vWorld. The outline
// pushes a vertex along its projected normal: clip space is 2 wide, so 3 pixels on a 1200 pixel
// viewport are 2 * 3 / 1200 = 0.005, and the factor gl_Position.w cancels the later perspective
// divide, keeping the width the same at any distance. A normal pointing straight along the view
// has no xy part and is skipped, since normalize() of zero is undefined.
constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aColor;
layout(location = 3) in vec3 aOutlineNormal;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
uniform mat4 uViewProjection;
uniform float uOutlineWidth;  // pixels
uniform vec2 uViewport;       // pixels
uniform int uMode;
uniform float uTime;          // game time, seconds
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;

// Normals under a scaled model: the inverse transpose of R*S is R/S.
vec3 WorldNormal(vec3 n) {
  vec3 s2 = vec3(dot(iModel[0].xyz, iModel[0].xyz), dot(iModel[1].xyz, iModel[1].xyz),
                 dot(iModel[2].xyz, iModel[2].xyz));
  return mat3(iModel) * (n / max(s2, vec3(1e-8)));
}

// Three swells in world space, so neighbouring water surfaces meet; at most 0.07 high, and
// short enough to tilt the facets of a "Grid" a few metres wide.
float Wave(vec2 p) {
  return 0.03 * sin(dot(p, vec2(0.6, 0.8)) * 1.1 + uTime * 1.3) +
         0.025 * sin(dot(p, vec2(-0.83, 0.56)) * 2.3 + uTime * 1.9) +
         0.015 * sin(dot(p, vec2(0.2, -0.98)) * 3.7 + uTime * 2.6);
}

void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  if (uMode == 4) world.y += Wave(world.xz);
  vWorld = world.xyz;
  vNormal = WorldNormal(aNormal);
  vColor = vec4(aColor, 1.0) * iColor;
  gl_Position = uViewProjection * world;
  if (uOutlineWidth > 0.0) {
    vec2 n = (uViewProjection * vec4(WorldNormal(aOutlineNormal), 0.0)).xy;
    if (dot(n, n) > 0.0)
      gl_Position.xy += normalize(n) * (2.0 * uOutlineWidth / uViewport) * gl_Position.w;
  }
}
)";

constexpr const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
uniform int uMode;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCamera;
uniform vec3 uFogColor;
uniform vec2 uFog;  // start, end
uniform vec2 uViewport;
uniform vec4 uScreenBound;  // min x, max x, min y, max y in viewport units
uniform vec2 uGlowOffset;
uniform float uTime;
uniform bool uShadows;
uniform mat4 uShadowMatrix;
uniform sampler2DShadow uShadowMap;
out vec4 outColor;

// The share of the sun that reaches this point: four filtered looks into the shadow map (each
// compares four texels) soften the edges; toward the border of the map the shadows fade out.
float Sunlit(vec3 n) {
  if (!uShadows) return 1.0;
  vec3 p = (uShadowMatrix * vec4(vWorld + n * 0.05, 1.0)).xyz;
  float edge = max(abs(p.x), abs(p.y));
  if (edge >= 1.0 || abs(p.z) >= 1.0) return 1.0;
  p = p * 0.5 + 0.5;
  vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
  float lit = 0.0;
  for (int i = 0; i < 4; ++i) {
    vec2 corner = vec2(i & 1, i >> 1) * 2.0 - 1.0;
    lit += texture(uShadowMap, vec3(p.xy + corner * texel, p.z - 0.0002));
  }
  return mix(lit / 4.0, 1.0, smoothstep(0.85, 1.0, edge));
}

vec3 Fogged(vec3 c) {
  float f = uFog.y > uFog.x ? smoothstep(uFog.x, uFog.y, distance(vWorld, uCamera)) : 0.0;
  return mix(c, uFogColor, f);
}

vec3 Ambient(vec3 n) { return mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5); }

// Water: one normal a triangle (from the screen derivatives, so the waves show as facets),
// the sky mirrored at grazing angles, the sun's glints and a shimmer drifting with time.
vec4 Water() {
  vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
  if (n.y < 0.0) n = -n;
  vec3 toEye = normalize(uCamera - vWorld);
  float facing = max(dot(n, toEye), 0.0);
  float sun = Sunlit(n);
  vec3 c = vColor.rgb * (Ambient(n) + uLightColor * max(dot(n, -uLightDirection), 0.0) * sun);
  float fresnel = pow(1.0 - facing, 4.0);
  c = mix(c, uFogColor, fresnel * 0.5);
  float glint = pow(max(dot(reflect(uLightDirection, n), toEye), 0.0), 48.0);
  vec2 p = vWorld.xz;
  float ripple = sin(dot(p, vec2(2.7, 1.6)) + uTime * 1.6) + sin(dot(p, vec2(-1.9, 3.1)) - uTime * 1.2);
  float shimmer = smoothstep(1.7, 1.98, ripple);
  c += uLightColor * (glint * 0.6 + shimmer * 0.16) * sun;
  return vec4(Fogged(c), clamp(vColor.a + fresnel * 0.3 + glint, 0.0, 1.0));
}

void main() {
  if (uMode == 3) {
    // A soft diagonal band over the object's screen box; the offset sweeps it across.
    vec2 size = uScreenBound.yw - uScreenBound.xz;
    if (size.x <= 0.0 || size.y <= 0.0) discard;
    vec2 local = (gl_FragCoord.xy / uViewport - uScreenBound.xz) / size + uGlowOffset;
    float d = local.x - local.y;
    float band = exp(-d * d / 0.02);
    outColor = vec4(vColor.rgb * band * vColor.a, 1.0);
    return;
  }
  if (uMode == 2) {
    outColor = vec4(vColor.rgb, 1.0);
    return;
  }
  if (uMode == 4) {
    outColor = Water();
    return;
  }
  vec3 c = vColor.rgb;
  if (uMode == 0) {
    vec3 n = normalize(vNormal);
    c *= Ambient(n) + uLightColor * max(dot(n, -uLightDirection), 0.0) * Sunlit(n);
  }
  outColor = vec4(Fogged(c), vColor.a);
}
)";

// Depth only, from the sun: what casts shadows.
constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 iModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * iModel * vec4(aPosition, 1.0); }
)";

// Empty because the depth test writes the depth by itself; the pass has no colour output.
constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// Effect vertices arrive in world space, so there is no model matrix and aPosition doubles as the
// point for the fog distance. aRect is the sprite's place in the atlas: corner in xy, size in zw.
constexpr const char* kEffectVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aUv;
layout(location = 2) in vec4 aRect;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vUv;
out vec4 vRect;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vUv = aUv;
  vRect = aRect;
  vColor = aColor;
  vWorld = aPosition;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Repeating has to happen inside the sprite's rectangle, since the texture's own wrapping would
// run into neighbouring sprites. With vUv.z above 0.5, u = 2.25 becomes 0.25, and a rectangle at x
// = 0.5 of width 0.1 is read at 0.525; otherwise u is clamped to 1 and read at 0.6. Nearly clear
// pixels are discarded, so they touch neither colour nor depth. Fog changes the colour but leaves
// alpha alone.
constexpr const char* kEffectFragment = R"(#version 330 core
in vec4 vUv;
in vec4 vRect;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uAtlas;
uniform vec3 uCamera;
uniform vec3 uFogColor;
uniform vec2 uFog;  // start, end; equal: no fog
out vec4 outColor;
void main() {
  vec2 uv = vUv.z > 0.5 ? fract(vUv.xy) : clamp(vUv.xy, 0.0, 1.0);
  vec4 c = texture(uAtlas, vRect.xy + uv * vRect.zw) * vColor;
  if (c.a <= 0.002) discard;
  float f = uFog.y > uFog.x ? smoothstep(uFog.x, uFog.y, distance(vWorld, uCamera)) : 0.0;
  outColor = vec4(mix(c.rgb, uFogColor, f), c.a);
}
)";

// Returns the shader object even when compiling fails, after logging why. `name` is the program's
// name, the same for both stages, so the driver's text must tell which one it was.
Shader CompileStage(GLenum stage, const char* source, const char* name) {
  Shader shader(glCreateShader(stage));
  // A null length array tells OpenGL that the source ends at its zero byte.
  glShaderSource(shader.get(), 1, &source, nullptr);
  glCompileShader(shader.get());
  GLint ok = 0;
  glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // Longer driver messages are cut to 1023 characters and the closing zero.
    char log[1024] = {};
    glGetShaderInfoLog(shader.get(), sizeof log, nullptr, log);
    Log(std::string("RENDER: the ") + name + " shader does not compile: " + log);
  }
  return shader;
}

// A stage that failed to compile also makes the link fail, so one mistake in a source gives two
// log entries. OpenGL keeps a shader alive while it is attached to a program, so vs and fs may go
// out of scope here.
Program Link(const char* vertex, const char* fragment, const char* name) {
  Shader vs = CompileStage(GL_VERTEX_SHADER, vertex, name);
  Shader fs = CompileStage(GL_FRAGMENT_SHADER, fragment, name);
  Program program(glCreateProgram());
  glAttachShader(program.get(), vs.get());
  glAttachShader(program.get(), fs.get());
  glLinkProgram(program.get());
  GLint ok = 0;
  glGetProgramiv(program.get(), GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program.get(), sizeof log, nullptr, log);
    Log(std::string("RENDER: the ") + name + " shader does not link: " + log);
  }
  return program;
}

}  // namespace

// Linking sets every uniform to zero: uMode starts as kLit, shadows are off, and the zero
// uViewProjection shows nothing until the caller sets it.
Program MakeMeshProgram() { return Link(kMeshVertex, kMeshFragment, "mesh"); }
// uAtlas reads texture unit 0 unless the caller sets another.
Program MakeEffectProgram() { return Link(kEffectVertex, kEffectFragment, "effect"); }
// Uses locations 0 and 4 just as the mesh program does, so a vertex array set up for meshes fits
// this program too.
Program MakeDepthProgram() { return Link(kDepthVertex, kDepthFragment, "depth"); }

}  // namespace engine::gl
