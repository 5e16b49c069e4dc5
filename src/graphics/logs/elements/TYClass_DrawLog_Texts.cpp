// The layer and depth texts of the layer column and its table face.
//
// Interim definitions so that the library links: the texts' owner
// replaces this file as a whole.
#include "graphics/logs/elements/TYClass_DrawLog.h"

void TYClass_DrawLog::CreateLayerTexts()
{
    FLayerTexts.reset();
    FSubLayerTexts.reset();
}

void TYClass_DrawLog::MergeEqualLayers() {}

QString TYClass_DrawLog::GetLayerText(qint32 Index) const
{
    return FLayerTexts && Index >= 0 && Index < FLayerTexts->Count() ? FLayerTexts->At(Index)->TheText
                                                                     : QString();
}

bool TYClass_DrawLog::CalculatePlace(TQuarvoDC& CalcDC, const TWO_System& World, qint32 PictNr,
                                     qint32 PictHigh, QString& TheText)
{
    Q_UNUSED(CalcDC);
    Q_UNUSED(World);
    Q_UNUSED(PictHigh);
    TheText = GetLayerText(PictNr);
    Runtime.ScreenTextBlockHigh = 0;
    Runtime.RealMLineTextXWide = 0;
    qint32 top = 0;
    CheckTextAlign(FTextAlignTC, false, 0, 0, top);
    return true;
}

void TYClass_DrawLog::DrawTexts(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                                const TYL_DrawOptions& DrawOpt, const TLogPageWalk& Walk)
{
    Q_UNUSED(DrawDC);
    Q_UNUSED(ParentClass);
    Q_UNUSED(World);
    Q_UNUSED(DrawOpt);
    Q_UNUSED(Walk);
}
