#include "loopbackpeer.h"

#include <QFile>
#include <QList>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The connection as seen from the client; every field holds the raw network-order value copied
// from sockaddr_in.
struct Tuple {
    quint32 clientAddr; // network byte order
    quint16 clientPort; // network byte order
    quint32 serverAddr;
    quint16 serverPort;
};

bool diagOwner(const Tuple &t, uid_t *uid)
{
    int nl = socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (nl < 0)
        return false;
    // A two-second receive timeout keeps a silent reply from blocking the caller; recv then fails
    // and the result is false.
    struct timeval tv = {2, 0};
    setsockopt(nl, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);

    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } msg;
    memset(&msg, 0, sizeof msg);
    msg.header.nlmsg_len = sizeof msg;
    msg.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    msg.header.nlmsg_flags = NLM_F_REQUEST;
    msg.header.nlmsg_seq = 1;
    msg.request.sdiag_family = AF_INET;
    msg.request.sdiag_protocol = IPPROTO_TCP;
    // All TCP states are requested, so the match does not depend on the connection's current
    // state.
    msg.request.idiag_states = ~0u;
    // The client's own socket: its source is the client end.
    msg.request.id.idiag_sport = t.clientPort;
    msg.request.id.idiag_dport = t.serverPort;
    msg.request.id.idiag_src[0] = t.clientAddr;
    msg.request.id.idiag_dst[0] = t.serverAddr;
    msg.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    msg.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;

    sockaddr_nl kernel;
    memset(&kernel, 0, sizeof kernel);
    kernel.nl_family = AF_NETLINK;
    bool found = false;
    if (sendto(nl, &msg, sizeof msg, 0, reinterpret_cast<sockaddr *>(&kernel), sizeof kernel) ==
        static_cast<ssize_t>(sizeof msg)) {
        // Only one recv is made; records beyond this buffer are not looked at.
        alignas(nlmsghdr) char buffer[8192];
        ssize_t n = recv(nl, buffer, sizeof buffer, 0);
        if (n > 0) {
            int left = static_cast<int>(n);
            for (nlmsghdr *h = reinterpret_cast<nlmsghdr *>(buffer); NLMSG_OK(h, left);
                 h = NLMSG_NEXT(h, left)) {
                if (h->nlmsg_type != SOCK_DIAG_BY_FAMILY)
                    break; // NLMSG_ERROR or NLMSG_DONE
                if (h->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg)))
                    break;
                const inet_diag_msg *d = static_cast<const inet_diag_msg *>(NLMSG_DATA(h));
                // The reply is checked against the requested tuple before its uid is taken.
                if (d->id.idiag_sport == t.clientPort && d->id.idiag_dport == t.serverPort &&
                    d->id.idiag_src[0] == t.clientAddr && d->id.idiag_dst[0] == t.serverAddr) {
                    *uid = d->idiag_uid;
                    found = true;
                    break;
                }
            }
        }
    }
    close(nl);
    return found;
}

bool parseHexAddress(const QByteArray &field, quint32 *addr, quint16 *port)
{
    const int colon = field.indexOf(':');
    // Accepts only 8 hex digits, a colon and 4 hex digits: 13 bytes with the colon at index 8.
    if (colon != 8 || field.size() != 13)
        return false;
    bool ok1 = false, ok2 = false;
    *addr = field.left(8).toUInt(&ok1, 16); // the kernel prints it as a host-order number
    *port = static_cast<quint16>(field.mid(9).toUInt(&ok2, 16));
    return ok1 && ok2;
}

} // namespace

bool LoopbackPeer::ownerFromProcTable(const QByteArray &table, quint32 localAddr,
                                      quint16 localPort, quint32 remoteAddr, quint16 remotePort,
                                      uid_t *uid)
{
    const QList<QByteArray> lines = table.split('\n');
    // Starts at 1 to skip the header line; simplified() collapses the column padding, so split
    // gives one field per column.
    for (int i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines.at(i).simplified().split(' ');
        // sl local rem st tx:rx tr:when retrnsmt uid ...
        if (f.size() < 8)
            continue;
        quint32 la = 0, ra = 0;
        quint16 lp = 0, rp = 0;
        if (!parseHexAddress(f.at(1), &la, &lp) || !parseHexAddress(f.at(2), &ra, &rp))
            continue;
        if (la != localAddr || lp != localPort || ra != remoteAddr || rp != remotePort)
            continue;
        bool ok = false;
        const uint u = f.at(7).toUInt(&ok);
        // A matching row with an unreadable uid ends the search with false instead of trying later
        // rows.
        if (!ok)
            return false;
        *uid = u;
        return true;
    }
    return false;
}

bool LoopbackPeer::ownerUid(int fd, uid_t *uid)
{
    sockaddr_in self, peer;
    socklen_t selfLen = sizeof self, peerLen = sizeof peer;
    if (getsockname(fd, reinterpret_cast<sockaddr *>(&self), &selfLen) != 0 ||
        getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &peerLen) != 0)
        return false;
    if (self.sin_family != AF_INET || peer.sin_family != AF_INET)
        return false;
    if ((ntohl(peer.sin_addr.s_addr) >> 24) != 127)
        return false;

    // The peer is the client and this socket is the server, so the kernel is asked for the socket
    // whose source is the peer.
    const Tuple t{peer.sin_addr.s_addr, peer.sin_port, self.sin_addr.s_addr, self.sin_port};
    if (diagOwner(t, uid))
        return true;

    // /proc/net/tcp prints each address as the 32-bit value in host order
    // and each port in host order, both in hexadecimal.
    QFile f(QStringLiteral("/proc/net/tcp"));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray table = f.readAll();
    // The address field parses back to the same number s_addr holds, so addresses are passed
    // unconverted; only the ports need ntohs.
    return ownerFromProcTable(table, t.clientAddr, ntohs(t.clientPort), t.serverAddr,
                              ntohs(t.serverPort), uid);
}
