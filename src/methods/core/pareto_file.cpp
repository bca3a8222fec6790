// Writing and reading Pareto chart data files.
#include "methods/core/pareto_file.h"

#include "common/core/file_lines.h"
#include "common/core/number_text.h"
#include "common/core/run_time_error.h"
#include "common/core/text_file.h"

namespace pareto {

const QString ParetoFileFilter = QStringLiteral("Pareto Chart Data Files(*.pcd)|*.pcd");

namespace {

// The bare description that marks the end of the item lines.
const QString EndMark = QStringLiteral("0");

// A frequency field: empty is an absent frequency.
std::optional<double> frequencyOf(const EitherField &field)
{
    switch (field.kind) {
    case EitherField::Empty:
        return std::nullopt;
    case EitherField::Number:
        return field.number;
    case EitherField::Text:
        break;
    }
    if (!numtext::isNumberText(field.text)) throw RunTimeError(err::TypeMismatch);
    return numtext::checkedLenientValue(field.text);
}

}  // namespace

int saveParetoFile(const QString &path, const ParetoItems &items)
{
    try {
        TextFileWriter out(path);
        out.open();
        if (!fitsItemTable(items.ParetoItemCount)) throw RunTimeError(err::SubscriptOutOfRange);
        out.line(fileLines::legacyHeader());
        out.quoted(items.ParetoTitle).endLine();
        out.whole(items.ParetoItemCount).endLine();
        for (int k = 1; k <= items.ParetoItemCount; ++k) {
            const std::optional<double> &f = items.ParetoFreq[k];
            if (f && *f < 0.0) continue;
            if (f) out.dbl(*f);
            out.text(QStringLiteral(",")).quoted(items.ParetoDesc[k]).endLine();
        }
        out.line(fileLines::endOfFileLine());
        out.line(fileLines::fileTrailerLine(path));
        out.commit();
        return 0;
    } catch (const RunTimeError &e) {
        return e.number();
    }
}

ParetoFileRead readParetoFile(const QString &path)
{
    ParetoFileRead read;
    try {
        TextFileReader in(path);
        in.open();
        read.opened = true;
        in.readText();  // the header, whatever it says
        read.title = in.readText();
        const qint16 n = in.readWhole16();
        read.count = n;
        for (int k = 1; !in.atEnd() && k <= n; ++k) {
            if (!isItemNumber(k)) throw RunTimeError(err::SubscriptOutOfRange);
            read.items.ParetoFreq[k] = frequencyOf(in.readEither());
            // Descriptions are written in quotes, so a typed "0" is never
            // taken for the bare end mark.
            const EitherField description = in.readEither();
            if (description.kind != EitherField::Text && description.text == EndMark) break;
            read.items.ParetoDesc[k] = description.text;
        }
    } catch (const RunTimeError &e) {
        read.error = e.number();
    }
    return read;
}

}  // namespace pareto
