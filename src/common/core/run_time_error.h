#pragma once
// The run-time failures that commands trap and report with ErrorBoxText.
// Engine code throws RunTimeError deep inside a command; the command's own
// handler catches it once and shows the numbered message.

#include <QString>
#include <exception>

namespace err {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int SubscriptOutOfRange = 9;
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
constexpr int BadFileName = 52;
constexpr int FileNotFound = 53;
constexpr int DeviceIo = 57;
constexpr int DiskFull = 61;
constexpr int InputPastEnd = 62;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int PrinterError = 482;
}  // namespace err

// The catalogue's description of an error number ("Input past end of file").
QString errorDescription(int number);

class RunTimeError : public std::exception {
public:
    explicit RunTimeError(int number) : m_number(number) {}
    int number() const { return m_number; }
    QString description() const { return errorDescription(m_number); }
    const char *what() const noexcept override { return "run-time error"; }

private:
    int m_number;
};

// The forms of ErrorBoxText: "Error:" n " " description; the form with a
// blank after the colon that some commands use; and the observation grid's
// form with the blank after the colon and none before the description.
enum class ErrorTextForm { NoBlank, Blank, RunTogether };
QString errorBoxText(int number, ErrorTextForm form = ErrorTextForm::NoBlank);
