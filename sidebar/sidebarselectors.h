// Selectors of the host classes that the plug-in replaces, and of its own
// replacements.
#pragma once

#include <QString>

namespace SidebarSelectors
{
inline const QString Draw = QStringLiteral("drawWithFrame:inView:");
inline const QString NewDraw = QStringLiteral("VQZCSm_new_TSidebarItemCell_drawWithFrame:inView:");
inline const QString Initialize = QStringLiteral("initialize");
inline const QString NewInitialize = QStringLiteral("VQZCSm_new_TSidebarItemCell_initialize");
inline const QString SidebarIcon = QStringLiteral("sidebarIcon");
inline const QString NewFBENodeIcon = QStringLiteral("VQZCSm_new_NSNavFBENode_sidebarIcon");
inline const QString NewMediaNodeIcon = QStringLiteral("VQZCSm_new_NSNavMediaNode_sidebarIcon");
inline const QString ShouldAddIcon = QStringLiteral("shouldAddIcon:");
} // namespace SidebarSelectors
