// The plug-in's exported entry points: the two event handlers that the file
// manager calls, and the two method exchanges.
#pragma once

#include <QString>

class SRClass;

#define VANTREL_SIDEBAR_EXPORT extern "C" __attribute__((visibility("default")))

// Installs the plug-in (see QELFinderPluginLoader::installPlugins); always 0.
VANTREL_SIDEBAR_EXPORT int InjectPMHandler(const void *event, void *reply, long refcon);
// Does nothing; replaced methods are never put back. Always 0.
VANTREL_SIDEBAR_EXPORT int UnloadPMHandler(const void *event, void *reply, long refcon);

// Makes `replaced` of `cls` run the implementation of `replacement` and the
// other way round. A method the class inherits is first copied into the class
// itself, so its superclass and the superclass's other subclasses keep theirs.
// A missing class or method changes nothing.
VANTREL_SIDEBAR_EXPORT void VQZCSfSwizzleInstanceMethod(SRClass *cls, const char *replaced,
                                                        const char *replacement);
// The same for class methods.
VANTREL_SIDEBAR_EXPORT void VQZCSfSwizzleClassMethod(SRClass *cls, const char *replaced,
                                                     const char *replacement);

namespace SidebarSwizzle
{
// As the exported functions; true when the exchange was made.
bool instanceMethod(SRClass *cls, const QString &replaced, const QString &replacement);
bool classMethod(SRClass *cls, const QString &replaced, const QString &replacement);
} // namespace SidebarSwizzle
