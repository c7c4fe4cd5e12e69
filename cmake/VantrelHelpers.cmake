# Every layer of the program is a static library made of the sources of one or
# more folders under src/. New files are picked up on the next configure.
function(vantrel_add_layer NAME)
    cmake_parse_arguments(L "" "" "DIRS;EXTRA;EXCLUDE;LIBS" ${ARGN})
    set(_srcs)
    foreach(_d ${L_DIRS})
        file(GLOB _s CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/src/${_d}/*.cpp ${CMAKE_SOURCE_DIR}/src/${_d}/*.c
             ${CMAKE_SOURCE_DIR}/src/${_d}/*.h ${CMAKE_SOURCE_DIR}/src/${_d}/*.ui)
        list(APPEND _srcs ${_s})
    endforeach()
    foreach(_x ${L_EXCLUDE})
        list(REMOVE_ITEM _srcs ${CMAKE_SOURCE_DIR}/src/${_x})
    endforeach()
    foreach(_x ${L_EXTRA})
        if(EXISTS ${CMAKE_SOURCE_DIR}/src/${_x})
            list(APPEND _srcs ${CMAKE_SOURCE_DIR}/src/${_x})
        endif()
    endforeach()
    set(_have_cpp FALSE)
    foreach(_f ${_srcs})
        if(_f MATCHES "\\.(cpp|c)$")
            set(_have_cpp TRUE)
        endif()
    endforeach()
    if(NOT _have_cpp)
        add_library(${NAME} INTERFACE)
        target_include_directories(${NAME} INTERFACE ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(${NAME} INTERFACE ${L_LIBS})
        return()
    endif()
    add_library(${NAME} STATIC ${_srcs})
    target_include_directories(${NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${NAME} PUBLIC ${L_LIBS})
    set_target_properties(${NAME} PROPERTIES AUTOUIC_SEARCH_PATHS "${CMAKE_SOURCE_DIR}/src")
endfunction()

# Every tests/<folder>/tst_<name>.cpp is one QtTest executable registered with
# CTest. A folder tests/<folder>/tst_<name>/ next to it may hold further sources.
function(vantrel_add_tests_in DIR)
    file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${DIR}/tst_*.cpp)
    foreach(_t ${_tests})
        get_filename_component(_name ${_t} NAME_WE)
        set(_srcs ${_t})
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${DIR}/${_name})
            file(GLOB _more CONFIGURE_DEPENDS
                 ${CMAKE_CURRENT_SOURCE_DIR}/${DIR}/${_name}/*.cpp
                 ${CMAKE_CURRENT_SOURCE_DIR}/${DIR}/${_name}/*.h
                 ${CMAKE_CURRENT_SOURCE_DIR}/${DIR}/${_name}/*.qrc)
            list(APPEND _srcs ${_more})
        endif()
        add_executable(${_name} ${_srcs} $<TARGET_OBJECTS:vantrel_resources>)
        target_link_libraries(${_name} PRIVATE vantrel_all vantrel_testsupport Qt5::Test)
        target_compile_definitions(${_name} PRIVATE
            VANTREL_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
            VANTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
        add_test(NAME ${DIR}/${_name} COMMAND ${_name})
        set_tests_properties(${DIR}/${_name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8;VANTREL_TEST_NO_NETWORK=1"
            TIMEOUT 600)
    endforeach()
endfunction()
