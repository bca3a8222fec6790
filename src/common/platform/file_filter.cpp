// Conversion of the dialog filter form to Qt's.
#include "common/platform/file_filter.h"

#include <QStringList>

QString qtFileFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        entries << parts[i].trimmed() + QStringLiteral(" (") + parts[i + 1].trimmed() + QLatin1Char(')');
    // The description usually names the pattern already: keep it as given.
    for (QString &e : entries) {
        const int open = e.indexOf(QLatin1Char('('));
        if (open >= 0 && e.indexOf(QLatin1Char('('), open + 1) > 0) e = e.left(e.lastIndexOf(QStringLiteral(" (")));
    }
    if (entries.isEmpty()) return filter;
    return entries.join(QStringLiteral(";;"));
}
