/*
 * Keeps the process's classes, found by a linear scan of their names. Construction and reset leave
 * only a fresh root, and classes registered without a superclass are placed under it.
 */
#include "srruntime.h"

SRRuntime &SRRuntime::instance()
{
    static SRRuntime runtime;
    return runtime;
}

SRRuntime::SRRuntime()
{
    reset();
}

SRClass *SRRuntime::classNamed(const QString &name) const
{
    for (const auto &c : m_classes)
        if (c->name() == name)
            return c.get();
    return nullptr;
}

SRClass *SRRuntime::registerClass(const QString &name, SRClass *superclass)
{
    if (SRClass *existing = classNamed(name))
        return existing;
    m_classes.push_back(std::make_unique<SRClass>(name, superclass ? superclass : m_root));
    return m_classes.back().get();
}

void SRRuntime::reset()
{
    // Clearing destroys every class, so SRClass pointers taken before a reset must not be used
    // after it.
    m_classes.clear();
    m_classes.push_back(std::make_unique<SRClass>(QStringLiteral("NSObject"), nullptr));
    m_root = m_classes.back().get();
}
