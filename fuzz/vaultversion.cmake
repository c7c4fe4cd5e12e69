vantrel_fuzz_target(vaultversion SOURCES ${_src}/engine/qelvaultversion.cpp)
