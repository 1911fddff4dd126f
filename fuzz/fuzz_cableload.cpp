// libFuzzer target: any bytes as a cable file. Reading must never crash, and the model
// and the fit must cope with whatever numbers the file gives.

#include "cable.h"
#include "fit.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static quint64 counter = 0;
    // A new name for every input: the settings class caches files by path.
    const QString path = dir.filePath(QStringLiteral("%1.cbl").arg(counter++));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }

    Cable cable(path);
    cable.load(path);
    volatile double sink = 0;
    const double k[3] = { cable.k1, cable.k2, cable.k3 };
    for (double f : { 0.0, 1.8, 145.0, 2400.0, 100000.0 }) {
        sink = sink + cable.attenuation(f, 100.0);
        sink = sink + attenuationModel(f, k);
    }
    const FitResult fit = fitCoefficients(cable.f, cable.d);
    sink = sink + fit.error + (coefficientsImplausible(fit.k1, fit.k2, fit.k3) ? 1 : 0)
            + (residualTooLarge(fit.error) ? 1 : 0);
    (void)sink;

    QFile::remove(path);
    return 0;
}
