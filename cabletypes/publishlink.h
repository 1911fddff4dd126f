// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A new cable file is published with link(2), which never replaces a file. File systems
// without hard links (FAT and exFAT on a USB stick, some network shares) refuse it; the
// save then reserves the name with an exclusive create and renames the written file over
// the empty reservation. Tests put a refusing function here to reach that way round on any
// file system.
extern int (*publishLink)(const char *from, const char *to);
