#pragma once

#include <functional>
#include <type_traits>

#include "modules/database/client/unFBClientLibrary.h"

namespace velmarion {

// Stands in front of one entry point of the loaded client library for as long as it lives: counts the calls,
// and lets chosen ones fail without reaching the library.
template <auto EntryPoint>
class TTap {
 public:
  TTap() {
    Active = this;
    Address() = [](auto... arguments) -> ISC_STATUS {
      const ISC_STATUS fault = Active->OnCall();
      return fault != 0 ? fault : Active->Real(arguments...);
    };
  }
  TTap(const TTap&) = delete;
  TTap& operator=(const TTap&) = delete;
  ~TTap() {
    Address() = Real;
    Active = nullptr;
  }

  // After `spared` more calls, the next `times` fail.
  void Fail(ISC_STATUS fault, int spared = 0, int times = 1) {
    Fault = fault;
    FirstFailing = Calls + spared;
    Times = times;
  }

  int Calls = 0;
  std::function<void()> BeforeCall = [] {};

 private:
  static auto& Address() { return ((*Firebird).*EntryPoint).Address; }

  ISC_STATUS OnCall() {
    BeforeCall();
    const int index = Calls++ - FirstFailing;
    return index >= 0 && index < Times ? Fault : 0;
  }

  static inline TTap* Active = nullptr;
  const std::remove_reference_t<decltype(((*Firebird).*EntryPoint).Address)> Real = Address();
  ISC_STATUS Fault = 0;
  int FirstFailing = 0;
  int Times = 0;
};

using TAttachTap = TTap<&TFBClientLibrary::isc_attach_database>;
using TPrepareTap = TTap<&TFBClientLibrary::isc_dsql_prepare>;
using TExecuteTap = TTap<&TFBClientLibrary::isc_dsql_execute>;
using TSelectOneTap = TTap<&TFBClientLibrary::isc_dsql_execute2>;
using TFetchTap = TTap<&TFBClientLibrary::isc_dsql_fetch>;
using TCommitTap = TTap<&TFBClientLibrary::isc_commit_transaction>;
using TGetSegmentTap = TTap<&TFBClientLibrary::isc_get_segment>;
using TPutSegmentTap = TTap<&TFBClientLibrary::isc_put_segment>;

}  // namespace velmarion
