// Error catalogue shared by both programs.
#include "common/core/run_time_error.h"

// Maps each catalogue number from the err namespace to its fixed message text.
QString errorDescription(int number)
{
    switch (number) {
    case err::InvalidCall:
        return QStringLiteral("Invalid procedure call or argument");
    case err::Overflow:
        return QStringLiteral("Overflow");
    case err::SubscriptOutOfRange:
        return QStringLiteral("Subscript out of range");
    case err::DivisionByZero:
        return QStringLiteral("Division by zero");
    case err::TypeMismatch:
        return QStringLiteral("Type mismatch");
    case err::BadFileName:
        return QStringLiteral("Bad file name or number");
    case err::FileNotFound:
        return QStringLiteral("File not found");
    case err::DeviceIo:
        return QStringLiteral("Device I/O error");
    case err::DiskFull:
        return QStringLiteral("Disk full");
    case err::InputPastEnd:
        return QStringLiteral("Input past end of file");
    case err::PermissionDenied:
        return QStringLiteral("Permission denied");
    case err::PathFileAccess:
        return QStringLiteral("Path/File access error");
    case err::PathNotFound:
        return QStringLiteral("Path not found");
    case err::PrinterError:
        return QStringLiteral("Printer error");
    // Any other number, zero and negative ones included, gets this generic text rather than
    // failing.
    default:
        return QStringLiteral("Application-defined or object-defined error");
    }
}

// For 62 the forms give "Error:62 Input past end of file" (NoBlank), "Error: 62 Input past end of
// file" (Blank) and "Error: 62Input past end of file" (RunTogether).
QString errorBoxText(int number, ErrorTextForm form)
{
    // Only NoBlank drops the blank after the colon; Blank and RunTogether both keep it.
    const QString prefix =
        form == ErrorTextForm::NoBlank ? QStringLiteral("Error:") : QStringLiteral("Error: ");
    // Only RunTogether joins the number directly to the description.
    const QString separator = form == ErrorTextForm::RunTogether ? QString() : QStringLiteral(" ");
    return prefix + QString::number(number) + separator + errorDescription(number);
}
