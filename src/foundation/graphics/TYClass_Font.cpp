#include "foundation/graphics/TYClass_Font.h"

#include "core/TY_Resources.h"

QUARVO_CLASS_IMPL(TYClass_Font)
QUARVO_ITEMS_IMPL(TYClass_Font)

namespace {
constexpr quint32 kFontWhite = 0xFFFFFF;
// The drawing platform's default character set.
constexpr quint8 kFontDefaultCharSet = 1;
}  // namespace

void TYClass_Font::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    if (created.Created(1)) SetFontName(QStringLiteral("Arial"));
    if (created.Created(2)) SetFontSize(8);
    if (created.Created(10)) SetTransparent(true);
    if (created.Created(11)) SetBackColor(kFontWhite);
    if (created.Created(12)) SetFontCharSet(kFontDefaultCharSet);
}

QString TYClass_Font::GetUserClassName() const
{
    return GetResString(1022);
}

quint8 TYClass_Font::FontStyle() const
{
    return quint8((FontBold() ? 1u << fsb_Bold : 0u) | (FontItalic() ? 1u << fsb_Italic : 0u) |
                  (FontUnderline() ? 1u << fsb_Underline : 0u) |
                  (FontStrikeOut() ? 1u << fsb_StrikeOut : 0u));
}

void TYClass_Font::SetFontStyle(quint8 Value)
{
    SetFontBold(Value & (1u << fsb_Bold));
    SetFontItalic(Value & (1u << fsb_Italic));
    SetFontUnderline(Value & (1u << fsb_Underline));
    SetFontStrikeOut(Value & (1u << fsb_StrikeOut));
}

int TYClass_Font::DXFAttachmentpoint() const
{
    const int horizontal = TextAlignCenter() ? 2 : TextAlignRight() ? 3 : 1;
    return TextAlignBottom() ? horizontal + 6 : horizontal;
}

void TYClass_Font::ResetSimpleFontParams()
{
    SetFontAngle(0);
    SetTextAlign(0);
    SetTransparent(true);
    SetBackColor(kFontWhite);
}
