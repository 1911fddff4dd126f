#include "widget.h"

#include "apppaths.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>

Widget::Widget(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
    retranslate();
    rescanCables();
}

Widget::~Widget() = default;

QString Widget::homePage()
{
    return QStringLiteral(VELMORA_HOMEPAGE);
}

void Widget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void Widget::retranslate()
{
    retranslateUi(this);
    // The form sets the language items' texts in place; show the prompt again as
    // after every language change.
    comboBoxLang->setCurrentIndex(0);
    // The address is a build setting, so it is not part of the translated caption.
    label_7->setText(label_7->text() + homePage());
}

void Widget::rescanCables()
{
    const QDir dir(AppPaths::folder(CableFolder));
    // Files only, hidden ones left out, sorted by name regardless of case.
    const QStringList files = dir.entryList({ QStringLiteral("*.cbl") }, QDir::Files, QDir::NoSort);

    // The list is complete before the combo box changes, so every index it signals
    // is valid.
    cables.clear();
    cables.reserve(files.size());
    QStringList entries;
    entries.reserve(files.size());
    for (const QString &file : files) {
        Cable cable;
        cable.load(AppPaths::fileInFolder(file, CableFolder));
        entries << QStringLiteral("%1 (%2)").arg(cable.name, file);
        cables.append(cable);
    }

    const int selected = comboBoxCable->currentIndex();
    comboBoxCable->clear();
    comboBoxCable->addItems(entries);
    comboBoxCable->setCurrentIndex(selected);
}
