#pragma once

#include <QByteArray>
#include <sys/types.h>

// Who is at the other end of an accepted TCP connection on 127.0.0.1: the
// user that owns the client's socket, found through the kernel's socket
// diagnostics (NETLINK_SOCK_DIAG), or in /proc/net/tcp when those are not
// available.
class LoopbackPeer
{
public:
    // The owner uid of the peer socket of the accepted, connected IPv4 socket
    // fd. Returns false when the peer is not on 127.0.0.0/8 or its owner
    // cannot be found.
    static bool ownerUid(int fd, uid_t *uid);

    // Test seam for the fallback: the owner of the socket with the given
    // local and remote ports (host byte order) in a /proc/net/tcp table.
    static bool ownerFromProcTable(const QByteArray &table, quint32 localAddr,
                                   quint16 localPort, quint32 remoteAddr,
                                   quint16 remotePort, uid_t *uid);
};
