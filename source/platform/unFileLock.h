#pragma once

#include <string>

#include "platform/unDescriptor.h"

namespace velmarion {

// An exclusive lock between processes, held from Lock or TryLock until the object goes or its process ends in any way.
// The file is created when missing and never removed. Failures throw std::system_error.
class TFileLock {
 public:
  explicit TFileLock(const std::string& path);

  void Lock();
  // False while another holds it.
  [[nodiscard]] bool TryLock();

 private:
  TDescriptor File;
};

}  // namespace velmarion
