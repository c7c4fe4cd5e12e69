vantrel_fuzz_target(urilist SOURCES ${_src}/platform/urilist.cpp)
