vantrel_fuzz_target(bookmarks SOURCES ${_src}/drive/sidebarfavourites.cpp)
