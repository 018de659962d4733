#include "platform/unLibrary.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <stdexcept>

namespace velmarion {

// The code stays mapped after closing: the database client leaves threads and exit handlers behind that run it.
TDynamicLibrary::TDynamicLibrary(std::string name)
    : Name(std::move(name)), Handle(dlopen(Name.c_str(), RTLD_NOW | RTLD_NODELETE), dlclose) {
  if (!Handle) throw std::runtime_error(fmt::format("Can't load library {}", Name));
}

void* TDynamicLibrary::Find(const char* name) const {
  void* address = dlsym(Handle.get(), name);
  if (address == nullptr) throw std::runtime_error(fmt::format("Can't find procedure {} in {}", name, Name));
  return address;
}

}  // namespace velmarion
