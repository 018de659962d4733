#pragma once

#include "modules/judge/runners/unDebugger.h"

namespace velmarion {

// Runs scripts and whatever else the configuration names. Its policy watches no call; confinement holds all the same.
class TDebuggerWin32Custom : public TDebugger {
 public:
  explicit TDebuggerWin32Custom(TSandbox& sandbox)
      : TDebugger("TDebuggerWin32Custom", TRuntimeClass::Custom, sandbox) {}
};

}  // namespace velmarion
