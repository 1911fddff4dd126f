// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every test program: the tests run in the C locale (metric, a decimal point)
// whatever the machine's. On Linux the environment says so too; Windows takes its locale
// from the regional settings and ignores LANG. A test that needs another locale sets its
// own default after the application object exists.
#include <QCoreApplication>
#include <QLocale>

static void useTheCLocale()
{
    QLocale::setDefault(QLocale::c());
}
Q_COREAPP_STARTUP_FUNCTION(useTheCLocale)
