// Weak stand-ins for the parts of the loopback library that the vault drive
// uses, so the drive builds and serves FUSE before the library is linked in.
// The library's own definitions replace these at link time.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "drive/kfs.h"

struct kfscontents {
    std::vector<char *> names;
};

extern "C" {

__attribute__((weak)) kfscontents *kfscontents_create(void)
{
    return new kfscontents;
}

__attribute__((weak)) void kfscontents_append(kfscontents *list, const char *name)
{
    if (list && name)
        list->names.push_back(strdup(name));
}

__attribute__((weak)) uint64_t kfscontents_count(const kfscontents *list)
{
    return list ? list->names.size() : 0;
}

__attribute__((weak)) const char *kfscontents_at(const kfscontents *list, uint64_t index)
{
    return list && index < list->names.size() ? list->names[size_t(index)] : nullptr;
}

__attribute__((weak)) void kfscontents_destroy(kfscontents *list)
{
    if (!list)
        return;
    for (char *n : list->names)
        free(n);
    delete list;
}

__attribute__((weak)) void kfs_unmount(int) {}

__attribute__((weak)) uint16_t kfs_port(void)
{
    return 0;
}

} // extern "C"

__attribute__((weak)) int kfs_mount_with(const kfsfilesystem *, KfsMountProvider *)
{
    errno = ENXIO;
    return -1;
}

__attribute__((weak)) std::string kfs_export_path(int)
{
    return std::string();
}
