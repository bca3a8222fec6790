#pragma once
// Walks every window registered now, each shown on its own as it first
// shows, and hands each one that is up to a check.

#include "common/form.h"
#include "support/ui.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <functional>

inline void forEveryWindow(const std::function<void(Form *)> &check)
{
    const QStringList names = forms::registeredNames();
    ASSERT_FALSE(names.isEmpty());
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const QPointer<Form> window = forms::show(name);
        ui::settle();
        if (window && window->isVisible()) check(window);
        forms::discardAll();
        ui::settle();
    }
}
