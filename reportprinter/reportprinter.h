// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cabletypes/atomicfile.h"
#include "reports/stationreport.h"

#include <QByteArray>
#include <QPageSize>
#include <QString>

class QLocale;
class QPagedPaintDevice;

// The station report on paper: its content set on pages (a PDF or a printer), the
// station file attached to the PDF.

// A4, Letter where the locale measures in the US system.
QPageSize reportPageSize(const QLocale &locale);

// Sets `doc` on the pages of `device` (its page size and margins as set). False where the
// device could not be painted on.
bool printReport(const StationReportDocument &doc, QPagedPaintDevice *device);

// The attachment's file name: the station file's name with every character but letters,
// digits, '.', '-' and '_' made '_' (the PDF keeps the name unquoted); "station.station" for
// an empty one.
QString attachmentName(const QString &stationFileName);

// The PDF of `doc` on pages of `size` (PDF/A-1b as the toolkit writes it), with `station` (the
// station file's bytes) attached as `attachment`; empty where it could not be made.
QByteArray reportPdf(const StationReportDocument &doc, const QPageSize &size, const QString &attachment,
                     const QByteArray &station);

// Writes the PDF as a new file `path`, never over a file of that name (`exists` then): through
// a temporary file beside it and a rename, so no half-written report is ever left.
SaveResult writeNewReport(const QString &path, const QByteArray &pdf);
// The same over an existing file, which the user agreed to replace.
SaveResult writeReport(const QString &path, const QByteArray &pdf);

// The PDF on the page size of the user's locale (reportPageSize(QLocale())): what the command
// line's `report` writes.
QByteArray localeReportPdf(const StationReportDocument &doc, const QString &attachment, const QByteArray &station);
