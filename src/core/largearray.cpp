#include "largearray.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace
{
// Below this, the ordinary heap: its blocks are reused and already mapped.
constexpr size_t kMapFrom = size_t(1) << 20;
// The huge page size of x86-64 and arm64 (4 KiB granules).
constexpr size_t kHuge = size_t(2) << 20;
} // namespace

void *largeMemoryAllocate(size_t bytes)
{
    if (bytes == 0)
        return nullptr;
    if (bytes < kMapFrom)
        return std::calloc(1, bytes);
    if (bytes > SIZE_MAX - kHuge)
        return nullptr;
    // Mapped with room to start on a huge page boundary; the unused head and
    // tail are given back at once. Fresh anonymous pages read as zero.
    const size_t mapped = bytes + kHuge;
    void *raw = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const uintptr_t start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = (start + kHuge - 1) & ~uintptr_t(kHuge - 1);
    const size_t head = aligned - start;
    const size_t length = (bytes + 4095) & ~size_t(4095);
    if (head > 0)
        ::munmap(raw, head);
    if (mapped - head > length)
        ::munmap(reinterpret_cast<void *>(aligned + length), mapped - head - length);
#ifdef MADV_HUGEPAGE
    ::madvise(reinterpret_cast<void *>(aligned), length, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<void *>(aligned);
}

void largeMemoryFree(void *data, size_t bytes)
{
    if (!data)
        return;
    if (bytes < kMapFrom) {
        std::free(data);
        return;
    }
    ::munmap(data, (bytes + 4095) & ~size_t(4095));
}
