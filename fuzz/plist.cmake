# The sidebar plug-in's property-list reader (its bundle information and icon list).
vantrel_fuzz_target(plist SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/../sidebar/plistreader.cpp)
target_include_directories(fuzz_plist PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/../sidebar)
