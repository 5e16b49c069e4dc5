/*
 * Builds, compares and recolours the fill-sign records of layers, and answers small yes-or-no
 * questions about file extensions, table descriptors and missing-value markers. CreateMainSign
 * turns a layer sign into a draw sign, which AddSubSign can then complete; CreateFromDrawSign goes
 * the other way. SameLayerSign builds on these: it reduces both layers to draw signs and compares
 * those, with a mode that decides how far the sub-signs count. Loops over stored entries take
 * their bound from SignCount, so a bad count cannot run past an array.
 */
#include "core/legacy/SignRecords.h"

#include <QStringList>
#include <algorithm>

namespace {

// N is the length of the array about to be walked: with N = 4 a stored count of 9 gives 4 and -1
// gives 0.
template <size_t N>
qint32 SignCount(qint32 count)
{
    return std::clamp<qint32>(count, 0, qint32(N));
}

// An entry without a sign number still counts as used when its background is not white, so a plain
// coloured area survives the filtering in CreateMainSign.
bool SignEntryUsed(const TCodeSignRef& e)
{
    return e.Index != 0 || e.BackColor != SignWhite;
}

// Compares whole strings, so "tiff2" does not match "TIFF".
bool OneOfIgnoringCase(QStringView s, std::initializer_list<const char16_t*> list)
{
    for (const char16_t* t : list)
        if (s.compare(QStringView(t), Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

// The quantities start at 1 and the background at white, unlike the zeros of a default-constructed
// record. SameDrawSign compares these fields, so records must be initialised the same way before
// they are compared.
void InitDrawSign(TDrawSign& ds)
{
    ds.MainSignC = 0;
    for (TSignQ& s : ds.MainSign)
        s = {0, 1};
    ds.SubSign = {0, 1};
    ds.BackColor = SignWhite;
    ds.SignColor = 0;
    ds.Transparent = false;
    ds.AddSign.fill(0);
    ds.AddSignC = 0;
}

void InitDrawSignPair(TConsistencyRefPair& pair)
{
    for (TConsistencyRef& r : pair) {
        r.DrawType = 0;
        r.SymbolNr = 0;
        InitDrawSign(r.FillSign);
        r.LegendText.clear();
    }
}

// The counts are compared as stored and the entries only up to the count, so leftovers in slots
// beyond it make no difference. The order of the signs matters.
bool SameDrawSign(const TDrawSign& a, const TDrawSign& b)
{
    if (a.MainSignC != b.MainSignC) return false;
    for (qint32 i = 0; i < SignCount<4>(a.MainSignC); ++i)
        if (a.MainSign[i].Index != b.MainSign[i].Index || a.MainSign[i].Quantity != b.MainSign[i].Quantity)
            return false;
    if (a.SubSign.Index != b.SubSign.Index || a.SubSign.Quantity != b.SubSign.Quantity) return false;
    if (a.BackColor != b.BackColor || a.SignColor != b.SignColor) return false;
    if (a.AddSignC != b.AddSignC) return false;
    for (qint32 i = 0; i < SignCount<4>(a.AddSignC); ++i)
        if (a.AddSign[i] != b.AddSign[i]) return false;
    return true;
}

bool SameDrawSignPair(const TConsistencyRefPair& a, const TConsistencyRefPair& b)
{
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].DrawType != b[i].DrawType || a[i].SymbolNr != b[i].SymbolNr ||
            !SameDrawSign(a[i].FillSign, b[i].FillSign))
            return false;
    return true;
}

void ClearLayerSign(TLayerSign& ls)
{
    ls.MainSignsC = 0;
    ls.SubSignsC = 0;
    ls.AddSignsC = 0;
    ls.MainLegendSignsC = 0;
    ls.SubLegendSignsC = 0;
}

// Packs the used entries from start onwards to the front of the draw sign. Entries with signs 4, 0
// (white) and 7 give the two signs 4 and 7. A start outside the counted entries gives no main sign
// and the initial colours, but the AddSigns are still copied.
TDrawSign TLayerSign::CreateMainSign(qint32 start) const
{
    const TLayerSign& ls = *this;
    TDrawSign ds;
    InitDrawSign(ds);
    const qint32 count = SignCount<4>(ls.MainSignsC);
    if (start >= 0 && start < count) {
        for (qint32 i = start; i < count; ++i) {
            const TCodeSignRef& e = ls.MainSigns[i];
            if (!SignEntryUsed(e)) continue;
            ds.MainSign[ds.MainSignC] = {e.Index, e.Quantity};
            ++ds.MainSignC;
        }
        // The colours of the first entry, used or not, when it is used or
        // nothing was taken.
        if (SignEntryUsed(ls.MainSigns[start]) || ds.MainSignC == 0) {
            ds.BackColor = ls.MainSigns[start].BackColor;
            ds.SignColor = ls.MainSigns[start].SignColor;
        }
    }
    ds.AddSign = ls.AddSigns;
    ds.AddSignC = SignCount<4>(ls.AddSignsC);
    return ds;
}

// Looks at the first sub-sign alone and reduces its quantity to two steps: 10 to 15 gives 2, 16
// and above gives 1. Below 10, or without a sign number, ds.SubSign is left untouched, so the
// caller must have initialised it.
void TLayerSign::AddSubSign(TDrawSign& ds) const
{
    const TLayerSign& ls = *this;
    if (ls.SubSignsC <= 0) return;
    const TCodeSignRef& first = ls.SubSigns[0];
    if (first.Index == 0 || first.Quantity < 10) return;
    ds.SubSign.Index = first.Index;
    ds.SubSign.Quantity = first.Quantity <= 15 ? 2 : 1;
}

qint32 TLayerSign::CalcSubSignsRefs(qint32 limit, TSubSignsRefs& refs) const
{
    const TLayerSign& ls = *this;
    refs.SubSignsC = 0;
    qint32 sum = 0;
    for (qint32 i = 0; i < SignCount<6>(ls.SubSignsC); ++i) {
        const TCodeSignRef& e = ls.SubSigns[i];
        const qint32 q = e.Quantity;
        // An entry that would exceed the limit is skipped, not the end of the search, so a smaller
        // one behind it can still fit. With limit 100 and quantities 60, 50, 30, the 50 is passed
        // over (110) and the 30 taken, giving 90.
        if (e.Index == 0 || q <= 0 || q >= 100 || sum + q > limit) continue;
        sum += q;
        refs.SubSigns[refs.SubSignsC++] = e;
    }
    return sum;
}

// The draw sign has one pair of colours, so each entry written gets the same pair; layers whose
// entries differed in colour do not come back unchanged from a round trip.
void TLayerSign::CreateFromDrawSign(const TDrawSign& ds)
{
    TLayerSign& ls = *this;
    ClearLayerSign(ls);
    for (qint32 i = 0; i < SignCount<4>(ds.MainSignC) && ls.MainSignsC < 4; ++i) {
        // Negative numbers are dropped and the rest close up; 0 is kept, since such an entry can
        // stand for a background alone.
        if (ds.MainSign[i].Index < 0) continue;
        TCodeSignRef& e = ls.MainSigns[ls.MainSignsC++];
        e.Index = ds.MainSign[i].Index;
        e.Quantity = ds.MainSign[i].Quantity;
        e.BackColor = ds.BackColor;
        e.SignColor = ds.SignColor;
    }
    if (ds.SubSign.Index != 0) {
        ls.SubSignsC = 1;
        TCodeSignRef& e = ls.SubSigns[0];
        e.Index = ds.SubSign.Index;
        e.Quantity = ds.SubSign.Quantity;
        e.BackColor = ds.BackColor;
        e.SignColor = ds.SignColor;
    }
}

quint32 GetLayerSignBackColor(const TLayerSign& ls)
{
    // A first entry of quantity 0 does not count as a background, hence the quantity of 1 that
    // SetLayerSignBackColor gives the entry it creates.
    if (ls.MainSignsC > 0 && ls.MainSigns[0].Quantity != 0) return ls.MainSigns[0].BackColor;
    return SignWhite;
}

void SetLayerSignBackColor(TLayerSign& ls, quint32 colour)
{
    if (ls.MainSignsC <= 0) {
        ls.MainSignsC = 1;
        TCodeSignRef& e = ls.MainSigns[0];
        e.Index = 0;
        e.Quantity = 1;
        e.BackColor = colour;
        e.Percent = 100;
        e.StartPercent = 0;
        return;
    }
    // Unused entries keep their white: giving them a colour would make SignEntryUsed accept them,
    // and they would then appear as main signs.
    for (qint32 i = 0; i < SignCount<4>(ls.MainSignsC); ++i)
        if (SignEntryUsed(ls.MainSigns[i])) ls.MainSigns[i].BackColor = colour;
}

bool SameSubSignsRefs(const TSubSignsRefs& a, const TSubSignsRefs& b)
{
    if (a.SubSignsC != b.SubSignsC) return false;
    for (qint32 i = 0; i < SignCount<6>(a.SubSignsC); ++i) {
        const TCodeSignRef& x = a.SubSigns[i];
        const TCodeSignRef& y = b.SubSigns[i];
        if (x.Index != y.Index || x.Quantity != y.Quantity || x.BackColor != y.BackColor ||
            x.SignColor != y.SignColor)
            return false;
    }
    return true;
}

// Mode 1 adds the reduced first sub-sign to the comparison, mode 2 the sub-signs that fit within
// limit, and mode 3 leaves sub-signs out. Another mode calls the layers equal without looking at
// the result. The limit matters in mode 2 alone.
bool SameLayerSign(const TLayerSign& a, const TLayerSign& b, qint32 limit, qint32 mode)
{
    TDrawSign da, db;
    da = a.CreateMainSign(0);
    db = b.CreateMainSign(0);
    switch (mode) {
    case 1:
        a.AddSubSign(da);
        b.AddSubSign(db);
        return SameDrawSign(da, db);
    case 2: {
        if (!SameDrawSign(da, db)) return false;
        TSubSignsRefs ra, rb;
        // Both calls also fill ra and rb for the comparison below; unequal sums settle the answer
        // early.
        if (a.CalcSubSignsRefs(limit, ra) != b.CalcSubSignsRefs(limit, rb)) return false;
        return SameSubSignsRefs(ra, rb);
    }
    case 3: return SameDrawSign(da, db);
    default: return true;
    }
}

bool FindRasterImageExt(QStringView ext, qint32& index)
{
    // The position in this table, counted from 1, is the number handed out ("tif" gives 8), so
    // reordering or inserting entries changes results.
    static const char16_t* const kRaster[] = {u"JPEG", u"JPG", u"BMP", u"PNG",
                                              u"TIFF", u"ICO", u"PCX", u"TIF"};
    index = 0;
    if (ext.isEmpty()) return false;
    for (qint32 i = 0; i < qint32(std::size(kRaster)); ++i) {
        if (ext.compare(QStringView(kRaster[i]), Qt::CaseInsensitive) == 0) {
            index = i + 1;
            return true;
        }
    }
    return false;
}

bool IsRasterImageExt(QStringView ext)
{
    qint32 index = 0;
    return FindRasterImageExt(ext, index);
}

bool IsMetafileExt(QStringView ext)
{
    return OneOfIgnoringCase(ext, {u"WMF", u"EMF"});
}

bool IsGraphicFileExt(QStringView ext)
{
    return OneOfIgnoringCase(ext, {u"YLO", u"YGF", u"YLL"});
}

bool IsDocumentPreviewExt(QStringView ext)
{
    return IsMetafileExt(ext) || IsRasterImageExt(ext) || IsGraphicFileExt(ext) ||
           OneOfIgnoringCase(ext, {u"RTF", u"YGM"});
}

bool IsSampleTable(QStringView descriptor)
{
    return OneOfIgnoringCase(descriptor, {u"Y1SAMPLE", u"GTSAMPLE", u"UGSAMPLE"});
}

bool IsSampleOrComponentTable(QStringView descriptor)
{
    return OneOfIgnoringCase(descriptor, {u"Y1SAMPLE", u"Y2SAMPLE", u"LBAUTEIL"});
}

bool IsNoDataMarker(double x)
{
    return x == -99.0 || x == -88.0 || x == -66.0 || x == -77.0;
}

bool IsNoDataMarkerText(QStringView s)
{
    return s == u"-99" || s == u"-88" || s == u"-66" || s == u"-77";
}

bool HasTreeLinePrefix(QStringView s)
{
    for (QStringView p : {u"-}  ", u"-;  ", u"-:  ", u"-|  ", u"-+  "})
        if (s.startsWith(p)) return true;
    return false;
}

// A switch instead of a cast, so that a number outside the enumeration, such as 7, becomes
// qen_None.
TQuarvoExtNode ExtNodeFromInt(qint32 n)
{
    switch (n) {
    case 0: return qen_Object;
    case 1: return qen_Measurement;
    case 3: return qen_DocumentArchive;
    default: return qen_None;
    }
}

// All four fields are overwritten, so nothing of an earlier item remains. Missing parts become
// empty, parts after the fourth are ignored, and a type that is not a number becomes 0: "x,DB1"
// gives type 0 and database DB1.
void ParseProjectHistoryItem(TPJ_MiniPrjParam& item, const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    auto part = [&](qsizetype i) { return i < parts.size() ? parts.at(i) : QString(); };
    bool ok = false;
    item.PrjType = part(0).toInt(&ok);
    if (!ok) item.PrjType = 0;
    item.DBName = part(1);
    item.PrjIdent = part(2);
    item.PrjName = part(3);
}
