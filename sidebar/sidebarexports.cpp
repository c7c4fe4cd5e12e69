/*
 * Provides the plug-in's entry points: the load handler that installs the plug-in, and helpers
 * that swap the implementations of two methods on an SRClass. exchange() first adds each method,
 * as found through find, to the class itself, then looks both up again with findOwn and trades
 * their implementations. Instance methods are swapped on the class given, class methods on the
 * class the runtime knows under the same name. The C-string entry points convert both names to
 * QStrings and do nothing when either name is null.
 */
#include "sidebarexports.h"

#include "qelfinderpluginloader.h"
#include "srclass.h"
#include "srruntime.h"

namespace
{

using Find = SRMethod *(SRClass::*)(const QString &);
using Add = bool (SRClass::*)(const QString &, SRImp, const QString &);

bool exchange(SRClass *cls, const QString &replaced, const QString &replacement, Find find,
              Find findOwn, Add add)
{
    if (!cls)
        return false;
    // Both methods must be found, or nothing changes and false is returned.
    SRMethod *a = (cls->*find)(replaced);
    SRMethod *b = (cls->*find)(replacement);
    if (!a || !b)
        return false;
    // Copies succeed only where the class inherited the method.
    const SRMethod copyA = *a;
    const SRMethod copyB = *b;
    (cls->*add)(replaced, copyA.imp, copyA.types);
    (cls->*add)(replacement, copyB.imp, copyB.types);
    // Both names are looked up again as the class's own methods, which the adds above provide.
    a = (cls->*findOwn)(replaced);
    b = (cls->*findOwn)(replacement);
    // Only the implementations trade places; names and type strings stay, so calling replaced now
    // runs replacement's code, and the reverse.
    std::swap(a->imp, b->imp);
    return true;
}

} // namespace

bool SidebarSwizzle::instanceMethod(SRClass *cls, const QString &replaced,
                                    const QString &replacement)
{
    return exchange(cls, replaced, replacement, &SRClass::instanceMethod,
                    &SRClass::ownInstanceMethod, &SRClass::addInstanceMethod);
}

bool SidebarSwizzle::classMethod(SRClass *cls, const QString &replaced, const QString &replacement)
{
    // Class methods live on the class of that name as the runtime knows it.
    SRClass *meta = cls ? SRRuntime::instance().classNamed(cls->name()) : nullptr;
    // A null class, or a name the runtime does not know, gives a null meta, and exchange then
    // returns false.
    return exchange(meta, replaced, replacement, &SRClass::classMethod, &SRClass::ownClassMethod,
                    &SRClass::addClassMethod);
}

int InjectPMHandler(const void *, void *, long)
{
    // Every load event runs the install again; the identifier table is created only the first
    // time.
    QELFinderPluginLoader::installPlugins();
    return 0;
}

int UnloadPMHandler(const void *, void *, long)
{
    return 0;
}

void VQZCSfSwizzleInstanceMethod(SRClass *cls, const char *replaced, const char *replacement)
{
    // When either name is null, the call does nothing and reports nothing.
    if (replaced && replacement)
        SidebarSwizzle::instanceMethod(cls, QString::fromUtf8(replaced),
                                       QString::fromUtf8(replacement));
}

void VQZCSfSwizzleClassMethod(SRClass *cls, const char *replaced, const char *replacement)
{
    if (replaced && replacement)
        SidebarSwizzle::classMethod(cls, QString::fromUtf8(replaced),
                                    QString::fromUtf8(replacement));
}
