// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/geometrytext.h"

#include <QCoreApplication>

// Maps each reason why a geometry gives no line to one translated German sentence, and None to an
// empty string. The sentences are looked up in the context "Geometry" at the time of the call.
QString geometryProblemText(GeometryProblem problem)
{
    // There is no default label, so the compiler can warn when a new problem has no sentence yet.
    switch (problem) {
    case GeometryProblem::None:
        return QString();
    case GeometryProblem::NoDiameter:
        return QCoreApplication::translate("Geometry", "Der Durchmesser des Leiters fehlt.");
    case GeometryProblem::OuterNotAboveInner:
        return QCoreApplication::translate("Geometry", "Der Schirm (oder der Abstand der Drähte) muss größer sein als der "
                                                       "Leiter.");
    case GeometryProblem::PermittivityBelowOne:
        return QCoreApplication::translate("Geometry", "Die Permittivität kann nicht unter 1 liegen.");
    case GeometryProblem::NegativeLossTangent:
        return QCoreApplication::translate("Geometry", "Der Verlustfaktor kann nicht unter 0 liegen.");
    case GeometryProblem::NoConductivity:
        return QCoreApplication::translate("Geometry", "Die Leitfähigkeit muss über 0 liegen.");
    case GeometryProblem::NoCladding:
        return QCoreApplication::translate("Geometry", "Die Kupferschicht muss dicker als 0 und dünner als der halbe Draht "
                                                       "sein.");
    }
    // Reached only by a value that none of the cases names; it then reads like no problem.
    return QString();
}
