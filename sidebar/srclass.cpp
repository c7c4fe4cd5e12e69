/*
 * Implements a class of the dispatch model. Look-ups walk from the class up its superclass chain
 * to the first table that holds the selector, while own-table look-ups and additions touch only
 * this class. Because entries in a std::map keep their addresses, a returned method pointer can be
 * used later to exchange implementations.
 */
#include "srclass.h"

SRClass::SRClass(const QString &name, SRClass *superclass) : m_name(name), m_superclass(superclass)
{
}

bool SRClass::isKindOf(const SRClass *other) const
{
    for (const SRClass *c = this; c; c = c->m_superclass)
        if (c == other)
            return true;
    return false;
}

// A pointer to member lets one walk serve both tables. The nearest class wins, so a subclass's
// entry hides the superclass's entry under the same selector.
SRMethod *SRClass::lookUp(std::map<QString, SRMethod> SRClass::*table, const QString &selector)
{
    for (SRClass *c = this; c; c = c->m_superclass) {
        auto &methods = c->*table;
        auto it = methods.find(selector);
        if (it != methods.end())
            return &it->second;
    }
    return nullptr;
}

SRMethod *SRClass::instanceMethod(const QString &selector)
{
    return lookUp(&SRClass::m_instanceMethods, selector);
}

SRMethod *SRClass::classMethod(const QString &selector)
{
    return lookUp(&SRClass::m_classMethods, selector);
}

SRMethod *SRClass::ownInstanceMethod(const QString &selector)
{
    auto it = m_instanceMethods.find(selector);
    return it == m_instanceMethods.end() ? nullptr : &it->second;
}

SRMethod *SRClass::ownClassMethod(const QString &selector)
{
    auto it = m_classMethods.find(selector);
    return it == m_classMethods.end() ? nullptr : &it->second;
}

bool SRClass::addInstanceMethod(const QString &selector, SRImp imp, const QString &types)
{
    // emplace leaves an existing entry untouched and reports false, so adding a method never
    // replaces one.
    return m_instanceMethods.emplace(selector, SRMethod{std::move(imp), types}).second;
}

bool SRClass::addClassMethod(const QString &selector, SRImp imp, const QString &types)
{
    return m_classMethods.emplace(selector, SRMethod{std::move(imp), types}).second;
}

QVariant SRClass::sendClass(const QString &selector, const QVariantList &args)
{
    SRMethod *m = classMethod(selector);
    if (!m || !m->imp)
        return QVariant();
    SRReceiver self;
    self.cls = this;
    return m->imp(self, args);
}
