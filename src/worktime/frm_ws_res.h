#pragma once
// The work-sampling list window: its load draws a schedule and lists it,
// with a count grid by day and block; PRINT, SAVE and GO BACK.

#include <optional>

#include "common/controls.h"
#include "common/form.h"
#include "worktime/core/observation_schedule.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmWSRes : public Form {
    Q_OBJECT
public:
    frmWSRes();
    static QString name();

    QPlainTextEdit *txtWSRes = nullptr;
    ControlArray<QLabel> LblDay{QStringLiteral("LblDay")};
    ControlArray<QLabel> LblSTime{QStringLiteral("LblSTime")};
    ControlArray<QLabel> LblBlT1{QStringLiteral("LblBlT1")};
    ControlArray<QLabel> LblBlT2{QStringLiteral("LblBlT2")};
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdGoBack = nullptr;

protected:
    void formLoad() override;
    void formUnload() override;

private:
    void showGrid();
    void ShowScheduleList();
    void printList();
    void saveList();

    QString m_filter;
    std::optional<Schedule> m_schedule;
};
