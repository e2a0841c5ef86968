#pragma once

#include <QImage>
#include <QString>

// Writes a picture as a baseline JPEG with libjpeg-turbo.
bool writeJpeg(const QImage &image, const QString &path, int quality);
