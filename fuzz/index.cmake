# The vault with its item tree pulls in most of the engine and a few core
# services (file utilities, the drive table) that the widgets libraries serve.
find_package(Qt5 5.15 REQUIRED COMPONENTS Gui Widgets Concurrent Network)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBSECRET REQUIRED IMPORTED_TARGET libsecret-1)
set(_index_sources)
foreach(_f engine/qelvault engine/qelitem engine/qelitemcontainer engine/qelfile engine/qelfolder
        engine/qelfilesystem engine/qelfilesystementry engine/qelvaulttype engine/qelvaultversion
        engine/qelcontainerio engine/qeldriveworker engine/trylocker engine/qelitemnamevalidator
        engine/filecipher engine/qelcryptothread engine/cipherpipeline
        core/fileutils core/utils core/qelstickmanager core/qelstick core/usbstick core/rwlock
        core/storeddate platform/mounttable platform/linuxusbenumerator platform/platformutils
        platform/updatesignature platform/secretstore mainwindow/mainwindowstate)
    list(APPEND _index_sources ${_src}/${_f}.cpp)
endforeach()
vantrel_fuzz_target(index SOURCES ${_index_sources}
                    LIBS Qt5::Gui Qt5::Widgets Qt5::Concurrent Qt5::Network PkgConfig::LIBSECRET)
