vantrel_fuzz_target(sysfs SOURCES ${_src}/platform/linuxusbenumerator.cpp
                                  ${_src}/platform/mounttable.cpp ${_src}/core/usbstick.cpp)
