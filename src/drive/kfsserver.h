#pragma once

// The loopback server: one TCP socket on 127.0.0.1 and one thread that
// accepts connections of permitted peers and serves NFS version 3 and MOUNT
// version 3 on them.

#include <cstdint>

// Starts the server once per process; later calls return the first result.
// Returns false when it could not start (the reason went to the log).
bool kfs_server_start();
// The thread serving requests, to tell whether a caller is on it.
bool kfs_on_server_thread();
