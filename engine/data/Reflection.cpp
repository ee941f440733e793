/*
 * Turns a C++ type into a short name, preferring the registered one over the demangled one.
 */
#include "engine/data/Reflection.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/data/TypeRegistry.h"

namespace engine {

std::string TypeNameOf(const std::type_info& type) {
  if (const std::string* name = TypeRegistry::NameOf(type)) return *name;
  int status = 0;
  // __cxa_demangle returns memory from malloc, hence std::free.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  std::string full = status == 0 ? demangled.get() : type.name();
  // Keeps what follows the last "::", so engine::Door gives Door.
  size_t colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace engine
