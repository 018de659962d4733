// The reference for a page: the statements that it makes, and nothing else. They are recorded at the client library
// while the page runs, so they follow whatever it comes to do. Only one thread may use the library meanwhile.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "modules/database/client/unConnection.h"
#include "modules/database/unEngine.h"

namespace velmarion {

class TBareReads {
 public:
  // Records `action`, which must only read.
  TBareReads(TEngine& engine, const std::function<void()>& action);

  // The same calls of the library, into buffers made beforehand; nothing is done with the rows.
  void Repeat();

 private:
  struct TValue {
    short Type;
    std::string Bytes;
  };

  struct TExecution {
    std::vector<TValue> Parameters;
    bool IsList;
    std::vector<ISC_QUAD> Blobs;
  };

  struct TRead {
    std::string Text;
    std::vector<TExecution> Executions;
  };

  struct TCell {
    static constexpr int WidestColumn = 1024;

    alignas(ISC_INT64) char Data[WidestColumn];
    short IsNull;
  };

  void NoteExecution(const XSQLDA* input, bool isList);
  void Execute(isc_stmt_handle& statement, TExecution& execution);
  void ReadBlob(ISC_QUAD& id);

  static constexpr int Capacity = 64;

  TFirebirdConnection& Connection;
  std::vector<TRead> Reads;
  std::vector<TCell> Row{Capacity};
  std::vector<char> InputBytes = std::vector<char>(XSQLDA_LENGTH(Capacity));
  std::vector<char> OutputBytes = InputBytes;
  XSQLDA* const Input = reinterpret_cast<XSQLDA*>(InputBytes.data());
  XSQLDA* const Output = reinterpret_cast<XSQLDA*>(OutputBytes.data());
};

}  // namespace velmarion
