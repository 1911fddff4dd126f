// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartkit/chartpicture.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>

// Sets a caption on a white strip above a chart image and writes the result as PNG. The text is
// measured first to size the new image, then drawn, with the chart below it. Saving goes through
// QSaveFile, so a file already at the path is replaced only when commit() succeeds.
QImage captionedPicture(const QImage &chart, const QString &caption)
{
    if (chart.isNull() || caption.isEmpty())
        return chart;
    QFont font = QGuiApplication::font();
    const QFontMetrics metrics(font);
    const int margin = metrics.height() / 2;
    const int width = chart.width();
    // 10000 is merely ample height for wrapping. Width and flags must match those of drawText()
    // below, or the text may wrap differently and run into the chart.
    const QRect bounds = metrics.boundingRect(QRect(0, 0, width - 2 * margin, 10000),
                                              Qt::TextWordWrap | Qt::AlignLeft, caption);
    QImage image(width, chart.height() + bounds.height() + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(margin, margin, width - 2 * margin, bounds.height()), Qt::TextWordWrap | Qt::AlignLeft, caption);
    painter.drawImage(0, bounds.height() + 2 * margin, chart);
    return image;
}

Outcome saveCaptionedPicture(const QImage &chart, const QString &caption, const QString &path)
{
    const QImage image = captionedPicture(chart, caption);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // A null chart comes back null and fails here. The file then has no error of its own to
    // report, hence the separate message. Returning without commit() leaves an earlier file
    // untouched.
    if (image.isNull() || !image.save(&file, "PNG"))
        return file.errorString().isEmpty()
                ? QCoreApplication::translate("ChartPicture", "Das Bild konnte nicht erzeugt werden.")
                : file.errorString();
    if (!file.commit())
        return file.errorString();
    return {};
}
