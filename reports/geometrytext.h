// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/geometry.h"

#include <QString>

// Why a geometry gives no line, in the language in force.
QString geometryProblemText(GeometryProblem problem);
