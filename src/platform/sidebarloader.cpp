/*
 * Opens the sidebar plug-in with dlopen and calls its InjectPMHandler entry with null arguments.
 * The handle is a file-wide static guarded by a mutex, so the library is opened once per process.
 * After that, each call looks up the entry and calls it again. A failed open leaves the handle
 * null, so the next call retries.
 */
#include "sidebarloader.h"

#include "core/qellogger.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <dlfcn.h>

namespace
{
using Handler = int (*)(const void *, void *, long);
QMutex loaderMutex;
void *loadedLibrary = nullptr;
} // namespace

QString SidebarLoader::defaultLibraryPath()
{
    const QString dir = QCoreApplication::applicationDirPath();
    const QString beside = dir + QStringLiteral("/libvantrel-sidebar.so");
    if (QFileInfo::exists(beside))
        return beside;
    return dir + QStringLiteral("/../lib/libvantrel-sidebar.so");
}

bool SidebarLoader::requestLoad(const QString &libraryPath)
{
    QMutexLocker lock(&loaderMutex);
    const QString path = libraryPath.isEmpty() ? defaultLibraryPath() : libraryPath;
    if (!loadedLibrary) {
        // RTLD_NOW resolves every symbol here, so a missing dependency fails at open; RTLD_LOCAL
        // keeps the plug-in's symbols out of the global scope. Once a library is loaded, the path
        // argument of later calls is not used to open another.
        loadedLibrary = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!loadedLibrary) {
            QELLOG(Warning) << "sidebar plug-in not loaded:" << dlerror();
            return false;
        }
    }
    auto inject = reinterpret_cast<Handler>(dlsym(loadedLibrary, "InjectPMHandler"));
    if (!inject) {
        QELLOG(Warning) << "sidebar plug-in has no load handler:" << path;
        return false;
    }
    QELLOG(Info) << "loading the sidebar plug-in" << path;
    inject(nullptr, nullptr, 0);
    return true;
}
