// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// The INI reader of QSettings decodes a value written as "@Variant(...)" or
// "@DateTime(...)" as a binary QDataStream record of any registered type. Cable files
// come from other people, and such a record can ask for gigabytes (a list of 2^32
// entries) or drive decoders of the GUI types; a cable file never holds one.
//
// Returns `ini` with an '@' (as the escape \x40) put before each such value, which makes the reader take it
// as the literal text "@Variant(...)". A file without such a value comes back unchanged.
// The scan errs on the safe side: text that only looks like such a value where no value
// starts gets the '@' as well.
QByteArray disarmStoredVariants(const QByteArray &ini);
