vantrel_fuzz_target(synclist SOURCES ${_src}/sync/qelsyncentry.cpp ${_src}/sync/syncbytes.cpp)
