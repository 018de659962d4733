/*
 * Turns the signal that holds a traced thread into a fault by asking ptrace for its details, and
 * for a segmentation fault also for the registers. The caller must be the thread's tracer and ask
 * while the thread is still stopped, before resuming it; a refused request for the signal yields
 * OtherSignal.
 */
#include "platform/confinement/helper/unFaults.h"

#include <sys/ptrace.h>
#include <sys/user.h>

#include <csignal>
#include <cstdint>

namespace velmarion {

namespace {

bool IsNearStackPointer(pid_t thread, const void* address) {
  constexpr uint64_t Reach = 64 << 10;
  user_regs_struct registers{};
  if (ptrace(PTRACE_GETREGS, thread, nullptr, &registers) != 0) return false;
  const auto place = reinterpret_cast<uint64_t>(address);
  // The sums avoid a subtraction that could wrap around at low addresses. With a reach of 65536
  // bytes, an access 32 KiB below rsp counts as stack overflow, while a null address does not.
  return place + Reach >= registers.rsp && place <= registers.rsp + Reach;
}

TFault ArithmeticFault(int code) {
  switch (code) {
    case FPE_INTDIV: return TFault::IntegerDivision;
    case FPE_INTOVF: return TFault::IntegerOverflow;
    case FPE_FLTDIV: return TFault::FloatDivision;
    case FPE_FLTOVF: return TFault::FloatOverflow;
    // Underflow and inexact results end here too.
    default: return TFault::FloatInvalid;
  }
}

}  // namespace

TFault FaultOfPendingSignal(pid_t thread) {
  siginfo_t signal{};
  if (ptrace(PTRACE_GETSIGINFO, thread, nullptr, &signal) != 0) return TFault::OtherSignal;
  switch (signal.si_signo) {
    case SIGSEGV: return IsNearStackPointer(thread, signal.si_addr) ? TFault::StackOverflow : TFault::AccessViolation;
    case SIGBUS: return TFault::AccessViolation;
    case SIGILL: return signal.si_code == ILL_PRVOPC ? TFault::PrivilegedInstruction : TFault::IllegalInstruction;
    case SIGFPE: return ArithmeticFault(signal.si_code);
    case SIGABRT: return TFault::Abort;
    case SIGINT: return TFault::Interrupt;
    default: return TFault::OtherSignal;
  }
}

}  // namespace velmarion
