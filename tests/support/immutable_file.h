#pragma once
// A file or folder marked immutable for as long as the mark lives: nobody,
// the superuser included, may write the file or add to or remove from the
// folder, so a test sees a real refusal however it is run. Only a process
// allowed to set the mark can, and not every file system keeps it; held()
// says whether it took, and where it did not the test takes its fallback.

#include <QString>

class ImmutableFile {
public:
    explicit ImmutableFile(const QString &path);
    // Clears the mark, so the scratch folder it lies in can be removed.
    ~ImmutableFile();
    ImmutableFile(const ImmutableFile &) = delete;
    ImmutableFile &operator=(const ImmutableFile &) = delete;

    bool held() const { return m_held; }

private:
    QString m_path;
    bool m_held = false;
};
