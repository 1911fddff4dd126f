// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/help.h"

#include "physics/antennamodel.h"
#include "station/parameters.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// Keeps the command line's whole help as one table of data and renders it in three ways: the full
// text, the page of one command and a roff man page. makeHelp() fills the table, commandLineHelp()
// builds it on first use and hands the same object to the renderers, and wrapped() and roff() fit
// its strings to the screen or to the man page. The strings are more than text: the first word of
// a usage, the option names in it, the section titles and the entries' command lists decide what a
// command's page shows.
QString number(double value)
{
    // Plain decimal notation with as few digits as give back the same double: 2.053 stays "2.053",
    // and 1500000 is written out, not as 1.5e+06. QString::number() uses the C locale, so the
    // decimal separator is a point whatever the user's settings.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

// Fills a new Help from literals and the program's limits. Ranges and defaults that go in through
// arg() come from parameters and the antenna constants, so a change there reaches the help by
// itself. Other figures stand in the text as words, such as the 120 degrees of --angle or the
// 2.053 mm of --wire-mm, and must be changed here by hand together with the code that uses them.
Help makeHelp()
{
    Help h;
    // Shown in the first line of the full help and in the NAME section of the man page. Both put
    // the program's name in front, so it is not part of the text.
    h.summary = QStringLiteral("coax cable loss and line calculator for radio amateurs");
    // Shared by the usages of loss, bands, compare, exposure and report, where it replaces %1. An
    // option added here appears in all five, and as commandHelpText() reads the option names out
    // of the usages, its entry can then show up on those five pages too, as far as the entry's
    // command list lets it.
    const QString station = QStringLiteral("[-p W] [--swr S [--swr-at-transmitter]] [--extra-loss DB] [--feet]");
    // One usage per form of a command, without the program's name, which each renderer adds. The
    // first word must be the command as typed, since commandHelpText() finds its lines by it;
    // geometry has two forms and so two lines. The empty first entry stands for a start without
    // arguments. The names in a line also decide which options a command's page explains: apart
    // from the names added there by hand, an option left out here is missing there even if it has
    // an entry below.
    h.synopsis = {
        QString(),
        QStringLiteral("list [--csv|--json]"),
        QStringLiteral("loss (CABLE -l LENGTH | --piece PIECE... | --station FILE) -f MHZ %1 [--csv|--json]").arg(station),
        QStringLiteral("bands (CABLE -l LENGTH | --piece PIECE... | --station FILE) %1 [--antenna-model FILE.json "
                       "[--network NET] [--q-coil Q] [--q-cap Q] [--c-max PF] [--c-max-l PF] [--c2 PF]] [--csv|--json]").arg(station),
        QStringLiteral("compare -f MHZ -l LENGTH %1 [--sort KEY] [--csv|--json]").arg(station),
        QStringLiteral("impedance (CABLE -l LENGTH | --piece PIECE... | --station FILE) -f MHZ (--load Z | --input Z | --antenna-model FILE.json) [-p W] [--vf V] [--feet] [--csv|--json]"),
        QStringLiteral("sweep FILE (CABLE -l LENGTH | --piece PIECE... | --station FILE) [--measured-at transmitter|antenna] [--vf V] [--accuracy DB] [--feet] "
                       "[--csv|--json] [--output OUT.s1p]"),
        QStringLiteral("tuner (CABLE -l LENGTH | --piece PIECE... | --station FILE | --no-line) -f MHZ (--r R [--x X] | --antenna-model FILE.json) "
                       "[--measured-at antenna|transmitter] [--network NET] [--place shack|antenna|both] [--q-coil Q|inf] "
                       "[--q-cap Q|inf] [--c-max PF] [--c-max-l PF] [--c2 PF] [--vf V] [-p W] [--feet] [--csv|--json]"),
        QStringLiteral("exposure (CABLE -l LENGTH | --piece PIECE... | --station FILE | --no-line) (-f MHZ | --bands) "
                       "%1 [--antenna-model FILE.json] (--gain-dbi G | --gain-dbd G) [--mode ssb|ssb-processed|cw|fm|rtty|digital|carrier | --duty D] "
                       "[--on-minutes M --off-minutes N] [--standard fcc|bemfv|icnirp] [--no-ground-reflection] "
                       "[--pattern-db A] [--distance M] [--csv|--json]").arg(station),
        QStringLiteral("antenna (SHAPE | deck FILE.nec | file FILE | --antenna-model FILE.json) [--length M] [--height M] [--apex M] "
                       "[--angle DEG] [--radials N] [--radial-length M] [--base M] [--wire-mm D] [--material MAT] "
                       "[--ground GROUND | --ground-er E --ground-sigma S] (-f MHZ | --bands | --from F1 --to F2 --step S) "
                       "[--csv|--json] [--output FILE.s1p] [--save-model FILE.json] [--line-lengths FROM:TO:STEP "
                       "(CABLE | --piece PIECE... | --station FILE) [-p W] [--feet] [--network NET] [--q-coil Q] [--q-cap Q] "
                       "[--c-max PF] [--c-max-l PF] [--c2 PF]]"),
        QStringLiteral("report (CABLE -l LENGTH | --piece PIECE... | --station FILE) [--bands | -f MHZ] %1 "
                       "[--gain-dbi G | --gain-dbd G] [--mode MODE | --duty D] [--on-minutes M --off-minutes N] [--standard STD] "
                       "[--no-ground-reflection] [--pattern-db A] [--distance M] [--title TEXT] [--language de|en] "
                       "-o FILE.pdf [--json]").arg(station),
        QStringLiteral("measure --open OPEN [--short SHORT] -l LENGTH [--feet] [--vf-guess V] [--impedance R0] [--accuracy DB] "
                       "[--csv|--json] [--save FILE.cbl --name NAME]"),
        QStringLiteral("geometry coax --d MM --D MM (--er E | --dielectric solid-pe|foam-pe|ptfe|air) [--tan-delta T] "
                       "[--material copper|ccs|cca|aluminium] [--cladding UM] [--f-low MHZ --f-high MHZ] [--csv|--json] "
                       "[--save FILE.cbl --name NAME]"),
        QStringLiteral("geometry twin --d MM --spacing MM (--er E | --surroundings air|window|twinlead) [--tan-delta T] "
                       "[--material ...] [--cladding UM] [--f-low MHZ --f-high MHZ] [--csv|--json] [--save FILE.cbl --name NAME]"),
        QStringLiteral("fit FILE [--json]"),
        QStringLiteral("--help | --version"),
    };
    // An entry holds a term, its text and optionally the commands it is limited to. A name may
    // have several entries: --measured-at has one for sweep with the transmitter as default and
    // one for tuner with the antenna, and the lists keep them apart. The titles are keys as well:
    // commandHelpText() looks for Commands, Options and Arguments, manPage() for Commands,
    // Options, Files and Examples, so a renamed title loses its treatment there without an error.
    h.sections = {
        { QStringLiteral("Commands"),
          { { QStringLiteral("(none)"), QStringLiteral("Opens the calculator window.") },
            { QStringLiteral("list"), QStringLiteral("Every cable of the cable folder: file, name, the span of its datasheet "
                                                     "points, nominal impedance and velocity factor.") },
            { QStringLiteral("loss"), QStringLiteral("The line's figures at one frequency: the cable's loss, the extra loss, the "
                                                     "additional loss from the SWR, the total loss, the SWR at both ends, the "
                                                     "power at the antenna and the cable's power rating.") },
            { QStringLiteral("bands"), QStringLiteral("The same for each of the fourteen amateur bands from 160 m to 13 cm.") },
            { QStringLiteral("compare"), QStringLiteral("Every cable of the cable folder for one station with the comparison "
                                                        "window's figures, lowest total loss first; its CSV is the one the "
                                                        "comparison window saves.") },
            { QStringLiteral("impedance"), QStringLiteral("An impedance at the antenna, or read at the transmitter, seen at the "
                                                          "other end of the lossy line with its complex characteristic "
                                                          "impedance: both ends, SWR, return loss, the loss and the electrical "
                                                          "length; for a reading, the antenna for the velocity factor 1 % lower "
                                                          "and higher.") },
            { QStringLiteral("sweep"), QStringLiteral("An analyser's sweep (Touchstone or CSV) through the lossy line: taken "
                                                      "at the transmitter, the antenna's impedance, SWR and return loss at "
                                                      "every point, or the other way round; the lowest SWR, the resonances "
                                                      "and the 2:1 bandwidth at the antenna.") },
            { QStringLiteral("tuner"), QStringLiteral("An antenna tuner of lossy parts (coil Q, capacitor Q) matched exactly to "
                                                      "the transmitter: its parts, its loss, the coil's power and current, the "
                                                      "capacitors' peak voltages, and the station's figures with it in the "
                                                      "shack and at the antenna, side by side. No match is a result: the "
                                                      "limit that stops it is named.") },
            { QStringLiteral("exposure"), QStringLiteral("The RF exposure evaluation in the far field from the average "
                                                         "power that reaches the antenna through the line: for each "
                                                         "class of the standard the limit, the distance to it and the "
                                                         "reactive near field's edge (no distance where the far field "
                                                         "does not hold there), at --distance the exposure and its share "
                                                         "of the limit, the FCC's exemption and whether a German station "
                                                         "must be notified. An estimate, not legal advice.") },
            { QStringLiteral("antenna"), QStringLiteral("The antenna's impedance computed by NEC-2 (Debian's nec2c): "
                                                        "SHAPE dipole (--length, --height), invv (an inverted V: --length, "
                                                        "--apex, --angle between the legs, default 120), vertical (--length, "
                                                        "--radials, default 4, --radial-length, default the radiator's, "
                                                        "--base), or deck FILE.nec (one's own deck with one voltage source; "
                                                        "the program sets the frequencies), over a ground; or file FILE, "
                                                        "an antenna computed elsewhere or measured (Touchstone, NEC-2's "
                                                        "output, CSV, as sweep reads them), straight lines between its points. Segments: 17 per "
                                                        "half wave at the highest frequency, 41 at least on a fed wire, none "
                                                        "shorter than four radii; a band needing more than 400 is not "
                                                        "computed. With --line-lengths, the loss from the transmitter to "
                                                        "the antenna (the line's and the tuner's in the shack) on each "
                                                        "frequency against the main run's length, the lengths where a tuner "
                                                        "cannot match marked, the best named.") },
            { QStringLiteral("report"), QStringLiteral("The station report, one PDF for the station's records: the "
                                                       "line drawn piece by piece with each piece's length, matched loss "
                                                       "and datasheet, the table of the bands (--bands: those the "
                                                       "station's exposure evaluation ticks, or every band) or of one "
                                                       "frequency, the exposure evaluation where the station has one or "
                                                       "its options are given, the assumptions and formulas with their "
                                                       "sources; the station file attached. A4, Letter on a US locale; "
                                                       "never over an existing file.") },
            { QStringLiteral("measure"), QStringLiteral("A cable type from analyser sweeps of a cable of one's own: with the "
                                                        "far end open and shorted, its characteristic impedance, velocity "
                                                        "factor and loss at every frequency both share; with the open end "
                                                        "alone, at its quarter-wave resonances. The loss fitted as the editor "
                                                        "fits it; --save writes the cable file.") },
            { QStringLiteral("geometry"), QStringLiteral("A line from its dimensions, coax or twin (two-wire: open-wire "
                                                         "line, window line, twin-lead): Zo, the velocity factor and the "
                                                         "matched loss from the standard formulas (skin effect, for two wires "
                                                         "with the proximity factor; dielectric loss growing with f), the "
                                                         "conductors' and the dielectric's share at ten points; --save writes "
                                                         "the cable type (k1 = 0, k2 the dielectric, k3 the conductors).") },
            { QStringLiteral("fit"), QStringLiteral("Fits k1, k2 and k3 to datasheet points as the cable editor does, with its "
                                                    "warnings.") } } },
        { QStringLiteral("Options"),
          { { QStringLiteral("-f, --frequency MHZ"),
              QStringLiteral("Frequency in MHz, %1 (above 0 for impedance).").arg(rangeText(parameters::frequency)) },
            { QStringLiteral("-l, --length LENGTH"), QStringLiteral("Cable length in metres, %1; in feet with --feet.").arg(rangeText(parameters::length)),
              { "loss", "bands", "compare", "impedance", "sweep", "tuner", "exposure", "report", "measure" } },
            { QStringLiteral("--feet"), QStringLiteral("Lengths in feet: -l takes feet (up to %1), and the plain tables "
                                                       "show feet and dB per 100 ft. CSV and JSON always carry both length_m "
                                                       "and length_ft.")
                      .arg(number(parameters::lengthFeet.high)) },
            { QStringLiteral("-p, --power W"), QStringLiteral("Transmitter power in W, %1 (default %2).").arg(rangeText(parameters::power), number(parameters::power.fallback)) },
            { QStringLiteral("--swr S"), QStringLiteral("SWR, %1 (default %2), read at the antenna.").arg(rangeText(parameters::swr), number(parameters::swr.fallback)) },
            { QStringLiteral("--swr-at-transmitter"), QStringLiteral("The SWR was read at the transmitter.") },
            { QStringLiteral("--extra-loss DB"), QStringLiteral("Loss of connectors, switches and other parts in dB, %1 "
                                                                "(default 0): a part at the transmitter's end; "
                                                                "with --no-line the whole loss to the antenna.")
                      .arg(rangeText(parameters::connectors)),
              { "loss", "bands", "compare", "exposure", "report" } },
            { QStringLiteral("--piece CABLE:LENGTH"), QStringLiteral("A cable piece of the line, LENGTH in metres (feet with "
                                                                     "--feet); repeated, in order from the transmitter. The "
                                                                     "longest cable piece is the main run (the first of equal "
                                                                     "ones)."), { "loss", "bands", "impedance", "sweep", "tuner", "exposure", "report", "antenna" } },
            { QStringLiteral("--piece part:LOSS[:NAME]"), QStringLiteral("A part of the line: a switch, an arrester, an "
                                                                         "adapter; LOSS in dB, %1.")
                      .arg(rangeText(parameters::partLoss)),
              { "loss", "bands", "impedance", "sweep", "tuner", "exposure", "report", "antenna" } },
            { QStringLiteral("--station FILE"), QStringLiteral("The line and the station's figures from a station file "
                                                               "(the window's \"Save station...\"); an option given "
                                                               "overrides the file's figure."),
              { "loss", "bands", "impedance", "sweep", "tuner", "exposure", "report", "antenna" } },
            { QStringLiteral("--sort KEY"), QStringLiteral("Sort by another key of its CSV header, lowest first "
                                                           "(default total_loss_db); cables without figures last."), { "compare" } },
            { QStringLiteral("--load Z"), QStringLiteral("The impedance at the antenna."), { "impedance" } },
            { QStringLiteral("--input Z"), QStringLiteral("The impedance an analyser reads at the transmitter."), { "impedance" } },
            { QStringLiteral("--vf V"), QStringLiteral("The velocity factor, %1, for a cable file "
                                                       "without one or instead of the file's.")
                      .arg(rangeText(parameters::velocityFactor)), { "impedance", "sweep", "tuner" } },
            { QStringLiteral("--measured-at END"), QStringLiteral("Where FILE was taken, transmitter (default) or "
                                                                  "antenna."), { "sweep" } },
            { QStringLiteral("--output OUT"), QStringLiteral("Also write the other end as Touchstone 1.1 (# Hz S RI R "
                                                             "and the cable's nominal impedance)."), { "sweep" } },
            { QStringLiteral("--accuracy DB"), QStringLiteral("The analyser's error in dB, %1, as a reflection coefficient "
                                                             "(default %2, a small analyser's directivity): it sets how far "
                                                             "each point can be trusted through the line, and the "
                                                             "uncertainty of a measured loss.")
                      .arg(rangeText(parameters::analyserError), number(parameters::analyserError.fallback)), { "sweep", "measure" } },
            { QStringLiteral("--r R"), QStringLiteral("The load's resistance in ohm, %1.").arg(rangeText(parameters::resistance)), { "tuner" } },
            { QStringLiteral("--x X"), QStringLiteral("The load's reactance in ohm, %1 (default 0).").arg(rangeText(parameters::reactance)), { "tuner" } },
            { QStringLiteral("--measured-at END"), QStringLiteral("Where R and X were taken: antenna (default) or transmitter "
                                                                  "(an analyser in the shack; the antenna is found through "
                                                                  "the line)."), { "tuner" } },
            { QStringLiteral("--no-line"), QStringLiteral("No line: the tuner right at the load, R + jX what it sees."),
              { "tuner" } },
            { QStringLiteral("--no-line"), QStringLiteral("No line: -p reaches the antenna through --extra-loss dB."),
              { "exposure" } },
            { QStringLiteral("--bands"), QStringLiteral("Every band from 160 m to 13 cm, and the site's distance: the largest."),
              { "exposure" } },
            { QStringLiteral("--bands"), QStringLiteral("The bands the station uses: those its exposure evaluation "
                                                        "ticks (each with its SWR, gain and mode), every band without one."),
              { "report" } },
            { QStringLiteral("--title TEXT"), QStringLiteral("The report's title (default the station file's name)."), { "report" } },
            { QStringLiteral("--language LANG"), QStringLiteral("de or en: the report's language (default de on a German "
                                                                "locale, en otherwise)."), { "report" } },
            { QStringLiteral("-o, --output FILE.pdf"), QStringLiteral("The PDF to write; never over an existing file."), { "report" } },
            { QStringLiteral("--length M"), QStringLiteral("The antenna's whole length (a dipole's or an inverted V's wire, "
                                                           "a vertical's radiator), %1 to %2 m.")
                      .arg(number(minimumAntennaLength), number(maximumAntennaLength)), { "antenna" } },
            { QStringLiteral("--height M"), QStringLiteral("A dipole's height above the ground."), { "antenna" } },
            { QStringLiteral("--apex M"), QStringLiteral("An inverted V's apex height."), { "antenna" } },
            { QStringLiteral("--angle DEG"), QStringLiteral("The angle between an inverted V's legs, 10 to 180 (default 120)."), { "antenna" } },
            { QStringLiteral("--radials N"), QStringLiteral("A vertical's elevated radials, 0 to %1 (default 4).").arg(maximumRadials), { "antenna" } },
            { QStringLiteral("--radial-length M"), QStringLiteral("The radials' length (default the radiator's)."), { "antenna" } },
            { QStringLiteral("--base M"), QStringLiteral("A vertical's feed point and radials above the ground."), { "antenna" } },
            { QStringLiteral("--wire-mm D"), QStringLiteral("The wire's diameter in mm (default 2.053, AWG 12)."), { "antenna" } },
            { QStringLiteral("--material MAT"), QStringLiteral("copper (default), aluminium or ccs (copper-clad steel: copper's "
                                                               "conductivity at the surface)."), { "antenna" } },
            { QStringLiteral("--ground GROUND"), QStringLiteral("average (default: εr 13, 0.005 S/m), poor (5, 0.001), good (20, "
                                                                "0.0303), sea (81, 5), perfect, or free (free space); a real "
                                                                "ground by the Sommerfeld-Norton method. A wire must keep 5 cm "
                                                                "above a ground."), { "antenna" } },
            { QStringLiteral("--ground-er E"), QStringLiteral("A ground's relative permittivity, 1 to 100, with --ground-sigma."), { "antenna" } },
            { QStringLiteral("--ground-sigma S"), QStringLiteral("A ground's conductivity in S/m, 0 to 100, with --ground-er."), { "antenna" } },
            { QStringLiteral("--antenna-model FILE.json"), QStringLiteral("A model saved with --save-model, in place of SHAPE."), { "antenna" } },
            { QStringLiteral("--antenna-model FILE.json"), QStringLiteral("The antenna as the load, computed by NEC-2 on every band it "
                                                                          "can be segmented for (a station with a model gives it too): "
                                                                          "per band the antenna's R and X, the SWR on the line at both ends, "
                                                                          "the line's loss, the tuner in the shack and at the "
                                                                          "antenna (the tuner options as for tuner), \"no match\" "
                                                                          "with the limit that stops it."), { "bands" } },
            { QStringLiteral("--antenna-model FILE.json"), QStringLiteral("The load: the model's impedance at -f, computed by NEC-2 "
                                                                          "(in place of --r and --x, or of --load)."), { "tuner", "impedance" } },
            { QStringLiteral("--antenna-model FILE.json"), QStringLiteral("The antenna as the load (a station with a model gives it "
                                                                          "too): per band the least loss to it, the line alone or "
                                                                          "with a tuner in the shack or at the antenna (the most "
                                                                          "power there, the safe side); --bands the bands it can "
                                                                          "be segmented for."), { "exposure" } },
            { QStringLiteral("--bands"), QStringLiteral("Every band the antenna can be segmented for (at most 400 segments)."), { "antenna" } },
            { QStringLiteral("--from F1"), QStringLiteral("With --to F2 and --step S: the frequencies of a sweep, MHz, at most 2001."), { "antenna" } },
            { QStringLiteral("--to F2"), QStringLiteral("The sweep's last frequency, MHz."), { "antenna" } },
            { QStringLiteral("--step S"), QStringLiteral("The sweep's step, MHz."), { "antenna" } },
            { QStringLiteral("--output FILE.s1p"), QStringLiteral("Also write the impedances as Touchstone 1.1 (# Hz S RI R 50), "
                                                                  "as an analyser's; never over an existing file."), { "antenna" } },
            { QStringLiteral("--save-model FILE.json"), QStringLiteral("Also write the model (for --antenna-model); never over an "
                                                                       "existing file."), { "antenna" } },
            { QStringLiteral("--line-lengths FROM:TO:STEP"), QStringLiteral("The main run's lengths in metres: the table of the "
                                                                            "loss on each frequency with the tuner in the shack, "
                                                                            "the best lengths named."), { "antenna" } },
            { QStringLiteral("--gain-dbi G"), QStringLiteral("The antenna's gain over an isotropic antenna, %1 dBi.")
                      .arg(rangeText(parameters::gainDbi)), { "exposure", "report" } },
            { QStringLiteral("--gain-dbd G"), QStringLiteral("The gain over a half-wave dipole (dBi - 2.15)."), { "exposure", "report" } },
            { QStringLiteral("--mode MODE"), QStringLiteral("The mode's duty factor: ssb 0.2, ssb-processed 0.5, cw 0.4, fm, "
                                                            "rtty, digital and carrier 1 (OET 65; for bemfv cw and ssb 0.5); "
                                                            "default carrier, the safe side."), { "exposure", "report" } },
            { QStringLiteral("--duty D"), QStringLiteral("A duty factor, %1, in place of the mode's.").arg(rangeText(parameters::dutyFactor)),
              { "exposure", "report" } },
            { QStringLiteral("--on-minutes M"), QStringLiteral("Minutes transmitting, %1, then --off-minutes N off, "
                                                               "over and over: the share of the averaging time (6 "
                                                               "minutes, 30 for the FCC's uncontrolled class) in the "
                                                               "worst window, which starts with a transmission.")
                      .arg(rangeText(parameters::onMinutes)), { "exposure", "report" } },
            { QStringLiteral("--off-minutes N"), QStringLiteral("Minutes off, %1.").arg(rangeText(parameters::offMinutes)),
              { "exposure", "report" } },
            { QStringLiteral("--standard STD"), QStringLiteral("fcc (47 CFR 1.1310, OET 65), bemfv (26. BImSchV, the "
                                                               "Bundesnetzagentur's formula) or icnirp (1998); default "
                                                               "bemfv on a German locale, fcc otherwise."), { "exposure", "report" } },
            { QStringLiteral("--no-ground-reflection"), QStringLiteral("Without the FCC's ground reflection factor 2.56."),
              { "exposure", "report" } },
            { QStringLiteral("--pattern-db A"), QStringLiteral("The antenna pattern's attenuation toward the place, %1 dB.")
                      .arg(rangeText(parameters::patternAttenuation)), { "exposure", "report" } },
            { QStringLiteral("--distance M"), QStringLiteral("A distance from the antenna in metres (feet with --feet), "
                                                             "%1: the exposure there and its share of the limit.")
                      .arg(rangeText(parameters::distance)), { "exposure", "report" } },
            { QStringLiteral("--network NET"), QStringLiteral("auto (default: every two-part L network that matches, also with "
                                                              "two coils or two capacitors, the least loss), l-lowpass-load, "
                                                              "l-lowpass-source, l-highpass-load, l-highpass-source (-load: "
                                                              "the shunt part on the load side), or t (series C1, shunt L, "
                                                              "series C2)."), { "tuner", "antenna", "bands" } },
            { QStringLiteral("--place PLACE"), QStringLiteral("shack, antenna or both (default)."), { "tuner" } },
            { QStringLiteral("--q-coil Q"), QStringLiteral("The coil's Q, %1 (default %2; 20 to 200 in practice); inf for a "
                                                           "loss-free coil.")
                      .arg(rangeText(parameters::qCoil), number(parameters::qCoil.fallback)), { "tuner", "antenna", "bands" } },
            { QStringLiteral("--q-cap Q"), QStringLiteral("The capacitors' Q, %1 (default %2); inf for loss-free "
                                                          "capacitors.")
                      .arg(rangeText(parameters::qCapacitor), number(parameters::qCapacitor.fallback)), { "tuner", "antenna", "bands" } },
            { QStringLiteral("--c-max PF"), QStringLiteral("The largest capacitor of a T, pF, %1 (default %2): it takes its "
                                                           "least loss with both capacitors up to it.")
                      .arg(rangeText(parameters::cMaxT), number(parameters::cMaxT.fallback)), { "tuner", "antenna", "bands" } },
            { QStringLiteral("--c-max-l PF"), QStringLiteral("The largest capacitor of an L network, pF, %1 (default %2, as "
                                                             "relay-switched L tuners have).")
                      .arg(rangeText(parameters::cMaxL), number(parameters::cMaxL.fallback)), { "tuner", "antenna", "bands" } },
            { QStringLiteral("--c2 PF"), QStringLiteral("A T's load-side capacitor as set, pF, %1: the match with that C2.").arg(rangeText(parameters::c2)),
              { "tuner", "antenna", "bands" } },
            { QStringLiteral("--open OPEN"), QStringLiteral("The sweep (Touchstone or CSV) with the far end of the "
                                                            "cable open."), { "measure" } },
            { QStringLiteral("--short SHORT"), QStringLiteral("The sweep with the far end shorted; without it, the "
                                                              "open end's quarter-wave resonances."), { "measure" } },
            { QStringLiteral("--vf-guess V"), QStringLiteral("The velocity factor roughly, %1, for a sweep that "
                                                             "starts above the first quarter-wave resonance.")
                      .arg(rangeText(parameters::velocityFactorGuess)), { "measure" } },
            { QStringLiteral("--impedance R0"), QStringLiteral("The nominal impedance for the open-end method, %1 "
                                                               "ohm (default %2).")
                      .arg(rangeText(parameters::nominalImpedance), number(parameters::nominalImpedance.fallback)), { "measure" } },
            { QStringLiteral("--d MM"), QStringLiteral("The inner conductor's diameter (coax) or each wire's (twin), mm, %1.").arg(rangeText(parameters::conductorDiameter)),
              { "geometry" } },
            { QStringLiteral("--D MM"), QStringLiteral("The inner diameter of the shield, mm, above --d."), { "geometry" } },
            { QStringLiteral("--spacing MM"), QStringLiteral("The wires' centre spacing, mm, above --d."), { "geometry" } },
            { QStringLiteral("--er E"), QStringLiteral("The relative permittivity, %1 (a two-wire line's effective one); "
                                                       "loss tangent 0 unless --tan-delta.")
                      .arg(rangeText(parameters::permittivity)), { "geometry" } },
            { QStringLiteral("--dielectric KIND"), QStringLiteral("solid-pe (2.25), foam-pe (VF 0.83), ptfe (2.1) or air "
                                                                  "(spacers, VF 0.98), with their loss tangents."),
              { "geometry" } },
            { QStringLiteral("--surroundings KIND"), QStringLiteral("air (spacers, VF 0.98), window (window line, VF 0.902) "
                                                                    "or twinlead (flat twin-lead, VF 0.82)."), { "geometry" } },
            { QStringLiteral("--tan-delta T"), QStringLiteral("The loss tangent, %1, in place of the kind's.").arg(rangeText(parameters::lossTangent)),
              { "geometry" } },
            { QStringLiteral("--material M"), QStringLiteral("copper (default), ccs (copper-clad steel), cca (copper-clad "
                                                             "aluminium) or aluminium."), { "geometry" } },
            { QStringLiteral("--cladding UM"), QStringLiteral("A clad wire's copper in um (default: 6.5 % of the diameter "
                                                              "for ccs, 2.57 % for cca, a tenth of the volume); below the frequency where it is less "
                                                              "than three skin depths the figures are too low, and the "
                                                              "output says from where."), { "geometry" } },
            { QStringLiteral("--f-low MHZ"), QStringLiteral("The lowest of the ten support points, %1 (default %2).")
                      .arg(rangeText(parameters::supportLow), number(parameters::supportLow.fallback)),
              { "geometry" } },
            { QStringLiteral("--f-high MHZ"), QStringLiteral("The highest of the ten support points, %1 (default %2).")
                      .arg(rangeText(parameters::supportHigh), number(parameters::supportHigh.fallback)),
              { "geometry" } },
            { QStringLiteral("--save FILE.cbl"), QStringLiteral("Write the cable type to a new file (never over an existing "
                                                                "one), named with --name NAME."), { "measure", "geometry" } },
            { QStringLiteral("--name NAME"), QStringLiteral("The name of the cable type --save writes."),
              { "measure", "geometry" } },
            { QStringLiteral("--cable-folder DIR"), QStringLiteral("The cable folder to read (default: the window's).") },
            { QStringLiteral("--csv"), QStringLiteral("CSV for programs: a header of keys, then one line per case; numbers "
                                                      "unrounded with a point, undefined ones empty.") },
            { QStringLiteral("--json"), QStringLiteral("JSON for programs, with the same keys; undefined numbers are null.") },
            { QStringLiteral("-h, --help"), QStringLiteral("This text.") },
            { QStringLiteral("--version"), QStringLiteral("The program's version.") } } },
        { QStringLiteral("Arguments"),
          { { QStringLiteral("CABLE"), QStringLiteral("A file name in the cable folder (with or without .cbl), a path to a .cbl "
                                                      "file that holds k1, k2 and k3, or a cable's whole name in any case.") },
            { QStringLiteral("PIECE"), QStringLiteral("The line as pieces, in place of CABLE and -l: --piece repeated, or "
                                                     "--station FILE. Pieces of one nominal impedance carry the SWR through "
                                                     "piece by piece; where they differ (a 75 ohm section in a 50 ohm line), "
                                                     "loss and bands give the range over every phase of the load (keys with "
                                                     "_range in JSON, _low and _high in CSV), and impedance and sweep the "
                                                     "exact chain. JSON adds \"pieces\"; impedance adds \"junctions\"."),
              { "loss", "bands", "impedance", "sweep" } },
            { QStringLiteral("Z"), QStringLiteral("An impedance in ohm, written R, R+jX, R-jX, R+Xj or R-Xj (blanks allowed, a "
                                                  "point as decimal separator, R above 0).") },
            { QStringLiteral("FILE"), QStringLiteral("One datasheet point per line, \"MHz dB-per-100m\", separated by "
                                                     "blanks, a tab, a comma or a semicolon; # starts a comment; three to ten "
                                                     "points."), { "fit" } },
            { QStringLiteral("FILE"), QStringLiteral("An analyser's sweep, Touchstone 1.x (.s1p, or .s2p of which S11 is "
                                                     "taken), Touchstone 2.0 one-port (.ts) or CSV (a header naming "
                                                     "frequency, R and X, or three columns MHz, R, X); at most 100001 "
                                                     "points."), { "sweep" } } } },
        { QStringLiteral("Exit status"),
          { { QStringLiteral("0"), QStringLiteral("Done, also where a figure is undefined (the output says why).") },
            { QStringLiteral("1"), QStringLiteral("A file or folder could not be read or used.") },
            { QStringLiteral("2"), QStringLiteral("Bad input: an option, a value, a cable or a line of a file; one line on "
                                                  "standard error names it.") } } },
        { QStringLiteral("Files"),
          { { QStringLiteral("~/.local/share/velmora/cable/"),
              QStringLiteral("The cable folder of an installed program ($XDG_DATA_HOME/velmora/cable/). At every start "
                             "the window brings it up to the shipped types of /usr/share/velmora/library/: a copy never "
                             "changed is replaced by a newer shipped version, a changed file is never touched, a deleted "
                             "one stays deleted, a new type is copied in (library.manifest beside the folder records "
                             "the copies).") },
            { QStringLiteral("cable/"), QStringLiteral("The cable folder of a portable copy: beside the program.") },
            { QStringLiteral("*.station"), QStringLiteral("A whole station, JSON: frequency, power, SWR, connectors, length "
                                                          "unit, the antenna's impedance, the sweep file and the line piece "
                                                          "by piece, each cable with a copy of its data.") },
            { QStringLiteral("*.cbl"), QStringLiteral("One cable type per file, INI format: name, remarks, dealer, manufacturer, "
                                                      "k1, k2, k3 (dB per metre), error, f0/d0 to f9/d9 (MHz, dB per 100 m), "
                                                      "impedance, velocityfactor, capacitance, pf0/pw0 to pf63/pw63 (power "
                                                      "ratings, MHz and W), pambient, vmax and vkind (the voltage rating "
                                                      "and its kind).") } } },
        { QStringLiteral("Examples"),
          { { QStringLiteral("velmora bands \"Ecoflex 10\" -l 25 -p 750 --extra-loss 0.2 --swr 1.5"),
              QStringLiteral("Every band for 25 m of Ecoflex 10 at 750 W with 0.2 dB of connectors and SWR 1.5.") },
            { QStringLiteral("velmora compare -f 145 -l 30 --csv > 2m.csv"),
              QStringLiteral("Every cable for 30 m on 2 m, as CSV.") },
            { QStringLiteral("velmora impedance rg-58-u -f 1.8 -l 100 --feet --input 7.28+j24.49"),
              QStringLiteral("An analyser's reading in the shack, back to the antenna.") },
            { QStringLiteral("velmora sweep shack.s1p rg-58-u -l 30 --output antenna.s1p"),
              QStringLiteral("An analyser's sweep in the shack through 30 m of RG-58, back to the antenna.") },
            { QStringLiteral("velmora loss lmr-400 -f 145 -l 30 --swr 2 --json"), QStringLiteral("One case for a script.") },
            { QStringLiteral("velmora tuner rg-213-u-belden-8267 -l 30 -f 14 --r 2000 --network t"),
              QStringLiteral("A T tuner for a 2000 ohm load behind 30 m of RG-213: in the shack, or at the antenna?") },
            { QStringLiteral("velmora geometry twin --d 2 --spacing 150 --surroundings air"),
              QStringLiteral("Open-wire line of 2 mm wire at 150 mm: about 600 ohm, and its loss from 1.8 to 450 MHz.") },
            { QStringLiteral("velmora loss --piece rg-58-u:2 --piece part:0.2 --piece lmr-400:30 -f 14"),
              QStringLiteral("A jumper, a coax switch of 0.2 dB and the main run: where the watts go, piece by piece.") } } },
    };
    // Returned by value; the one lasting copy is the static in commandLineHelp().
    return h;
}

// Words in lines of at most `width` characters, each after `indent`.
QString wrapped(const QString &text, int indent, int width)
{
    // out collects the finished lines, line is the one being filled. line holds no indent, so the
    // indent has to be counted in the length test and added again when the line is written.
    QString out;
    QString line;
    // Splitting at blanks and dropping empty parts makes one blank of several, so the spacing of
    // the source text does not survive. Words are not split further: an option such as
    // --swr-at-transmitter stays in one piece.
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the blank that would come before the word. With indent 2 and width 76, a line
        // of 60 characters takes a word of 13 (2 + 60 + 1 + 13 = 76), while one of 14 starts a new
        // line. The test for an empty line keeps a word that is too long by itself from causing a
        // blank line first: it gets a line of its own and runs past the width.
        if (!line.isEmpty() && indent + line.size() + 1 + word.size() > width) {
            out += QString(indent, QLatin1Char(' ')) + line + QLatin1Char('\n');
            line.clear();
        }
        // No blank before the first word, so a line starts right after its indent.
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // The loop writes a line only when the next word does not fit, so the last one is still
    // pending here. Text without words leaves it empty and yields an empty string; otherwise the
    // result ends in a line break, which the callers count on when they append the next part.
    if (!line.isEmpty())
        out += QString(indent, QLatin1Char(' ')) + line + QLatin1Char('\n');
    return out;
}

// Text for roff: backslashes and minus signs escaped, no line starting with a control
// character.
QString roff(QString text)
{
    // Backslashes go first. In the other order the backslash just put before a minus sign would
    // itself be escaped: -p would become \-p and then \e-p, and the page would show a backslash in
    // front of the option.
    text.replace(QLatin1Char('\\'), QLatin1String("\\e"));
    // A bare minus sign is a hyphen to roff and may be set as another character; \- keeps it a
    // minus sign, so that an option copied from the man page still works in a shell.
    text.replace(QLatin1Char('-'), QLatin1String("\\-"));
    // roff takes a line that begins with a point or an apostrophe as a request, and the text would
    // vanish from the page. \& prints nothing but moves the character away from the start of the
    // line. Only the start of the whole text is looked at, so a text with line breaks inside would
    // need the same guard after each of them.
    if (text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1Char('\'')))
        text.prepend(QLatin1String("\\&"));
    return text;
}

} // namespace

// The text for a page that shows the entries of all commands together, with the commands it is
// limited to in front: the entry of --sort KEY begins "compare: Sort by another key". helpText()
// and manPage() use it; commandHelpText() takes the bare text, since its page is about one command
// already.
QString HelpEntry::fullText() const
{
    return commands.isEmpty() ? text : commands.join(QLatin1String(", ")) + QStringLiteral(": ") + text;
}

// Gives out the one Help object that the three renderers share, by reference, so that none of them
// copies the table.
const Help &commandLineHelp()
{
    // Built by the first call and kept; later calls skip makeHelp(). The language makes this
    // initialisation happen once even when several threads call at the same time, and as the
    // object is const, the renderers can only read it.
    static const Help help = makeHelp();
    return help;
}

// Lays out the whole help for a terminal: the usages first, then each section with its terms after
// 2 blanks and their texts after 8. Usages and texts are wrapped for 80 columns, while a term is
// written as it is, on a line of its own.
QString helpText()
{
    const Help &h = commandLineHelp();
    QString out = QStringLiteral("velmora: %1\n\nUsage:\n").arg(h.summary);
    // The first line of a usage stands after 2 blanks, the rest after 6. wrapped() indents them
    // all by 2, and the replacement widens each line break that two blanks follow; the first line
    // has no break before it and the last break has nothing after it, so both stay as they are.
    // Wrapping at 76 leaves room for the 4 blanks added: 76 + 4 = 80. The empty first synopsis
    // comes out as the bare program name.
    for (const QString &line : h.synopsis)
        out += wrapped(QStringLiteral("velmora ") + line, 2, 76).replace(QLatin1String("\n  "), QLatin1String("\n      "));
    for (const HelpSection &section : h.sections) {
        // What comes before already ends in a line break, so the one in front makes a blank line
        // between the sections.
        out += QLatin1Char('\n') + section.title + QStringLiteral(":\n");
        for (const HelpEntry &e : section.entries) {
            out += QStringLiteral("  ") + e.term + QLatin1Char('\n');
            // fullText() is needed here, because this page mixes the entries of all commands, some
            // of them under the same term: --bands appears for exposure, for report and for
            // antenna, and without the command names in front the three could not be told apart.
            out += wrapped(e.fullText(), 8, 80);
        }
    }
    return out;
}

// Cuts the help of one command out of the shared table: its usages, its description, and the
// options and arguments those usages name. There is no separate list of options per command to
// keep; the usages are the source, and an entry's own command list narrows the choice. A name
// without a usage gives an empty string, by which a caller can tell that there is no such command.
QString commandHelpText(const QString &command)
{
    const Help &h = commandLineHelp();
    // A command may have more than one form (geometry coax, geometry twin).
    QStringList usages;
    for (const QString &line : h.synopsis) {
        // Only the first word counts, and case matters. The test for a minus sign keeps out the
        // line "--help | --version", whose first word would otherwise make --help a command. An
        // empty name would match the empty first synopsis.
        if (line.section(QLatin1Char(' '), 0, 0) == command && !command.startsWith(QLatin1Char('-')))
            usages << line;
    }
    // Leaving here keeps the general entries, such as --help, from being shown as the page of a
    // command that does not exist.
    if (usages.isEmpty())
        return QString();
    // The words of the usage: options ("-f", "--swr", "--D") and arguments ("CABLE", "Z").
    static const QRegularExpression word(QStringLiteral("--?[A-Za-z][a-z-]*|[A-Z]+"));
    // Usages and terms are cut up by the same pattern, and the pieces are compared as whole
    // strings. A name the pattern shortens therefore still meets itself: it stops before a digit,
    // so --c2 becomes --c on both sides. FILE.json gives FILE, and MHZ is taken whole, so a
    // frequency does not pull in the entry for Z. Case counts, which keeps --d and --D of geometry
    // apart.
    QStringList named;
    // The forms of a command are joined, so geometry's page explains the options of coax and twin
    // together. The blank between them keeps the last word of one from running into the first of
    // the next. The list may hold a name twice, and also scraps such as -pe from solid-pe; no term
    // matches those, so they add nothing to the page.
    for (auto it = word.globalMatch(usages.join(QLatin1Char(' '))); it.hasNext();)
        named << it.next().captured();
    // Every command that reads cables takes the folder; every one takes --help.
    if (command != QLatin1String("fit") && command != QLatin1String("measure") && command != QLatin1String("geometry"))
        named << QStringLiteral("--cable-folder");
    // The usages of the commands hold neither --cable-folder nor --help, so both names join the
    // list by hand. --version is not added, and its entry stays with the full help and the man
    // page.
    named << QStringLiteral("--help");
    // Tells whether one of a term's names is in the list. It captures by reference and reads named
    // as it is when called, so the list must be complete before the first call.
    const auto mentioned = [&](const QString &term) {
        // Picks the names out of a term and leaves its value out. Of "-f, --frequency MHZ", the
        // part up to the first blank gives -f and the first word after the comma gives
        // --frequency; MHZ is dropped. Were the value names compared too, --antenna-model
        // FILE.json would count as mentioned wherever a usage holds FILE. A term without a comma,
        // such as CABLE, has an empty second half.
        for (auto it = word.globalMatch(term.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ')
                                        + term.section(QLatin1Char(','), 1).trimmed().section(QLatin1Char(' '), 0, 0));
             it.hasNext();) {
            // One name is enough: the usages write -f and do not hold --frequency, yet the entry
            // for both has to be found.
            if (named.contains(it.next().captured()))
                return true;
        }
        return false;
    };

    QString out;
    for (const QString &usage : std::as_const(usages)) {
        // The same layout as in helpText(), but with indent 0 there are no blanks to look for, so
        // each line break is replaced. Wrapping at 74 leaves room for the 6 blanks that follow: 74
        // + 6 = 80.
        QString lines = wrapped(QStringLiteral("Usage: velmora ") + usage, 0, 74).replace(QLatin1String("\n"), QLatin1String("\n      "));
        // The replacement also hits the break at the end of the usage and leaves 6 blanks behind
        // it. They are cut off again, as they would otherwise indent the word "Usage" of a second
        // form, which geometry has, or leave a line of mere blanks before the description.
        if (lines.endsWith(QLatin1String("      ")))
            lines.chop(6);
        out += lines;
    }
    for (const HelpSection &section : h.sections) {
        if (section.title == QLatin1String("Commands")) {
            for (const HelpEntry &e : section.entries) {
                // The term must equal the command's name exactly, or the page goes without a
                // description. Only the text is written, since the usage above already shows the
                // name, and the line break in front sets it off by a blank line.
                if (e.term == command)
                    out += QLatin1Char('\n') + wrapped(e.text, 0, 80);
            }
            continue;
        }
        // Exit status, Files and Examples are left to the full help and the man page.
        if (section.title != QLatin1String("Options") && section.title != QLatin1String("Arguments"))
            continue;
        QString entries;
        for (const HelpEntry &e : section.entries) {
            // Both tests are needed. The name must be in a usage, and the entry must be open to
            // this command: antenna's usage holds --length, but of the two entries with that name
            // only "--length M" lists antenna, while "-l, --length LENGTH" lists loss, bands and
            // others. In the same way the usage of bands holds FILE through --station FILE, and
            // the two FILE entries, for fit and for sweep, stay out. With an empty command list
            // the usage alone decides.
            if (mentioned(e.term) && (e.commands.isEmpty() || e.commands.contains(command)))
                entries += QStringLiteral("  ") + e.term + QLatin1Char('\n') + wrapped(e.text, 8, 80);
        }
        // The entries are collected first because a section without a match gets no heading. The
        // usage of list names --csv and --json but no argument, so its page has Options and no
        // Arguments.
        if (!entries.isEmpty())
            out += QLatin1Char('\n') + section.title + QStringLiteral(":\n") + entries;
    }
    return out;
}

// Writes the same table as roff source for man. The summary, usages, terms and texts go through
// roff(), while markup such as .SH or \fB is written directly and has to stay outside it, or it
// would be printed as text. A request works only at the start of a line, which is why each piece
// closes with a line break before the next begins.
QString manPage(const QString &version)
{
    const Help &h = commandLineHelp();
    QString out;
    // The fields are the title, manual section 1 for user commands, the date, which is left empty,
    // the program with its version, and the name of the manual.
    out += QStringLiteral(".TH VELMORA 1 \"\" \"velmora %1\" \"User Commands\"\n").arg(version);
    // The form "name \- summary" on one line is what whatis and apropos take from a man page, so
    // it has to keep this shape. The minus sign in it is escaped by hand; roff() sees only the
    // summary.
    out += QStringLiteral(".SH NAME\nvelmora \\- %1\n").arg(roff(h.summary));
    // Between .nf and .fi lines are not filled: each usage keeps a line of its own. Otherwise roff
    // would run them all together into one paragraph.
    out += QStringLiteral(".SH SYNOPSIS\n.nf\n");
    // The usage follows the bold program name on the same line and so does not start a line
    // itself. For the empty first synopsis only the name is left.
    for (const QString &line : h.synopsis)
        out += QStringLiteral("\\fBvelmora\\fR ") + roff(line) + QLatin1Char('\n');
    out += QStringLiteral(".fi\n");
    // This paragraph is roff source already, with its own \fB and \-, and so does not pass through
    // roff(), which would escape those backslashes and print them. It is not in the shared table
    // either: a change here does not reach helpText(), and new words with a minus sign must be
    // escaped by hand.
    out += QStringLiteral(".SH DESCRIPTION\nVelmora tells how much signal a coaxial cable loses and what power reaches the "
                          "antenna, with SWR, connectors, the cable's power rating and impedances through the lossy line. "
                          "Without a command it opens its window; with one it answers on standard output with the very "
                          "computation of the window, without a display. Plain output is for people; \\fB\\-\\-csv\\fR and "
                          "\\fB\\-\\-json\\fR are for programs. The output never depends on the locale.\n");
    // All sections appear, in the order of the table, without the choice that commandHelpText()
    // makes.
    for (const HelpSection &section : h.sections) {
        // Headings of man pages are in capitals by custom, so "Exit status" becomes EXIT STATUS.
        // Only this copy changes; the comparisons below need the title as written.
        out += QStringLiteral(".SH ") + section.title.toUpper() + QLatin1Char('\n');
        for (const HelpEntry &e : section.entries) {
            // Terms that are typed as they stand, or name a file, are set in bold. code covers the
            // examples and files, and the next statement adds options and commands. The terms of
            // Arguments and Exit status, such as CABLE or 2, stay plain.
            const bool code = section.title == QLatin1String("Examples") || section.title == QLatin1String("Files");
            // After .TP the next line is the tag and the one after it the indented text, so term
            // and text must each be a single line; a break inside a term would push its rest into
            // the text. A bold term starts its line with \fB, while a plain term and the text
            // start theirs themselves, and there roff()'s guard for the first character counts.
            // fullText() names the commands, as in helpText().
            out += QStringLiteral(".TP\n") + (code || section.title == QLatin1String("Options")
                                                     || section.title == QLatin1String("Commands")
                                                  ? QStringLiteral("\\fB") + roff(e.term) + QStringLiteral("\\fR")
                                                  : roff(e.term))
                    + QLatin1Char('\n') + roff(e.fullText()) + QLatin1Char('\n');
        }
    }
    // Fixed text like the description, written past roff(): a backslash or a minus sign added here
    // has to be escaped by hand.
    out += QStringLiteral(".SH SEE ALSO\nThe README of the program, and the window's own texts.\n");
    return out;
}
