#pragma once

// The NFS version 3 and MOUNT version 3 procedures of the loopback server.
// This header stays free of the RPC headers so that code using another NFS
// implementation's type names can include it.

#include <cstddef>
#include <cstdint>

struct svc_req;
struct __rpc_svcxprt;

unsigned long kfs_nfs_program();
unsigned long kfs_mount_program();
void kfs_nfs3_dispatch(svc_req *request, __rpc_svcxprt *transport);
void kfs_mount3_dispatch(svc_req *request, __rpc_svcxprt *transport);

// The NFS status for an errno value a callback stored, or 0 when the value
// has no NFS status (the procedure then answers its default).
uint32_t kfs_nfsstatus_from_errno(int error);

// Decodes data as the arguments of NFS procedure proc and frees them again;
// for fuzzing the decoders. Returns whether they decoded.
bool kfs_nfs3_decode_arguments(uint32_t proc, const uint8_t *data, size_t size);
