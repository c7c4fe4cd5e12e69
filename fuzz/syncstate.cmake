vantrel_fuzz_target(syncstate SOURCES ${_src}/sync/syncstatecodec.cpp ${_src}/sync/syncbytes.cpp)
