/*
 * Dispatches instance messages through the object's class chain, passing the object and its class
 * as the receiver.
 */
#include "srobject.h"

#include "srclass.h"

bool SRObject::respondsTo(const QString &selector) const
{
    return m_class && m_class->instanceMethod(selector);
}

QVariant SRObject::send(const QString &selector, const QVariantList &args)
{
    SRMethod *m = m_class ? m_class->instanceMethod(selector) : nullptr;
    if (!m || !m->imp)
        return QVariant();
    SRReceiver self;
    self.object = this;
    self.cls = m_class;
    return m->imp(self, args);
}
