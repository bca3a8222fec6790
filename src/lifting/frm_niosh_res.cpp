// The multiplier report window: its layout, print and save.
#include "lifting/frm_niosh_res.h"

#include "common/controls.h"
#include "common/core/run_time_error.h"
#include "common/form_events.h"
#include "common/platform/platform.h"
#include "common/print_banner.h"
#include "lifting/core/multiplier_report.h"

#include <QPlainTextEdit>
#include <QPushButton>

QString frmNioshRes::name()
{
    return QStringLiteral("frmNioshRes");
}

frmNioshRes::frmNioshRes() : Form(name(), FormBorder::FixedMinimize)
{
    setWindowTitle(QStringLiteral("NIOSH Lifting Guidelines Results"));
    auto *client = new QWidget(this);
    setCentralWidget(client);
    // The client is fixed at this size and the window is then fixed to match (below), so the
    // layout in twips never stretches.
    client->setFixedSize(twips(8445), twips(6945));

    txtDetRes = makeControl<QPlainTextEdit>(client, QStringLiteral("txtDetRes"));
    placeTwips(txtDetRes, 0, 0, 8415, 6285);
    // No wrapping keeps each report line on one line, so its columns stay aligned in the
    // fixed-width font.
    txtDetRes->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtDetRes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmdPrint = makeTextControl<QPushButton>(client, QStringLiteral("cmdPrint"), QStringLiteral("Print Results"), 720,
                                            6360, 2535, 495);
    cmdSaveRes = makeTextControl<QPushButton>(client, QStringLiteral("cmdSaveRes"), QStringLiteral("Save Results"),
                                              5040, 6360, 2535, 495);
    setFixedSize(client->size());
    formEvents::onClick(cmdPrint, [this] { cmdPrintClick(); });
    formEvents::onClick(cmdSaveRes, [this] { cmdSaveResClick(); });
}

void frmNioshRes::setReport(const QString &text)
{
    // Each report sets the box's font name; its size stays.
    QFont font = txtDetRes->font();
    font.setFamily(QStringLiteral("Courier New"));
    txtDetRes->setFont(font);
    QString shown = text;
    // The box holds LF line ends; reportText turns them back into CR LF for printing and saving.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtDetRes->setPlainText(shown);
}

QString frmNioshRes::reportText() const
{
    QString text = txtDetRes->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void frmNioshRes::cmdPrintClick()
{
    // A nonzero return is an error code, shown in an error box; zero shows nothing.
    if (const int error = printErgonomicsReport(reportText())) showMessage(errorBoxText(error, ErrorTextForm::Blank));
}

void frmNioshRes::cmdSaveResClick()
{
    // A cancelled dialog gives an empty name, which cannot be opened: the
    // error box says so and nothing is written.
    const QString fileName = platform().files->saveFileName(lifting::ReportFileFilter);
    if (const int error = lifting::saveReportFile(fileName, reportText()))
        showMessage(errorBoxText(error, ErrorTextForm::Blank));
}
