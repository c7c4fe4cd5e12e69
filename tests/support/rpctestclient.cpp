/*
 * Encodes and decodes XDR data and sends ONC RPC calls over one blocking TCP socket to the
 * loopback address. XdrWriter appends big-endian 32-bit words and pads byte strings to a multiple
 * of four. XdrReader reads them back and sets ok() to false instead of reading past the end.
 * call() builds the call header and credentials, sends them as one record fragment, gathers reply
 * fragments up to the last one and splits off the reply header. connectTo() must succeed first,
 * and mount() wraps call() for the mount procedure.
 */
#include "rpctestclient.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

XdrWriter &XdrWriter::u32(quint32 v)
{
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    m_bytes.append(b, 4);
    return *this;
}

XdrWriter &XdrWriter::u64(quint64 v)
{
    u32(quint32(v >> 32));
    return u32(quint32(v));
}

XdrWriter &XdrWriter::fixed(const QByteArray &data)
{
    m_bytes.append(data);
    // Pads to the next multiple of four: 5 bytes get 3 zero bytes, while 8 bytes get none.
    m_bytes.append(QByteArray((4 - data.size() % 4) % 4, '\0'));
    return *this;
}

XdrWriter &XdrWriter::opaque(const QByteArray &data)
{
    u32(quint32(data.size()));
    return fixed(data);
}

XdrWriter &XdrWriter::raw(const QByteArray &data)
{
    m_bytes.append(data);
    return *this;
}

quint32 XdrReader::u32()
{
    if (m_pos + 4 > m_bytes.size()) {
        m_ok = false;
        return 0;
    }
    const uchar *p = reinterpret_cast<const uchar *>(m_bytes.constData()) + m_pos;
    m_pos += 4;
    // Assembles the word with the most significant byte first.
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
}

quint64 XdrReader::u64()
{
    const quint64 high = u32();
    return (high << 32) | u32();
}

QByteArray XdrReader::fixed(int size)
{
    // Rounds the size up to four. fixed(5) needs 8 bytes left, moves past all 8 and returns only
    // the first 5.
    const int padded = (size + 3) & ~3;
    if (size < 0 || m_pos + padded > m_bytes.size()) {
        m_ok = false;
        return QByteArray();
    }
    const QByteArray out = m_bytes.mid(m_pos, size);
    m_pos += padded;
    return out;
}

QByteArray XdrReader::opaque()
{
    const quint32 size = u32();
    // A length larger than the whole buffer fails at once, before fixed() checks it against the
    // bytes that remain.
    if (!m_ok || size > quint32(m_bytes.size())) {
        m_ok = false;
        return QByteArray();
    }
    return fixed(int(size));
}

RpcTestClient::~RpcTestClient()
{
    if (m_fd >= 0)
        close(m_fd);
}

bool RpcTestClient::connectTo(quint16 port)
{
    m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return false;
    // A guard against a server that never answers, not a measure of speed.
    timeval tv = {60, 0};
    setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    sockaddr_in a;
    memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return ::connect(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
}

bool RpcTestClient::sendAll(const QByteArray &data)
{
    int done = 0;
    while (done < data.size()) {
        const ssize_t n = ::send(m_fd, data.constData() + done, size_t(data.size() - done),
                                 MSG_NOSIGNAL);
        // A zero return, or any error other than an interrupt, ends the send. MSG_NOSIGNAL stops a
        // closed peer from raising SIGPIPE.
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            return false;
        }
        done += int(n);
    }
    return true;
}

bool RpcTestClient::readExactly(char *out, int size)
{
    int done = 0;
    while (done < size) {
        const ssize_t n = ::recv(m_fd, out + done, size_t(size - done), 0);
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            return false;
        }
        done += int(n);
    }
    return true;
}

RpcTestClient::Reply RpcTestClient::call(quint32 program, quint32 version, quint32 procedure,
                                         const QByteArray &args)
{
    Reply reply;
    // Without a connected socket, the reply comes back with received still false.
    if (m_fd < 0)
        return reply;
    const quint32 xid = ++m_xid;
    XdrWriter w;
    // Call header: transaction id, message type 0 for a call, RPC version 2, then the program,
    // version and procedure.
    w.u32(xid).u32(0).u32(2).u32(program).u32(version).u32(procedure);
    if (m_unix) {
        XdrWriter cred;
        // AUTH_UNIX body: stamp 0, machine name "test", uid, gid and an empty list of extra
        // groups.
        cred.u32(0).opaque("test").u32(m_uid).u32(m_gid).u32(0);
        w.u32(1).opaque(cred.bytes());
    } else {
        w.u32(0).u32(0);
    }
    w.u32(0).u32(0); // verifier: AUTH_NONE
    w.raw(args);
    const QByteArray body = w.bytes();
    XdrWriter record;
    // Record marking: the top bit flags the last fragment and the low 31 bits hold its length, so
    // the whole call goes out as one final fragment.
    record.u32(0x80000000u | quint32(body.size())).raw(body);
    if (!sendAll(record.bytes()))
        return reply;

    QByteArray message;
    for (;;) {
        char header[4];
        if (!readExactly(header, 4))
            return reply;
        const quint32 mark = XdrReader(QByteArray(header, 4)).u32();
        const int size = int(mark & 0x7fffffff);
        QByteArray fragment(size, '\0');
        if (!readExactly(fragment.data(), size))
            return reply;
        message += fragment;
        // recordSize adds up the fragment lengths only, without the 4-byte marks.
        reply.recordSize += size;
        if (mark & 0x80000000u)
            break;
    }
    XdrReader r(message);
    // The reply must carry the same transaction id and message type 1 for a reply; otherwise
    // received stays false.
    if (r.u32() != xid || r.u32() != 1)
        return reply;
    reply.replyStat = r.u32();
    if (reply.replyStat == 0) {
        r.u32();    // verifier flavor
        r.opaque(); // verifier body
        reply.acceptStat = r.u32();
    } else {
        reply.rejectStat = r.u32();
    }
    if (!r.ok())
        return reply;
    reply.received = true;
    // The result is what follows the header.
    int headerSize = 12 + 4;
    if (reply.replyStat == 0) {
        XdrReader h(message);
        h.u32();
        h.u32();
        h.u32();
        h.u32();
        const QByteArray verf = h.opaque();
        headerSize = 12 + 4 + 4 + ((verf.size() + 3) & ~3) + 4;
    }
    reply.body = message.mid(headerSize);
    return reply;
}

QByteArray RpcTestClient::mount(const QByteArray &exportPath, quint32 *status)
{
    const Reply r = call(100005, 3, 1, XdrWriter().opaque(exportPath).bytes());
    *status = 0xffffffffu;
    if (!r.received || r.replyStat != 0 || r.acceptStat != 0)
        return QByteArray();
    XdrReader body(r.body);
    *status = body.u32();
    if (*status != 0)
        return QByteArray();
    return body.opaque();
}
