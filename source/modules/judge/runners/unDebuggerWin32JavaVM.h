#pragma once

#include "modules/judge/runners/unDebugger.h"

namespace velmarion {

// Runs Java programs.
class TDebuggerWin32JavaVM : public TDebugger {
 public:
  explicit TDebuggerWin32JavaVM(TSandbox& sandbox)
      : TDebugger("TDebuggerWin32JavaVM", TRuntimeClass::JavaVM, sandbox) {}
};

}  // namespace velmarion
