/*
 * Holds the single per-process host record and fills in defaults where the host set nothing: a
 * bundle folder derived from the library's own file, and a drive mount base under the runtime
 * folder. Log lines and redraw requests go to the host's callbacks when they are set.
 */
#include "sidebarhost.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>

#include <dlfcn.h>

SidebarHost &SidebarHost::instance()
{
    static SidebarHost host;
    return host;
}

SidebarHost::SidebarHost() : m_icons(std::make_unique<SidebarIconProvider>()) {}

QString SidebarHost::bundlePath() const
{
    if (!m_bundlePath.isEmpty())
        return m_bundlePath;
    Dl_info info{};
    // dladdr names the shared object that holds this function, so /x/lib/a.so gives the bundle
    // folder /x/lib/.. here.
    if (dladdr(reinterpret_cast<void *>(&SidebarHost::instance), &info) && info.dli_fname)
        return QFileInfo(QFile::decodeName(info.dli_fname)).absoluteDir().absolutePath() +
               QStringLiteral("/..");
    return QString();
}

QString SidebarHost::mountBase() const
{
    if (!m_mountBase.isEmpty())
        return m_mountBase;
    // Where the program mounts its vault drives.
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty() || !QDir::isAbsolutePath(base) || !QDir(base).exists())
        base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir::cleanPath(base + QStringLiteral("/vantrel-drives"));
}

void SidebarHost::log(const QString &line) const
{
    if (m_logSink)
        m_logSink(line);
    else
        qInfo().noquote() << line;
}

void SidebarHost::setIconProvider(std::unique_ptr<SidebarIconProvider> p)
{
    // A null provider brings back the theme-based default, so icons() always has an object to
    // return.
    m_icons = p ? std::move(p) : std::make_unique<SidebarIconProvider>();
}

void SidebarHost::requestRedraw() const
{
    if (m_redraw)
        m_redraw();
}
