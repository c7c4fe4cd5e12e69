/*
 * Formats the strings the vault models show: rounded sizes, wrapped or shortened names, cell texts
 * and header labels.
 */
#include "browser/itemtext.h"

#include "engine/qelitem.h"

#include <QCoreApplication>

quint64 ItemText::kilobytes(quint64 bytes)
{
    // Rounded up without overflowing for the largest sizes.
    return (bytes >> 10) + ((bytes & 1023) ? 1 : 0);
}

QString ItemText::sizeText(quint64 bytes)
{
    return QString::number(kilobytes(bytes)) + QStringLiteral(" KB");
}

QString ItemText::wrapDisplayName(const QString &name)
{
    const int n = name.size();
    if (n <= LineLength)
        return name;
    QString out;
    out.reserve(n + n / LineLength);
    int pos = 0;
    while (n - pos > LineLength) {
        // A 40-unit name becomes lines of 16, 16 and 8. If the 16th unit of a line is a high
        // surrogate followed by its low half, that line takes 15 units and the pair opens the next
        // line.
        int cut = pos + LineLength;
        if (name.at(cut - 1).isHighSurrogate() && name.at(cut).isLowSurrogate())
            --cut;
        out += name.midRef(pos, cut - pos);
        out += QLatin1Char('\n');
        pos = cut;
    }
    out += name.midRef(pos);
    return out;
}

QString ItemText::shortenDisplayName(const QString &name)
{
    if (name.size() < 15)
        return name;
    int keep = 12;
    // If the 12th unit is a high surrogate, only 11 units are kept, so the pair is dropped whole.
    if (name.at(keep - 1).isHighSurrogate())
        --keep;
    return name.left(keep) + QStringLiteral("...");
}

QVariant ItemText::itemText(QELItem *item, int column)
{
    switch (column) {
    case 0:
        return item->GetDisplayName();
    case 1:
        return item->GetClassID();
    case 2:
        return item->GetModifiedDate();
    case 3:
        return item->GetCreatedDate();
    case 4:
        // Whether the size shows as zero depends on the stored size, but the number shown is the
        // original size.
        if (item->GetCurrentSize() == 0)
            return QStringLiteral("0 KB");
        return sizeText(item->GetOriginalSize());
    case 5:
        // The sixth column returns an empty string rather than an invalid variant, so its cells
        // hold text.
        return QString(QLatin1String(""));
    default:
        return QVariant();
    }
}

QVariant ItemText::itemHeader(int section, Qt::Orientation orientation, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        // The labels are translated in the "MainWindowClass" context.
        return QCoreApplication::translate("MainWindowClass", "Name");
    case 1:
        return QCoreApplication::translate("MainWindowClass", "Type");
    case 2:
        return QCoreApplication::translate("MainWindowClass", "Date");
    case 3:
        return QCoreApplication::translate("MainWindowClass", "Date Created");
    case 4:
        return QCoreApplication::translate("MainWindowClass", "Size");
    case 5:
        return QString(QLatin1String(""));
    default:
        return QVariant();
    }
}
