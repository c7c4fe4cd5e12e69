#pragma once

// The process's local time zone, read once.
//
// With TZ unset, the C library checks /etc/localtime again on every local-time
// conversion, and Qt asks for such a check before each one: reading a vault
// index of many items spends most of its time on that file. pin() names the
// same zone file in TZ, so the zone is read once and every later conversion
// uses it. A change of the system's zone is then seen at the next start, as
// with any program started with TZ set.
class LocalZone
{
public:
    // Call at the start of main, before any thread exists (it sets an
    // environment variable). Leaves a TZ that is already set, empty included,
    // as it is, and does nothing when the zone file is missing.
    static void pin();
};
