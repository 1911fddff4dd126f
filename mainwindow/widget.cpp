#include "widget.h"

#include <QEvent>

Widget::Widget(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
    retranslate();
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
