#pragma once
// Dialog filters are written "Description (*.ext)|*.ext" (pairs joined by
// "|"); Qt wants "Description (*.ext)" entries joined by ";;".
#include <QString>

QString qtFileFilter(const QString &filter);
