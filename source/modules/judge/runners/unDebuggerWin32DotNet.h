#pragma once

#include "modules/judge/runners/unDebugger.h"

namespace velmarion {

// Runs the programs of the .NET languages.
class TDebuggerWin32DotNet : public TDebugger {
 public:
  explicit TDebuggerWin32DotNet(TSandbox& sandbox)
      : TDebugger("TDebuggerWin32DotNet", TRuntimeClass::DotNet, sandbox) {}
};

}  // namespace velmarion
