#include <QtTest>

#include <QProcess>

#include <QRandomGenerator>
#include <cstdio>

#include "engine/qelfilesystem.h"
#include "engine/qelvault.h"
#include "support/testsupport.h"

// A process killed at any moment while it saves a vault's index never leaves
// the vault unloadable: index.dat holds the old or the new content, whole.
class TestQELVaultCrash : public QObject
{
    Q_OBJECT
private slots:
    void childSave();
    void killedWhileSaving();

private:
    static constexpr int Folders = 2000;
    static QELKey key();
    static QELVault *vaultIn(const QString &folder);
    static void fill(QELVault *v, int generation);
};

QELKey TestQELVaultCrash::key()
{
    QByteArray b(128, 0);
    for (int i = 0; i < 128; ++i)
        b[i] = char(i * 7);
    return QELKey::fromBytes(b);
}

QELVault *TestQELVaultCrash::vaultIn(const QString &folder)
{
    auto *v = static_cast<QELVault *>(
        QELFileSystem::getInstance()->addVault("Crash", folder, QELCipherAES512, key()));
    v->heartbeatTimer()->stop();
    return v;
}

void TestQELVaultCrash::fill(QELVault *v, int generation)
{
    v->removeAll();
    for (int i = 0; i < Folders; ++i)
        v->addFolder(QString("gen%1-%2").arg(generation).arg(i));
}

// Run in a child process: saves generation after generation until killed.
void TestQELVaultCrash::childSave()
{
    const QString folder = qEnvironmentVariable("VANTREL_CRASH_CHILD_DIR");
    if (folder.isEmpty())
        QSKIP("only run as the child of killedWhileSaving");
    QELVault *v = vaultIn(folder);
    v->setLoaded(true);
    fprintf(stdout, "ready\n");
    fflush(stdout);
    for (int g = 1;; ++g) {
        fill(v, g);
        if (v->save() != 0)
            QFAIL("save failed");
    }
}

void TestQELVaultCrash::killedWhileSaving()
{
    TestSupport::TempDir dir;
    QELVault *v = vaultIn(dir.path());
    v->setLoaded(true);
    fill(v, 0);
    QCOMPARE(v->save(), 0);
    v->unload();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VANTREL_CRASH_CHILD_DIR", dir.path());
    QSet<int> generations;
    for (int round = 0; round < 25; ++round) {
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {"childSave"});
        QVERIFY(child.waitForStarted());
        while (!child.readAllStandardOutput().contains("ready"))
            QVERIFY(child.waitForReadyRead(30000));
        QThread::msleep(QRandomGenerator::global()->bounded(150));
        child.kill();
        QVERIFY(child.waitForFinished());

        QCOMPARE(v->load(), 0);
        QCOMPARE(v->getItemCount(), Folders);
        const QString first = v->getItemAt(0)->GetName();
        const QString generation = first.section('-', 0, 0);
        for (int i = 0; i < Folders; ++i)
            QCOMPARE(v->getItemAt(i)->GetName(), QString("%1-%2").arg(generation).arg(i));
        generations.insert(generation.mid(3).toInt());
        v->unload();
    }
    // Normally the child completes saves between kills; on a very slow
    // machine it may not, which weakens the test but does not fail it.
    if (generations.size() < 2)
        QWARN("the child never completed a save before it was killed");
}

QTEST_GUILESS_MAIN(TestQELVaultCrash)
#include "tst_qelvaultcrash.moc"
