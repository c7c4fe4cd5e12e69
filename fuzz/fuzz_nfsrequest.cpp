// Arguments of the loopback NFS server's procedures: the first byte picks
// the procedure, the rest is decoded as its XDR arguments and freed again;
// the same bytes are also resolved as a file handle.
#include "drive/kfsnfs.h"
#include "drive/kfstable.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    kfs_nfs3_decode_arguments(data[0] % 23, data + 1, size - 1);
    KfsSlotRef slot;
    std::string path;
    uint64_t id = 0;
    kfs_resolve_handle(data + 1, size - 1, &slot, &path, &id);
    return 0;
}
