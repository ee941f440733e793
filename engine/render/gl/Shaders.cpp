/*
 * Holds the GLSL sources as strings and turns them into linked programs. Each maker picks a set of
 * defines and passes it with a vertex and a fragment body to Link, which has CompileStage build
 * each stage from the version line, those defines and the body. Mesh programs read their frame
 * values from one uniform block tied to kFrameBinding, while the effect and depth programs have
 * plain uniforms of their own. A failed compile or link is logged and the program object is
 * returned all the same, so the return value does not tell a caller about it. An OpenGL context
 * must be current.
 */
#include "engine/render/gl/Shaders.h"

#include <string>

#include "engine/core/Log.h"

namespace engine::gl {

namespace {

// Every source starts with the version line, then the program's defines. The browser build
// swaps this one line for "#version 300 es" and default precisions (float's, and
// sampler2DShadow's, which has none of its own): the sources stay within GLSL ES 3.0.
constexpr const char* kVersion = "#version 330 core\n";

// What every mesh program reads, one block for the whole frame (see FrameUniforms).
constexpr const char* kFrameBlock = R"(
layout(std140) uniform Frame {
  mat4 uViewProjection;
  mat4 uShadowMatrix;     // world to the shadow map: x, y and depth in 0..1
  vec4 uLightDirection;   // xyz: the way the light travels
  vec4 uLightColor;
  vec4 uAmbientSky;
  vec4 uAmbientGround;
  vec4 uCamera;           // xyz: the eye
  vec4 uFogColor;
  vec4 uFog;              // start, 1 / (end - start) (0: no fog), game time, shadows on (1)
  vec4 uUnderwater;       // rgb: the colour deep water turns things; a: 1 / its depth
  vec4 uViewport;         // pixels: width, height; the water level
};
)";

// Mesh programs: one vertex shader, one fragment shader, a define picks the shading.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aColor;
layout(location = 3) in vec3 aOutlineNormal;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColor;
uniform float uOutlineWidth;  // pixels
out vec3 vWorld;
#if defined(LIT) || defined(WATER)
out vec3 vShadow;             // the point in the shadow map
#endif
#if defined(LIT)
out vec3 vAmbient;            // the colour under the ambient light alone
out vec3 vDirect;             // what the sun adds where it is not shaded
out float vAlpha;
#elif defined(WATER)
flat out vec4 vBase;          // one colour a facet: ambient and the sky's reflection, alpha
flat out vec3 vDirect;        // the sun's part: diffuse and glint
#else
out vec4 vColor;
#endif

// Normals under a scaled model: the inverse transpose of R*S is R/S.
vec3 WorldNormal(vec3 n) {
  vec3 s2 = vec3(dot(iModel[0].xyz, iModel[0].xyz), dot(iModel[1].xyz, iModel[1].xyz),
                 dot(iModel[2].xyz, iModel[2].xyz));
  return normalize(mat3(iModel) * (n / max(s2, vec3(1e-8))));
}

vec3 Ambient(vec3 n) { return mix(uAmbientGround.rgb, uAmbientSky.rgb, n.y * 0.5 + 0.5); }

#if defined(LIT) || defined(WATER)
// Pushed out along the normal, so a surface does not shade itself.
vec3 ShadowPoint(vec3 world, vec3 n) { return (uShadowMatrix * vec4(world + n * 0.05, 1.0)).xyz; }
#endif

#ifdef WATER
// Three swells in world space, so neighbouring water surfaces meet; at most 0.07 high, and
// short enough to tilt the facets of a "Grid" a few metres wide. Returns the height and its
// slope along x and z.
vec3 Wave(vec2 p) {
  const vec2 d0 = vec2(0.6, 0.8), d1 = vec2(-0.83, 0.56), d2 = vec2(0.2, -0.98);
  float t = uFog.z;
  vec3 a0 = vec3(0.03, 1.1, 1.3), a1 = vec3(0.025, 2.3, 1.9), a2 = vec3(0.015, 3.7, 2.6);
  float p0 = dot(p, d0) * a0.y + t * a0.z, p1 = dot(p, d1) * a1.y + t * a1.z,
        p2 = dot(p, d2) * a2.y + t * a2.z;
  float h = a0.x * sin(p0) + a1.x * sin(p1) + a2.x * sin(p2);
  vec2 slope = d0 * (a0.x * a0.y * cos(p0)) + d1 * (a1.x * a1.y * cos(p1)) +
               d2 * (a2.x * a2.y * cos(p2));
  return vec3(h, slope);
}
#endif

void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
#ifdef WATER
  vec3 wave = Wave(world.xz);
  world.y += wave.x;
  vec3 n = normalize(vec3(-wave.y, 1.0, -wave.z));
  vec3 toEye = normalize(uCamera.xyz - world.xyz);
  vec3 albedo = aColor * iColor.rgb;
  float fresnel = pow(1.0 - max(dot(n, toEye), 0.0), 4.0);
  float glint = pow(max(dot(reflect(uLightDirection.xyz, n), toEye), 0.0), 48.0);
  float diffuse = max(dot(n, -uLightDirection.xyz), 0.0);
  float keep = 1.0 - fresnel * 0.5;  // the rest is the sky's colour, mirrored
  vBase = vec4(albedo * Ambient(n) * keep + uFogColor.rgb * (fresnel * 0.5),
               clamp(iColor.a + fresnel * 0.3 + glint, 0.0, 1.0));
  vDirect = uLightColor.rgb * (albedo * diffuse * keep + glint * 0.6);
  vShadow = ShadowPoint(world.xyz, n);
#elif defined(LIT)
  vec3 n = WorldNormal(aNormal);
  vec3 albedo = aColor * iColor.rgb;
  vAmbient = albedo * Ambient(n);
  vDirect = albedo * uLightColor.rgb * max(dot(n, -uLightDirection.xyz), 0.0);
  vAlpha = iColor.a;
  vShadow = ShadowPoint(world.xyz, n);
#else
  vColor = vec4(aColor, 1.0) * iColor;
#endif
  vWorld = world.xyz;
  gl_Position = uViewProjection * world;
#ifdef OUTLINE
  vec2 o = (uViewProjection * vec4(WorldNormal(aOutlineNormal), 0.0)).xy;
  if (dot(o, o) > 0.0)
    gl_Position.xy += normalize(o) * (2.0 * uOutlineWidth / uViewport.xy) * gl_Position.w;
#endif
}
)";

// The inputs, with their `flat` qualifiers, must match the outputs of kMeshVertex under the same
// defines. In Sunlit shadows start to fade nine tenths of the way from the map's centre to its
// border: vShadow.x = 0.95 gives fade 0, 0.975 gives 0.5 and 1.0 gives full sun. For LIT, step()
// makes fade 1 from 0.15 below the water level down. GLOW discards when its box is empty, since
// `size` is a divisor; its band falls to about 0.61 at d = 0.1. Shimmer shows only where both
// sines are near their peak, as their sum must pass 1.7 of at most 2.
constexpr const char* kMeshFragment = R"(
in vec3 vWorld;
#if defined(LIT) || defined(WATER)
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
#endif
#if defined(LIT)
in vec3 vAmbient;
in vec3 vDirect;
in float vAlpha;
#elif defined(WATER)
flat in vec4 vBase;
flat in vec3 vDirect;
#else
in vec4 vColor;
#endif
#ifdef GLOW
uniform vec4 uScreenBound;  // min x, max x, min y, max y in viewport units
uniform vec2 uGlowOffset;
#endif
out vec4 outColor;

#if defined(LIT) || defined(WATER)
// The share of the sun that reaches this point: one filtered look into the shadow map (it
// compares four texels); toward the border of the map the shadows fade out, and `fade` (1)
// takes them away.
float Sunlit(float fade) {
  if (uFog.w == 0.0) return 1.0;
  vec2 centred = abs(vShadow.xy - 0.5);
  fade = max(fade, smoothstep(0.9, 1.0, max(centred.x, centred.y) * 2.0));
  return mix(texture(uShadowMap, vShadow), 1.0, fade);
}
#endif

// Only programs for a camera with fog have any: a pixel without pays nothing for it.
#ifdef WATER
// sin(x) within 0.001 for a few instructions: a parabola through a period, refined once (the
// software renderer's own sine reduces its range first and costs several times as much).
float Sine(float x) {
  float y = fract(x * 0.15915494 + 0.5) * 2.0 - 1.0;  // x's place in its period, -1..1
  y = 4.0 * y * (1.0 - abs(y));
  return 0.225 * (y * abs(y) - y) + y;
}
#endif

vec3 Fogged(vec3 c) {
#ifdef FOG
  float f = clamp((distance(vWorld, uCamera.xyz) - uFog.x) * uFog.y, 0.0, 1.0);
  c = mix(c, uFogColor.rgb, f * f * (3.0 - 2.0 * f));
#endif
  return c;
}

void main() {
#if defined(GLOW)
  // A soft diagonal band over the object's screen box; the offset sweeps it across.
  vec2 size = uScreenBound.yw - uScreenBound.xz;
  if (size.x <= 0.0 || size.y <= 0.0) discard;
  vec2 local = (gl_FragCoord.xy / uViewport.xy - uScreenBound.xz) / size + uGlowOffset;
  float d = local.x - local.y;
  float band = exp(-d * d / 0.02);
  outColor = vec4(vColor.rgb * band * vColor.a, 1.0);
#elif defined(OUTLINE)
  outColor = vec4(vColor.rgb, 1.0);
#elif defined(WATER)
  // A shimmer drifting with time over the faceted surface.
  vec2 p = vWorld.xz;
  float t = uFog.z;
  float ripple = Sine(dot(p, vec2(2.7, 1.6)) + t * 1.6) + Sine(dot(p, vec2(-1.9, 3.1)) - t * 1.2);
  float shimmer = smoothstep(1.7, 1.98, ripple);
  vec3 c = vBase.rgb + (vDirect + uLightColor.rgb * (shimmer * 0.16)) * Sunlit(0.0);
  outColor = vec4(Fogged(c), vBase.a);
#elif defined(LIT)
  // Under the water line (below its waves) the surface above takes the shadows, and things
  // take the colour of the water with depth.
  float under = uViewport.z - vWorld.y;
  vec3 c = vAmbient + vDirect * Sunlit(step(0.15, under));
  float deep = clamp(under * uUnderwater.a, 0.0, 1.0);
  c = mix(c, uUnderwater.rgb, deep * deep * (3.0 - 2.0 * deep));
  outColor = vec4(Fogged(c), vAlpha);
#else
  outColor = vec4(Fogged(vColor.rgb), vColor.a);
#endif
}
)";

// Depth only, from the sun: what casts shadows.
constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 iModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * iModel * vec4(aPosition, 1.0); }
)";

// The empty main is enough: with no write to gl_FragDepth, the depth test and the depth buffer use
// the depth that rasterizing gives, and no colour output is declared.
constexpr const char* kDepthFragment = R"(
void main() {}
)";

// Positions go straight to the view projection, with no model matrix. The fragment stage reads
// aUv.z as a switch: above 0.5 the sprite repeats, otherwise it is clamped. With aRect = (0.5,
// 0.25, 0.25, 0.125), a u of 1.25 samples x = 0.5625 when repeating and 0.75 when clamped.
// vFromEye carries the vector and not its length, because lengths do not interpolate linearly:
// corners at (-3, 4) and (3, 4) from the eye are both 5 away, yet the point between them is 4
// away.
constexpr const char* kEffectVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aUv;
layout(location = 2) in vec4 aRect;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCamera;
out vec4 vColor;
#ifndef PLAIN
out vec4 vUv;
out vec4 vRect;
#endif
#ifdef FOG
out vec3 vFromEye;
#endif
void main() {
  vColor = aColor;
#ifndef PLAIN
  vUv = aUv;
  vRect = aRect;
#endif
#ifdef FOG
  vFromEye = aPosition - uCamera;
#endif
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// A sprite of the atlas (its rect), or with PLAIN a plain colour (triangles whose rect is
// empty, drawn apart so that a panel reads no texture); in the world also the fog where the
// camera has any (the HUD has none).
constexpr const char* kEffectFragment = R"(
in vec4 vColor;
#ifndef PLAIN
in vec4 vUv;
in vec4 vRect;
uniform sampler2D uAtlas;
#endif
#ifdef FOG
in vec3 vFromEye;
uniform vec3 uFogColor;
uniform vec2 uFog;  // start, 1 / (end - start) (0: no fog)
#endif
out vec4 outColor;
void main() {
  vec4 c = vColor;
#ifndef PLAIN
  vec2 uv = vUv.z > 0.5 ? fract(vUv.xy) : clamp(vUv.xy, 0.0, 1.0);
  c *= texture(uAtlas, vRect.xy + uv * vRect.zw);
#endif
#ifdef FOG
  float f = clamp((length(vFromEye) - uFog.x) * uFog.y, 0.0, 1.0);
  c.rgb = mix(c.rgb, uFogColor, f * f * (3.0 - 2.0 * f));
#endif
  outColor = c;
}
)";

// Compiles one stage; `name` serves only the log. A shader that failed is returned too, so the
// link that follows fails and logs a second message: the first one logged holds the cause.
Shader CompileStage(GLenum stage, const std::string& defines, const char* body,
                    const char* name) {
  Shader shader(glCreateShader(stage));
  // GLSL wants #version ahead of everything else, and the defines must precede the body whose #if
  // lines test them.
  const char* parts[] = {kVersion, defines.c_str(), body};
  // The null lengths mean that each part ends at its terminating zero. GL copies the text, so
  // `defines` need not outlive the call.
  glShaderSource(shader.get(), 3, parts, nullptr);
  glCompileShader(shader.get());
  GLint ok = 0;
  glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // Zero-filled, so it is a valid empty string even if the driver writes nothing; a longer log
    // is cut to 1023 characters.
    char log[1024] = {};
    glGetShaderInfoLog(shader.get(), sizeof log, nullptr, log);
    Log(std::string("RENDER: the ") + name + " shader does not compile: " + log);
  }
  return shader;
}

// Gives both stages the same defines, which keeps the outputs of one and the inputs of the other
// in step under their #if lines. The finished program runs without its shader objects, so `vs` and
// `fs` are needed only until the link is done; GL keeps a deleted shader for as long as a program
// has it attached.
Program Link(const std::string& defines, const char* vertex, const char* fragment,
             const char* name) {
  Shader vs = CompileStage(GL_VERTEX_SHADER, defines, vertex, name);
  Shader fs = CompileStage(GL_FRAGMENT_SHADER, defines, fragment, name);
  Program program(glCreateProgram());
  glAttachShader(program.get(), vs.get());
  glAttachShader(program.get(), fs.get());
  glLinkProgram(program.get());
  GLint ok = 0;
  // Linking can fail even when both stages compiled, for instance when an input of the fragment
  // stage has no matching output in the vertex stage, so it has a check of its own.
  glGetProgramiv(program.get(), GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program.get(), sizeof log, nullptr, log);
    Log(std::string("RENDER: the ") + name + " shader does not link: " + log);
  }
  return program;
}

}  // namespace

// Builds the program for one shading, with or without fog. Only the block binding is set here; the
// outline, glow and shadow map uniforms are left at their initial values for the caller to set.
Program MakeMeshProgram(MeshShading shading, bool fog) {
  // Indexed by the value of `shading`, so the order here and in kNames must follow MeshShading,
  // and a new shading needs an entry in both. No source tests UNLIT: it selects the #else
  // branches.
  static constexpr const char* kDefines[] = {"#define LIT\n", "#define UNLIT\n",
                                             "#define OUTLINE\n", "#define GLOW\n",
                                             "#define WATER\n"};
  static constexpr const char* kNames[] = {"lit", "unlit", "outline", "glow", "water"};
  // Each define ends in a newline because a directive needs a line to itself. The block goes in
  // with the defines so that both stages declare it from the same text, as linking requires.
  std::string defines = std::string(kDefines[shading]) + (fog ? "#define FOG\n" : "") + kFrameBlock;
  Program program = Link(defines, kMeshVertex, kMeshFragment, kNames[shading]);
  // GLSL 3.30 cannot name a binding point in the source, so it is set by the block's index once
  // the program is linked; linking again would reset it to 0. A program that failed to link yields
  // GL_INVALID_INDEX, which glUniformBlockBinding would reject with an error.
  GLuint block = glGetUniformBlockIndex(program.get(), "Frame");
  if (block != GL_INVALID_INDEX) glUniformBlockBinding(program.get(), block, kFrameBinding);
  return program;
}
// The two flags are independent and give four programs; with neither, `defines` is empty and the
// result is a textured sprite without fog. All four log under the same name. Where FOG is off
// nothing reads uCamera, so its location may be -1, which glUniform calls ignore.
Program MakeEffectProgram(bool fog, bool plain) {
  std::string defines = std::string(fog ? "#define FOG\n" : "") + (plain ? "#define PLAIN\n" : "");
  return Link(defines, kEffectVertex, kEffectFragment, "effect");
}
// Needs no defines, as there is one variant. Its attribute locations, 0 for the position and 4 to
// 7 for the model matrix, are those of kMeshVertex, so a vertex array set up for the mesh programs
// feeds this one too.
Program MakeDepthProgram() { return Link("", kDepthVertex, kDepthFragment, "depth"); }

}  // namespace engine::gl
