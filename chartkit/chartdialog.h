// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDialog;
class QLabel;
class QLayout;
class QPushButton;
class QWidget;

// The frame of a dialog that makes a cable type from what the user gives: the inputs, under
// them the figures and a note, the chart (or its tabs) on the right, OK and Cancel below.
struct ChartDialogParts
{
    QLabel *result;  // "resultLabel": the figures, selectable
    QLabel *note;    // "noteLabel": what to know about them, wrapped
    QPushButton *ok; // enabled where there is a cable type to give
    QPushButton *cancel;
};
ChartDialogParts layOutChartDialog(QDialog *dialog, QLayout *inputs, QWidget *chart);
