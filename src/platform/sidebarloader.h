// Loads the file-manager sidebar plug-in (libvantrel-sidebar.so) and enters it
// as a file manager would, at the moments the program asks the file manager to
// take the plug-in in: the first vault drive mounted in a run.
#pragma once

#include <QString>

class SidebarLoader
{
public:
    // Beside the program, else in the lib folder beside its bin folder.
    static QString defaultLibraryPath();
    // Loads the library once per process and calls its load handler; false when
    // the library or its entry point cannot be found (logged).
    static bool requestLoad(const QString &libraryPath = QString());
};
