#pragma once

#include <memory>
#include <string>

namespace velmarion {

// A shared library, loaded for as long as the object lives. Failures throw std::runtime_error.
class TDynamicLibrary {
 public:
  explicit TDynamicLibrary(std::string name);

  template <class TFunction>
  void Bind(TFunction*& entryPoint, const char* name) const {
    entryPoint = reinterpret_cast<TFunction*>(Find(name));
  }

 private:
  void* Find(const char* name) const;

  std::string Name;
  std::unique_ptr<void, int (*)(void*)> Handle;
};

}  // namespace velmarion
