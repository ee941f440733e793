// Move-only owners of OpenGL objects: each deletes its object when it ends. They need the
// context current wherever they are made or end.
#pragma once

#include <epoxy/gl.h>

#include <utility>

namespace engine::gl {

// The delete function is part of the type, so a Buffer can't be passed where a Texture is wanted.
// Id 0 means no object: the state of a default or moved-from owner, for which nothing is deleted.
template <void (*Delete)(GLuint)>
class Name {
 public:
  Name() = default;
  explicit Name(GLuint id) : id_(id) {}
  ~Name() { Reset(); }
  Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  Name& operator=(Name&& other) noexcept {
    // Without this test a self-move would delete the object it should keep.
    if (this != &other) {
      Reset();
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;

  GLuint get() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  void Reset() {
    if (id_) Delete(id_);
    id_ = 0;
  }
  GLuint id_ = 0;
};

// These wrappers give the delete calls the one signature Name takes. The epoxy entry points are
// function pointers filled in at run time, which can't be template arguments.
inline void DeleteBuffer(GLuint id) { glDeleteBuffers(1, &id); }
inline void DeleteVertexArray(GLuint id) { glDeleteVertexArrays(1, &id); }
inline void DeleteTexture(GLuint id) { glDeleteTextures(1, &id); }
inline void DeleteShader(GLuint id) { glDeleteShader(id); }
inline void DeleteProgram(GLuint id) { glDeleteProgram(id); }
inline void DeleteFramebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }

using Buffer = Name<DeleteBuffer>;
using VertexArray = Name<DeleteVertexArray>;
using Texture = Name<DeleteTexture>;
using Shader = Name<DeleteShader>;
using Program = Name<DeleteProgram>;
using Framebuffer = Name<DeleteFramebuffer>;

// glGen* only reserves a name; the object takes shape when it is first bound.
inline Buffer MakeBuffer() {
  GLuint id = 0;
  glGenBuffers(1, &id);
  return Buffer(id);
}
inline VertexArray MakeVertexArray() {
  GLuint id = 0;
  glGenVertexArrays(1, &id);
  return VertexArray(id);
}
inline Texture MakeTexture() {
  GLuint id = 0;
  glGenTextures(1, &id);
  return Texture(id);
}
inline Framebuffer MakeFramebuffer() {
  GLuint id = 0;
  glGenFramebuffers(1, &id);
  return Framebuffer(id);
}

}  // namespace engine::gl
