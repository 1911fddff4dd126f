// SPDX-License-Identifier: GPL-3.0-or-later
// velmora report: the station report, one PDF for the station's records.
#include "commandline/cablelookup.h"
#include "commandline/commandline.h"
#include "commandline/commands.h"
#include "commandline/exposureoptions.h"
#include "commandline/pieces.h"

#include "cabletypes/atomicfile.h"
#include "programpaths/apppaths.h"
#include "reports/stationreport.h"
#include "station/reportbands.h"
#include "station/stationfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTextStream>

namespace {

// Writes the station report as a PDF, made by a function that setReportPdfMaker has to install
// beforehand; it is kept in one static that starts as null. runReport checks the options, gets the
// line from stationLineInput, chooses the bands and exposure settings and analyses them. It then
// rebuilds a Station for the attachment, composes the document under ReportLanguage and hands both
// to the maker. The target is written as the last step, so a refusal on the way leaves no file
// behind.
ReportPdfMaker &maker()
{
    static ReportPdfMaker m = nullptr;
    return m;
}

// The report's language while it is written: German is the program's own, English the
// catalogue's.
class ReportLanguage
{
public:
    // Swaps the shared translator for the object's lifetime. German takes it out and counts the
    // removals, English puts it in and notes whether that worked; the destructor undoes just what
    // was done. If German finds none installed, the count stays 0 and nothing is put back.
    explicit ReportLanguage(bool german)
        : m_german(german)
    {
        if (m_german) {
            while (QCoreApplication::removeTranslator(&translator))
                ++m_removed;
        } else {
            m_added = QCoreApplication::installTranslator(&translator);
        }
    }
    ~ReportLanguage()
    {
        for (int i = 0; i < m_removed; ++i)
            QCoreApplication::installTranslator(&translator);
        if (m_added)
            QCoreApplication::removeTranslator(&translator);
    }
    // A copy would undo the same change a second time when it is destroyed.
    ReportLanguage(const ReportLanguage &) = delete;
    ReportLanguage &operator=(const ReportLanguage &) = delete;

private:
    bool m_german;
    int m_removed = 0;
    bool m_added = false;
};

} // namespace

void setReportPdfMaker(ReportPdfMaker m)
{
    maker() = m;
}

ReportPdfMaker reportPdfMaker()
{
    return maker();
}

namespace cli {

CommandResult runReport(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout)
{
    Command command(QStringLiteral("report"), QStringLiteral("CABLE"), Command::Cables, layout, &err);
    QCommandLineParser &p = command.parser();
    addStationOptions(p, true);
    addPieceOptions(p);
    addExposureOptions(p);
    p.addOption({ QStringLiteral("bands"), QStringLiteral("The station's bands.") });
    p.addOption({ QStringLiteral("title"), QStringLiteral("Title."), QStringLiteral("TEXT") });
    p.addOption({ QStringLiteral("language"), QStringLiteral("Language."), QStringLiteral("de|en") });
    p.addOption({ { QStringLiteral("o"), QStringLiteral("output") }, QStringLiteral("The PDF to write."), QStringLiteral("FILE.pdf") });
    if (auto f = command.parse(arguments); !f)
        return f;
    const bool bands = p.isSet(QStringLiteral("bands"));
    // --bands takes its frequencies from the station's bands, so a single -f would contradict it.
    if (bands && p.isSet(QStringLiteral("f")))
        return command.fail(QStringLiteral("-f and --bands exclude each other"));
    if (!p.isSet(QStringLiteral("o")))
        return command.fail(QStringLiteral("missing -o FILE.pdf"));
    const QString target = p.value(QStringLiteral("o"));
    // As --save: a file of that name is never replaced, a dangling link no more than a file.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
        return command.fail(QStringLiteral("-o: %1 exists; the report never replaces a file").arg(QDir::toNativeSeparators(target)), 1);
    constexpr int longestTitle = 200;
    if (p.value(QStringLiteral("title")).size() > longestTitle)
        return command.fail(QStringLiteral("--title: at most %1 characters").arg(longestTitle));
    // The default locale decides unless --language is given.
    bool german = QLocale().language() == QLocale::German;
    if (p.isSet(QStringLiteral("language"))) {
        const QString language = p.value(QStringLiteral("language"));
        if (language != QLatin1String("de") && language != QLatin1String("en"))
            return command.fail(QStringLiteral("--language: '%1' is neither de nor en").arg(echo(language)));
        german = language == QLatin1String("de");
    }

    LineInput line;
    Cable cable;
    Station file;
    // With --bands no frequency is asked for, and line.frequency then stays at 0, which the
    // attachment has to make up for below.
    if (auto f = stationLineInput(command, !bands, &line, &cable, &file); !f)
        return f;
    std::optional<StationExposure> exposure = file.exposure;
    std::optional<ExposureSettings> settings;
    if (exposure)
        settings = exposure->settings;
    ExposureSettings typed;
    // Typed exposure options replace the file's settings as a whole; the two are not mixed figure
    // by figure.
    const bool typedExposure = exposureOptionsGiven(command);
    if (typedExposure) {
        if (auto f = exposureSettings(command, &typed); !f)
            return f;
        settings = typed;
    }
    // With typed options the file's evaluation is withheld from the choice of bands too, as it
    // belongs to the settings just replaced.
    ReportBands list = bands ? stationBands(typedExposure ? std::nullopt : exposure, line.swr)
                             : oneFrequency(line.frequency, typedExposure ? std::nullopt : exposure, line.swr);
    if (typedExposure)
        list = withAntenna(list, typed.gainDbi, typed.mode);
    else if (!list.evaluated)
        settings.reset();
    // An empty list must end here, as bands.first() is called below.
    if (list.bands.isEmpty())
        return command.fail(QStringLiteral("--bands: the station's exposure evaluation uses no band"));
    const StationReportAnalysis analysis = analyseStationReport(line, list.bands, settings);

    // The station as the report shows it, to be opened again from the attachment.
    Station station = file;
    // Under --bands the frequency is the file's, or else that of the first band.
    station.frequency = line.frequency > 0 ? line.frequency : file.frequency.value_or(list.bands.first().frequency);
    station.power = line.power;
    station.swr = line.swr;
    station.swrAt = line.at;
    station.feet = std::isfinite(lineLengthFeet(line.pieces));
    // The copy from the file brings its own pieces, which would otherwise stand beside those of
    // the line.
    station.pieces.clear();
    station.extraLoss = 0;
    for (const LinePiece &piece : line.pieces) {
        // The connectors travel in the line as a piece but in a station as extraLoss. A line of
        // 0.5 dB connectors and 25 m of cable is kept as extraLoss 0.5 and one piece, so opening
        // it again does not count them twice.
        if (piece.connectors)
            station.extraLoss = piece.loss;
        else
            station.pieces << StationPiece { piece, {} };
    }
    if (settings) {
        StationExposure kept { *settings, list.bands };
        // The file's evaluation keeps its full list of bands, even when this report shows a single
        // frequency.
        if (!typedExposure && exposure)
            kept.bands = exposure->bands;
        station.exposure = kept;
    }
    // The attachment is named after the station file, or else after the target: "shack.v2.pdf"
    // gives "shack.v2.station".
    const QString stationName = p.isSet(QStringLiteral("station"))
        ? QFileInfo(p.value(QStringLiteral("station"))).fileName()
        : QFileInfo(target).completeBaseName() + QStringLiteral(".station");

    StationReportDocument doc;
    {
        // The block limits the change of language to composing the document; the fallback title
        // has to be translated inside it, and messages after it come in the program's usual
        // language.
        const ReportLanguage language(german);
        StationReportInput in;
        in.title = p.isSet(QStringLiteral("title")) ? p.value(QStringLiteral("title"))
            : p.isSet(QStringLiteral("station"))    ? stationName
                                                    : QCoreApplication::translate("StationReport", "Station");
        in.date = QDate::currentDate();
        in.line = line;
        in.bandNames = list.names;
        in.exposure = settings;
        in.exposureDropped = exposure.has_value() && !list.evaluated;
        in.feet = *station.feet;
        in.stationFileName = stationName;
        doc = stationReport(in, analysis);
    }
    if (!maker())
        return command.fail(QStringLiteral("this build cannot write a PDF"), 1);
    const QByteArray pdf = maker()(doc, stationName, stationJson(station));
    if (pdf.isEmpty())
        return command.fail(QStringLiteral("the PDF could not be made"), 1);
    // The target may have appeared since the first check, so writeNewFile reports that case again
    // and it gets the same message.
    const SaveResult saved = writeNewFile(target, pdf);
    if (!saved) {
        if (saved.error().exists)
            return command.fail(QStringLiteral("-o: %1 exists; the report never replaces a file").arg(QDir::toNativeSeparators(target)), 1);
        return command.fail(QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(target), saved.error().reason), 1);
    }
    // `out` is first used here, after the file is written, so a failed run puts nothing into it.
    if (command.format() == Format::Json)
        out << QJsonDocument(QJsonObject { { QStringLiteral("written"), QDir::toNativeSeparators(target) },
                                           { QStringLiteral("bytes"), double(pdf.size()) } })
                   .toJson(QJsonDocument::Indented);
    else
        out << "Written: " << QDir::toNativeSeparators(target) << '\n';
    return {};
}

} // namespace cli
