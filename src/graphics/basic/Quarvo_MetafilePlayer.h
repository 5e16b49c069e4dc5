// The record player of the metafile holder: enhanced metafiles and Windows
// metafiles (after their placeable header) played onto a device context, so
// that a picture of stored drawings comes out with our own pens, hatches,
// text and vector output. One GDI state machine serves both formats: the
// object table, SaveDC/RestoreDC, map modes with window and viewport, the
// world transform, clipping, paths, the figures, text and the device-
// independent bitmaps. libUEMF gives the record layouts and checks every
// record against its own size before it is read; EMF+ records (comments)
// are skipped, since their producers also write the EMF records.
//
// Whatever the metafile does to the device's state is undone when playing
// ends; a record that runs past the data or a header out of range raises
// EInvalidGraphic "Invalid Metafile", the figures played before it stay.
#pragma once

#include "foundation/helpers/Ext_math.h"

#include <QByteArray>

class TQuarvoDC;

// The bitmaps of a metafile are refused beyond this many bytes of pixels
// (Qt's image allocation limit).
inline constexpr qint64 kMetafileBitmapLimit = 128LL * 1024 * 1024;

// The enhanced metafile's records (with its header record) mapped so that
// the header's frame fills Dest. Answers the number of records played.
qint64 PlayEnhancedMetafile(TQuarvoDC& DC, const QByteArray& Records, const TIntRect& Dest);
// The Windows metafile (from its own 18-byte header on) with the window
// Bounds (its placeable header's box) mapped anisotropically onto Dest.
// Answers the number of records played.
qint64 PlayWindowsMetafile(TQuarvoDC& DC, const QByteArray& Records, const TIntRect& Bounds,
                           const TIntRect& Dest);
