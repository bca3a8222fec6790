// The request file's one line, written through the toolkit's text-file
// writer so the ergonomics program never finds it half written.
#include "common/core/tool_request_file.h"

#include "common/core/run_time_error.h"
#include "common/core/text_file.h"

#include <QDir>

namespace toolRequest {

int write(const QString &folder, const QString &requestWord)
{
    try {
        TextFileWriter file(QDir(folder).filePath(FileName));
        file.open();
        file.line(requestWord);
        file.commit();
        return 0;
    } catch (const RunTimeError &e) {
        return e.number();
    }
}

}  // namespace toolRequest
