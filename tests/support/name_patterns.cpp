/*
 * Turns the tests' name patterns into regular expressions and keeps each one compiled, keyed by
 * the address of its pattern text, so repeated lookups reuse it.
 */
#include "support/name_patterns.h"

#include <QHash>

namespace names {

const QRegularExpression &pattern(const char *pattern)
{
    static QHash<const char *, QRegularExpression> compiled;
    auto it = compiled.find(pattern);
    if (it == compiled.end()) {
        QString wildcard = QRegularExpression::wildcardToRegularExpression(QString::fromLatin1(pattern));
        // The index mark is replaced only after the wildcard conversion, so the capture group's
        // parentheses are not escaped; "lbl#" then matches "lbl12" and captures "12".
        wildcard.replace(QStringLiteral("#"), QStringLiteral("([0-9]+)"));
        it = compiled.insert(pattern, QRegularExpression(wildcard));
    }
    return *it;
}

bool matches(const char *pattern, const QString &name)
{
    return names::pattern(pattern).match(name).hasMatch();
}

}  // namespace names
