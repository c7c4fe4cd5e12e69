// The sidebar plug-in's property-list reader over arbitrary bytes.
#include "plistreader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const PlistValue v = PlistReader::parse(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)));
    v.string(QStringLiteral("CFBundleIdentifier"));
    return 0;
}
