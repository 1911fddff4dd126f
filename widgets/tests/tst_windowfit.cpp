// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/windowfit.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

// A window larger than its screen opens within it (the line window was 740 px high on a
// 768 px laptop, its bottom and its grip out of sight), never below its own smallest size.
class TestWindowFit : public QObject
{
    Q_OBJECT

private slots:
    void withinTheScreen();
};

void TestWindowFit::withinTheScreen()
{
    QWidget w;
    w.resize(3000, 2000);
    fitOnScreen(&w);
    const QRect room = w.screen()->availableGeometry();
    QVERIFY(w.width() < room.width() && w.height() < room.height());
    QWidget small;
    small.resize(200, 100);
    fitOnScreen(&small);
    QCOMPARE(small.size(), QSize(200, 100));
    QWidget firm;
    firm.setMinimumSize(room.width() + 10, 50);
    firm.resize(3000, 60);
    fitOnScreen(&firm);
    QCOMPARE(firm.width(), room.width() + 10);
}

QTEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
