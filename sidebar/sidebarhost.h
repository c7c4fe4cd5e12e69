// What the plug-in learns of the process that loaded it: the host's toolkit
// version, the plug-in's own bundle folder, the folder under which vault
// drives are mounted, where log lines go, where images come from and how to
// ask for a redraw. The host (the file manager's loader, or a test) sets them.
#pragma once

#include "sidebariconprovider.h"

#include <QString>

#include <functional>
#include <memory>

class SidebarHost
{
public:
    static SidebarHost &instance();

    // Hosts older than this toolkit version get no hooks.
    static constexpr double MinimumToolkitVersion = 1138;

    double toolkitVersion() const { return m_toolkitVersion; }
    void setToolkitVersion(double v) { m_toolkitVersion = v; }

    // The bundle folder: Contents/Info.plist and Contents/Resources/icons.plist
    // lie below it. By default the folder above the one holding the library.
    QString bundlePath() const;
    void setBundlePath(const QString &path) { m_bundlePath = path; }

    // Vault drives are mounted in folders directly below this one.
    QString mountBase() const;
    void setMountBase(const QString &path) { m_mountBase = path; }

    void log(const QString &line) const;
    void setLogSink(std::function<void(const QString &)> sink) { m_logSink = std::move(sink); }

    const SidebarIconProvider &icons() const { return *m_icons; }
    void setIconProvider(std::unique_ptr<SidebarIconProvider> p);

    // Called (on the host's thread) when an image read in the background is
    // ready, so the host draws its sidebar again.
    void requestRedraw() const;
    void setRedrawRequest(std::function<void()> f) { m_redraw = std::move(f); }

private:
    SidebarHost();

    double m_toolkitVersion = MinimumToolkitVersion;
    QString m_bundlePath;
    QString m_mountBase;
    std::function<void(const QString &)> m_logSink;
    std::function<void()> m_redraw;
    std::unique_ptr<SidebarIconProvider> m_icons;
};
