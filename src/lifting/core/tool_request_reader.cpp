// Reading and resetting the request file with the toolkit's text-file
// reader and the request writer of common.
#include "lifting/core/tool_request_reader.h"

#include "common/core/run_time_error.h"
#include "common/core/text_file.h"
#include "common/core/tool_request_file.h"

#include <QDir>
#include <QFileInfo>

namespace lifting {

namespace {

// Only a plain file with exactly this name counts as the request.
bool requestFilePresent(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden() && info.fileName() == toolRequest::FileName;
}

QString withoutLeadingBlanks(const QString &text)
{
    qsizetype lead = 0;
    while (lead < text.size() && text[lead] == QLatin1Char(' ')) ++lead;
    return text.mid(lead);
}

}  // namespace

bool anthropometryRequested(const QString &folder)
{
    const QString path = QDir(folder).filePath(toolRequest::FileName);
    if (!requestFilePresent(path)) return false;
    try {
        TextFileReader file(path);
        file.open();
        // Blanks inside quotes go too: only the word itself is compared.
        return withoutLeadingBlanks(file.readText()) == toolRequest::Anthro;
    } catch (const RunTimeError &) {
        return false;  // an empty or unreadable request asks for the calculator
    }
}

int resetToolRequest(const QString &folder)
{
    return toolRequest::write(folder, toolRequest::Niosh);
}

}  // namespace lifting
