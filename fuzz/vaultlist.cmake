vantrel_fuzz_target(vaultlist SOURCES ${_src}/engine/qelfilesystementry.cpp
                                      ${_src}/engine/qelvaulttype.cpp)
