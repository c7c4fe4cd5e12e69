// The watcher of opened copies: edits saved by another program are encrypted
// back into the vault; every decrypted copy is gone after a lock.

#include <QtTest>

#include <QDirIterator>
#include <QFileSystemWatcher>
#include <QSaveFile>

#include <sys/stat.h>

#include "browser/qelfilewatcher.h"
#include "core/fileutils.h"
#include "vaultfixture.h"

namespace
{
// A fixed whole-second time, so dates compare exactly at second granularity.
const QDateTime T0 = QDateTime::fromSecsSinceEpoch(1700000000);

// Returns the permission bits of a path, or 0 when stat fails.
mode_t modeOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

// Saves like an editor does: a new file renamed over the copy.
void editorSave(const QString &path, const QByteArray &content, const QDateTime &time)
{
    // The temporary file is made in the same folder so that rename replaces the copy with a new
    // file in one step.
    const QString tmp = QFileInfo(path).absolutePath() + "/.edit.tmp";
    TestSupport::writeAll(tmp, content);
    // The time is set before the rename so the new file appears with its final time.
    FileUtils::setModificationTime(tmp, time);
    ::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(path).constData());
}

// Opens a vault file as the main window does: decrypt, stamp, register.
QString openCopy(QELFileWatcher &w, QELFile *file)
{
    const QString path = QELFileWatcher::copyPathFor(file);
    file->decrypt(path);
    // The copy carries the item's modified date; a change the watcher sees at that same second is
    // not written back.
    FileUtils::setModificationTime(path, file->GetModifiedDate());
    w.addFile(path, file);
    return path;
}
} // namespace

class TestQELFileWatcher : public QObject
{
    Q_OBJECT

private:
    // Messages from the watcher's error reporter during the current test.
    QStringList m_errors;

private slots:
    void init()
    {
        m_errors.clear();
        // Each test collects reports afresh; cleanup unsets the reporter so nothing reaches this
        // list between tests.
        QELFileWatcher::setErrorReporter([this](const QString &m) { m_errors << m; });
    }
    void cleanup() { QELFileWatcher::setErrorReporter({}); }

    void privateFolderAndOwnPathPerItem()
    {
        VaultFixture fx;
        QELVault *v = fx.vault("V");
        QELFile *a = fx.file(v, "same.txt", "one", T0);
        QELFile *b = fx.file(fx.folder(v, "sub"), "same.txt", "two", T0);
        QELFileWatcher w;
        const QString root = QELFileWatcher::copiesFolder();
        QVERIFY(!root.isEmpty());
        // The copies folder, each item's folder in it and the copy itself are open only to their
        // owner: 0700, 0700 and 0600.
        QCOMPARE(modeOf(root), mode_t(0700));
        const QString pa = openCopy(w, a);
        const QString pb = openCopy(w, b);
        // Two items both named same.txt get separate paths, and each path keeps the item's file
        // name.
        QVERIFY(pa != pb);
        QVERIFY(pa.startsWith(root + "/"));
        QCOMPARE(QFileInfo(pa).fileName(), QString("same.txt"));
        QCOMPARE(modeOf(QFileInfo(pa).absolutePath()), mode_t(0700));
        QCOMPARE(modeOf(pa), mode_t(0600));
        QCOMPARE(TestSupport::readAll(pa), QByteArray("one"));
        QCOMPARE(TestSupport::readAll(pb), QByteArray("two"));
        QVERIFY(w.isBeingWatched(pa) && w.isBeingWatched(pb));
        w.removeFile(pa);
        QVERIFY(!w.isBeingWatched(pa));
    }

    void unsafeNamesStayInside_data()
    {
        QTest::addColumn<QString>("name");
        // Names that are empty, dot-only or made of path steps must still give a path whose folder
        // is the item's own UUID folder.
        QTest::newRow("empty") << "";
        QTest::newRow("dot") << ".";
        QTest::newRow("dotdot") << "..";
        QTest::newRow("slash") << "../../etc/x";
    }
    void unsafeNamesStayInside()
    {
        QFETCH(QString, name);
        const QUuid id = QUuid::createUuid();
        const QString path = QELFileWatcher::copyPathFor(id, name);
        const QString folder = QELFileWatcher::copiesFolder() + "/" + FileUtils::UuidToFileName(id);
        QCOMPARE(QFileInfo(path).absolutePath(), folder);
        // The file name is neither "." nor "..", so the path cannot resolve to the UUID folder or
        // its parent.
        QVERIFY(QFileInfo(path).fileName() != "..");
        QVERIFY(QFileInfo(path).fileName() != ".");
    }

    void editedCopyIsEncryptedBack()
    {
        VaultFixture fx;
        QELVault *v = fx.vault("V");
        QELFile *f = fx.file(fx.folder(v, "docs"), "a.txt", "first", T0);
        // The vault is saved to disk before the copy is opened, so the later reload has an index
        // to read.
        QCOMPARE(v->save(), 0);
        QELFileWatcher w;
        const QString path = openCopy(w, f);

        // In place, then the time: the final state must land.
        TestSupport::writeAll(path, "second version");
        FileUtils::setModificationTime(path, T0.addSecs(10));
        // QTRY_COMPARE spins the event loop until the watcher has handled both the content and the
        // time change.
        QTRY_COMPARE(f->GetModifiedDate().toSecsSinceEpoch(), T0.addSecs(10).toSecsSinceEpoch());
        QCOMPARE(fx.plain(f), QByteArray("second version"));
        QVERIFY(m_errors.isEmpty());

        // The saved index has the new date and size.
        const QString full = f->GetFullPath();
        v->unload();
        QCOMPARE(v->load(), 0);
        auto *again = qobject_cast<QELFile *>(QELFileSystem::getInstance()->findItemByPath(full));
        QVERIFY(again);
        QCOMPARE(again->GetModifiedDate().toSecsSinceEpoch(), T0.addSecs(10).toSecsSinceEpoch());
        // 14 is the length of "second version".
        QCOMPARE(again->GetOriginalSize(), quint64(14));
        // Wipes the copy before the fixture goes away.
        w.removeWatchingFiles();
    }

    void editorSavesTwice()
    {
        VaultFixture fx;
        QELVault *v = fx.vault("V");
        QELFile *f = fx.file(v, "b.txt", "start", T0);
        QELFileWatcher w;
        const QString path = openCopy(w, f);
        // After a replace-save the watcher follows the new file at the same path, so a second save
        // is picked up as well.
        editorSave(path, "edit one", T0.addSecs(20));
        QTRY_COMPARE(f->GetModifiedDate().toSecsSinceEpoch(), T0.addSecs(20).toSecsSinceEpoch());
        QCOMPARE(fx.plain(f), QByteArray("edit one"));
        editorSave(path, "edit two!", T0.addSecs(40));
        QTRY_COMPARE(f->GetModifiedDate().toSecsSinceEpoch(), T0.addSecs(40).toSecsSinceEpoch());
        QCOMPARE(fx.plain(f), QByteArray("edit two!"));
        // The replaced copy is back to owner-only access.
        QCOMPARE(modeOf(path), mode_t(0600));
    }

    void sameSecondIsNotEncryptedButStaysWatched()
    {
        VaultFixture fx;
        QELVault *v = fx.vault("V");
        QELFile *f = fx.file(v, "c.txt", "orig", T0);
        QELFileWatcher w;
        const QString path = openCopy(w, f);
        // A replace-save that keeps the item's second: nothing is written
        // back, but the new file is watched from now on.
        editorSave(path, "same second", T0);
        // Waits long enough for the watcher to act before checking that nothing was written back.
        QTest::qWait(300);
        QCOMPARE(fx.plain(f), QByteArray("orig"));
        editorSave(path, "later", T0.addSecs(5));
        QTRY_COMPARE(fx.plain(f), QByteArray("later"));
    }

    void missingCopyIsReported()
    {
        VaultFixture fx;
        QELVault *v = fx.vault("V");
        QELFile *f = fx.file(v, "d.txt", "x", T0);
        QELFileWatcher w;
        const QString path = openCopy(w, f);
        QFile::remove(path);
        // Removing the copy is reported once, saying the file does not exist; the vault item is
        // left as it was and the path stays watched.
        QTRY_COMPARE(m_errors.size(), 1);
        QVERIFY(m_errors.first().contains("does not exist"));
        QCOMPARE(fx.plain(f), QByteArray("x"));
        QVERIFY(w.isBeingWatched(path));
    }

    void lockWipesEveryCopy()
    {
        VaultFixture fx;
        QELVault *v = fx.vault("V");
        QList<QELFile *> files = {fx.file(v, "1", "a", T0), fx.file(v, "2", "b", T0),
                                  fx.file(v, "3", "c", T0)};
        QELFileWatcher w;
        QStringList paths;
        for (QELFile *f : files)
            paths << openCopy(w, f);
        // A copy made for a drag out of a vault, in the same folder.
        const QString dragCopy = QELFileWatcher::copyPathFor(QUuid::createUuid(), "dragged.txt");
        TestSupport::writeAll(dragCopy, "drag");
        // Wipes every registered copy and anything else in the copies folder, such as the drag
        // copy, leaving it empty even of hidden entries.
        w.removeWatchingFiles();
        for (const QString &p : paths)
            QVERIFY2(!QFileInfo::exists(p), qPrintable(p));
        QVERIFY(!QFileInfo::exists(dragCopy));
        QVERIFY(w.watchedFiles().isEmpty());
        QCOMPARE(QDir(QELFileWatcher::copiesFolder())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                     .size(),
                 0);
        w.removeWatchingFiles(); // nothing left: nothing happens
    }

    void copyDroppedBySystemWatcherIsWipedToo()
    {
        VaultFixture fx;
        QELVault *v = fx.vault("V");
        QELFile *f = fx.file(v, "e", "secret", T0);
        QString path;
        {
            QELFileWatcher w;
            path = openCopy(w, f);
            // The copy vanishes for longer than the wait: the system watcher
            // forgets it. The program writes it again later.
            QFile::remove(path);
            QTRY_COMPARE(m_errors.size(), 1);
            TestSupport::writeAll(path, "secret again");
            QVERIFY(w.isBeingWatched(path));
        } // destroyed as at exit
        // Destroying the watcher removed the rewritten copy even though the system watcher had
        // dropped it.
        QVERIFY(!QFileInfo::exists(path));
    }

    void deletedItemIsNeverTouched_data()
    {
        QTest::addColumn<bool>("unload");
        QTest::newRow("item deleted") << false;
        QTest::newRow("vault unloaded") << true;
    }
    void deletedItemIsNeverTouched()
    {
        QFETCH(bool, unload);
        VaultFixture fx;
        QELVault *v = fx.vault("V");
        QELFile *f = fx.file(v, "gone.txt", "x", T0);
        QELFileWatcher w;
        const QString path = openCopy(w, f);
        // Either way the item is gone; the save afterwards must raise no error and leave the path
        // watched, and wiping still removes the copy.
        if (unload)
            v->unload();
        else
            v->deleteItem("gone.txt");
        editorSave(path, "after delete", T0.addSecs(30));
        QTest::qWait(300);
        QVERIFY(m_errors.isEmpty());
        QVERIFY(w.isBeingWatched(path));
        w.removeWatchingFiles();
        QVERIFY(!QFileInfo::exists(path));
    }
};

QTEST_MAIN(TestQELFileWatcher)
#include "tst_qelfilewatcher.moc"
