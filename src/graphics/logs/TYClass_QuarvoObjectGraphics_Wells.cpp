// The well column of a borehole log: borehole sections, the backfill split
// at the borehole's diameters, the pipe strings and special fittings with
// their horizontal layout, the labels beside them and the depth labels;
// also the filter pictures of the log column and the default well texts.
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/helpers/Ext_math.h"
#include "graphics/logs/TSVO_DrawWellElements.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics_Cores.h"
#include "graphics/logs/TYClass_Well.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/objects/QuarvoObjectLayerDictionaries.h"
#include "model/objects/TSVO_ObjectPictures.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeVars.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace QuarvoObjectGraphics {

// Cuts each record where it meets borehole sections and gives each part the diameter there. With
// sections 0 to 4 (300) and 4 to 10 (200), a record 0 to 10 yields 0 to 4 with 300, then its rest
// 4 to 10 with 200. PieceTop and PieceBottom keep the stretch walked, here 0 to 10 for the first
// part, while Top and Bottom hold the part drawn. The result follows the walk, not the depth: a
// section 2 to 6 gives 2 to 6, 6 to 10, 0 to 2.
std::vector<TBackfillPiece> SplitBackfill(const std::vector<TBackfillRecord>& Records,
                                          const std::vector<TBoreholeSection>& Sections,
                                          bool HasBoreholeTable, double DefaultDiameter)
{
    std::vector<TBackfillPiece> out;
    struct TWalked {
        int Record;
        double Top;
        double Bottom;
        // The sections this record's pieces were split at: a rest lies
        // outside them, so none of them may split it again.
        std::shared_ptr<std::vector<bool>> Used;
    };
    std::vector<TWalked> walk;
    for (size_t i = 0; i < Records.size(); ++i) {
        double top = Records[i].Top, bottom = Records[i].Bottom;
        // A bottom above the top becomes a piece of no length at the top.
        if (bottom < top) bottom = top;
        walk.push_back({int(i), top, bottom, std::make_shared<std::vector<bool>>(Sections.size(), false)});
    }
    // The size is read anew on each turn because rests are inserted while walking. It ends, since
    // each split uses up one section of its record.
    for (size_t w = 0; w < walk.size(); ++w) {
        // A copy, not a reference: the inserts below may move the vector's elements.
        const TWalked piece = walk[w];
        const TBackfillRecord& r = Records[size_t(piece.Record)];
        // A record with its own diameter, or one without a borehole table to compare with, stays
        // whole and keeps the diameter it came with.
        if (!HasBoreholeTable || r.OwnDiameter) {
            out.push_back({piece.Record, piece.Top, piece.Bottom, piece.Top, piece.Bottom, r.Diameter});
            continue;
        }
        bool split = false;
        for (size_t k = 0; k < Sections.size(); ++k) {
            const TBoreholeSection& s = Sections[k];
            // Sections without length are passed over, as they cannot cover any part of a piece.
            if ((*piece.Used)[k] || CompareFloatTolerant(s.Top, s.Bottom) == 0) continue;
            double g = 0, h = 0;
            if (!IntervalOverlap(g, h, piece.Top, piece.Bottom, s.Top, s.Bottom)) continue;
            (*piece.Used)[k] = true;
            // The lower rest goes in last at the same place, so it is walked first.
            if (CompareFloatTolerant(g, piece.Top) > 0)
                walk.insert(walk.begin() + qsizetype(w) + 1, {piece.Record, piece.Top, g, piece.Used});
            if (CompareFloatTolerant(h, piece.Bottom) < 0)
                walk.insert(walk.begin() + qsizetype(w) + 1, {piece.Record, h, piece.Bottom, piece.Used});
            out.push_back({piece.Record, piece.Top, piece.Bottom, g, h, s.Diameter});
            split = true;
            break;
        }
        // No unused section meets this piece, so it lies in a gap or beyond the borehole and takes
        // the default diameter.
        if (!split)
            out.push_back({piece.Record, piece.Top, piece.Bottom, piece.Top, piece.Bottom, DefaultDiameter});
    }
    return out;
}

// Spreads the strings over the borehole with equal gaps s at both walls and between them. Well
// 400, borehole 300, casing 60, two strings and 0 percent give s = (300 - 120) / 3 = 60, a
// distance of 120 and a first axis at 50 + 30 + 60 = 140. The second axis is then 260, and its
// pipe ends at 290, again 60 before the borehole wall at 350. Zero strings are fine, the divisor
// being n + 1; pipes wider than the borehole make s negative and overlap.
TPipeLayout PipeStringLayout(double MaxWellDiameter, double MaxBoreholeDiameter, double MaxCasingDiameter,
                             int Strings, qint32 BoreHolePercent)
{
    const double f = BoreHolePercent / 100.0 + 1;
    const double n = Strings;
    const double s = (std::nearbyint(MaxBoreholeDiameter * f) - n * MaxCasingDiameter) / (n + 1);
    // Rounded first, then halved as an integer: a difference of 5 gives a margin of 2.
    const qint64 margin = qint64(std::nearbyint((MaxWellDiameter - MaxBoreholeDiameter) * f)) / 2;
    return {MaxCasingDiameter + s, double(margin) + MaxCasingDiameter / 2 + s};
}

// The three fixed alignments ignore labels already placed; only the default case avoids them. From
// 10 to 20 the middle is 15; with a label at 15.3, less than 0.5 away, the text moves halfway to
// the bottom, to 17.5.
double WellTextDepth(quint8 DepthAlign, double Top, double Bottom, const QList<double>& Existing)
{
    const double middle = Top + (Bottom - Top) / 2;
    switch (DepthAlign) {
    case da_Top: return Top;
    case da_Center: return middle;
    case da_Bottom: return Bottom;
    default: break;
    }
    for (double d : Existing)
        if (std::fabs(d - middle) < 0.5) return middle + (Bottom - middle) / 2;
    return middle;
}

}  // namespace QuarvoObjectGraphics

namespace {

using namespace QuarvoObjectGraphics;

// The code's definition in the language (0: the dictionary's own) and its
// draw sign; null and an empty sign without one.
const TYClass_DictionaryCodeDef* CodeSign(const TYClass_Dictionary* Dic, const QString& Code,
                                          quint16 Language, TDrawSign& Sign, bool& TopDepthOnly)
{
    // Both results are reset before anything can return, so callers may use them even when they
    // get null.
    InitDrawSign(Sign);
    TopDepthOnly = false;
    const TYClass_DictionaryCode* code =
        Dic && !Code.isEmpty() ? Dic->Codes()->SEARCH_SearchCode(Code, false) : nullptr;
    if (!code) return nullptr;
    // Set as soon as the code is known, hence also valid when the language has no definition and
    // null is returned.
    TopDepthOnly = code->TranslateOptionTopDepthOnly();
    const quint16 language = Language ? Language : Dic->Description()->ClassLanguage();
    const TYClass_DictionaryCodeDef* def =
        code->CodeDefs() ? code->CodeDefs()->FindCodeDef(language) : nullptr;
    // A definition without a sign is still returned, with the sign left empty; callers need its
    // graphic settings.
    if (def && def->Sign()) def->Sign()->DrawSign(Sign);
    return def;
}

// A missing column (negative index) gives null, which CodeSign accepts. A non-null result
// therefore also proves that the column exists, and callers rely on this when they read the code.
const TYClass_Dictionary* FieldDictionary(const TYClass_Table& Table, int Field)
{
    if (Field < 0) return nullptr;
    return TLayerRegisteredDictionaries().LoadedDictionary(
        Table.GetTableStructure()->GetFieldDefs()->Field(Field)->Field_Dic());
}

// A missing column, an unreadable value and an infinite one all end as NaN with Ok false, so
// callers need to test only Ok.
double Number(const TYClass_Record& R, int Field, bool& Ok)
{
    Ok = false;
    if (Field < 0) return NAN;
    const double v = R.GetValueReal(Field, Ok);
    Ok = Ok && std::isfinite(v);
    return Ok ? v : NAN;
}

// State shared by one calculation. Sections is filled by Boreholes and read by the later steps;
// TextDepths grows through all of them, so an earlier label keeps its place and a later one gives
// way. The references must outlive the pass. It is initialised as an aggregate, so the order of
// the members has to match the list in WELL_CalcPictures.
class TWellPass {
public:
    TYClass_QuarvoObject& Object;
    TSVO_DrawWellElements& E;
    const TYClass_Piezometers& Piezometers;
    const TYClass_WellText& Text;
    double Angle;
    QString UnitSystem;
    qint32 Version;
    double Elevation = 0;
    std::vector<TBoreholeSection> Sections;
    QList<double> TextDepths;

    // Called before the drawing options are looked at, so elements that are switched off still
    // count for the depth range.
    void Widen(double A, double B)
    {
        E.MinDepth = std::min({E.MinDepth, A, B});
        E.MaxDepth = std::max({E.MaxDepth, A, B});
    }
    // Both ends belong to a section, so at a shared boundary the one listed first wins: with 0 to
    // 4 and 4 to 10, depth 4 takes the diameter of the first. Outside all sections the result is
    // 0.
    double BoreholeAt(double Depth) const
    {
        for (const TBoreholeSection& s : Sections)
            if (Depth >= s.Top && Depth <= s.Bottom) return s.Diameter;
        return 0;
    }
    // Unlike BoreholeAt, leaves Diameter untouched outside the sections, which lets AddText keep
    // its -1 there.
    bool BoreholeContains(double Depth, double& Diameter) const
    {
        for (const TBoreholeSection& s : Sections)
            if (Depth >= s.Top && Depth <= s.Bottom) {
                Diameter = s.Diameter;
                return true;
            }
        return false;
    }
    // Returns an empty string when the text is missing or switched off. A label that is not empty
    // therefore proves that T is set, which Backfills uses when it reads the tick alignment.
    QString Label(const TYClass_WellTableText* T, const TYClass_Table& Table, const TYClass_Record& R,
                  double Top, double Bottom, int DecimalsField)
    {
        if (!T || !T->UseText()) return QString();
        TLTO_CalculatedLocTypeVars vars;
        // The depths are shown with the decimals of the depth field's own layout, or with 2 if
        // there is no such field.
        const int decimals =
            DecimalsField >= 0
                ? Table.GetTableStructure()->GetFieldDefs()->GetLayoutUnitSystemDisplayDecimals(DecimalsField)
                : 2;
        vars.SetFILInfo({Top, Bottom, Elevation, Angle, decimals});
        return Object.TRANSLATE_RecordData(T->TextMacro(), E.TextLanguageID, TransOpt(to_UseChar13), &vars,
                                           Table.GetTableStructure(), &R, UnitSystem);
    }
    void AddText(double Top, double Bottom, quint8 Align, bool Marker, const QString& Label, double First,
                 double Second)
    {
        const quint8 depthAlign = E.WellTextOptions ? quint8(E.WellTextOptions->DepthAlign()) : 0;
        const double depth = WellTextDepth(depthAlign, Top, Bottom, TextDepths);
        if (!std::isfinite(depth)) return;
        double second = Second;
        // For alignment 0 a Second of -1 asks for the borehole diameter at the depth the label
        // finally gets, not at the element's top. If no section holds that depth, -1 goes on to
        // the picture.
        if (Align == 0 && Second == -1) BoreholeContains(depth, second);
        TextDepths.append(depth);
        // Create takes second before First, the reverse of this method's parameters.
        E.ElementTexts.Insert(TSVO_WellTextPic::Create(depth, Align, second, First, Label, Marker));
    }

    // Has to run before the other steps: it fills Sections and MaxBoreholeDiameter, which
    // Backfills takes for splitting and as default diameter, and Pipes and AddText look diameters
    // up in Sections.
    void Boreholes()
    {
        const TYClass_Table* table = Object.TABLES_FindWellTableByType(27);
        if (!table) return;
        const int beg = table->FindFieldIndex(QStringLiteral("BLBEG"));
        const int end = table->FindFieldIndex(QStringLiteral("BLEND"));
        const int wide = table->FindFieldIndex(QStringLiteral("BLWIDE"));
        const int codeField = table->FindFieldIndex(QStringLiteral("BLCODE"));
        const TYClass_Dictionary* dic = FieldDictionary(*table, codeField);
        const TYClass_WellGraphicOptions* g = E.WellGraphicOptions.get();
        const TYClass_WellTableText* text = Text.TextBorehole();
        for (TYClass_Record* r : const_cast<TYClass_Table*>(table)->Records(Version)) {
            bool ok1 = false, ok2 = false, okW = false;
            const double b1 = Number(*r, beg, ok1);
            double b2 = Number(*r, end, ok2);
            // Both depths are required here, whereas Pipes accepts an element with a top only.
            if (!ok1 || !ok2) continue;
            if (b2 < b1) b2 = b1;
            const double w = Number(*r, wide, okW);
            Widen(b1, b2);
            if (okW) E.MaxBoreholeDiameter = std::max(E.MaxBoreholeDiameter, w);
            // Recorded even when the borehole is not drawn, because the backfill is still split at
            // it. A missing width counts as 0.
            Sections.push_back({b1, b2, okW ? w : 0});
            if (!g || !g->DrawBorehole()) continue;
            E.DepthTexts.Add(b1);
            E.DepthTexts.Add(b2);
            if (!text || !text->UseText()) continue;
            const QString label = Label(text, *table, *r, b1, b2, beg);
            if (!label.isEmpty()) AddText(b1, b2, text->TickAlign() == 1 ? 1 : 0, true, label, -1, -1);
            TDrawSign sign;
            InitDrawSign(sign);
            qint32 line = -1;
            // A dictionary means that the code column exists, so the value can be read without
            // another test. Otherwise the sign stays empty and the line style -1.
            if (g->UseBLCODE() && dic) {
                bool top = false;
                if (const TYClass_DictionaryCodeDef* def =
                        CodeSign(dic, r->GetValue(codeField), quint16(E.SignLanguageID), sign, top))
                    line = def->Graphic()->LineStyle();
            }
            E.BoreholeElements.Add(TSVO_BackFillPic::Create(b1, b2, okW ? w : 0, sign, line));
        }
    }

    void Backfills()
    {
        TYClass_Table* table = Object.TABLES_FindWellTableByType(28);
        if (!table || table->GetRecordCount() == 0) return;
        const int beg = table->FindFieldIndex(QStringLiteral("VFBEG"));
        const int end = table->FindFieldIndex(QStringLiteral("VFEND"));
        const int wide = table->FindFieldIndex(QStringLiteral("VFWIDE"));
        const int codeField = table->FindFieldIndex(QStringLiteral("VFCODE"));
        const TYClass_Dictionary* dic = FieldDictionary(*table, codeField);
        const TYClass_WellGraphicOptions* g = E.WellGraphicOptions.get();
        const TYClass_WellTableText* text = Text.TextBackfill();
        // Taken before the loop below, which may raise MaxBoreholeDiameter by a backfill's own
        // width; such a width must not become the default for other records.
        const double defaultDiameter = E.MaxBoreholeDiameter;
        std::vector<TBackfillRecord> records;
        std::vector<TYClass_Record*> rows;
        bool anyOwn = false;
        for (TYClass_Record* r : table->Records(Version)) {
            bool ok1 = false, ok2 = false, okW = false;
            const double f = Number(*r, beg, ok1);
            double t = Number(*r, end, ok2);
            if (!ok1 || !ok2) continue;
            if (t < f) t = f;
            TBackfillRecord b{f, t};
            // Three cases: no width column gives 0, a readable width is the record's own and
            // prevents splitting, and an unreadable one falls back to the default. The first and
            // last values reach the picture only without a borehole table, since SplitBackfill
            // otherwise puts in the diameter of a section or the default.
            if (wide < 0) {
                b.Diameter = 0;
            } else if (const double w = Number(*r, wide, okW); okW) {
                b.Diameter = w;
                b.OwnDiameter = true;
                anyOwn = true;
                E.MaxBoreholeDiameter = std::max(E.MaxBoreholeDiameter, w);
            } else {
                b.Diameter = defaultDiameter;
            }
            // Filled together with rows, and rejected records enter neither, so the index in a
            // piece fits both lists.
            records.push_back(b);
            rows.push_back(r);
        }
        // Asks for the table, not for its records. With an empty one, records without their own
        // width come back whole with the default diameter.
        const bool hasBorehole = Object.TABLES_FindWellTableByType(27) != nullptr;
        const std::vector<TBackfillPiece> pieces =
            SplitBackfill(records, Sections, hasBorehole, defaultDiameter);
        TSVO_BackFillPicsDepth sorted;
        QString previous;
        for (const TBackfillPiece& p : pieces) {
            // Every walked piece marks its depths, so a split shows where
            // the diameter changes.
            Widen(p.PieceTop, p.PieceBottom);
            E.DepthTexts.Add(p.PieceTop);
            E.DepthTexts.Add(p.PieceBottom);
            if (!g || !g->DrawBackfill()) continue;
            TYClass_Record& r = *rows[size_t(p.Record)];
            TDrawSign sign;
            bool top = false;
            CodeSign(dic, codeField >= 0 ? r.GetValue(codeField) : QString(), quint16(E.SignLanguageID), sign,
                     top);
            // The picture covers only the part inside the section. The label below speaks of the
            // whole record's depths but is placed within the walked piece.
            sorted.Insert(TSVO_BackFillPic::Create(p.Top, p.Bottom, p.Diameter, sign, -1));
            const TBackfillRecord& b = records[size_t(p.Record)];
            const QString label = Label(text, *table, r, b.Top, b.Bottom, beg);
            // The parts of a split record follow one another and share their text, so it is
            // labelled once. Neighbouring records with the same text are joined under one label
            // too.
            if (label.isEmpty() || label == previous) continue;
            previous = label;
            const bool single = !hasBorehole || b.OwnDiameter;
            // Where the diameter came from a section, -1 is passed on, so that AddText can look it
            // up at the label's depth.
            const double second = single && p.Diameter > 0 ? p.Diameter : -1;
            const quint8 align = text->TickAlign() == 0 || text->TickAlign() == 2 ? 0 : 1;
            AddText(p.PieceTop, p.PieceBottom, align, true, label, -1, second);
        }
        std::vector<QuarvoPtr<TSVO_BackFillPic>> list;
        while (!sorted.IsEmpty())
            list.push_back(sorted.Extract(0));
        // Own widths can make backfills lie over one another, so then the width decides the order.
        // The sort is stable, leaving pictures of equal rank in the order they were extracted.
        if (anyOwn)
            std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
                return CompareBackFillPicsWide(a.get(), b.get()) < 0;
            });
        for (QuarvoPtr<TSVO_BackFillPic>& p : list)
            E.BackFillElements.Add(std::move(p));
    }

    // The pipe strings of table 29 (1 to 9) or the special fittings of
    // table 30 (detail 1); the number of strings that have records.
    int Pipes(int Type)
    {
        const bool casing = Type == 29;
        // One reference serves both kinds, so the code below widens the casing or the special
        // maximum without asking again.
        double& maxDiameter = casing ? E.MaxCasingDiameter : E.MaxSpecialDiameter;
        maxDiameter = 0;
        TYClass_Table* table = Object.TABLES_FindWellTableByType(Type);
        if (!table) return 0;
        const int beg = table->FindFieldIndex(QStringLiteral("ELBEG"));
        const int end = table->FindFieldIndex(QStringLiteral("ELEND"));
        const int wide = table->FindFieldIndex(QStringLiteral("ELWIDE"));
        const int thick = table->FindFieldIndex(QStringLiteral("ELTHICKN"));
        const int codeField = table->FindFieldIndex(QStringLiteral("ELCODE"));
        const int invField = table->FindFieldIndex(QStringLiteral("INVID"));
        const TYClass_Dictionary* dic = FieldDictionary(*table, codeField);
        const TYClass_WellGraphicOptions* g = E.WellGraphicOptions.get();
        const TYClass_WellTableText* text = casing ? Text.TextWellDesign() : Text.TextSpecial();
        int strings = 0;
        for (int string = 1; string <= (casing ? 9 : 1); ++string) {
            std::vector<TYClass_Record*> rows;
            for (TYClass_Record* r : table->Records(Version, string))
                rows.push_back(r);
            if (rows.empty()) continue;
            // Counted before the hidden ones are sorted out, so a hidden piezometer keeps its room
            // in the layout.
            ++strings;
            const bool shown = casing ? (g && g->DrawCasing() && !Piezometers.HidePiezometer(string))
                                      : (g && g->DrawSpecialCasing());
            for (TYClass_Record* r : rows) {
                bool ok1 = false, ok2 = false, okD = false, okT = false;
                const double e1 = Number(*r, beg, ok1);
                double e2 = Number(*r, end, ok2);
                if (!ok1) continue;
                // Without a usable bottom the element becomes a point at its top: 12 with no end
                // gives 12 to 12.
                if (!ok2 || e2 < e1) e2 = e1;
                double d = Number(*r, wide, okD);
                if (!okD) d = 0;
                Widen(e1, e2);
                // Hidden elements widen the maximum too, so switching one off does not change the
                // scale of the others.
                maxDiameter = std::max(maxDiameter, d);
                if (!shown) continue;
                const double thickRead = Number(*r, thick, okT);
                double wall = okT && thickRead > 0 ? thickRead : 0;
                TDrawSign sign;
                bool topOnly = false;
                const QString code = codeField >= 0 ? r->GetValue(codeField) : QString();
                const TYClass_DictionaryCodeDef* def =
                    CodeSign(dic, code, quint16(E.SignLanguageID), sign, topOnly);
                quint8 drawType = 0, symbol = 0, line = 0, order = 0, align = 1;
                if (def) {
                    drawType = quint8(def->Graphic()->GraphicType());
                    symbol = quint8(def->Graphic()->SymbolNumber());
                    line = def->Graphic()->LineStyle();
                    order = def->Graphic()->DrawOrder();
                    align = def->Graphic()->TextAlign();
                    if (align == 0) align = casing ? 1 : 2;
                    // Without a positive thickness the wall is the sign's intensity negated, for
                    // example -5 for 5, which keeps it apart from a positive thickness read from
                    // the record.
                    if (wall == 0 && def->Sign()) wall = -double(def->Sign()->Intensity());
                }
                bool marker = true;
                double bottom = e2;
                // Reduced to its top: an element from 3 to 5 is drawn at 3 without width, and its
                // label gets no marker.
                if (drawType == 4) {
                    d = 0;
                    bottom = e1;
                    marker = false;
                } else if (drawType == 5) {
                    // Here the wall carries the width of the element that begins exactly where
                    // this one ends. If this one is 110 wide and ends at 10, and the next starts
                    // at 10 with 60, the wall becomes 60; without such a neighbour it is 0.
                    wall = 0;
                    for (TYClass_Record* next : rows) {
                        bool okB = false, okN = false;
                        const double nb = Number(*next, beg, okB);
                        const double nd = Number(*next, wide, okN);
                        if (okB && okN && nb == e2) {
                            wall = nd < 0 ? 0 : nd;
                            break;
                        }
                    }
                } else if (drawType == 12 || drawType == 18 || drawType == 19 || drawType == 21) {
                    // These types take the thickness as read, even zero or negative, which also
                    // discards the intensity set above.
                    wall = okT ? thickRead : 0;
                }
                const double hgbl = BoreholeAt(e1);
                QuarvoPtr<TSVO_WellPic> pic =
                    TSVO_WellPic::Create(quint8(casing ? string : 1), e1, bottom, d, hgbl, wall, sign,
                                         drawType, order, line, symbol);
                (casing ? E.CasingElements : E.SpecialElements).Insert(std::move(pic));
                E.DepthTexts.Add(e1);
                // For codes that show their top only, the lower depth gets no mark, although the
                // picture still reaches it.
                if (!topOnly) E.DepthTexts.Add(bottom);

                QString label = Label(text, *table, *r, e1, bottom, beg);
                // A measurement point gets the text of the filter with the same INVID added to its
                // own: "Screen" and "F1" become "Screen, F1", and if its own is empty the filter's
                // stands alone.
                if (casing && dic && dic->SEARCH_CODEIsMeasurementPointCode(code) && invField >= 0) {
                    TYClass_Record* filter = nullptr;
                    TYClass_TableStructure* filterStructure = nullptr;
                    if (Object.WELL_FindFilterByInvID(r->GetValue(invField), filter, filterStructure) &&
                        filter && filterStructure) {
                        const TYClass_WellTableText* ft = Text.TextFilter();
                        if (ft && ft->UseText()) {
                            TLTO_CalculatedLocTypeVars vars;
                            vars.SetFILInfo({e1, bottom, Elevation, Angle, 2});
                            const QString f = Object.TRANSLATE_RecordData(
                                ft->TextMacro(), E.TextLanguageID, TransOpt(to_UseChar13), &vars,
                                filterStructure, filter, UnitSystem);
                            if (!f.isEmpty()) label = label.isEmpty() ? f : label + QStringLiteral(", ") + f;
                        }
                        const QString sd = filterStructure->GetStructureDescriptor();
                        const int gw =
                            filterStructure->GetFieldDefs()->FindFieldIndex(QStringLiteral("SPDSTGW"));
                        bool okG = false;
                        const double water = gw >= 0 ? filter->GetValueReal(gw, okG) : NAN;
                        // Does not depend on the filter text being in use: for these two
                        // structures a finite SPDSTGW adds a picture of its own at that depth,
                        // with the borehole diameter found there.
                        if ((sd == QLatin1String("IBSPDATA") || sd == QLatin1String("SOTSPDAT")) && okG &&
                            std::isfinite(water))
                            E.CasingElements.Insert(
                                TSVO_WellPic::CreateGW(quint8(string), water, BoreholeAt(water)));
                    }
                }
                // Only the text is left out; the picture and depth marks above are already in
                // place.
                if (label.isEmpty()) continue;
                const quint8 tick = text ? text->TickAlign() : 0;
                if (casing) {
                    quint8 a = align;
                    double diameter = d;
                    // A tick setting of 1 or 2 overrides the alignment of the code; with 0 the
                    // code's alignment counts, brought to 1 or 2.
                    if (tick == 1 || tick == 2) {
                        a = tick;
                    } else if (tick == 0) {
                        if (a != 1 && a != 2) a = 1;
                        if (drawType == 21) {
                            // AddText gets half of this, so the offset from the axis is wall plus
                            // half the width plus 40: with width 100 and wall 10 it is 10 + 50 +
                            // 40 = 100.
                            diameter = 2 * (std::nearbyint(wall) + d / 2 + 40);
                            a = 2;
                        }
                    }
                    // For casings Second holds the string number. It starts at 1, so it cannot be
                    // mistaken for the -1 that starts the borehole lookup.
                    AddText(e1, bottom, a, marker, label, diameter / 2, string);
                } else {
                    // Special fittings know only 0 and 1 here: tick 2 and a code alignment of 2 or
                    // more both become 0. With 0 the element's own width is passed along.
                    quint8 a = tick == 1 ? 1 : tick == 2 ? 0 : (align >= 2 ? 0 : align);
                    AddText(e1, bottom, a, marker, label, -1, a == 1 ? -1 : d);
                }
            }
        }
        return strings;
    }
};

}  // namespace

// Runs the steps in the order they depend on each other: boreholes supply the sections, backfills
// are split at them, then pipes and special fittings follow. Only when all widths are known is the
// layout calculated, because it needs the final maxima and the number of strings.
void TYClass_QuarvoObjectGraphics::WELL_CalcPictures(TYClass_QuarvoObject& AQuarvoObject, qint32 AWellVersion,
                                                     TSVO_DrawWellElements& ADrawWellElements,
                                                     const TYClass_Piezometers& APiezometersSettings,
                                                     const TYClass_WellText& AWellText, double AAngleFactor,
                                                     const QString& AUnitSystem)
{
    TSVO_DrawWellElements& e = ADrawWellElements;
    e.Clear();
    TWellPass pass{AQuarvoObject,
                   e,
                   APiezometersSettings,
                   AWellText,
                   AAngleFactor,
                   AUnitSystem,
                   AWellVersion,
                   0,
                   {},
                   {}};
    pass.Elevation = AQuarvoObject.GENDATA_GetElevation();
    pass.Boreholes();
    pass.Backfills();
    if (e.MaxWellDiameter < e.MaxBoreholeDiameter) e.MaxWellDiameter = e.MaxBoreholeDiameter;
    const int n = pass.Pipes(29);
    // The count is ignored: special fittings take no place among the strings, but their width can
    // still widen the well.
    pass.Pipes(30);
    if (e.MaxWellDiameter < e.MaxSpecialDiameter) e.MaxWellDiameter = e.MaxSpecialDiameter;
    // A casing widens the well only if something else gave it a width; zero is left for the next
    // step, which derives one from the pipes.
    if (e.MaxWellDiameter != 0 && e.MaxWellDiameter < e.MaxCasingDiameter)
        e.MaxWellDiameter = e.MaxCasingDiameter;
    if (e.MaxWellDiameter == 0) {
        // Pipes alone: the width is one and a half casing diameters per string, so two strings of
        // 100 give 300. The borehole is set to the same, which makes the layout's margin zero.
        e.MaxWellDiameter = n * e.MaxCasingDiameter + n * e.MaxCasingDiameter / 2;
        e.MaxBoreholeDiameter = e.MaxWellDiameter;
    }
    const TPipeLayout layout =
        PipeStringLayout(e.MaxWellDiameter, e.MaxBoreholeDiameter, e.MaxCasingDiameter, n, e.BoreHolePercent);
    e.CasingDistance = layout.CasingDistance;
    e.CasingLeftStart = layout.CasingLeftStart;
    // Boreholes and pipes that are switched off add no depth marks, but backfills do so even when
    // they are not drawn.
    e.HasWellDesignElements = e.DepthTexts.Count() > 0;
    if (e.HasWellDesignElements) e.DepthTexts.Sort();
}

// Collects the elements whose code is a measurement point, with depths and sign but without
// string, width or wall, which stay 0. ResFILPics is not cleared, so pictures already in it also
// make the result true.
bool TYClass_QuarvoObjectGraphics::WELL_CalcFILPics(TYClass_QuarvoObject& AQuarvoObject, qint32 AWellVersion,
                                                    quint8 ATRCDrv, TSVO_WellPics& ResFILPics)
{
    TYClass_Table* table = AQuarvoObject.TABLES_FindWellTableByType(29);
    if (table) {
        const int beg = table->FindFieldIndex(QStringLiteral("ELBEG"));
        const int end = table->FindFieldIndex(QStringLiteral("ELEND"));
        const int codeField = table->FindFieldIndex(QStringLiteral("ELCODE"));
        const TYClass_Dictionary* dic = FieldDictionary(*table, codeField);
        // Without a dictionary no code can be recognised, so the loop does not start; this also
        // keeps a missing code column from being read.
        for (int string = 1; dic && string <= 9; ++string)
            for (TYClass_Record* r : table->Records(AWellVersion, string)) {
                const QString code = r->GetValue(codeField);
                if (!dic->SEARCH_CODEIsMeasurementPointCode(code)) continue;
                bool ok1 = false, ok2 = false;
                const double top = Number(*r, beg, ok1);
                double bottom = Number(*r, end, ok2);
                if (!ok1) continue;
                if (!ok2 || bottom < top) bottom = top;
                TDrawSign sign;
                bool topOnly = false;
                const TYClass_DictionaryCodeDef* def = CodeSign(dic, code, ATRCDrv, sign, topOnly);
                QuarvoPtr<TSVO_WellPic> pic = TSVO_WellPic::Create(
                    0, top, bottom, 0, 0, 0, sign, def ? quint8(def->Graphic()->GraphicType()) : 0,
                    def ? def->Graphic()->DrawOrder() : 0, def ? def->Graphic()->LineStyle() : 0,
                    def ? quint8(def->Graphic()->SymbolNumber()) : 0);
                // Without a definition in the wanted language the picture is still added, only
                // with no legend text.
                if (def) pic->LegendText = def->LongWithoutComment();
                ResFILPics.Insert(std::move(pic));
            }
    }
    return !ResFILPics.IsEmpty();
}

// A default macro found for the object type wins; otherwise one is put together from the columns
// the type really has, so it names no column that was found missing. Without the type's variables,
// or for a kind outside 4 to 8, the text stays as it was.
void TYClass_QuarvoObjectGraphics::WELL_CreateDefaultTranslations(TYClass_QuarvoObject& AQuarvoObject,
                                                                  quint8 ATRCDrv,
                                                                  TYClass_WellTableText& AText)
{
    const TYClass_ObjectTypeDefinitions* definitions = AQuarvoObject.QuarvoObjectDefinitions();
    const TYClass_ObjectTypeVars* vars =
        definitions ? definitions->FindObjectTypeVars(AQuarvoObject.ObjectDescriptor()) : nullptr;
    if (!vars) return;
    const int kind = AText.TabType();
    if (kind < 4 || kind > 8) return;
    // The language is 0 when none is asked for or when it is the object's own.
    const qint16 language =
        ATRCDrv != 0 && qint32(ATRCDrv) != AQuarvoObject.TRC_GetASBDrvNumb() ? qint16(ATRCDrv) : qint16(0);
    QString macro;
    // Kinds 4 to 8 are looked up under the numbers 7 to 11.
    if (vars->FindDefaultMacro(QString(), true, kind + 3, language, macro)) {
        AText.SetTextMacro(macro);
        return;
    }
    // Accepts null, so a structure that does not exist counts as having none of the columns.
    const auto has = [](const TYClass_TableStructure* S, const char* Field) {
        return S && S->GetFieldDefs()->FindFieldIndex(QLatin1String(Field)) >= 0;
    };
    // The first number is preferred; the second is tried only when the type has no structure under
    // it.
    const auto structure = [&](int Primary, int Secondary) {
        const TYClass_TableStructure* s = AQuarvoObject.TABLES_FindDataStructure(Primary);
        return s ? s : AQuarvoObject.TABLES_FindDataStructure(Secondary);
    };
    switch (kind) {
    case 4: macro = GetResString(2289) + QStringLiteral(" $BLWIDE$mm"); break;
    case 5: {
        const TYClass_TableStructure* s = structure(5, 28);
        macro = has(s, "VFTYP") ? QStringLiteral("$VFTYP$") : QStringLiteral("$VFCODE$");
        // The range is added only if both columns exist. With VFTYP as well, the macro is
        // $VFTYP$$[ ]VFKGVON$$[ - ]VFKGBIS[mm]$.
        if (has(s, "VFKGVON") && has(s, "VFKGBIS")) macro += QStringLiteral("$[ ]VFKGVON$$[ - ]VFKGBIS[mm]$");
        break;
    }
    case 6: {
        const TYClass_TableStructure* s = structure(6, 29);
        macro = has(s, "ELTYP") ? QStringLiteral("$ELTYP$") : QStringLiteral("$ELCODE$");
        if (has(s, "ELMAT")) macro += QStringLiteral("$[ ]ELMAT$");
        break;
    }
    case 7:
        macro = has(structure(7, 30), "ELTYP") ? QStringLiteral("$ELTYP$") : QStringLiteral("$ELCODE$");
        break;
    // Reached by kind 8 alone, because of the range check above; its text is set to empty, not
    // left as it was.
    default: macro.clear(); break;
    }
    AText.SetTextMacro(macro);
}
