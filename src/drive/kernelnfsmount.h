#pragma once

#include <QStringList>

#include "drive/kfs.h"

// Mounts a served slot with the kernel's NFS client (mount -t nfs, version 3
// over TCP, both services on the server's one port, no lock manager). Only
// root may mount NFS.
class KernelNfsMount : public KfsMountProvider
{
public:
    int mount(const KfsMountRequest &request) override;
    int unmount(const std::string &mountPoint) override;

    // The arguments of the mount command for a request.
    static QStringList mountArguments(const KfsMountRequest &request);
    // True when this process may mount NFS (root with mount.nfs present).
    static bool usable(QString *why = nullptr);
};
