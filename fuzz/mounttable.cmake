vantrel_fuzz_target(mounttable SOURCES ${_src}/platform/mounttable.cpp)
