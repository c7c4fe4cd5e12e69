// The vault folder picker: the vault and its folders as a tree, OK only with
// a current entry, the chosen entry's full path.

#include <QtTest>

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>
#include <QTreeWidget>

#include "browser/qelbrowsefolderdialog.h"
#include "vaultfixture.h"
#include <QLabel>

namespace
{
// Translates the picker's two texts, to see a language change arrive.
class Upper : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    // Upper-cases any text in the QELBrowseFolderDialog context; the empty result for other
    // contexts leaves their source text in place.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) == "QELBrowseFolderDialog")
            return QString::fromLatin1(source).toUpper();
        return QString();
    }
};

// One line per item as "text = UserRole data", depth-first, with children indented two spaces per
// level.
QStringList shape(QTreeWidgetItem *item, const QString &indent = QString())
{
    QStringList out{indent + item->text(0) + " = " + item->data(0, Qt::UserRole).toString()};
    for (int i = 0; i < item->childCount(); ++i)
        out << shape(item->child(i), indent + "  ");
    return out;
}
} // namespace

class TestQELBrowseFolderDialog : public QObject
{
    Q_OBJECT

private slots:
    // Files are left out; each folder's UserRole holds its full path starting from the vault name,
    // and the top item has an icon and starts collapsed.
    void treeOfFoldersOnly()
    {
        VaultFixture fx;
        QELVault *v = fx.vault("V");
        QELItemContainer *a = fx.folder(v, "A");
        fx.folder(a, "A1");
        fx.file(a, "inA.txt", "x");
        fx.folder(a, "A2");
        fx.file(v, "top.txt", "y");
        fx.folder(v, "B");

        QELBrowseFolderDialog d;
        d.setTreeFolderVault(v);
        QTreeWidget *t = d.findChild<QTreeWidget *>("folderTreeView");
        QCOMPARE(t->topLevelItemCount(), 1);
        QCOMPARE(shape(t->topLevelItem(0)), (QStringList{"V = V", "  A = V/A", "    A1 = V/A/A1",
                                                         "    A2 = V/A/A2", "  B = V/B"}));
        QVERIFY(!t->topLevelItem(0)->icon(0).isNull());
        QVERIFY(!t->topLevelItem(0)->isExpanded());
        QCOMPARE(d.size(), QSize(392, 303));
        // Qt adds the system-menu hint to a window with a title by itself.
        QCOMPARE(int(d.windowFlags() & ~Qt::WindowSystemMenuHint), 0x0A00900B);
    }

    // OK stays disabled until the tree has a current item; getSelectedFolderPath returns that
    // item's stored path, which findItemByPath resolves back to the same folder.
    void okOnlyWithCurrentEntry()
    {
        VaultFixture fx;
        QELVault *v = fx.vault("V");
        fx.folder(fx.folder(v, "A"), "A1");
        QELBrowseFolderDialog d;
        d.setTreeFolderVault(v);
        QPushButton *ok =
            d.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok);
        QVERIFY(!ok->isEnabled());
        QTreeWidget *t = d.findChild<QTreeWidget *>("folderTreeView");
        t->setCurrentItem(t->topLevelItem(0));
        QVERIFY(ok->isEnabled());
        QCOMPARE(d.getSelectedFolderPath(), QString("V"));
        t->setCurrentItem(t->topLevelItem(0)->child(0)->child(0));
        QCOMPARE(d.getSelectedFolderPath(), QString("V/A/A1"));
        QCOMPARE(QELFileSystem::getInstance()->findItemByPath(d.getSelectedFolderPath())->GetName(),
                 QString("A1"));
    }

    // One click on OK emits accepted and finished once each and sets the result to Accepted; the
    // chosen path can still be read afterwards.
    void okAcceptsOnce()
    {
        VaultFixture fx;
        QELVault *v = fx.vault("V");
        fx.folder(v, "A");
        QELBrowseFolderDialog d;
        d.setTreeFolderVault(v);
        QTreeWidget *t = d.findChild<QTreeWidget *>("folderTreeView");
        t->setCurrentItem(t->topLevelItem(0)->child(0));
        QSignalSpy accepted(&d, &QDialog::accepted);
        QSignalSpy finished(&d, &QDialog::finished);
        QSignalSpy action(&d, &QELDialog::userAction);
        d.show();
        d.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(finished.count(), 1);
        QVERIFY(action.count() >= 1);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.getSelectedFolderPath(), QString("V/A"));
    }

    void cancelRejects()
    {
        VaultFixture fx;
        QELBrowseFolderDialog d;
        d.setTreeFolderVault(fx.vault("V"));
        d.show();
        d.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }

    // processEvents lets the language change reach the dialog, which then retranslates its title
    // and its label.
    void languageChangeRetranslates()
    {
        QELBrowseFolderDialog d;
        Upper tr;
        QCoreApplication::installTranslator(&tr);
        QCoreApplication::processEvents();
        QCOMPARE(d.windowTitle(), QString("DIALOG"));
        QCOMPARE(d.findChild<QLabel *>("label")->text(), QString("SELECT A TARGET FOLDER:"));
        // Removed so the translator does not carry into later tests.
        QCoreApplication::removeTranslator(&tr);
    }
};

QTEST_MAIN(TestQELBrowseFolderDialog)
#include "tst_qelbrowsefolderdialog.moc"
