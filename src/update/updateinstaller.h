#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class UpdateSignature;

// The checks and the installation of a downloaded package.
//
// verifyAndUnpack() verifies the whole package against its detached
// signature and unpacks the very bytes it verified (one open file, read
// twice), so a package that is not the maker's is never parsed; a program
// folder inside it ("Vantrel.app") that carries a signed manifest must then
// pass it as well.
//
// install() replaces program files so that a failure never leaves a half
// installed program: every new file is first written beside its target and
// flushed to the device; only when all of them are there are they renamed
// over the old ones, and a rename that fails puts back what was already
// replaced.
class UpdateInstaller
{
    Q_DECLARE_TR_FUNCTIONS(UpdateInstaller)

public:
    enum Result { Ok = 0, SignatureFailed, UnpackFailed };

    // The program files of a portable copy, as the package holds them.
    static QStringList portableNames();

    static int verifyAndUnpack(const UpdateSignature &signature, const QString &package,
                               const QString &signatureFile, const QString &unpackFolder,
                               QString *error);

    // Installs each source (a file or a folder tree) at its target path. A
    // target named "vantrel" (the program), and any file that replaces an
    // executable one, is executable by its owner. False, with the targets as
    // they were, when anything failed.
    static bool install(const QList<QPair<QString, QString>> &items, QString *error);
};
