/*
 * Forces Qt's own chooser widgets, lets their views select several entries and emits userAction()
 * for each activity event; accept() closes the dialog only when something is selected.
 */
#include "dialogs/qelfiledialog.h"

#include "dialogs/dialogsession.h"

#include <QListView>
#include <QTreeView>

QELFileDialog::QELFileDialog(QWidget *parent, const QString &caption, const QString &directory,
                             const QString &filter)
    : QFileDialog(parent, caption, directory, filter)
{
    // Set before the view lookups below, which search for the chooser's own child widgets.
    setOption(QFileDialog::DontUseNativeDialog, true);
    // The list view is found by object name and the tree view by type; if a lookup finds nothing,
    // that view keeps its default mode.
    if (auto *list = findChild<QListView *>(QStringLiteral("listView")))
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (auto *tree = findChild<QTreeView *>())
        tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    setFileMode(QFileDialog::ExistingFiles);
}

// This constructor sets only the non-native option, so the selection and file modes stay at
// QFileDialog's defaults.
QELFileDialog::QELFileDialog(QWidget *parent, Qt::WindowFlags flags) : QFileDialog(parent, flags)
{
    setOption(QFileDialog::DontUseNativeDialog, true);
}

bool QELFileDialog::event(QEvent *e)
{
    if (DialogSession::isActivityEvent(e->type()))
        emit userAction();
    return QFileDialog::event(e);
}

void QELFileDialog::accept()
{
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return;
    emit filesSelected(files);
    // Calls QDialog::accept directly, so QFileDialog's own accept and its handling of typed names
    // is skipped.
    QDialog::accept();
}

void QELFileDialog::On_UserAction()
{
    emit userAction();
}
