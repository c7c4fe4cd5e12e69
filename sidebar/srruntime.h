// The class table of the sidebar's dispatch model: classes by name, with the
// root class "NSObject" always present. One table per process, as the host's
// own runtime would be.
#pragma once

#include "srclass.h"

#include <memory>
#include <vector>

class SRRuntime
{
public:
    static SRRuntime &instance();

    SRClass *root() const { return m_root; }
    // The class of that name, or null.
    SRClass *classNamed(const QString &name) const;
    // Registers a class under the given superclass (the root when null);
    // returns the existing class when the name is taken.
    SRClass *registerClass(const QString &name, SRClass *superclass = nullptr);
    // Forgets every class but a fresh root (test hosts start over with it).
    void reset();

private:
    SRRuntime();

    std::vector<std::unique_ptr<SRClass>> m_classes;
    SRClass *m_root = nullptr;
};
