#pragma once

#include <string>

#include "modules/database/unEngine.h"
#include "support/unTemporaryDirectory.h"

namespace velmarion {

// Gives the embedded Firebird private directories for the rest of this process, and loads the client library.
void PrepareFirebird();

// A database as a new installation has it, in a temporary directory. The passwords are "quill" and "47".
class TTestDatabase {
 public:
  TTestDatabase();

  const TTemporaryDirectory Directory;
  const std::string File;
  TEngine Engine;
};

}  // namespace velmarion
