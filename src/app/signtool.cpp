// vantrel-sign: signs update packages for the program's signature check.
//
//   vantrel-sign file   <private-key.pem> <file> [<signature>]
//   vantrel-sign folder <private-key.pem> <folder>
//   vantrel-sign verify <public-keys.pem> <file-or-folder>
//
// Make a key pair with
//   openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out key.pem
//   openssl pkey -in key.pem -pubout -out public.pem
// and build the program with -DVANTREL_UPDATE_KEYS=public.pem. Keep key.pem
// out of the repository.

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

#include "platform/updatesignature.h"
#include "platform/updatesigner.h"

namespace
{
int usage()
{
    std::fprintf(stderr, "usage: vantrel-sign file <private-key.pem> <file> [<signature>]\n"
                         "       vantrel-sign folder <private-key.pem> <folder>\n"
                         "       vantrel-sign verify <public-keys.pem> <file-or-folder>\n");
    return 2;
}

bool readKey(const QString &path, QByteArray *pem)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    *pem = f.readAll();
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return usage();
    const QString mode = args.at(1);
    QByteArray pem;
    if (!readKey(args.at(2), &pem))
        return 1;
    if (mode == QLatin1String("verify")) {
        const UpdateSignature check(pem);
        const int r = check.verify(args.at(3));
        std::printf("%s: %d\n", qPrintable(args.at(3)), r);
        return r == 0 ? 0 : 1;
    }
    UpdateSigner signer(pem);
    if (!signer.isValid()) {
        std::fprintf(stderr, "%s\n", qPrintable(signer.errorString()));
        return 1;
    }
    bool ok;
    if (mode == QLatin1String("file"))
        ok = signer.signFile(args.at(3), args.value(4));
    else if (mode == QLatin1String("folder"))
        ok = signer.signFolder(args.at(3));
    else
        return usage();
    if (!ok) {
        std::fprintf(stderr, "%s\n", qPrintable(signer.errorString()));
        return 1;
    }
    return 0;
}
