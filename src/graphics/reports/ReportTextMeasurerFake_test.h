// A measurer of fixed metrics for the layout tests: 10 world units per text
// line, 8 per character; wrapped lines break at the width by characters.
#pragma once

#include "graphics/reports/TQuarvoReportTextMeasurer.h"

#include <QStringList>

#include <algorithm>

class TFixedReportTextMeasurer : public IQuarvoReportTextMeasurer {
public:
    static constexpr qint32 kLineHeight = 10;
    static constexpr qint32 kCharWidth = 8;
    qint32 TextHeight(TYClass_Font& /*Font*/, const QString& AText, qint32 AWidth, bool AWordBreak) override
    {
        ++Calls;
        if (AText.isEmpty()) return 0;
        qint32 lines = 0;
        for (const QString& part : AText.split(QLatin1Char('\n'))) {
            const qint32 perLine = std::max(1, AWidth / kCharWidth);
            lines += AWordBreak ? std::max<qint32>(1, (qint32(part.size()) + perLine - 1) / perLine) : 1;
        }
        return lines * kLineHeight;
    }
    int Calls = 0;
};
