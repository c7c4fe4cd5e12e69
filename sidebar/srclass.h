// A class of the sidebar's dispatch model: a name, a superclass and two method
// tables, one for instances and one for the class itself (its metaclass).
#pragma once

#include "srmethod.h"

#include <map>

class SRClass
{
public:
    SRClass(const QString &name, SRClass *superclass);

    QString name() const { return m_name; }
    SRClass *superclass() const { return m_superclass; }
    bool isKindOf(const SRClass *other) const;

    // Look-ups along the superclass chain; null when no class in it has one.
    SRMethod *instanceMethod(const QString &selector);
    SRMethod *classMethod(const QString &selector);
    // The class's own entries only.
    SRMethod *ownInstanceMethod(const QString &selector);
    SRMethod *ownClassMethod(const QString &selector);

    // Adds a method to the class itself. Fails (false) when the class already
    // has its own method under that selector; an inherited one does not count.
    bool addInstanceMethod(const QString &selector, SRImp imp, const QString &types = QString());
    bool addClassMethod(const QString &selector, SRImp imp, const QString &types = QString());

    // Sends a class message; an invalid QVariant when nothing answers it.
    QVariant sendClass(const QString &selector, const QVariantList &args = {});

private:
    SRMethod *lookUp(std::map<QString, SRMethod> SRClass::*table, const QString &selector);

    QString m_name;
    SRClass *m_superclass;
    // std::map keeps the address of an entry for as long as the entry lives,
    // so a method found once can be exchanged later.
    std::map<QString, SRMethod> m_instanceMethods;
    std::map<QString, SRMethod> m_classMethods;
};
