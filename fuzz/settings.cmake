vantrel_fuzz_target(settings SOURCES ${_src}/core/qelsettings.cpp ${_src}/core/storeddate.cpp)
