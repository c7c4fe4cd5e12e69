// An object of the sidebar's dispatch model: its class and its named instance
// variables. Messages are looked up along the class's superclass chain.
#pragma once

#include "srmethod.h"

#include <QHash>
#include <QMetaType>

class SRObject
{
public:
    explicit SRObject(SRClass *cls) : m_class(cls) {}

    SRClass *isa() const { return m_class; }
    bool respondsTo(const QString &selector) const;
    // An invalid QVariant when the object does not answer the selector.
    QVariant send(const QString &selector, const QVariantList &args = {});

    void setIvar(const QString &name, const QVariant &value) { m_ivars.insert(name, value); }
    QVariant ivar(const QString &name) const { return m_ivars.value(name); }

private:
    SRClass *m_class;
    QHash<QString, QVariant> m_ivars;
};

Q_DECLARE_METATYPE(SRObject *)

// The object a QVariant carries, or null.
inline SRObject *srObject(const QVariant &v)
{
    return v.canConvert<SRObject *>() ? v.value<SRObject *>() : nullptr;
}
