/*
 * Sets up graphic symbols for drawing from the records of a picture and looks up groundwater
 * marks. The Prepare methods name one of the built-in families and a symbol number in the symbol
 * definition, then pass the line, and where needed a fill sign or colour, to the sign outline. The
 * family name later decides whether a symbol may be rotated and which child nodes the tree shows.
 * Groundwater symbols get their number from the fixed table at the end of the code, searched by
 * norm and type.
 */
#include "graphics/basic/TYClass_GraphicSymbol.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "core/legacy/SignRecords.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/TYClass_Line.h"

QUARVO_CLASS_IMPL(TYClass_SingleSymbol)
QUARVO_ITEMS_IMPL(TYClass_SingleSymbol)
QUARVO_CLASS_IMPL(TYClass_GraphicSymbol)
QUARVO_ITEMS_IMPL(TYClass_GraphicSymbol)
QUARVO_CLASS_IMPL(TYClass_DataSeqSymbol)
QUARVO_ITEMS_IMPL(TYClass_DataSeqSymbol)

namespace {

// Whether the symbol lies somewhere below an object of that class.
bool SymbolOwnerIs(const TY_Quarvo& Self, const char* ClassName)
{
    // A class name that the table does not know gives 0 and counts as "not below such an object".
    const quint16 id = QuarvoTableClassID(QString::fromLatin1(ClassName));
    return id != 0 && Self.HasAsParent(id);
}

}  // namespace

// ---- Single symbol -------------------------------------------------------------------------------

void TYClass_SingleSymbol::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // Defaults go only into items created by this call, so values that are already there are kept.
    // The angle has no default of its own here.
    if (created.Created(1)) SetIndex(1);
    if (created.Created(2)) SetSymbTab(QStringLiteral("QUARDEF"));
    if (created.Created(4)) SetScaleRotatedSymbol(true);
}

QString TYClass_SingleSymbol::GetUserClassName() const
{
    return GetResString(1061);
}

qint32 TYClass_SingleSymbol::GetImageIndex() const
{
    return SymbolOwnerIs(*this, "TYClass_UserSymbol") ? 173 : 32;
}

bool TYClass_SingleSymbol::IsConsistencySymbol() const
{
    return SymbTab().compare(QLatin1String("$Consistency"), Qt::CaseInsensitive) == 0;
}

bool TYClass_SingleSymbol::IsSampleTypesSymbol() const
{
    return SymbTab().compare(QLatin1String("$Sampletypes"), Qt::CaseInsensitive) == 0;
}

bool TYClass_SingleSymbol::IsGroundwaterSymbol() const
{
    return SymbTab().compare(QLatin1String("$Groundwater"), Qt::CaseInsensitive) == 0;
}

bool TYClass_SingleSymbol::UseSymbolAngle() const
{
    return !IsConsistencySymbol() && !IsSampleTypesSymbol() && !IsGroundwaterSymbol();
}

quint16 TYClass_SingleSymbol::ConvertAngleToWord(qint32 AAngle)
{
    // The remainder keeps the sign of the angle, so negative ones need a full turn added: -900
    // becomes 2700, while 3600 and -3600 both become 0.
    qint32 a = AAngle % 3600;
    if (a < 0) a += 3600;
    return quint16(a);
}

// ---- Graphic symbol ------------------------------------------------------------------------------

void TYClass_GraphicSymbol::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(2)) SignOutLine()->PrepareSymbolSignOutLine();
}

QString TYClass_GraphicSymbol::GetUserClassName() const
{
    return GetResString(2494);
}

void TYClass_GraphicSymbol::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection()) return;
    const TYClass_SingleSymbol* defs = SymbolDefs();
    TreeViewUI_AddChildClass(SymbolDefs());
    TYClass_SignOutLine* outline = SignOutLine();
    const bool consistency = defs->IsConsistencySymbol(), samples = defs->IsSampleTypesSymbol();
    // Groundwater symbols take this path too, together with those of ordinary libraries.
    if (!consistency && !samples) {
        TreeViewUI_AddChildClass(outline);
        return;
    }
    if ((consistency && defs->Index() == 43) || (samples && defs->Index() == 0))
        TreeViewUI_AddChildClass(outline->Sign());
    TreeViewUI_AddChildClass(outline->OutLine());
}

void TYClass_GraphicSymbol::PrepareFromConsistency(const TConsistencyRef& Ref, const QString& SgnTabDesc,
                                                   const TYClass_Line& LineType)
{
    SymbolDefs()->SetSymbTab(QStringLiteral("$Consistency"));
    // The clamp keeps a number outside 16 bits from wrapping in the cast: 70000 becomes 65535
    // instead of 4464, and -1 becomes 0.
    SymbolDefs()->SetIndex(quint16(std::clamp(Ref.DrawType, 0, 65535)));
    SignOutLine()->OutLine()->AssignClass(&LineType);
    // For other kinds the sign is not touched and keeps what it held before.
    if (Ref.DrawType == 43) {
        TYClass_GraphicSign* sign = SignOutLine()->Sign();
        sign->BuildFromDrawSign(Ref.FillSign);
        sign->SignDefs()->SetSignTab(SgnTabDesc);
    }
}

void TYClass_GraphicSymbol::PrepareFromSample(quint8 DrawType, const TDrawSign& FillSign, qint32 SymbolNr,
                                              const QString& SgnTabDesc, const QString& SymTabDesc,
                                              const TYClass_Line& LineType)
{
    SymbolDefs()->SetSymbTab(QStringLiteral("$Sampletypes"));
    SymbolDefs()->SetIndex(DrawType);
    SignOutLine()->OutLine()->AssignClass(&LineType);
    TYClass_GraphicSign* sign = SignOutLine()->Sign();
    // Draw types other than 0 and 8 are finished once the family, the number and the line are set.
    if (DrawType == 0) {
        sign->SignDefs()->SetSignTab(SgnTabDesc);
        sign->BuildFromDrawSign(FillSign);
        TYClass_SignColors* colors = sign->Colors();
        // Has to come after the sign is built, because the choice reads the sign number and
        // colours just filled in. Without a sign number, colours other than 0 on white are taken
        // as chosen and stay as they are.
        if (sign->SignDefs()->MainSign1()->Index() != 0)
            colors->SetSignColor(LineType.Color());
        else if (colors->SignColor() == 0 && colors->BackColor() == SignWhite)
            colors->SetBackColor(LineType.Color());
    } else if (DrawType == 8) {
        sign->SignDefs()->SetSignTab(SymTabDesc);
        sign->SignDefs()->MainSign1()->SetIndex(quint16(std::clamp(SymbolNr, 0, 65535)));
    }
}

void TYClass_GraphicSymbol::PrepareFromGroundwater(quint8 GWType, qint32 GWColor, qint32 Language,
                                                   const TYClass_Line& LineType,
                                                   bool SymbolColorFromDictionary)
{
    SymbolDefs()->SetSymbTab(QStringLiteral("$Groundwater"));
    // 1000 means "not found" and must not reach the index. Norm 2 with type 7 has no row, so norm
    // 0 is tried and gives mark 11; type 8 is in no row of norm 0 either and ends at mark 0.
    int number = GroundwaterSymbolFor(Language, GWType);
    if (number == 1000) number = GroundwaterSymbolFor(0, GWType);
    if (number == 1000) number = 0;
    SymbolDefs()->SetIndex(quint16(number));
    SignOutLine()->OutLine()->AssignClass(&LineType);
    // The line has to be assigned before this choice, as the other branch reads its colour back
    // from the outline.
    if (SymbolColorFromDictionary && GWColor != -1)
        SignOutLine()->SetSolidSingleColor(TWinColor(GWColor));
    else
        SignOutLine()->SetSolidSingleColor(SignOutLine()->OutLine()->Color());
}

// ---- Data-sequence symbol ------------------------------------------------------------------------

void TYClass_DataSeqSymbol::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // A new symbol is 20 by 20; sizes that are already there stay.
    if (created.Created(2)) SetXWide(20);
    if (created.Created(3)) SetYWide(20);
}

QString TYClass_DataSeqSymbol::GetUserClassName() const
{
    return GetResString(SymbolOwnerIs(*this, "TYClass_CurveVisualResult") ? 1061 : 2557);
}

qint32 TYClass_DataSeqSymbol::GetImageIndex() const
{
    return SymbolOwnerIs(*this, "TYClass_CurveVisualResult") ? 350 : 314;
}

void TYClass_DataSeqSymbol::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(1519);
    // Reaches into the nested symbol, so its definition and outline must exist before help is set
    // up.
    Symbol()->SymbolDefs()->SetHelpClassID(1523);
    Symbol()->SignOutLine()->SetHelpClassID(1525);
}

// ---- The groundwater marks -----------------------------------------------------------------------

namespace {

// Fills the unused places of a row; the lookup skips pairs that start with -1.
constexpr std::array<qint32, 2> kNoPair = {-1, -1};

// The position of a row is the symbol number kept in a symbol's index, so a row inserted in the
// middle would change the meaning of the numbers after it. The order of pairs within a row counts
// too: row 4 stands for the types 2, 3 and 6 of norm 0 but is drawn as type 2.
constexpr TGroundwaterSymbolRow kGroundwaterSymbols[kGroundwaterSymbolCount] = {
    {0, 0, {{{0, 0}, kNoPair, kNoPair}}},    {0, -10, {{{2, 0}, {2, 1}, kNoPair}}},
    {0, 0, {{{0, 1}, {4, 6}, kNoPair}}},     {20, 0, {{{4, 1}, kNoPair, kNoPair}}},
    {0, 0, {{{0, 2}, {0, 3}, {0, 6}}}},      {20, 0, {{{4, 2}, {4, 3}, {4, 4}}}},
    {0, -10, {{{2, 2}, kNoPair, kNoPair}}},  {0, -10, {{{2, 3}, kNoPair, kNoPair}}},
    {0, 0, {{{0, 4}, kNoPair, kNoPair}}},    {0, -10, {{{2, 4}, kNoPair, kNoPair}}},
    {0, 0, {{{0, 5}, kNoPair, kNoPair}}},    {-20, -30, {{{0, 7}, kNoPair, kNoPair}}},
    {20, 0, {{{4, 7}, kNoPair, kNoPair}}},   {-20, -15, {{{0, 10}, kNoPair, kNoPair}}},
    {0, 0, {{{0, 11}, {0, 12}, kNoPair}}},   {20, 0, {{{0, 13}, kNoPair, kNoPair}}},
    {35, 0, {{{0, 14}, kNoPair, kNoPair}}},  {0, -20, {{{0, 15}, kNoPair, kNoPair}}},
    {0, -20, {{{0, 16}, kNoPair, kNoPair}}}, {0, -20, {{{0, 17}, kNoPair, kNoPair}}},
    {0, -20, {{{0, 18}, kNoPair, kNoPair}}}, {0, 0, {{{0, 19}, kNoPair, kNoPair}}},
};

}  // namespace

const TGroundwaterSymbolRow* GroundwaterSymbolRow(int Number)
{
    // The pointer leads into the constant table, so it stays valid for the whole run and must not
    // be freed.
    return Number >= 0 && Number < kGroundwaterSymbolCount ? &kGroundwaterSymbols[Number] : nullptr;
}

// The first matching row wins. The test for -1 keeps a search for norm -1 and type -1 from
// matching a filler pair, and 1000 cannot be mistaken for a row, as the numbers end at 21.
int GroundwaterSymbolFor(qint32 Language, qint32 GWType)
{
    for (int n = 0; n < kGroundwaterSymbolCount; ++n)
        for (const auto& pair : kGroundwaterSymbols[n].Pairs)
            if (pair[0] != -1 && pair[0] == Language && pair[1] == GWType) return n;
    return 1000;
}
