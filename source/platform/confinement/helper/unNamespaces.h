// The namespaces that cut a program off from the server and from the network.
#pragma once

#include <sys/types.h>

namespace velmarion {

// Moves the helper into user, network and host-name namespaces of its own. All its runs share them: they are the costly
// ones to make, and a program without capabilities can leave nothing behind in them.
void EnterHelperNamespaces();

// Like fork; the child is process 1 of new process, mount and IPC namespaces, and ends with the helper.
pid_t ForkIntoRunNamespaces();

}  // namespace velmarion
