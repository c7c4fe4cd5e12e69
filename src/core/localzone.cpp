#include "core/localzone.h"

#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace
{
// The C library's default zone file; Qt reads ":/etc/localtime" as the
// system's zone too.
constexpr const char ZoneFile[] = "/etc/localtime";
constexpr const char PinnedValue[] = ":/etc/localtime";
} // namespace

void LocalZone::pin()
{
    if (std::getenv("TZ") != nullptr || ::access(ZoneFile, R_OK) != 0)
        return;
    if (::setenv("TZ", PinnedValue, 0) == 0)
        ::tzset();
}
