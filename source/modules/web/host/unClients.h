// What one client may hold of the server. Apache has few threads and the event MPM a bounded table of connections, and
// a client that sends or reads slowly would keep either for as long as it liked. So:
// - A request's head is gathered as it arrives, without a thread, and handed to Apache only when it is whole. It must
//   be whole within 64 KB, and by its first piece after 20 seconds.
// - One address keeps at most eight connections for each thread.
// - One address has a share of a quarter of the threads for what waits for it: bodies being read, and answers that the
//   MPM finishes sending after the page is done. Beyond its share a request waits only briefly for its client, and
//   beyond twice its share not at all.
// Many participants may share one address, so requests that arrive as browsers send them, and answers that are read at
// once, are served however many there are. Behind a proxy that mod_remoteip believes, bodies and answers count for the
// address that the proxy names, and the proxy's own connections are not bounded: it sends each head whole, and it is
// the one that keeps its clients' connections.
#pragma once

#include <string>

struct request_rec;

namespace velmarion {

// Called when the module registers its hooks.
void RegisterClientHooks();

// Held while the body of a request is read.
class TBodyWait {
 public:
  explicit TBodyWait(request_rec& record);
  ~TBodyWait();
  TBodyWait(const TBodyWait&) = delete;
  TBodyWait& operator=(const TBodyWait&) = delete;

 private:
  request_rec& Record;
  std::string Address;
  int Grade;
};

// After the page has handed its answer to Apache, in memory: the MPM may finish sending it within the client's share;
// beyond it the answer is sent at once, waiting briefly or not at all for a client that does not read.
void FinishAnswer(request_rec& record);

}  // namespace velmarion
