#pragma once

#include "cable.h"
#include "ui_widget.h"

#include <QList>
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
    friend class TestCableLibrary;

    void retranslate();
    // Reads the cable folder again: one entry per *.cbl file, in name order; the list
    // keeps its selection by position.
    void rescanCables();

    // Entry i is shown by entry i of comboBoxCable.
    QList<Cable> cables;
};
