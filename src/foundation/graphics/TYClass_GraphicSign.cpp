/*
 * Keeps the stored fill of an area and converts it between its parts and the flat records that
 * other code hands over. A graphic sign owns two children, the merged sign with its numbers and
 * the colours, and its methods read and write through them. The builders clear the merged sign
 * first and then fill in the new signs and colours, while DrawSign goes the opposite way. The
 * queries interpret the same numbers differently for brush and vector type. Captions and the
 * choice of property frame depend on the classes found above the sign in the tree.
 */
#include "foundation/graphics/TYClass_GraphicSign.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"

QUARVO_CLASS_IMPL(TYClass_SignColors)
QUARVO_ITEMS_IMPL(TYClass_SignColors)
QUARVO_CLASS_IMPL(TYClass_SingleSign)
QUARVO_ITEMS_IMPL(TYClass_SingleSign)
QUARVO_CLASS_IMPL(TYClass_MergedSign)
QUARVO_ITEMS_IMPL(TYClass_MergedSign)
QUARVO_CLASS_IMPL(TYClass_GraphicSign)
QUARVO_ITEMS_IMPL(TYClass_GraphicSign)
QUARVO_CLASS_IMPL(TYFrame_SimpleVectorSign)

// ---- Colours ---------------------------------------------------------------------------------

void TYClass_SignColors::InitProperties()
{
    inherited::InitProperties();
    // Item 2 is BackColor. White is written only when InitItems reports the item as created, so
    // that a stored colour, even 0, is kept.
    if (InitItems(QItems).Created(2)) SetBackColor(SignWhite);
}

QString TYClass_SignColors::GetUserClassName() const
{
    return GetResString(3086);
}

// ---- Single sign -----------------------------------------------------------------------------

void TYClass_SingleSign::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(2)) SetIntensity(1);
}

// Out-of-range values fall back to 1 and are not clamped to the nearest limit: a stored 6 becomes
// 1, not 5.
void TYClass_SingleSign::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    // The pattern fill draws intensities 1 to 5 only.
    if (Intensity() == 0 || Intensity() > 5) SetIntensity(1);
}

// ---- Merged sign -----------------------------------------------------------------------------

void TYClass_MergedSign::InitProperties()
{
    inherited::InitProperties();
    if (InitItems(QItems).Created(2)) SetSignTab(QStringLiteral("QUARDEF"));
}

QString TYClass_MergedSign::GetUserClassName() const
{
    return GetResString(1172);
}

// The builders call this before they write, so signs that the new source does not fill cannot
// survive from the old one: after a record with two main signs, signs 3 and 4 stand at 0.
void TYClass_MergedSign::Clear()
{
    for (int i = 1; i <= 4; ++i) {
        MainSign(i)->SetIndex(0);
        MainSign(i)->SetIntensity(1);
        SetAddSign(i, 0);
    }
    HelpSign()->SetIndex(0);
    HelpSign()->SetIntensity(1);
}

TYClass_SingleSign* TYClass_MergedSign::MainSign(int Idx) const
{
    switch (Idx) {
    case 2: return MainSign2();
    case 3: return MainSign3();
    case 4: return MainSign4();
    default: return MainSign1();
    }
}

int TYClass_MergedSign::MainSignC() const
{
    int n = 0;
    for (int i = 1; i <= 4; ++i)
        if (MainSign(i)->Index() != 0) ++n;
    return n;
}

quint16 TYClass_MergedSign::GetAddSign(int Idx) const
{
    const int i = Idx >= 1 && Idx <= 4 ? Idx : 1;
    // The additional signs are items 8 to 11 of the property list, so index 3 reads item 10, and
    // index 0 or 5 falls back to item 8. Renumbering those items would break this sum here and in
    // SetAddSign.
    return GetPVWord16(quint8(7 + i));
}

void TYClass_MergedSign::SetAddSign(int Idx, quint16 ASign)
{
    const int i = Idx >= 1 && Idx <= 4 ? Idx : 1;
    SetPVWord16(quint8(7 + i), ASign);
}

int TYClass_MergedSign::AddSignC() const
{
    int n = 0;
    for (int i = 1; i <= 4; ++i)
        if (GetAddSign(i) != 0) ++n;
    return n;
}

// ---- Graphic sign ----------------------------------------------------------------------------

void TYClass_GraphicSign::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_GraphicSign::GetUserClassName() const
{
    struct TOwnerCaption {
        const char* Owner;
        quint32 Caption;
    };
    // The first entry found among the parents decides the caption, so the order matters if a sign
    // lies below several of these classes.
    static const TOwnerCaption owners[] = {
        {"TYClass_YReportHeader", 1009},       {"TYClass_ReportLayout", 1009},
        {"TYClass_LogLayerSingleQuery", 1561}, {"TYClass_SVQ_Folge", 1561},
        {"TYClass_SVQ_Layer", 1561},           {"TYClass_SVQ_Paket", 1561},
        {"TYClass_ReportGrainConfigA", 3593},  {"TYClass_ReportGrainConfigF", 3593},
    };
    for (const TOwnerCaption& o : owners) {
        // Owners are looked up by name, so their headers are not needed here. A name that yields
        // ID 0 is skipped before the parent test.
        const quint16 id = QuarvoTableClassID(QString::fromLatin1(o.Owner));
        if (id != 0 && HasAsParent(id)) return GetResString(o.Caption);
    }
    return GetResString(3085);
}

void TYClass_GraphicSign::SetVectorSign(const QString& SignTab, quint16 SignIdx, quint32 SignCol,
                                        quint32 SignBCol, quint16 SignIdx2)
{
    TYClass_MergedSign* defs = SignDefs();
    defs->Clear();
    defs->SetSignTab(SignTab);
    defs->SetSignType(FTYL_Vector);
    defs->MainSign1()->SetIndex(SignIdx);
    defs->MainSign1()->SetIntensity(1);
    defs->MainSign2()->SetIndex(SignIdx2);
    // A second sign raises both intensities from 1 to 3. With SignIdx2 = 0, main sign 2 keeps the
    // intensity 1 that Clear gave it.
    if (SignIdx2 != 0) {
        defs->MainSign1()->SetIntensity(3);
        defs->MainSign2()->SetIntensity(3);
    }
    // Transparent and PenWidth are not touched, so they keep their values from before the call.
    Colors()->SetBackColor(SignBCol);
    Colors()->SetSignColor(SignCol);
    Colors()->SetUserDefined(true);
}

void TYClass_GraphicSign::BuildFromLegendSign(const QString& SignTab, const TLegendSign& LegendSign)
{
    SetVectorSign(SignTab, quint16(LegendSign.SignIndex1), LegendSign.SignColor, LegendSign.BackColor,
                  quint16(LegendSign.SignIndex2));
}

void TYClass_GraphicSign::BuildFromDrawSign(const TDrawSign& Sign)
{
    TYClass_MergedSign* defs = SignDefs();
    defs->Clear();
    // The record's count is limited to 0 to 4 because it drives the index into the record's array:
    // a count of 6 copies four signs, a negative one none.
    const int mainCount = qBound(0, int(Sign.MainSignC), 4);
    for (int i = 1; i <= mainCount; ++i) {
        defs->MainSign(i)->SetIndex(quint16(Sign.MainSign[size_t(i - 1)].Index));
        defs->MainSign(i)->SetIntensity(Sign.MainSign[size_t(i - 1)].Quantity);
    }
    defs->HelpSign()->SetIndex(quint16(Sign.SubSign.Index));
    defs->HelpSign()->SetIntensity(Sign.SubSign.Quantity);
    Colors()->SetBackColor(Sign.BackColor);
    Colors()->SetSignColor(Sign.SignColor);
    Colors()->SetTransparent(Sign.Transparent);
    Colors()->SetUserDefined(true);
    const int addCount = qBound(0, int(Sign.AddSignC), 4);
    // The stored property has 16 bits, so the low 16 bits of the record's value are kept: 0x12345
    // becomes 0x2345.
    for (int i = 1; i <= addCount; ++i)
        defs->SetAddSign(i, quint16(Sign.AddSign[size_t(i - 1)] & 0xFFFF));
}

// All four main signs are copied whatever their count. SignType, SignTab and PenWidth are not
// written to the record, so a caller that needs them must take them from the sign itself.
TDrawSign TYClass_GraphicSign::DrawSign() const
{
    TDrawSign d;
    const TYClass_MergedSign* defs = SignDefs();
    for (int i = 1; i <= 4; ++i) {
        d.MainSign[size_t(i - 1)].Index = defs->MainSign(i)->Index();
        d.MainSign[size_t(i - 1)].Quantity = defs->MainSign(i)->Intensity();
    }
    d.MainSignC = quint8(defs->MainSignC());
    d.SubSign.Index = defs->HelpSign()->Index();
    d.SubSign.Quantity = defs->HelpSign()->Intensity();
    d.BackColor = Colors()->BackColor();
    d.SignColor = Colors()->SignColor();
    d.Transparent = Colors()->Transparent();
    d.AddSignC = defs->AddSignC();
    for (int i = 1; i <= d.AddSignC; ++i)
        d.AddSign[size_t(i - 1)] = defs->GetAddSign(i);
    return d;
}

bool TYClass_GraphicSign::HasSolidHatch() const
{
    // An opaque vector sign covers its area even with sign number 0, whereas a brush also needs a
    // style number other than 0.
    if (SignDefs()->SignType() == FTYL_Vector) return !Colors()->Transparent();
    return SignDefs()->MainSign1()->Index() != 0 && !Colors()->Transparent();
}

bool TYClass_GraphicSign::IsEmptySign() const
{
    // A vector sign is never empty in this sense, even with all its numbers at 0.
    return SignDefs()->SignType() == FTYL_Brush && SignDefs()->MainSign1()->Index() == 0;
}

bool TYClass_GraphicSign::HasVectorSign() const
{
    // The help sign counts under either type, so a brush fill with help sign 3 also gives true.
    return (SignDefs()->SignType() == FTYL_Vector && SignDefs()->MainSign1()->Index() != 0) ||
           SignDefs()->HelpSign()->Index() != 0;
}

quint32 TYClass_GraphicSign::GetMasterColor() const
{
    // The colour that stands for the whole fill is the background for a vector sign and the sign
    // colour for a brush: black on white gives white for the first and black for the second.
    return SignDefs()->SignType() == FTYL_Vector ? Colors()->BackColor() : Colors()->SignColor();
}

quint16 TYClass_GraphicSign::MainSignIndex() const
{
    return SignDefs()->MainSign1()->Index();
}

bool TYClass_GraphicSign::EditedInSimpleVectorSignFrame() const
{
    // The first four owners are also those with caption 1561 in GetUserClassName. The lists are
    // separate, so a further owner of that kind has to be entered in both.
    for (const char* owner : {"TYClass_LogLayerSingleQuery", "TYClass_SVQ_Folge", "TYClass_SVQ_Layer",
                              "TYClass_SVQ_Paket", "TYClass_GraphicSymbol"}) {
        const quint16 id = QuarvoTableClassID(QString::fromLatin1(owner));
        if (id != 0 && HasAsParent(id)) return true;
    }
    return false;
}

const TY_ClassInfo& TYClass_GraphicSign::GetFrameClass(TY_Quarvo* ReferenzType)
{
    if (EditedInSimpleVectorSignFrame()) return TYFrame_SimpleVectorSign::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

void TYClass_GraphicSign::ExecutePasteFromClipboard(TY_Quarvo* ClipClass, TClipInsertOption InsertOption)
{
    if (InsertOption != tclpo_PasteClass || !ClipClass) return;
    inherited::ExecutePasteFromClipboard(ClipClass, InsertOption);
    // The positions are reset after the inherited paste, so that a SortID the paste may have
    // brought along does not remain.
    if (EditedInSimpleVectorSignFrame()) {
        SignDefs()->SortID = 0;
        Colors()->SortID = 0;
    }
}
