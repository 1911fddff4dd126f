#pragma once

#include "ui_widget.h"

#include <QWidget>

// The calculator window.
class Widget : public QWidget, private Ui_Widget
{
    Q_OBJECT

public:
    explicit Widget(QWidget *parent = nullptr);
    ~Widget() override;

    // The address the web button opens; also the second line of label_7.
    static QString homePage();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
};
