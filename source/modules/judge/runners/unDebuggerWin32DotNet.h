#pragma once

#include "modules/judge/runners/unDebugger.h"

namespace velmarion {

// Runs the programs of the .NET languages.
class TDebuggerWin32DotNet : public TDebugger {
 public:
  TDebuggerWin32DotNet() : TDebugger("TDebuggerWin32DotNet", TRuntimeClass::DotNet) {}
};

}  // namespace velmarion
