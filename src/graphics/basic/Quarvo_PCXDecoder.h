// The PCX reader of the raster pictures (Qt has no PCX plugin): 8-bit
// images with their 256-colour palette and 24-bit images in three planes,
// run-length encoded. The header's size is checked against the data and
// against Qt's allocation limit before anything is allocated.
#pragma once

#include <QByteArray>
#include <QImage>

// The header names a PCX file (maker 10, run-length encoding).
bool IsPCXData(const QByteArray& Data);
// The decoded picture, or a null image for data that is no PCX, a form we
// do not read, or a picture beyond the allocation limit.
QImage DecodePCX(const QByteArray& Data);
