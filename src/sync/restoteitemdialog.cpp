/*
 * Shows the archived revisions of one vault file and copies a chosen one back over the file's
 * encrypted copy. addOlderItem fills the tree and stores each revision's path, size and date as
 * user data in columns 0 to 2. on_btnRestore_clicked reads that data back and runs copyRevision;
 * only after a committed copy does it update the item and save the vault. m_copying and
 * m_cancelled link the copy loop to the button slots, which can run in the middle of a copy
 * through processEvents.
 */
#include "restoteitemdialog.h"

#include "core/fileutils.h"
#include "core/qellogger.h"
#include "dialogs/dialogsession.h"
#include "dialogs/qelmessagebox.h"
#include "engine/qelfile.h"
#include "engine/qelvault.h"
#include "mainwindow/mainwindowstate.h"
#include "ui_restoteitemdialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <algorithm>

namespace
{
constexpr qint64 BlockSize = 65536;
// Subtracted from a revision's size to give the item's original size, and clamped at zero: a
// 1000-byte revision gives 488 and a 300-byte one gives 0.
constexpr qint64 HeaderSize = 512;
} // namespace

RestoteItemDialog::RestoteItemDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::RestoteItemDialog)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("%1 - Restore Previous Version")
                       .arg(QStringLiteral("Vantrel") + QChar(0x2122)));
    ui->treeItemList->setRootIsDecorated(false);
    ui->treeItemList->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->treeItemList->setColumnWidth(0, 250);
    ui->treeItemList->setColumnWidth(1, 70);
    ui->treeItemList->setColumnWidth(2, 100);
    connect(ui->treeItemList, &QTreeWidget::itemClicked, this,
            &RestoteItemDialog::restoreItemClicked);
    ui->btnRestore->setEnabled(false);
    ui->progressBar->setValue(0);
}

RestoteItemDialog::~RestoteItemDialog()
{
    delete ui;
}

int RestoteItemDialog::revisionCount() const
{
    return ui->treeItemList->topLevelItemCount();
}

// A numbered copy is the file name plus a dot and one digit, so it is exactly two characters
// longer. For notes.txt, notes.txt.3 gives 3, while notes.txt.7 and notes.txt.12 give -1. An empty
// file name matches nothing.
int RestoteItemDialog::revisionOf(const QString &entryName, const QString &fileName)
{
    if (fileName.isEmpty())
        return -1;
    if (entryName == fileName)
        return 0;
    if (entryName.size() == fileName.size() + 2 && entryName.startsWith(fileName) &&
        entryName.at(fileName.size()) == QLatin1Char('.')) {
        const QChar digit = entryName.back();
        if (digit >= QLatin1Char('1') && digit <= QLatin1Char('5'))
            return digit.digitValue();
    }
    return -1;
}

void RestoteItemDialog::addOlderItem(QELVault *vault, QELItem *item)
{
    m_vault = vault;
    m_item = item;
    auto *file = qobject_cast<QELFile *>(item);
    if (!vault || !file)
        return;
    m_fileName = file->getFullPhysicalFileName();
    const QFileInfo physical(m_fileName);
    const QString subFolder = physical.dir().dirName();
    const QString folder =
        MainWindowState::makeArchivePath(MainWindowState::backupPath, vault->GetId()) + subFolder;
    const QDir dir(folder);
    if (MainWindowState::backupPath.isEmpty() || !dir.exists())
        return;
    // When sorted by name, the plain name comes before its numbered copies and the single digits
    // sort in order, so rows appear in ascending revision order.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot, QDir::Name);
    const QString name = physical.fileName();
    for (const QFileInfo &entry : entries) {
        const int revision = revisionOf(entry.fileName(), name);
        if (revision < 0 || !entry.isFile() || entry.isSymLink())
            continue;
        auto *row = new QTreeWidgetItem;
        row->setText(0, tr("%1 (Revision %2) ").arg(item->GetDisplayName()).arg(revision));
        // on_btnRestore_clicked reads back the user data in columns 0, 1 and 2 (absolute path,
        // byte size, modification time); the texts are only for display.
        row->setData(0, Qt::UserRole, entry.absoluteFilePath());
        row->setText(1, FileUtils::FileSizeToString(quint64(entry.size())));
        row->setData(1, Qt::UserRole, entry.size());
        row->setTextAlignment(1, Qt::AlignRight);
        const QDateTime modified = entry.lastModified();
        row->setText(2, QLocale::system().toString(modified.toLocalTime(), QLocale::ShortFormat));
        row->setData(2, Qt::UserRole, modified);
        ui->treeItemList->addTopLevelItem(row);
    }
    if (revisionCount() > 0) {
        ui->treeItemList->setCurrentItem(ui->treeItemList->topLevelItem(0));
        ui->btnRestore->setEnabled(true);
    }
}

void RestoteItemDialog::restoreItemClicked(QTreeWidgetItem *item, int)
{
    // Choosing a row clears the bar from an earlier attempt. The button stays off during a copy,
    // so a click handled inside processEvents cannot start a second one.
    ui->progressBar->setValue(0);
    if (item && !m_copying)
        ui->btnRestore->setEnabled(true);
}

void RestoteItemDialog::on_btnCancel_clicked()
{
    // During a copy, this slot runs from processEvents inside copyRevision. The flag makes the
    // loop drop the temporary output instead of committing it.
    if (m_copying)
        m_cancelled = true;
    reject();
}

// Copies exactly the size listed when the row was made, through a QSaveFile, so every failure or
// cancel leaves the vault file as it was. A cancel leaves why empty, and on_btnRestore_clicked
// then shows no warning.
bool RestoteItemDialog::copyRevision(const QString &revision, qint64 size, QString *why)
{
    QFile in(revision);
    if (!in.open(QIODevice::ReadOnly)) {
        QELLOG(Error) << "failed open file" << revision;
        *why = in.errorString();
        return false;
    }
    // The vault's copy is replaced whole or not at all; never through a link.
    if (QFileInfo(m_fileName).isSymLink()) {
        QELLOG(Error) << "failed open file" << m_fileName;
        *why = tr("The vault file is a link.");
        return false;
    }
    QSaveFile out(m_fileName);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        QELLOG(Error) << "failed open file" << m_fileName;
        *why = out.errorString();
        return false;
    }
    ui->progressBar->setRange(0, 100);
    QByteArray buffer(int(BlockSize), Qt::Uninitialized);
    qint64 written = 0;
    // When size is 0 the loop is skipped and an empty file is committed. Otherwise written < size
    // keeps size above zero for the percentage below.
    while (written < size) {
        const qint64 n = in.read(buffer.data(), std::min(BlockSize, size - written));
        if (n <= 0) {
            QELLOG(Error) << "revision shorter than listed:" << revision;
            *why = tr("The revision could not be read whole.");
            out.cancelWriting();
            return false;
        }
        // This is the share done before the current block: 65536 of 262144 gives 25. The bar
        // reaches 100 only after a successful restore.
        ui->progressBar->setValue(int(written * 100 / size));
        // Lets Cancel and repaints run during a long copy. The cancel check comes after this call
        // and before the write, so no block goes out once Cancel was pressed.
        QCoreApplication::processEvents();
        if (m_cancelled) {
            out.cancelWriting();
            *why = QString();
            return false;
        }
        if (out.write(buffer.constData(), n) != n) {
            QELLOG(Error) << "error writing" << m_fileName << out.errorString();
            *why = out.errorString();
            out.cancelWriting();
            return false;
        }
        written += n;
    }
    if (!out.commit()) {
        QELLOG(Error) << "error writing" << m_fileName << out.errorString();
        *why = out.errorString();
        return false;
    }
    return true;
}

void RestoteItemDialog::on_btnRestore_clicked()
{
    QTreeWidgetItem *row = ui->treeItemList->currentItem();
    if (!row || m_copying || !m_item || !m_vault)
        return;
    ui->btnRestore->setEnabled(false);
    const QString revision = row->data(0, Qt::UserRole).toString();
    const qint64 size = row->data(1, Qt::UserRole).toLongLong();
    const QDateTime date = row->data(2, Qt::UserRole).toDateTime();

    m_copying = true;
    QString why;
    const bool copied = copyRevision(revision, size, &why);
    m_copying = false;
    if (!copied) {
        if (!m_cancelled) {
            warn(tr("The previous version could not be restored; the file is unchanged.") +
                 (why.isEmpty() ? QString() : QStringLiteral("\n") + why));
            ui->btnRestore->setEnabled(true);
        }
        return;
    }
    // Events ran during the copy, so the item or vault may have been destroyed. The QPointer
    // members are then null and the metadata update is skipped.
    if (!m_item || !m_vault) {
        close();
        return;
    }
    // The archive keeps encrypted copies: the plain size is without the header.
    m_item->SetCurrentSize(quint64(size));
    m_item->SetOriginalSize(quint64(std::max<qint64>(0, size - HeaderSize)));
    m_item->SetModifiedDate(date);
    if (m_vault->save() != 0)
        warn(tr("The vault's index could not be saved."));
    ui->progressBar->setValue(100);
    close();
}

void RestoteItemDialog::warn(const QString &text)
{
    QELMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    DialogSession::exec(&box, nullptr, DialogSession::None);
}
