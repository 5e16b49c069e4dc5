/*
 * Reads the old symbol and sign libraries from a stream into objects. A root, TAllSym or TAllSgn,
 * reads the header, descriptor and texts, then a collection of drawings, whose shape lists hold
 * objects derived from TSymBase. The Load methods read fields in stored order, so their statements
 * must not be rearranged. Signs also depend on the version taken from the root's header.
 */
#include "core/legacy/SGN_Libraries.h"

TS_CLASS_IMPL(TSymBase)
TS_CLASS_IMPL(TSymCiRect)
TS_CLASS_IMPL(TSymArc)
TS_CLASS_IMPL(TSymPoly)
TS_CLASS_IMPL(TSymDraw)
TS_CLASS_IMPL(TAllSym)
TS_CLASS_IMPL(TSgnDraw)
TS_CLASS_IMPL(TAllSgn)

namespace {

// A list of shapes: every item a TSymBase.
std::unique_ptr<TColl> ReadShapes(TSReader& R)
{
    // A stored ID of 0 gives a null list, so test the pointer before using a drawing.
    return GetTypedColl<TSymBase>(R);
}

QString NameOrNumber(const QString& Name, quint16 Number)
{
    return Name.isEmpty() ? QString::number(Number) : Name;
}

}  // namespace

void TSymBase::Load(TSReader& R)
{
    DrawType = R.ReadByte();
}

void TSymCiRect::Load(TSReader& R)
{
    inherited::Load(R);
    X1 = R.ReadInt16();
    Y1 = R.ReadInt16();
    X2 = R.ReadInt16();
    Y2 = R.ReadInt16();
}

void TSymArc::Load(TSReader& R)
{
    inherited::Load(R);
    for (qint16* v : {&X1, &Y1, &X2, &Y2, &X3, &Y3, &X4, &Y4})
        *v = R.ReadInt16();
}

void TSymPoly::Load(TSReader& R)
{
    inherited::Load(R);
    PCount = R.ReadInt16();
    // PCount keeps a negative count while PPolP stays empty; loop over PPolP.
    if (PCount < 1) return;
    // Four bytes a point: a count beyond the stream is a broken file, not an allocation.
    if (qint64(PCount) * 4 > R.Remaining()) throw EQuarvoError::CreateRes(1631, EC_DataStructureError);
    PPolP.resize(size_t(PCount));
    for (TQuarvoPoint& p : PPolP) {
        p.X = R.ReadInt16();
        p.Y = R.ReadInt16();
    }
}

void TSymDraw::Load(TSReader& R)
{
    SymNumb = R.ReadWord16();
    SymName = NameOrNumber(R.ReadString(), SymNumb);
    EmptyDraw = ReadShapes(R);
    FullDraw = ReadShapes(R);
}

void TAllSym::Load(TSReader& R)
{
    const TLegacyRootHeader header(R, u"Quarvo20-SYMLIB");
    Descriptor = R.ReadDescriptor();
    const bool cyrillic = Descriptor.compare(u"RUSYMB", Qt::CaseInsensitive) == 0;
    // Set after the descriptor, which decides it, and before the first text it affects. It lasts
    // until Load ends, also by an exception, and so covers the symbol names.
    const TStreamStringEncodingGuard encoding(cyrillic ? sse_Cyrillic : StreamStringEncoding());
    DisplayName = R.ReadString();
    SymOptions = R.ReadInt32();
    Symbole = GetTypedColl<TSymDraw>(R);
}

void TSgnDraw::Load(TSReader& R)
{
    SgnNumb = R.ReadWord16();
    SgnName = NameOrNumber(R.ReadString(), SgnNumb);
    SgnType = R.ReadByte();
    SgnBkCol = R.ReadWord32();
    // The lists alternate: outline 1, fill 1, outline 2 and so on.
    for (size_t i = 0; i < 3; ++i) {
        EmptyDraw[i] = ReadShapes(R);
        FullDraw[i] = ReadShapes(R);
    }
    DrawExt = R.Rect16Read();
    SgnHWide = 100;
    SgnVWide = 100;
    // With Lo 0 nothing follows the extent, so even type 8 keeps widths of 100. With Lo 1, type 2
    // reads just the colour.
    if (LegacyLoadedVersion(u"Quarvo20-SGNLIB").Lo != 0) {
        SgnVwCol = R.ReadWord32();
        // The wall-paper types (8 and 9) carry their tile widths.
        if (SgnType == 8 || SgnType == 9) {
            SgnHWide = R.ReadWord16();
            SgnVWide = R.ReadWord16();
        }
    }
}

void TAllSgn::Load(TSReader& R)
{
    const TLegacyRootHeader header(R, u"Quarvo20-SGNLIB");
    Descriptor = R.ReadDescriptor();
    const bool cyrillic = Descriptor.compare(u"RUSIGN", Qt::CaseInsensitive) == 0;
    const TStreamStringEncodingGuard encoding(cyrillic ? sse_Cyrillic : StreamStringEncoding());
    DisplayName = R.ReadString();
    SgnOptions = R.ReadInt32();
    Signaturen = GetTypedColl<TSgnDraw>(R);
}

void RegisterLegacySignLibraryClasses()
{
    RegisterLegacyTableClass<TSymBase>();
    RegisterLegacyTableClass<TSymCiRect>();
    RegisterLegacyTableClass<TSymArc>();
    RegisterLegacyTableClass<TSymPoly>();
    RegisterLegacyTableClass<TSymDraw>();
    RegisterLegacyTableClass<TAllSym>();
    RegisterLegacyTableClass<TSgnDraw>();
    RegisterLegacyTableClass<TAllSgn>();
}
