#include "kfsserver.h"
#include "kfs.h"
#include "kfsnfs.h"

#include "platform/loopbackpeer.h"

#include <QDebug>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <rpc/rpc.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::once_flag startOnce;
std::atomic<bool> started{false};
std::atomic<uint16_t> serverPort{0}; // host byte order
// Written before started is set, and read only after started is seen true.
std::thread::id serverThreadId;
std::atomic<void (*)(void)> threadBegin{nullptr};
std::atomic<void (*)(void)> threadEnd{nullptr};

// Connection buffers large enough for a whole 64 KiB WRITE or READ record.
constexpr unsigned kBufferSize = 256 * 1024;

// Admits a connection only when its owning uid can be found and is this process's uid or 0.
bool peerPermitted(int fd)
{
    uid_t owner = 0;
    if (!LoopbackPeer::ownerUid(fd, &owner)) {
        qDebug() << "kfs: refused a connection whose owner is unknown";
        return false;
    }
    if (owner != getuid() && owner != 0) {
        qDebug() << "kfs: refused a connection of user" << owner;
        return false;
    }
    return true;
}

void serve(int listener)
{
    if (auto begin = threadBegin.load())
        begin();
    // The two programs are registered once, on the first transport created; the loop ends if that
    // fails.
    bool registered = false;
    std::vector<pollfd> fds;
    for (;;) {
        // Rebuilt on each pass because svc_pollfd changes as transports come and go: entry 0 is
        // the listener and the rest follow the RPC library's order.
        fds.clear();
        fds.push_back({listener, POLLIN, 0});
        for (int i = 0; i < svc_max_pollfd; ++i)
            fds.push_back(svc_pollfd[i]);
        int ready = poll(fds.data(), fds.size(), -1);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            qWarning("kfs: poll failed: %s", strerror(errno));
            break;
        }
        // svc_getreq_poll takes the number of ready entries, so with two ready connections it gets
        // the array after the listener and 2.
        int forRpc = 0;
        for (size_t i = 1; i < fds.size(); ++i)
            if (fds[i].revents)
                ++forRpc;
        if (forRpc > 0)
            svc_getreq_poll(fds.data() + 1, forRpc);

        if (fds[0].revents & POLLIN) {
            const int fd = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            // The listener is non-blocking, so an accept that finds nothing fails here and the
            // loop just polls again.
            if (fd < 0)
                continue;
            if (!peerPermitted(fd)) {
                close(fd);
                continue;
            }
            // Replies are small and come one per request: send each at once.
            const int one = 1;
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            SVCXPRT *xprt = svc_fd_create(fd, kBufferSize, kBufferSize);
            if (!xprt) {
                close(fd);
                continue;
            }
            if (!registered) {
                // Protocol 0: nothing is registered with a port mapper.
                if (!svc_register(xprt, kfs_nfs_program(), 3, kfs_nfs3_dispatch, 0) ||
                    !svc_register(xprt, kfs_mount_program(), 3, kfs_mount3_dispatch, 0)) {
                    qWarning("kfs: unable to register the NFS and MOUNT programs");
                    svc_destroy(xprt);
                    break;
                }
                registered = true;
            }
        }
    }
    // Reached only when poll fails with an error other than EINTR or when registration fails.
    qWarning("kfs: the server loop ended unexpectedly");
    if (auto end = threadEnd.load())
        end();
}

void start()
{
    // Non-blocking, so that a connection that goes away between poll and
    // accept cannot stall the server.
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener < 0) {
        qWarning("kfs: socket failed. %i: %s", errno, strerror(errno));
        return;
    }
    sockaddr_in address;
    memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname then reads back.
    address.sin_port = 0;
    if (bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        qWarning("kfs: bind failed. %i: %s", errno, strerror(errno));
        close(listener);
        return;
    }
    socklen_t length = sizeof address;
    if (getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        qWarning("kfs: getsockname failed. %i: %s", errno, strerror(errno));
        close(listener);
        return;
    }
    if (listen(listener, 64) != 0) {
        qWarning("kfs: listen failed. %i: %s", errno, strerror(errno));
        close(listener);
        return;
    }
    std::thread server(serve, listener);
    serverThreadId = server.get_id();
    server.detach();
    // The port is stored before started is set, so a caller that sees started true also sees the
    // port. If any earlier step fails, started stays false, and because call_once does not run
    // again, every later call returns false.
    serverPort = ntohs(address.sin_port);
    started = true;
}

} // namespace

bool kfs_server_start()
{
    std::call_once(startOnce, start);
    return started;
}

bool kfs_on_server_thread()
{
    return started && std::this_thread::get_id() == serverThreadId;
}

uint16_t kfs_port(void)
{
    return serverPort.load();
}

void kfs_set_thread_begin_callback(void (*callback)(void))
{
    threadBegin = callback;
}

void kfs_set_thread_end_callback(void (*callback)(void))
{
    threadEnd = callback;
}
