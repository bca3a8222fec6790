#pragma once
// Finding and starting the system-information tool for the about box: two
// registry values under the machine-wide root, read through the platform's
// registry service, and the tool started through its process start.

#include <QString>
#include <QtGlobal>
#include <functional>

namespace shell {

// The machine-wide registry root, as the registry functions number it.
inline constexpr quint32 MachineRoot = 0x80000002u;

inline const QString SysInfoUnavailableText =
    QStringLiteral("System Information Is Unavailable At This Time");

// Reads one registry value into value: type 1 as text (one terminating zero
// cut off), type 4 as "&h" and the number in hexadecimal, any other type
// leaves value as passed. Returns false, with value emptied, when the key or
// the value cannot be read or the data do not fit into 1024 bytes. A value
// without any data bytes cannot be cut and throws RunTimeError(5), which
// ends the caller's whole lookup.
bool GetKeyValue(quint32 root, const QString &keyName, const QString &valueName, QString &value);

// The about box's "&System Info...": starts the tool named by its path in
// the registry, else the one in its registered folder with "\MSINFO32.EXE"
// when fileExists says that file is there. False for any other outcome, a
// failed start included; the about box then shows SysInfoUnavailableText.
bool startSystemInformationTool(const std::function<bool(const QString &)> &fileExists);

}  // namespace shell
