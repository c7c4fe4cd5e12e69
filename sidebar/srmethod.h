// A method of the sidebar's small dispatch model: an implementation and its
// type encoding, stored under a selector in a class's instance or class table.
#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class SRClass;
class SRObject;

// The receiver of a message: the object for an instance method; for a class
// method the class that was sent the message (object is then null).
struct SRReceiver {
    SRObject *object = nullptr;
    SRClass *cls = nullptr;
};

using SRImp = std::function<QVariant(const SRReceiver &self, const QVariantList &args)>;

struct SRMethod {
    SRImp imp;
    QString types;
};
