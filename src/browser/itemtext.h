#pragma once

#include <QString>
#include <QVariant>

class QELItem;

// Texts shared by the browser models: the size column, the wrapped and
// shortened names of the icon view, and the header of the vault item tables.
class ItemText
{
public:
    // "0 KB" for 0 bytes, otherwise the size in KiB rounded up ("1 KB" for 1 to
    // 1024 bytes, "2 KB" for 1025 to 2048 bytes).
    static QString sizeText(quint64 bytes);
    static quint64 kilobytes(quint64 bytes);

    // Cuts a name into lines of 16 UTF-16 units joined by line feeds; a line
    // that would end between the two halves of a surrogate pair ends one unit
    // earlier, so no character is ever split.
    static QString wrapDisplayName(const QString &name);

    // Names of 15 or more units become their first 12 units and "...".
    static QString shortenDisplayName(const QString &name);

    // The display text of an item's cell in the vault item tables: its
    // display name, class, dates, size ("0 KB" while nothing is stored, else
    // the content size) and an empty sixth column.
    static QVariant itemText(QELItem *item, int column);

    // Header of the vault item tables: "Name", "Type", "Date", "Date Created",
    // "Size" and an empty sixth column (horizontal, display role only).
    static QVariant itemHeader(int section, Qt::Orientation orientation, int role);

    // Text alignment of the size column: right and vertically centred.
    static constexpr int SizeAlignment = Qt::AlignRight | Qt::AlignVCenter;

    static constexpr int LineLength = 16;
};
