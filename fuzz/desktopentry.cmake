vantrel_fuzz_target(desktopentry SOURCES ${_src}/platform/documentlauncher.cpp)
