/*
 * Narrows QFileSystemModel to its name column and relabels entries without a file name; every
 * other role and index comes from the base model.
 */
#include "browser/localdirtreemodel.h"

#include <QCoreApplication>

LocalDirTreeModel::LocalDirTreeModel(QObject *parent) : QFileSystemModel(parent) {}

int LocalDirTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant LocalDirTreeModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::DisplayRole && index.isValid()) {
        const QFileInfo info = fileInfo(index);
        if (!info.fileName().isEmpty())
            return info.fileName();
        // A root such as "/" has an empty file name, so with the untranslated text it reads
        // "/Drive".
        return info.absoluteFilePath() + QCoreApplication::translate("MainWindowClass", "Drive");
    }
    return QFileSystemModel::data(index, role);
}
