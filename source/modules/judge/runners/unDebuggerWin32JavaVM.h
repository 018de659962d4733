#pragma once

#include "modules/judge/runners/unDebugger.h"

namespace velmarion {

// Runs Java programs.
class TDebuggerWin32JavaVM : public TDebugger {
 public:
  TDebuggerWin32JavaVM() : TDebugger("TDebuggerWin32JavaVM", TRuntimeClass::JavaVM) {}
};

}  // namespace velmarion
