// Whole blobs, to and from memory.
#pragma once

#include <string>
#include <string_view>

#include "modules/database/client/unTransaction.h"

namespace velmarion {

// A failure leaves `bytes` as they were.
TStatus ReadBlob(TTransaction& transaction, ISC_QUAD id, std::string& bytes);
// The new blob lasts only if a row takes its id before the transaction ends.
TStatus WriteBlob(TTransaction& transaction, std::string_view bytes, ISC_QUAD& id);

}  // namespace velmarion
