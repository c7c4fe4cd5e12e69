// The update service's reply: any bytes through the XML reader and the offer
// rules.
#include "fuzzsupport.h"
#include "update/updatereply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::seedKey();
    UpdateOffer offer;
    UpdateReply::parse(QByteArray(reinterpret_cast<const char *>(data), int(size)), &offer);
    return 0;
}
