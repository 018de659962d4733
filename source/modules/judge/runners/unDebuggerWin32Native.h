#pragma once

#include "modules/judge/runners/unDebugger.h"

namespace velmarion {

// Runs C++ and Pascal programs, every compiler, and every checker that judges a submission.
class TDebuggerWin32Native : public TDebugger {
 public:
  explicit TDebuggerWin32Native(TSandbox& sandbox)
      : TDebugger("TDebuggerWin32Native", TRuntimeClass::Native, sandbox) {}
};

}  // namespace velmarion
