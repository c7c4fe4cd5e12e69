// Packed-folder packages: every record read, its path checked and its
// contents decompressed, without touching the disk.
#include "fuzzsupport.h"
#include "update/foldercompressor.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::seedKey();
    QBuffer in;
    in.setData(reinterpret_cast<const char *>(data), int(size));
    in.open(QIODevice::ReadOnly);
    QString path;
    QByteArray contents;
    while (FolderCompressor::readRecord(in, &path, &contents) == 1) {
        FolderCompressor::safeRelativePath(path);
        QByteArray out;
        FolderCompressor::uncompressContents(contents, &out);
    }
    return 0;
}
