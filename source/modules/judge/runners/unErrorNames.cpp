#include "modules/judge/runners/unErrorNames.h"

#include <fmt/core.h>

namespace velmarion {

namespace {

// Free Pascal's run-time errors. With SysUtils each becomes an exception, and an uncaught one exits with the last.
enum TPascalError : unsigned {
  PascalDivisionByZero = 200,
  PascalStackOverflow = 202,
  PascalFloatOverflow = 205,
  PascalInvalidFloat = 207,
  PascalFloatDivision = 208,
  PascalIntegerOverflow = 215,
  PascalAccessViolation = 216,
  PascalUnhandledException = 217,
};

TFault FaultOfPascalError(unsigned exitCode) {
  switch (exitCode) {
    case PascalDivisionByZero: return TFault::IntegerDivision;
    case PascalStackOverflow: return TFault::StackOverflow;
    case PascalFloatOverflow: return TFault::FloatOverflow;
    case PascalInvalidFloat: return TFault::FloatInvalid;
    case PascalFloatDivision: return TFault::FloatDivision;
    case PascalIntegerOverflow: return TFault::IntegerOverflow;
    case PascalAccessViolation: return TFault::AccessViolation;
    default: return TFault::None;
  }
}

}  // namespace

std::string_view LastErrorName(TStartError error) {
  switch (error) {
    case TStartError::FileNotFound: return "ERROR_FILE_NOT_FOUND";
    case TStartError::PathNotFound: return "ERROR_PATH_NOT_FOUND";
    case TStartError::AccessDenied: return "ERROR_ACCESS_DENIED";
    case TStartError::InvalidName: return "ERROR_INVALID_NAME";
    case TStartError::NotAProgram: return "ERROR_INVALID_ACCESS";
    case TStartError::Other: break;
  }
  return "ERROR_INVALID_FUNCTION";
}

std::string ExceptionCodeName(TFault fault, unsigned code) {
  switch (fault) {
    case TFault::AccessViolation: return "EXCEPTION_ACCESS_VIOLATION";
    case TFault::StackOverflow: return "EXCEPTION_STACK_OVERFLOW";
    case TFault::IllegalInstruction: return "EXCEPTION_ILLEGAL_INSTRUCTION";
    case TFault::PrivilegedInstruction: return "EXCEPTION_PRIV_INSTRUCTION";
    case TFault::IntegerDivision: return "EXCEPTION_INT_DIVIDE_BY_ZERO";
    case TFault::IntegerOverflow: return "EXCEPTION_INT_OVERFLOW";
    case TFault::FloatDivision: return "EXCEPTION_FLT_DIVIDE_BY_ZERO";
    case TFault::FloatOverflow: return "EXCEPTION_FLT_OVERFLOW";
    case TFault::FloatInvalid: return "EXCEPTION_FLT_INVALID_OPERATION";
    case TFault::Abort: return "cCppException";  // an uncaught one ends in abort()
    case TFault::Interrupt: return "CONTROL_C_EXIT";
    case TFault::None:
    case TFault::OtherSignal: break;
  }
  return fmt::format("{0} (0x{0:08X})", code);
}

std::string ExitCodeName(TSyntaxNumber syntax, unsigned exitCode) {
  if (syntax != TSyntaxNumber::Pas) return ExceptionCodeName(TFault::None, exitCode);
  if (exitCode == PascalUnhandledException) return "cDelphiException";
  return ExceptionCodeName(FaultOfPascalError(exitCode), exitCode);
}

}  // namespace velmarion
