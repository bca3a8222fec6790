// The calculator's File Open and Save of .nio analysis files: the engine
// reads and writes the file; the window shows what was read.
#include "lifting/frm_niosh.h"

#include "common/core/run_time_error.h"
#include "common/platform/platform.h"
#include "lifting/core/calculator_inputs.h"
#include "lifting/core/nio_file.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

void frmNIOSH::mnuSaveClick()
{
    if (m_analysis.TaskCount <= 0) {
        showMessage(lifting::NoTaskDataMessage, lifting::NoTaskDataTitle);
        return;
    }
    const QString fileName = platform().files->saveFileName(m_filter);
    if (fileName.isEmpty()) return;
    // The file's count names every task in the list, so each has its record.
    lifting::enterUnshownTasks(m_analysis);
    if (const int error = lifting::saveNioFile(fileName, m_analysis)) showMessage(errorBoxText(error));
}

void frmNIOSH::mnuOpenClick()
{
    mnuNewClick();
    const QString fileName = platform().files->openFileName(m_filter);
    if (fileName.isEmpty()) return;
    // The unit switch runs as soon as the unit is read, before any task.
    const lifting::NioFileRead read =
        lifting::readNioFile(fileName, m_analysis, [this](int unit) { selectUnit(unit); });
    if (read.status == lifting::NioFileRead::NotADataFile) {
        showMessage(lifting::NotADataFileMessage);
        return;
    }
    txtNames->setText(m_analysis.AnalystNames);
    if (read.durationRead) {
        const int position = lifting::durationBarPosition(m_analysis.DurationCode);
        // Another code keeps the bar and label as the reset left them.
        if (position >= 0) {
            const int code = m_analysis.DurationCode;
            positionBar(vsbdura, position);
            lbldura->setText(lifting::durationText(code));
        }
    }
    lsttasks->clear();
    for (int i = 0; i < m_analysis.TaskCount; ++i) addTaskName(m_analysis.Tasks[i].Name());
    if (read.destinationRead) setDestinationBarsEnabled(true);

    if (read.status == lifting::NioFileRead::Failed) {
        showMessage(errorBoxText(read.error));
        // Tasks that were read fix the units as a whole read does.
        if (m_analysis.TaskCount == 0) return;
    }
    for (int i = 0; i < 2; ++i) optUnit[i]->setEnabled(false);
    cmdCalJob->setEnabled(true);
    if (m_analysis.TaskCount == lifting::MaxTasks) txttasks->setEnabled(false);
}
