vantrel_fuzz_target(updatereply SOURCES ${_src}/update/updatereply.cpp)
