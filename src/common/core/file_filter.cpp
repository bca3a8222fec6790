// Conversion of the dialog filter form to Qt's.
#include "common/core/file_filter.h"

#include <QStringList>

QString qtFileFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    if (parts.size() < 2) return filter;
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        // Most descriptions already show their pattern: "Files (*.tsd)".
        entries << (description.contains(QLatin1Char('('))
                        ? description
                        : description + QStringLiteral(" (") + parts[i + 1].trimmed() + QLatin1Char(')'));
    }
    return entries.join(QStringLiteral(";;"));
}
