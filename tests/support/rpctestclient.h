#pragma once
// A raw ONC RPC client over TCP on 127.0.0.1 with a hand-written XDR
// encoder, for protocol tests that need requests no regular client would
// send (forged handles, counts larger than the data, names with NUL).

#include <QByteArray>
#include <QtGlobal>

class XdrWriter
{
public:
    XdrWriter &u32(quint32 v);
    XdrWriter &u64(quint64 v);
    XdrWriter &opaque(const QByteArray &data); // variable length, padded
    XdrWriter &fixed(const QByteArray &data);  // fixed length, padded
    XdrWriter &raw(const QByteArray &data);    // bytes as they are
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

class XdrReader
{
public:
    explicit XdrReader(const QByteArray &bytes) : m_bytes(bytes) {}
    quint32 u32();
    quint64 u64();
    QByteArray opaque();
    QByteArray fixed(int size);
    bool ok() const { return m_ok; }
    bool atEnd() const { return m_pos >= m_bytes.size(); }

private:
    QByteArray m_bytes;
    int m_pos = 0;
    bool m_ok = true;
};

class RpcTestClient
{
public:
    struct Reply {
        bool received = false;
        quint32 replyStat = 0;  // 0 accepted, 1 denied
        quint32 acceptStat = 0; // 0 success, 4 garbage arguments, ...
        quint32 rejectStat = 0; // when denied: 1 auth error
        QByteArray body;        // the procedure's result
        int recordSize = 0;     // bytes of the whole reply record
    };

    RpcTestClient() = default;
    ~RpcTestClient();
    RpcTestClient(const RpcTestClient &) = delete;
    RpcTestClient &operator=(const RpcTestClient &) = delete;

    bool connectTo(quint16 port);
    // Credentials of the following calls: AUTH_UNIX with this uid and gid.
    void setUnixCredentials(quint32 uid, quint32 gid) { m_uid = uid; m_gid = gid; m_unix = true; }
    void setNoCredentials() { m_unix = false; }

    Reply call(quint32 program, quint32 version, quint32 procedure, const QByteArray &args);
    Reply nfs(quint32 procedure, const QByteArray &args) { return call(100003, 3, procedure, args); }

    // MNT of an export path; the root handle, empty on failure (status set).
    QByteArray mount(const QByteArray &exportPath, quint32 *status);

private:
    bool sendAll(const QByteArray &data);
    bool readExactly(char *out, int size);

    int m_fd = -1;
    quint32 m_xid = 0x4b000000;
    bool m_unix = true;
    quint32 m_uid = 0;
    quint32 m_gid = 0;
};
