vantrel_fuzz_target(backupheader SOURCES ${_src}/sync/backupheader.cpp)
