// The SEP exchange text of one location: fixed-column header lines placed by
// the SEP filter of the object type, then the layer records ("/" fields, "$"
// at the end) with their samples, 63 characters per line behind the archive
// key and a three-digit line number. The writer appends the lines of an
// object to a list, the reader fills an empty object from them and recodes
// every layer record into its SEP fields.
#include "core/QuarvoAsciiText.h"
#include "core/legacy/SV_ImExFilters.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "model/dictionaries/TDictionaryParseHelper.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/objects/QuarvoObjectLayerDictionaries.h"
#include "model/objects/TY_QuarvoObject.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

// Holds the one filter set that the setter and getter below share. The function returns a
// reference to the pointer, which is how SetQuarvoSEPFilters can assign through it. The pointer is
// null until then.
const TSVO_SEPFltrs*& SEPFilterSet()
{
    static const TSVO_SEPFltrs* filters = nullptr;
    return filters;
}

// What some object types and layer tables do differently in SEP, by
// descriptor (compared ignoring case).
struct TSEPRule {
    // Matched against the object type or against a layer table, depending on which of the two the
    // caller passes to SEPRuleOf.
    const char* Descriptor;
    // Samples carry only depths, a name and a remark (fields 3-5): the
    // writer leaves fields 8-11 out, the reader the parts after the first.
    bool SamplesDepthsOnly = false;
    // The writer takes the best layer version instead of the first SEP
    // layer structure; the reader fills the version title table.
    bool BestLayerVersion = false;
    // Position 200 of the filter is the drilling date, spread over three fields.
    bool DrillingDateAt200 = false;
    // A position whose value is read as a date although its field is not one.
    int ExtraDatePosition = 0;
    // The version title table the reader fills, empty for none.
    const char* VersionTitleTable = "";
    // A layer table whose field 2 is "0" in every record read.
    bool LayerVersionZero = false;
};

// The values are assigned by position, so a new member in TSEPRule must go to the end or every row
// has to be adapted. The first two rows are found by object descriptor, the last by the descriptor
// of the layer table that the reader fills.
constexpr TSEPRule SEPRules[] = {
    {"MOSNSTV1", true, false, false, 28, "", false},
    {"MOSNSTV2", true, true, true, 0, "MOS2SVST", false},
    {"MOS2SVDA", false, false, false, 0, "", true},
};

// Falls back to a rule with all defaults, so callers never have to test for a missing one. Both
// the table and the fallback are static, which keeps the returned reference valid after the call.
const TSEPRule& SEPRuleOf(const QString& ADescriptor)
{
    static constexpr TSEPRule none{""};
    for (const TSEPRule& r : SEPRules)
        if (SameTextAscii(ADescriptor, QLatin1String(r.Descriptor))) return r;
    return none;
}

// A number with "." only: "12,5" is no number here.
bool SEPPointNumber(const QString& AText, double& AValue)
{
    if (AText.contains(QLatin1Char(','))) return false;
    return TryStrToFloatPointOut(AText, AValue) && !std::isnan(AValue);
}

// A text of FLen columns: cut or padded on the right.
QString SEPFieldWidth(const QString& AText, int AWidth)
{
    return AText.leftJustified(AWidth, QLatin1Char(' '), true);
}

// Builds the key that stands in front of the numbered lines. TK25 "5208", ARFACH "HY" and ARNUM
// "17" give "5208HY0017": ten columns as long as ARNUM has at most four characters. The reader
// counts on that width when it takes the line number from columns 11 to 13 and the text from
// column 14.
QString SEPArchiveKey(TYClass_QuarvoObject& AObject)
{
    QString tk25 = AObject.GENDATA_GetFieldContent(QStringLiteral("TK25"));
    // A value of the wrong length is replaced as a whole rather than padded, since the columns
    // behind it would move otherwise.
    if (tk25.size() != 4) tk25 = QStringLiteral("0000");
    QString fach = AObject.GENDATA_GetFieldContent(QStringLiteral("ARFACH"));
    if (fach.size() != 2) fach = QStringLiteral("HY");
    return tk25 + fach +
           AObject.GENDATA_GetFieldContent(QStringLiteral("ARNUM")).rightJustified(4, QLatin1Char('0'));
}

QString SEPLineNumber(int ANumber)
{
    return QString::number(ANumber).rightJustified(3, QLatin1Char('0'));
}

// A header value formatted by its field's type for FLen columns.
QString SEPHeaderValue(const TYClass_FieldDef& AField, const QString& AContent, const TSVO_SEPEntry& AEntry)
{
    QString value = AContent;
    if (AField.IsDateField()) {
        // Takes the two separators out of a date by position. "24.12.1998" becomes "2412.1998" and
        // then "24121998"; for a field of six columns the century goes too, leaving "241298". The
        // lengths tested are those of the original content, while the positions refer to the
        // already shortened value.
        if (AContent.size() > 2) value.remove(2, 1);
        if (AContent.size() > 5) value.remove(4, 1);
        if (AEntry.FLen == 6 && AContent.size() > 7) value.remove(4, 2);
    } else if (AField.IsNumeric()) {
        double v = 0;
        // Content that is no number is written as blanks, so the columns that follow keep their
        // place.
        if (!SEPPointNumber(AContent, v)) return QString(AEntry.FLen, QLatin1Char(' '));
        // Numbers are aligned to the right: 12.5 with two decimals in eight columns becomes three
        // blanks and "12.50".
        value = FloatToStrFixedPoint(AEntry.FDec, v).rightJustified(AEntry.FLen, QLatin1Char(' '));
    }
    return SEPFieldWidth(value, AEntry.FLen);
}

QString SEPSampleDepth(const QString& AText)
{
    double v = 0;
    // A readable depth gets two decimals; other text is kept as it stands. The comma is replaced
    // in both cases because it separates the parts of a sample, and the reader would split a depth
    // at it.
    QString text = TryStrToFloatPointOut(AText, v) && !std::isnan(v) ? FloatToStrFixedPoint(2, v) : AText;
    return text.replace(QLatin1Char(','), QLatin1Char('.'));
}

// One sample as the layer record's seventh part carries it.
QString SEPSampleText(const TYClass_Record& ASample, bool ADepthsOnly)
{
    const auto v = [&](int AIndex) { return ASample.GetValue(AIndex); };
    // With all fields filled the result looks like "1.00-2.00(P1),B(A),C(D:E),F". The depths come
    // from fields 3 and 4, P1 from 5, B from 7, A from 6, C from 8, D from 9, E from 10 and F from
    // 11. Note that field 7 stands before field 6; readSamples in IMPORT_ReadSEP1 reverses this
    // order.
    QString s = SEPSampleDepth(v(3)) + QLatin1Char('-') + SEPSampleDepth(v(4));
    if (!v(5).isEmpty()) s += QLatin1Char('(') + v(5) + QLatin1Char(')');
    if (!v(7).isEmpty()) s += QLatin1Char(',') + v(7);
    if (!v(6).isEmpty()) s += QLatin1Char('(') + v(6) + QLatin1Char(')');
    if (ADepthsOnly) return s;
    if (!v(8).isEmpty()) s += QLatin1Char(',') + v(8);
    // Fields 9 and 10 share one pair of parentheses, so whichever comes first opens it and
    // whichever comes last closes it: "(D)", "(D:E)" or "(:E)".
    if (!v(9).isEmpty()) {
        s += QLatin1Char('(') + v(9);
        if (v(10).isEmpty()) s += QLatin1Char(')');
    }
    if (!v(10).isEmpty()) {
        if (v(9).isEmpty()) s += QLatin1Char('(');
        s += QLatin1Char(':') + v(10) + QLatin1Char(')');
    }
    if (!v(11).isEmpty()) s += QLatin1Char(',') + v(11);
    return s;
}

// Columns AFrom to ATo (1-based) of a line, trimmed; empty beyond its end.
QString SEPColumns(const QString& ALine, int AFrom, int ATo)
{
    return ALine.mid(AFrom - 1, ATo - AFrom + 1).trimmed();
}

// The text inside the first "(" ... ")" (to the end when ")" is missing) and
// the text before "(".
void SEPSplitParenthesis(const QString& AText, QString& ABefore, QString& AInside)
{
    const qsizetype open = AText.indexOf(QLatin1Char('('));
    if (open < 0) {
        ABefore = AText.trimmed();
        AInside.clear();
        return;
    }
    ABefore = AText.left(open).trimmed();
    const qsizetype close = AText.indexOf(QLatin1Char(')'), open + 1);
    AInside = (close < 0 ? AText.mid(open + 1) : AText.mid(open + 1, close - open - 1)).trimmed();
}

}  // namespace

// Must be called before an export, which otherwise returns 2. Only the pointer is stored and
// nothing here deletes it, so the caller has to keep the filter set alive for as long as exports
// may run.
void SetQuarvoSEPFilters(const TSVO_SEPFltrs* AFilters)
{
    SEPFilterSet() = AFilters;
}

const TSVO_SEPFltrs* QuarvoSEPFilters()
{
    return SEPFilterSet();
}

// Returns 0 on success, 1 without a general data structure, 2 without a filter for the object
// type, 3 without a layer table and 4 when the line numbers run out. With 1 and 2 the list is
// untouched; with 3 and 4 it already holds the header lines, and with 4 some layer lines too, so
// the caller must not use it then.
quint8 TYClass_QuarvoObject::EXPORT_WriteSEPToStrings(QStringList& ALines)
{
    const TYClass_TableStructure* general = TABLES_FindGenDataStructure();
    if (!general) return 1;
    const TSVO_SEPFltrs* filters = QuarvoSEPFilters();
    const TSVO_SEPFltr* filter = filters ? filters->GetFltr(ObjectDescriptor()) : nullptr;
    if (!filter) return 2;
    const TSEPRule& rule = SEPRuleOf(ObjectDescriptor());
    const QString key = SEPArchiveKey(*this);
    const TYClass_FieldDefs* fields = general->GetFieldDefs();

    // The first line starts as the plain KOMMENTAR text, without key or line number. The loop
    // leaves out the first four filter entries, although the reader does evaluate them.
    QString line = GENDATA_GetFieldContent(QStringLiteral("KOMMENTAR"));
    int lineIndex = 1;
    for (qsizetype i = 4; i < filter->EntryCount(); ++i) {
        const TSVO_SEPEntry& e = filter->Entry(i);
        if (e.LineNr > lineIndex) {
            // Column 31 of the second line is set to "U" when that line is finished, after its
            // entries were placed, so it wins over whatever they wrote there.
            if (lineIndex == 2 && line.size() >= 31) line[30] = QLatin1Char('U');
            ALines << line;
            ++lineIndex;
            line = key + SEPLineNumber(e.LineNr - 1) + QString(67, QLatin1Char(' '));
        }
        // Field positions count from 1. The test comes after the line change, so an entry with an
        // unusable position still starts its line.
        if (e.FPos < 1 || e.FPos > fields->Count()) continue;
        const TYClass_FieldDef& field = *fields->Field(e.FPos - 1);
        const QString value = SEPHeaderValue(field, GENDATA_GetFieldContent(field.Field_Name()), e);
        // FBeg is a column counted from 1, and 0 is treated like 1. For FBeg 14 and FLen 3 the
        // value covers indexes 13 to 15 and the rest resumes at 16. SEPHeaderValue delivers
        // exactly FLen characters, so nothing behind the value moves.
        const int begin = std::max<int>(e.FBeg, 1) - 1;
        const QString rest = line.mid(begin + e.FLen, 250);
        line = line.left(begin).leftJustified(begin, QLatin1Char(' ')) + value + rest;
    }
    ALines << line;

    const QString layerDesc = rule.BestLayerVersion ? LAYERS_GetBestMOSN2() : LAYERS_GetSEPTabDesc();
    if (layerDesc.isEmpty() || !TABLES_FindDataStructure(layerDesc)) return 3;
    QStringList texts;
    QList<TYClass_Record*> records;
    LAYERS_CreateFullTextSEPExport(layerDesc, texts, records);
    const int depthTo = TABLES_FindDataStructure(layerDesc)->GetDepthToFldNr();

    // The line number has three digits: a layer line 1000 would shift the
    // text by a column, and the reader would misread everything after it.
    constexpr int lastLineNumber = 999;
    // Layer lines are numbered from 100 and thereby differ from the header lines; the reader skips
    // numbers below 100 when it looks for layers. Up to 999 this leaves room for 900 layer lines.
    int counter = 100;
    double previousBottom = 0;
    for (qsizetype t = 0; t < texts.size(); ++t) {
        QString text = texts.at(t);
        const TYClass_Record* record = records.value(t);
        // Without a record or a depth field the layer gets no thickness of its own and ends where
        // the previous one ended.
        const double bottom = record && depthTo >= 0 ? record->GetValueRealZero(depthTo) : previousBottom;
        // An empty text is skipped before previousBottom moves on, so the next layer also covers
        // its interval. With bottoms at 1, 3.5 and 5 and an empty second text, the third layer
        // asks for the samples from 1 to 5.
        if (text.isEmpty()) continue;
        QuarvoPtr<TYClass_Table> samples = SAMPLES_CreateSampleList(previousBottom, bottom, QString());
        previousBottom = bottom;
        if (samples && samples->GetRecordCount() > 0) {
            // The samples have to be the seventh part, so the closing "$" is removed and the text
            // filled up to six "/". "2.00/S$" becomes "2.00/S/////", then the samples follow,
            // separated by ";", and the "$" is put back at the end.
            while (text.endsWith(QLatin1Char('$')))
                text.chop(1);
            while (text.count(QLatin1Char('/')) < 6)
                text += QLatin1Char('/');
            QStringList parts;
            for (int s = 0; s < samples->GetRecordCount(); ++s)
                parts << SEPSampleText(*samples->GetRecord(s), rule.SamplesDepthsOnly);
            text += parts.join(QLatin1Char(';')) + QLatin1Char('$');
        }
        qsizetype from = 0;
        // The text is cut every 63 characters without regard to its content, so 130 characters
        // give lines of 63, 63 and 4. The reader joins the pieces without adding anything between
        // them.
        do {
            if (counter > lastLineNumber) return 4;
            ALines << key + SEPLineNumber(counter++) + text.mid(from, 63);
            from += 63;
        } while (from < text.size());
    }
    return 0;
}

// Reads the header by the filter, adds the version title if the rule asks for one, then reads the
// layers and recalculates. Returns 0 on success, 1 without a general data structure, 2 when the
// text has fewer lines than the filter needs and 3 without a title or layer table. Values stored
// before a failure stay in the object. Records are only appended, so existing ones would remain
// beside the new.
quint8 TYClass_QuarvoObject::IMPORT_ReadSEP1(const QStringList& ALines, const TSVO_SEPFltr& AFilter)
{
    const TYClass_TableStructure* general = TABLES_FindGenDataStructure();
    if (!general) return 1;
    const TSEPRule& rule = SEPRuleOf(ObjectDescriptor());
    const TYClass_FieldDefs* fields = general->GetFieldDefs();

    const auto setNumber = [](TYClass_Record* ARecord, const char* AField, double AValue, int ADecimals) {
        ARecord->SetValue(QString::fromLatin1(AField), FloatToStrFixedPoint(ADecimals, AValue));
    };
    const auto pointNumber = [](const QString& AText, double& AValue) {
        return !AText.isEmpty() && SEPPointNumber(AText, AValue);
    };
    // The well-construction lines, handled when the reader moves past them.
    const auto wellLine = [&](int ANumber, const QString& ALine) {
        if (ANumber == 14) {
            const QString text = SEPColumns(ALine, 62, 66);
            if (text.isEmpty()) return;
            TYClass_Table* borehole = TABLES_TableNeeded(4);
            if (!borehole) return;
            qint32 width = 0;
            if (!TryIntText(text, width)) width = 0;
            TYClass_Record* r = borehole->AppendObjectRecord(false);
            r->SetValue(QStringLiteral("BLBEG"), QStringLiteral("0"));
            r->SetValue(QStringLiteral("BLEND"), GENDATA_GetFieldContent(QStringLiteral("ZCOORDB")));
            r->SetValue(QStringLiteral("BLWIDE"), QString::number(width));
        } else if (ANumber >= 15 && ANumber <= 17) {
            const bool first = ANumber == 15;
            const QString topText = first ? SEPColumns(ALine, 52, 56) : SEPColumns(ALine, 15, 19);
            const QString bottomText = first ? SEPColumns(ALine, 57, 61) : SEPColumns(ALine, 21, 25);
            const QString diameter = first ? SEPColumns(ALine, 62, 65) : SEPColumns(ALine, 27, 30);
            const QString material = first ? SEPColumns(ALine, 66, 79) : SEPColumns(ALine, 32, 45);
            double top = 0, bottom = 0;
            // Both depths must be readable and the diameter must not be blank, or no pipe is
            // created. A diameter that is present but no number is stored as 0.
            if (!pointNumber(topText, top) || !pointNumber(bottomText, bottom) || diameter.isEmpty()) return;
            TYClass_Table* pipes = TABLES_TableNeeded(6);
            if (!pipes) return;
            double width = 0;
            if (!pointNumber(diameter, width)) width = 0;
            TYClass_Record* r = pipes->AppendObjectRecord(false);
            r->SetValue(QStringLiteral("TOURID"), QString::number(ANumber - 14));
            r->SetValue(QStringLiteral("ELCODE"), QStringLiteral("fir"));
            r->SetValue(QStringLiteral("ELTYP"), QStringLiteral("Filterrohr"));
            if (!material.isEmpty()) r->SetValue(QStringLiteral("ELMAT"), material);
            setNumber(r, "ELBEG", top, 2);
            setNumber(r, "ELEND", bottom, 2);
            setNumber(r, "ELWIDE", width, 0);
            // The same INVID goes into the pipe and into the record of table type 8 below, which
            // is what ties the two together.
            const QString invid = TABLES_GetNewInvID(*pipes);
            r->SetValue(QStringLiteral("INVID"), invid);
            if (TABLES_HasDataStructure(8))
                if (TYClass_Table* filterTable = TABLES_TableNeeded(8)) {
                    TYClass_Record* f = filterTable->AppendObjectRecord(false);
                    setNumber(f, "INVZBEG", top, 2);
                    setNumber(f, "INVZEND", bottom, 2);
                    f->SetValue(QStringLiteral("INVID"), invid);
                }
        } else if (ANumber == 18) {
            // Each pair holds the start columns of an upper and a lower depth, five columns wide:
            // the first interval is read from columns 15 to 19 and 20 to 24. Seals and gravel
            // alternate, beginning with a seal, so the order of the pairs decides the material.
            static constexpr std::array<std::pair<int, int>, 6> intervals{
                {{15, 20}, {25, 30}, {36, 41}, {46, 51}, {57, 62}, {67, 72}}};
            TYClass_Table* backfill = nullptr;
            for (size_t k = 0; k < intervals.size(); ++k) {
                double from = 0, to = 0;
                const auto [a, b] = intervals[k];
                // An interval with a blank or unreadable depth is left out, and the later ones are
                // still read. The table is requested only once the first usable interval turns up.
                if (!pointNumber(SEPColumns(ALine, a, a + 4), from) ||
                    !pointNumber(SEPColumns(ALine, b, b + 4), to))
                    continue;
                if (!backfill) backfill = TABLES_TableNeeded(5);
                if (!backfill) return;
                const bool seal = k % 2 == 0;
                TYClass_Record* r = backfill->AppendObjectRecord(false);
                r->SetValue(QStringLiteral("VFBEG"), SEPColumns(ALine, a, a + 4));
                r->SetValue(QStringLiteral("VFEND"), SEPColumns(ALine, b, b + 4));
                r->SetValue(QStringLiteral("VFCODE"), seal ? QStringLiteral("ts") : QStringLiteral("fik"));
                if (backfill->FindFieldIndex(QStringLiteral("VFTYP")) >= 0)
                    r->SetValue(QStringLiteral("VFTYP"),
                                seal ? QStringLiteral("Wassersperre") : QStringLiteral("Kiesschüttung"));
            }
        }
    };

    // Counts the lines taken so far, which is also the number of the current line counted from 1.
    // It later marks where the search for layer lines begins.
    int next = 0;
    QString current;
    for (qsizetype i = 0; i < AFilter.EntryCount(); ++i) {
        const TSVO_SEPEntry& e = AFilter.Entry(i);
        // One line is taken per entry at most, so here too the entries must be sorted by line
        // without gaps. The line being left goes to wellLine first, when all its header values are
        // stored.
        if (next < e.LineNr) {
            if (next > 0) wellLine(next, current);
            if (next >= ALines.size()) return 2;
            current = ALines.at(next++);
        }
        QString value;
        bool complete = true;
        const int begin = std::max<int>(e.FBeg, 1) - 1;
        if (e.FLen > 0) {
            value = current.mid(begin, e.FLen).trimmed();
            // A value that the end of the line cuts short is rejected. For FBeg 18 and FLen 5 the
            // line needs at least 22 characters. An entry without a length takes the rest of the
            // line, up to 255 characters.
            complete = current.size() >= begin + e.FLen;
        } else {
            value = current.mid(begin, 255).trimmed();
        }
        // Three positions have a default for blank columns. The last two depend on line and start
        // column as well, so a filter that puts these positions elsewhere gets none. A default is
        // stored even when the line is too short, hence the reset of complete.
        if (value.isEmpty()) {
            if (e.FPos == 6)
                value = QStringLiteral("0");
            else if (e.FPos == 13 && e.LineNr == 2 && e.FBeg == 14)
                value = QStringLiteral("1");
            else if (e.FPos == 14 && e.LineNr == 2 && e.FBeg == 15)
                value = QStringLiteral("U");
            complete = true;
        }
        if (!complete || value.isEmpty()) continue;
        // "24121998" is stored as "24", "12" and "1998". This must precede the range test below,
        // because position 200 need not be the number of a field.
        if (rule.DrillingDateAt200 && e.FPos == 200) {
            GENDATA_SetFieldContent(QStringLiteral("BZEITA_T"), value.mid(0, 2), false, true);
            GENDATA_SetFieldContent(QStringLiteral("BZEITA_M"), value.mid(2, 2), false, true);
            GENDATA_SetFieldContent(QStringLiteral("BZEITA_J"), value.mid(4, 4), false, true);
            continue;
        }
        if (e.FPos < 1 || e.FPos > fields->Count()) continue;
        const TYClass_FieldDef& field = *fields->Field(e.FPos - 1);
        if (field.IsDateField() || (rule.ExtraDatePosition != 0 && e.FPos == rule.ExtraDatePosition)) {
            // Only six or eight digits are a short date; anything else stays as read.
            bool digits = value.size() == 6 || value.size() == 8;
            for (QChar c : std::as_const(value))
                digits = digits && c.unicode() >= '0' && c.unicode() <= '9';
            if (digits) value = ExpandShortDate(value);
        }
        GENDATA_SetFieldContent(field.Field_Name(), value, false, true);
    }

    // Has to follow the header loop, since the title record copies author, editor and dates from
    // the general data that the loop has just stored.
    if (!QString::fromLatin1(rule.VersionTitleTable).isEmpty()) {
        GENDATA_SetFieldContent(QStringLiteral("ORIGNAME"), GENDATA_GetLongName(), false, true);
        GENDATA_SetFieldContent(QStringLiteral("VERTR"), QStringLiteral("2"), false, true);
        GENDATA_SetFieldContent(QStringLiteral("UEBERVON"), QStringLiteral("FR"), false, true);
        TYClass_Table* titles = TABLES_HasDataStructure(QString::fromLatin1(rule.VersionTitleTable))
                                    ? TABLES_TableNeeded(QString::fromLatin1(rule.VersionTitleTable))
                                    : nullptr;
        if (!titles) return 3;
        TYClass_Record* r = titles->AppendObjectRecord(false);
        r->SetValue(2, QStringLiteral("0"));
        r->SetValue(3, GENDATA_GetFieldContent(QStringLiteral("AUTOR")));
        r->SetValue(4, GENDATA_GetFieldContent(QStringLiteral("AUFDAT")));
        r->SetValue(5, QStringLiteral("FR"));
        r->SetValue(7, GENDATA_GetFieldContent(QStringLiteral("ERFNAME")));
        r->SetValue(8, GENDATA_GetFieldContent(QStringLiteral("ERFDAT")));
    }

    const QString layerDesc = LAYERS_GetSEPTabDesc();
    TYClass_TableStructure* layerStructure =
        layerDesc.isEmpty() ? nullptr : TABLES_FindDataStructure(layerDesc);
    TYClass_Table* layers = layerStructure ? TABLES_TableNeeded(layerDesc) : nullptr;
    if (!layers) return 3;
    // Looked up by the layer table, not by the object type, so this rule and the one above can
    // differ; only LayerVersionZero is taken from it.
    const TSEPRule& layerRule = SEPRuleOf(layerDesc);
    TYClass_Table* samples = TABLES_HasDataStructure(9) ? TABLES_TableNeeded(9) : nullptr;
    const int depthTo = layerStructure->GetDepthToFldNr();
    const int fieldCount = layerStructure->GetFieldDefs()->Count();
    // Empty parts and indexes outside the structure are ignored, so callers can pass computed
    // indexes and an absent part leaves its field as it was.
    const auto setField = [&](TYClass_Record* ARecord, int AIndex, const QString& AValue) {
        if (AIndex >= 0 && AIndex < fieldCount && !AValue.isEmpty()) ARecord->SetValue(AIndex, AValue);
    };

    // Takes the seventh part of a layer record: samples separated by ";", each with its parts
    // separated by ",". It uses the sample table without a test, so it may be called only when
    // samples is not null.
    const auto readSamples = [&](const QString& AText) {
        QStringList list;
        for (const QString& s : AText.split(QLatin1Char(';')))
            if (!s.trimmed().isEmpty()) list << s.trimmed();
        for (const QString& sample : std::as_const(list)) {
            QStringList parts;
            for (const QString& p : sample.split(QLatin1Char(',')))
                if (!p.trimmed().isEmpty()) parts << p.trimmed();
            if (parts.isEmpty()) continue;
            TYClass_Record* r = samples->AppendObjectRecord(false);
            // The identifier contains the RecordID, so the record has to be appended before it can
            // be formed.
            r->SetValue(2, TQuarvoInvid(ProjectID(), ObjectID(), QStringLiteral("PRB"), r->RecordID).Text());
            QString range, name;
            SEPSplitParenthesis(parts.at(0), range, name);
            // The search starts at index 1 so that a leading minus sign isn't mistaken for the
            // dash of the range. "-0.50-1.00" is split at index 5 into -0.5 and 1.
            const qsizetype dash = range.indexOf(QLatin1Char('-'), 1);
            double top = 0, bottom = 0;
            const bool topOK = pointNumber((dash < 0 ? range : range.left(dash)).trimmed(), top);
            const bool bottomOK = dash >= 0 && pointNumber(range.mid(dash + 1).trimmed(), bottom);
            if (topOK) {
                // A single depth, or a lower depth that is unreadable or 0, makes a sample at one
                // point. If the upper depth can't be read, both depth fields stay unset, but the
                // record is kept with its name.
                if (!bottomOK || bottom == 0) bottom = top;
                r->SetValue(3, FloatToStrFixedPoint(2, top));
                r->SetValue(4, FloatToStrFixedPoint(2, bottom));
            }
            const qsizetype equals = name.indexOf(QLatin1Char('='));
            // Whatever follows "=" in the name is dropped: "P1=x" is stored as "P1".
            if (equals >= 0) name = name.left(equals).trimmed();
            r->SetValue(5, name);
            if (rule.SamplesDepthsOnly) continue;
            QString before, inside;
            if (parts.size() > 1) {
                SEPSplitParenthesis(parts.at(1), before, inside);
                r->SetValue(7, before);
                r->SetValue(6, inside);
            }
            if (parts.size() > 2) {
                SEPSplitParenthesis(parts.at(2), before, inside);
                r->SetValue(8, before);
                // "D:E" is divided between fields 9 and 10; without a colon everything goes into
                // field 9.
                const qsizetype colon = inside.indexOf(QLatin1Char(':'));
                r->SetValue(9, colon < 0 ? inside : inside.left(colon).trimmed());
                if (colon >= 0) r->SetValue(10, inside.mid(colon + 1).trimmed());
            }
            if (parts.size() > 3) r->SetValue(11, parts.at(3));
        }
    };

    QString record;
    // True when the next line begins a new record. A record may run over several lines until its
    // "$"; one still open at the end of the text is dropped, since its table record is created
    // only once the "$" is found.
    bool recordComplete = true;
    for (qsizetype i = next; i < ALines.size(); ++i) {
        const QString& line = ALines.at(i);
        // Key and line number take up 13 columns, so a shorter line has no text to offer.
        if (line.size() < 14) continue;
        qint32 number = 0;
        // Header lines that the filter did not consume are passed over by their number. A line
        // whose number can't be read is treated as layer text.
        if (TryIntText(line.mid(10, 3).trimmed(), number) && number < 100) continue;
        const QString text = line.mid(13);
        record = recordComplete ? text : record + text;
        recordComplete = false;
        const qsizetype dollar = record.indexOf(QLatin1Char('$'));
        if (dollar < 0) continue;
        // Whatever follows the "$" on its line belongs to no record.
        record.truncate(dollar);
        recordComplete = true;
        TYClass_Record* r = layers->AppendObjectRecord(false);
        const QStringList parts = record.split(QLatin1Char('/'));
        const auto part = [&](int AIndex) {
            return AIndex < parts.size() ? parts.at(AIndex).trimmed() : QString();
        };
        // The first part is the lower depth, and the next five go into the fields directly behind
        // it.
        setField(r, depthTo, part(0));
        if (layerRule.LayerVersionZero) setField(r, 2, QStringLiteral("0"));
        for (int p = 1; p <= 4; ++p)
            setField(r, depthTo + p, part(p));
        QString sixth = part(5);
        // A remark in quotes inside the sixth part moves to field 13, and what surrounds it stays:
        // "c1'wet'" leaves "c1" and the remark "wet". If the closing quote is missing, the remark
        // runs to the end of the part.
        const qsizetype quote = sixth.indexOf(QLatin1Char('\''));
        if (quote >= 0) {
            const qsizetype close = sixth.indexOf(QLatin1Char('\''), quote + 1);
            const QString remark = close < 0 ? sixth.mid(quote + 1) : sixth.mid(quote + 1, close - quote - 1);
            setField(r, 13, remark);
            sixth = (sixth.left(quote) + (close < 0 ? QString() : sixth.mid(close + 1))).trimmed();
        }
        setField(r, depthTo + 5, sixth);
        if (samples && !part(6).isEmpty()) readSamples(part(6));
        // Must come after the fields are set, because the recoding reads the five code fields back
        // from the record and rewrites them.
        IMPORT_RecodeSEPRecord(*r, *layerStructure);
    }
    TABLES_CalculateUpdated();
    return 0;
}

// Takes the contents of the five fields behind the lower depth apart with their dictionaries and
// spreads the codes over ten fields. Some codes stay in their field, others move to a later one
// according to their group. Structures that aren't SEP1 compatible or have no depth field are left
// unchanged.
void TYClass_QuarvoObject::IMPORT_RecodeSEPRecord(TYClass_Record& ARecord,
                                                  const TYClass_TableStructure& AStructure) const
{
    if (!AStructure.GetDescription()->IsSEP1Compatible()) return;
    const int d = AStructure.GetDepthToFldNr();
    if (d < 0) return;
    const TYClass_FieldDefs* fields = AStructure.GetFieldDefs();
    const TLayerRegisteredDictionaries lookup;
    const auto fieldDictionary = [&](int AIndex) -> TYClass_Dictionary* {
        const TYClass_FieldDef* f = AIndex < fields->Count() ? fields->Field(AIndex) : nullptr;
        return f ? lookup.LoadedDictionary(f->Field_Dic()) : nullptr;
    };
    // Slot k - 1 collects the text for field d + k. Slots 0 to 4 receive what stays in the source
    // fields, slots 6 to 9 the codes that move. Everything is gathered here first, because several
    // source fields can add to the same target.
    std::array<QString, 11> t;

    for (int k = 1; k <= 5; ++k) {
        const int index = d + k;
        if (index >= fields->Count()) break;
        const QString content = ARecord.GetValue(index);
        const QString dictionary = fields->Field(index)->Field_Dic();
        if (content.isEmpty()) continue;
        // A content that cannot be cut (no dictionary, or one not loaded)
        // stays as it is instead of being emptied with the moved codes.
        if (!lookup.LoadedDictionary(dictionary)) {
            t[size_t(k - 1)] = content;
            continue;
        }
        TDictionaryParseHelper cutter(content, dictionary, AStructure.IsSEPCompatible(index),
                                      AStructure.GetSEPDefWB(index), lookup);
        QString& own = t[size_t(k - 1)];
        do {
            // A continue in this loop jumps to the condition at its end, so it depends on CutCode
            // whether cutting goes on. Only values above dck_OpenText do so, which makes an open
            // text the last piece and ties the loop to the order of that enumeration.
            cutter.NextCut();
            if (cutter.CutCode == dck_End || !cutter.FinalDictionary) continue;
            if (cutter.CutCode == dck_OpenText) {
                // An open text keeps just its opening quote; a closed one gets both quotes back,
                // together with the character that ended it.
                own += QLatin1Char('\'') + cutter.CutTeil;
                continue;
            }
            if (cutter.CutCode == dck_Text) {
                own += QLatin1Char('\'') + cutter.CutTeil + QLatin1Char('\'');
                if (!cutter.CutChar.isNull()) own += cutter.CutChar;
                continue;
            }
            const TYClass_Dictionary* codeDictionary = cutter.FinalDictionary;
            const QString cutChars = codeDictionary->Description()->Dic_CutChar;
            // An empty piece is not searched for. Without a code the groups below are 0 and the
            // piece stays in its own field, so the branch that uses code again is reached only
            // when there is one.
            const TYClass_DictionaryCode* code =
                cutter.CutTeil.isEmpty() ? nullptr
                                         : codeDictionary->Codes()->SEARCH_SearchCode(cutter.CutTeil, false);
            const quint32 groups = code ? code->CodeGroupOptions() : 0;
            // The bits are tested from the lowest up and the first match decides, so a code with
            // groups 2 and 4 goes to field d + 8 only. Bits 1, 2, 4 and 8 lead to fields d + 7 to
            // d + 10, and bit 4 also hands over the code's default norm text.
            if (groups & 1u)
                t[6] = cutter.AppendCode(std::move(t[6]), cutChars, QString());
            else if (groups & 2u)
                t[7] = cutter.AppendCode(std::move(t[7]), cutChars, QString());
            else if (groups & 4u)
                t[8] = cutter.AppendCode(std::move(t[8]), cutChars, code->DefaultNormText());
            else if (groups & 8u)
                t[9] = cutter.AppendCode(std::move(t[9]), cutChars, QString());
            else {
                own += TDictionaryParseHelper::SectionCommand(cutter.SatzCode);
                own += cutter.CutTeil;
                own = cutter.AppendCodeExtensions(std::move(own));
            }
        } while (cutter.CutCode > dck_OpenText);
    }

    for (int k = 1; k <= 11; ++k) {
        QString& text = t[size_t(k - 1)];
        // A closing parenthesis belongs to the last code and must stay. Otherwise one trailing ";"
        // or cut character is removed, judged by the dictionary of the field the text ends up in,
        // not of the one it came from.
        if (text.isEmpty() || text.endsWith(QLatin1Char(')'))) continue;
        const TYClass_Dictionary* dictionary = fieldDictionary(d + k);
        if (!dictionary) continue;
        const QChar last = text.back();
        if (last == QLatin1Char(';') || dictionary->Description()->Dic_CutChar.contains(last)) text.chop(1);
    }
    // Empty slots are written as well, which is how a moved code disappears from its source field.
    // Slot 5 is never filled, so field d + 6 ends up empty, and earlier contents of the other
    // target fields are replaced. A structure with fewer fields ends the loop early.
    for (int k = 1; k <= 10; ++k) {
        const int index = d + k;
        if (index >= fields->Count()) break;
        ARecord.SetValue(index, t[size_t(k - 1)]);
    }
}
