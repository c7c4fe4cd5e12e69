# With the vault list's records, whose registered type a setting may hold.
vantrel_fuzz_target(settings SOURCES ${_src}/core/qelsettings.cpp ${_src}/core/storeddate.cpp
                                     ${_src}/engine/qelfilesystementry.cpp
                                     ${_src}/engine/qelvaulttype.cpp)
