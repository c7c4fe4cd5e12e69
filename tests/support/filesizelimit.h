#pragma once
// Limits the size of any file this process writes (RLIMIT_FSIZE) while the
// object lives, so writes beyond the limit fail with EFBIG the way they do on
// a full disk. Works for root too, unlike file permissions. SIGXFSZ is ignored
// meanwhile so the failure reaches the caller instead of ending the process.

#include <csignal>
#include <sys/resource.h>

namespace TestSupport {

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = m_old;
        r.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &r);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old;
    void (*m_oldHandler)(int);
};

} // namespace TestSupport
