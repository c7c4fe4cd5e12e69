vantrel_fuzz_target(packedfolder SOURCES ${_src}/update/foldercompressor.cpp)
