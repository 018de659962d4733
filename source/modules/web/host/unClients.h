// What one machine may hold of the server. Apache has few threads and the event MPM a bounded table of connections,
// and a machine that sends or reads slowly, or asks without end, would keep either for as long as it liked. So:
// - Its requests are gathered whole, head and body, without a thread (unGatherer.h).
// - It keeps at most eight connections for each thread.
// - It holds at most 32 MB of the server's memory: in the bodies that are gathered, and in the answers that the MPM
//   sends after the page is done. Beyond that its new requests are refused at once, with 503 and a time to try again;
//   an answer that has begun is always sent whole, however slowly its client reads.
// - It has at most its share of the pages that wait for the database in progress (unTurns.h).
// Many participants may share one address, so requests that arrive as browsers send them, and answers that are read at
// once, are served however many there are. A proxy that mod_remoteip believes keeps the connections of all of its
// clients, and has four times the bounds of one machine; its clients' pages see the addresses that it names.
#pragma once

#include <cstddef>

struct request_rec;

namespace velmarion {

// Called when the module registers its hooks.
void RegisterClientHooks();

// After the page has handed its answer to Apache, in memory: it is held against the client's memory until it is sent.
void HoldAnswer(request_rec& record, size_t bytes);
// The page is done with the request.
void EndPage(request_rec& record) noexcept;

}  // namespace velmarion
