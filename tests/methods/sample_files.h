/*
 * Builds each tool's sample-file path by joining the KV_TEST_DATA directory, a methods subfolder
 * named for the tool and the given name; no call checks that the file exists.
 */
#pragma once
// The methods tools' sample files, by tool.

#include <QString>

inline QString flowProcessFixture(const QString &name)
{
    return QStringLiteral(KV_TEST_DATA "/methods/flowprocess/") + name;
}

inline QString ganttFixture(const QString &name)
{
    return QStringLiteral(KV_TEST_DATA "/methods/gantt/") + name;
}

inline QString lineBalancingFixture(const QString &name)
{
    return QStringLiteral(KV_TEST_DATA "/methods/linebalancing/") + name;
}

inline QString paretoFixture(const QString &name)
{
    return QStringLiteral(KV_TEST_DATA "/methods/pareto/") + name;
}
