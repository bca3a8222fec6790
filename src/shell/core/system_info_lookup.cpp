// The registry lookup of the system-information tool and its start.
#include "shell/core/system_info_lookup.h"

#include "common/core/services.h"
#include "common/core/run_time_error.h"

namespace shell {

namespace {

constexpr quint32 REG_SZ = 1;
constexpr quint32 REG_DWORD = 4;
constexpr int ValueBufferSize = 1024;

const QString ToolPathKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString ToolPathValue = QStringLiteral("PATH");
const QString ToolFolderKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString ToolFolderValue = QStringLiteral("MSINFO");
const QString ToolFileName = QStringLiteral("\\MSINFO32.EXE");

// A value of another type leaves the path empty: that names no program.
bool startTool(const QString &path)
{
    return !path.isEmpty() && services().processes->startDetached(path) == 0;
}

}  // namespace

bool GetKeyValue(quint32 root, const QString &keyName, const QString &valueName, QString &value)
{
    // The platform's registry holds the machine-wide values only.
    const std::optional<RegistryValue> read =
        root == MachineRoot ? services().registry->read(keyName, valueName) : std::nullopt;
    if (!read || read->data.size() > ValueBufferSize) {
        value.clear();
        return false;
    }

    // The returned size counts a terminating zero where the value has one.
    const QByteArray &data = read->data;
    if (data.isEmpty()) throw RunTimeError(err::InvalidCall);
    const QByteArray cut = data.back() == '\0' ? data.left(data.size() - 1) : data;

    if (read->type == REG_SZ) {
        value = QString::fromLatin1(cut);
    } else if (read->type == REG_DWORD) {
        quint32 number = 0;
        for (qsizetype i = qMin<qsizetype>(cut.size(), 4) - 1; i >= 0; --i)
            number = (number << 8) | static_cast<quint8>(cut[i]);
        value = QStringLiteral("&h") + QString::number(number, 16).toUpper();
    }
    return true;
}

bool startSystemInformationTool(const std::function<bool(const QString &)> &fileExists)
{
    try {
        QString path;
        if (GetKeyValue(MachineRoot, ToolPathKey, ToolPathValue, path)) return startTool(path);
        if (GetKeyValue(MachineRoot, ToolFolderKey, ToolFolderValue, path)) {
            const QString tool = path + ToolFileName;
            return fileExists(tool) && startTool(tool);
        }
    } catch (const RunTimeError &) {
        // A value without data ends the lookup.
    }
    return false;
}

}  // namespace shell
