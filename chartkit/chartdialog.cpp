// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartkit/chartdialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the common frame of the chart dialogs and returns the widgets that the caller fills and
// enables. The labels and buttons are children of the dialog and live as long as it does, so the
// caller must not delete them. OK and Cancel are already connected to accept() and reject().
ChartDialogParts layOutChartDialog(QDialog *dialog, QLayout *inputs, QWidget *chart)
{
    ChartDialogParts parts;
    parts.result = new QLabel(dialog);
    parts.result->setObjectName(QStringLiteral("resultLabel"));
    parts.result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    parts.result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    parts.note = new QLabel(dialog);
    parts.note->setObjectName(QStringLiteral("noteLabel"));
    parts.note->setWordWrap(true);
    parts.note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    parts.ok = buttons->button(QDialogButtonBox::Ok);
    parts.cancel = buttons->button(QDialogButtonBox::Cancel);
    auto *left = new QVBoxLayout;
    left->addLayout(inputs);
    left->addWidget(parts.result);
    // The note takes the spare height, so the inputs and figures stay together at the top.
    left->addWidget(parts.note, 1);
    auto *body = new QHBoxLayout;
    body->addLayout(left);
    // Extra width goes to the chart rather than to the inputs.
    body->addWidget(chart, 1);
    // Created on the dialog, this layout makes the nested inputs and the chart children of the
    // dialog too.
    auto *layout = new QVBoxLayout(dialog);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return parts;
}
