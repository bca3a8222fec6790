#pragma once
// A page-sized layout (a checklist, a sheet) printed as the one page of a
// document: where its ink lies on that page.

#include <QRect>
#include <QString>

// The box of the ink on the only page of the PDF at `path`, a landscape
// page or a portrait one as `landscape` says, with the ink clear of the
// page's edges. A test failure is recorded, and an empty box returned,
// where the document is otherwise.
QRect inkOfTheOnlyPage(const QString &path, bool landscape);
