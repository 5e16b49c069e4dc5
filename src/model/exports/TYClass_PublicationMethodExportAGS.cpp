/*
 * Exports the project's objects as AGS text files, each made of groups with HEADING, UNIT, TYPE
 * and DATA rows. Execute takes parameters in automation mode and hands over to RunAGSExport, which
 * has the object query run, calls ExportToAGS and reports the outcome. ExportToAGS walks the
 * layouts of the configuration file in order: TRAN comes from a one-record table kept here, GEOL
 * and DETL from the layers of the objects, and the remaining groups from the layout reader. The
 * legend and lexicon codes met while GEOL is built are collected and added to ABBR, so GEOL has to
 * come before ABBR. The block list filters the layout groups, and the finished lines are checked
 * before they are saved.
 */
#include "model/exports/TYClass_PublicationMethodExportAGS.h"

#include "core/EQuarvoError.h"
#include "core/TSVO_TransOpt.h"
#include "core/TY_RegistryValues.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/grounddescriptions/TUGLConfigs.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/layer/TSVQ_LayerQueries.h"
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

QUARVO_CLASS_IMPL(TYClass_PublicationMethodExportAGS)

namespace {

const QString RegistryKey = QStringLiteral("ChildWindows");
const QString RegistrySection = QStringLiteral("AGSExport");
const QString RegistryIdent = QStringLiteral("LastUsedConfig");

// One column of the TRAN group. The position in TranFields is also the field index in the TRAN
// record and the column order in the file, so moving or inserting an entry shifts the numeric
// indexes used in CreateTRANTable, TRANLines and Execute.
struct TTranField {
    const char* Name;
    const char* Type;
    quint8 Length;
    bool Required;
};
const TTranField TranFields[] = {
    {"TRAN_ISNO", "C", 255, true}, {"TRAN_DATE", "D", 10, false},  {"TRAN_PROD", "C", 255, true},
    {"TRAN_STAT", "C", 255, true}, {"TRAN_DESC", "C", 255, false}, {"TRAN_AGS", "C", 255, true},
    {"TRAN_RECV", "C", 255, true}, {"TRAN_DLIM", "C", 255, false}, {"TRAN_RCON", "C", 255, false},
    {"TRAN_REM", "C", 255, false},
};
// Indexes into TranFields, counted from 0; they must be changed together with the table above.
constexpr int TranAgsField = 5;
constexpr int TranDateField = 1;

QString Q(const char* Text)
{
    return QString::fromLatin1(Text);
}

bool SameText(const QString& A, const QString& B)
{
    return A.compare(B, Qt::CaseInsensitive) == 0;
}

// A sorted list that ignores case and keeps no repeats.
void AddSorted(QStringList& List, const QString& Text)
{
    auto it = std::lower_bound(List.begin(), List.end(), Text, [](const QString& A, const QString& B) {
        return A.compare(B, Qt::CaseInsensitive) < 0;
    });
    if (it != List.end() && SameText(*it, Text)) return;
    List.insert(it, Text);
}

// The group a layout parameter names, without leading stars.
QString Unstarred(const QString& Group)
{
    QString g = Group.trimmed();
    // Only a prefix of two or more stars is removed: "**ABBR" and "***ABBR" both give "ABBR",
    // while "*ABBR" keeps its single star.
    if (!g.startsWith(QStringLiteral("**"))) return g;
    while (g.startsWith(QLatin1Char('*')))
        g.remove(0, 1);
    return g;
}

// The fields of an AGS line (quoted values, doubled quotes).
QStringList AgsFields(const QString& Line)
{
    QStringList out;
    QString cur;
    bool quoted = false;
    for (qsizetype i = 0; i < Line.size(); ++i) {
        const QChar c = Line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Looks one character ahead, because a quote inside a quoted value either starts a
                // doubled quote, which stands for one character, or ends the value.
                if (i + 1 < Line.size() && Line.at(i + 1) == QLatin1Char('"')) {
                    cur += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cur += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            out.append(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The last field has no comma after it, so it is added here; a line that ends in a comma
    // therefore gets a final empty field.
    out.append(cur);
    return out;
}

// The lines of one layout with every UNIT, TYPE and DATA row padded to
// the HEADING row's field count, so a report with fewer columns still
// writes a valid group.
QStringList PaddedLines(const QStringList& Lines)
{
    QStringList out;
    // Field count of the current HEADING row, its first word included; -1 means that no heading
    // has been seen in this group, so nothing is padded.
    qsizetype headings = -1;
    for (const QString& line : Lines) {
        if (line.isEmpty()) {
            out.append(line);
            continue;
        }
        QStringList f = AgsFields(line);
        const QString kind = f.value(0);
        // Forgets the width of the previous group, so that rows standing before the next HEADING
        // are not stretched to a foreign heading.
        if (kind == QLatin1String("GROUP")) headings = -1;
        if (kind == QLatin1String("HEADING")) headings = f.size();
        // With a heading of 5 fields, a DATA row of 3 gets two empty ones. Rows that are already
        // as long or longer go through unchanged, character for character; only padded rows are
        // rebuilt by the line writer.
        if ((kind == QLatin1String("UNIT") || kind == QLatin1String("TYPE") ||
             kind == QLatin1String("DATA")) &&
            headings > f.size()) {
            while (f.size() < headings)
                f.append(QString());
            out.append(TQuarvoAgsLineWriter::Line(f));
        } else {
            out.append(line);
        }
    }
    return out;
}

}  // namespace

// Takes a complete ABBR row, so repeats are judged on the whole row: the same code with a
// different text stays as a second row.
void TQuarvoAgsGeologyLists::AddAbbreviation(const QString& Line)
{
    AddSorted(Abbreviations, Line);
}

// ---- Life cycle -----------------------------------------------------------------------------

void TYClass_PublicationMethodExportAGS::InitRuntime()
{
    TYClass_PublicationMethod::InitRuntime();
    UseSingleFiles = false;
    UseBlockList = false;
    // No description type is chosen yet; GetExecuteEnabled stays false until this index is 0 or
    // more.
    DescriptionItemIndex = -1;
    ExportMode = em_Query;
    FBlockList.clear();
    UsedConfigFile = DefaultConfigFile();
    try {
        if (std::optional<QString> v = QuarvoRegReadString(RegistryKey, RegistrySection, RegistryIdent))
            UsedConfigFile = *v;
    } catch (...) {
        // A registry that cannot be read leaves the default.
    }
}

void TYClass_PublicationMethodExportAGS::AfterCreateOrLoad()
{
    TYClass_PublicationMethod::AfterCreateOrLoad();
    // The table has to exist before SetAGSVersion, which writes into its record and does nothing
    // when there is none.
    CreateTRANTable();
    SetAGSVersion(UsedConfigFile);
    RegisterAGSVersionDictionary();
}

void TYClass_PublicationMethodExportAGS::DoneRuntime()
{
    FTRANTable.reset();
    FBlockList.clear();
    TYClass_PublicationMethod::DoneRuntime();
}

QString TYClass_PublicationMethodExportAGS::GetUserClassName() const
{
    return GetResString(5416);
}

QString TYClass_PublicationMethodExportAGS::DefaultConfigFile()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    const QString folder = config ? config->ConfigSystem()->ConfigFolder() : QString();
    // Folder and name are joined without a separator, so the configured folder has to end with
    // one. Without a configuration object the result is the bare file name, relative to the
    // working directory.
    return folder + QStringLiteral("AGSExport") + QStringLiteral(".AED");
}

// Builds the TRAN group as an in-memory table with exactly one record, from the column list in
// TranFields. Calling it again replaces the table and loses the values entered so far.
void TYClass_PublicationMethodExportAGS::CreateTRANTable()
{
    FTRANTable = TY_Quarvo::CreateRoot<TYClass_Table>();
    TYClass_TableStructure* s = FTRANTable->MakeOwnTableStructure();
    s->GetDescription()->SetTab_Desc(QStringLiteral("TRAN"));
    quint16 counter = 0;
    for (const TTranField& f : TranFields) {
        const QString name = Q(f.Name);
        TYClass_FieldDef* def = s->GetFieldDefs()->AddField(name, Q(f.Type), f.Length, 0, counter, 0, name);
        def->SetIsRequired(f.Required);
        // Ties the version field to the dictionary that RegisterAGSVersionDictionary creates under
        // the same name; the two names must stay equal.
        if (name == QLatin1String("TRAN_AGS")) def->SetField_Dic(QStringLiteral("%IMDAEV"));
        // The first two fields both count 0.
        if (name != QLatin1String("TRAN_ISNO")) ++counter;
    }
    TYClass_Record* r = FTRANTable->AppendRecord();
    r->SetValue(0, QStringLiteral("0"));
    // Clock, when set, replaces the system time, which makes the transmission date predictable.
    const QDateTime now = Clock ? Clock() : QDateTime::currentDateTime();
    r->SetValue(TranDateField, now.date().toString(Qt::ISODate));
    // Fields 7 and 8 are TRAN_DLIM and TRAN_RCON, the delimiter and the concatenator that the file
    // declares to its readers.
    r->SetValue(7, QStringLiteral("|"));
    r->SetValue(8, QStringLiteral("+"));
}

// Returns null before CreateTRANTable and after DoneRuntime, so callers have to test the result.
TYClass_Record* TYClass_PublicationMethodExportAGS::TRANRecord() const
{
    return FTRANTable && FTRANTable->GetRecordCount() > 0 ? FTRANTable->GetRecord(0) : nullptr;
}

void TYClass_PublicationMethodExportAGS::SetAGSVersion(const QString& FileName)
{
    // The version is derived from the file name alone, not from the content of the file. A path
    // containing "AGSExport_4-1" in exactly this case gives 4.1, any other path gives 4.0.
    if (TYClass_Record* r = TRANRecord())
        r->SetValue(TranAgsField, FileName.contains(QStringLiteral("AGSExport_4-1"), Qt::CaseSensitive)
                                      ? QStringLiteral("4.1")
                                      : QStringLiteral("4.0"));
}

QString TYClass_PublicationMethodExportAGS::AGSVersion() const
{
    const TYClass_Record* r = TRANRecord();
    return r ? r->GetValue(TranAgsField) : QString();
}

void TYClass_PublicationMethodExportAGS::RegisterAGSVersionDictionary()
{
    TYClass_DictionaryRegistration* reg = QuarvoGlobalDictionaryRegistration();
    if (!reg) return;
    // Each entry holds the code and its display text, separated by a tab; here both are the same.
    const QStringList items = {QStringLiteral("4.0\t4.0"), QStringLiteral("4.1\t4.1")};
    reg->CreateInMemDic(QStringLiteral("%IMDAEV"), QStringLiteral("AGS"), 0, &items);
}

// Chooses the mode from the kind of node the method is attached to. A node of another kind leaves
// ExportMode as it was, which is em_Query after InitRuntime.
void TYClass_PublicationMethodExportAGS::InitMethod()
{
    if (!YOMClass) return;
    if (YOMClass->PublicationNodeClassID() == QuarvoPublicationNode_ObjectQuery)
        ExportMode = em_Query;
    else if (YOMClass->PublicationNodeClassID() == QuarvoPublicationNode_Object)
        ExportMode = em_singleObject;
}

bool TYClass_PublicationMethodExportAGS::GetExecuteEnabled() const
{
    return QFileInfo::exists(UsedConfigFile) && DescriptionItemIndex >= 0;
}

// ---- Groups ---------------------------------------------------------------------------------

void TYClass_PublicationMethodExportAGS::PrepareBlockList()
{
    FBlockList.clear();
    // These three are produced by this class itself and are listed even when no layout names them
    // or the configuration cannot be read.
    for (const char* g : {"GEOL", "DETL", "TRAN"})
        AddSorted(FBlockList, Q(g));
    const TQuarvoAgsLayoutLinesFactory& factory = LayoutLines ? LayoutLines : QuarvoAgsLayoutLinesFactory();
    if (!factory) return;
    std::unique_ptr<IQuarvoAgsLayoutLines> layouts = factory(UsedConfigFile);
    if (!layouts || !layouts->HasExportReport()) return;
    for (const TQuarvoAgsLayout& l : layouts->Layouts()) {
        const QString g = Unstarred(l.AgsExport);
        if (!g.isEmpty()) AddSorted(FBlockList, g);
    }
}

bool TYClass_PublicationMethodExportAGS::IsGroupSelected(const QString& Group) const
{
    // Without the block list there is no filter. With it, an empty list means that no group is
    // selected.
    if (!UseBlockList) return true;
    // A starred layout counts as its group: the block list shows the names
    // without stars, so "**X" follows the tick of X.
    const QString g = Unstarred(Group);
    for (const QString& b : FBlockList)
        if (SameText(b, g) || SameText(b, QStringLiteral("**") + g)) return true;
    return false;
}

void TYClass_PublicationMethodExportAGS::SetGroupSelected(const QString& Group, bool Selected)
{
    if (Selected) {
        AddSorted(FBlockList, Group);
        return;
    }
    // Runs backwards because removeAt moves the later entries down; a forward loop would skip the
    // entry after each removal.
    for (qsizetype i = FBlockList.size() - 1; i >= 0; --i)
        if (SameText(FBlockList.at(i), Group)) FBlockList.removeAt(i);
}

// ---- Lines ----------------------------------------------------------------------------------

QStringList TYClass_PublicationMethodExportAGS::TRANLines() const
{
    QStringList out;
    const TYClass_Record* r = TRANRecord();
    if (!r) return out;
    QStringList heading = {QStringLiteral("HEADING")};
    // UNIT and TYPE start with the entries for TRAN_ISNO and TRAN_DATE already in place, and the
    // loop adds the others from index 2 on. All four rows thus end with 11 fields, the row word
    // and ten columns.
    QStringList unit = {QStringLiteral("UNIT"), QString(), QStringLiteral("yyyy-mm-dd")};
    QStringList type = {QStringLiteral("TYPE"), QStringLiteral("X"), QStringLiteral("DT")};
    QStringList data = {QStringLiteral("DATA")};
    for (int i = 0; i < int(std::size(TranFields)); ++i) {
        heading.append(Q(TranFields[i].Name));
        if (i >= 2) {
            unit.append(QString());
            type.append(QStringLiteral("X"));
        }
        QString v = r->GetValue(i);
        if (i == TranDateField) {
            // Only the first ten characters are parsed, so a value that carries a time after the
            // date still works. Text that is no ISO date is written as an empty field.
            const QDate d = QDate::fromString(v.left(10), Qt::ISODate);
            v = d.isValid() ? TQuarvoAgsLineWriter::Date(d) : QString();
        }
        data.append(v);
    }
    out << TQuarvoAgsLineWriter::Line({QStringLiteral("GROUP"), QStringLiteral("TRAN")})
        << TQuarvoAgsLineWriter::Line(heading) << TQuarvoAgsLineWriter::Line(unit)
        << TQuarvoAgsLineWriter::Line(type) << TQuarvoAgsLineWriter::Line(data);
    return out;
}

// Adds one GEOL row for each layer, one DETL row for each sublayer, and the ABBR rows for the
// codes used. The values stand in the order of the GEOL and DETL headings written by ExportToAGS;
// a column changed in one place must be changed in the other.
void TYClass_PublicationMethodExportAGS::WriteBoreholeGeology(const QString& LocaID,
                                                              const TYClass_UGL_Borehole& Borehole,
                                                              TQuarvoAgsGeologyLists& Lists)
{
    const TYClass_UGL_LayerData* data = Borehole.LayerData();
    if (!data) return;
    const auto N = [](double V) { return TQuarvoAgsLineWriter::Number(V); };
    for (int i = 0; i < data->LayerCount(); ++i) {
        const TYClass_UGL_Layer* layer = data->Layer(i);
        const TYClass_UGL_Description* desc = layer->UGL_Description();
        const QString legend = desc ? desc->AGSLegendNumber() : QString();
        QString code, codeText;
        // The ground type is looked up only when there is a description; otherwise code and text
        // stay empty and the layer still gets its row.
        if (const TYClass_UGL_GroundType* main = desc ? desc->MainGroundType() : nullptr) {
            if (const TYClass_UGL_Property* p = main->FindProperty(26)) {
                code = p->PropValue().toUpper();
                if (TYClass_DictionaryRegistration* reg = QuarvoGlobalDictionaryRegistration())
                    codeText =
                        reg->TRANSLATE_Content(p->PropValue(), QStringLiteral("BRSTBGSC"), 0,
                                               TWB_WhatText::Klartext, TransOpt(to_OnlyKlarTexte), false, 0)
                            .left(2048);
            }
        }
        Lists.Geol.append(
            TQuarvoAgsLineWriter::Line({QStringLiteral("DATA"), LocaID, N(layer->Top()), N(layer->Bottom()),
                                        layer->DescriptionWithoutLF(), legend, QString(), QString(),
                                        layer->GroundUnit(), code, codeText}));
        // A legend can only be non-empty when desc exists, so desc can be used here without
        // another test.
        if (!legend.isEmpty()) {
            Lists.AddAbbreviation(TQuarvoAgsLineWriter::Line(
                {QStringLiteral("DATA"), QStringLiteral("GEOL_LEG"), legend, desc->YLQ_NAME}));
            // A layer without lexicon code has no GEOL_BGS value to explain;
            // an ABBR row of an empty code would break the group's key.
            if (!code.isEmpty())
                Lists.AddAbbreviation(TQuarvoAgsLineWriter::Line(
                    {QStringLiteral("DATA"), QStringLiteral("GEOL_BGS"), code, codeText.toUpper()}));
        }
        const TYClass_UGL_SubLayers* subs = layer->UGL_SubLayers();
        for (int s = 0; subs && s < subs->Count(); ++s) {
            const TYClass_UGL_SubLayer* sub = subs->SubLayer(s);
            const double top = sub->TopCalculated();
            // A sublayer fixed at a single depth has no thickness: one at 2.5 m is written with
            // 2.5 as both top and base.
            const double bottom = sub->AtDefined() ? top : sub->BottomCalculated();
            Lists.Detl.append(TQuarvoAgsLineWriter::Line(
                {QStringLiteral("DATA"), LocaID, N(top), N(bottom), sub->DescriptionWithoutLF()}));
        }
    }
}

void TYClass_PublicationMethodExportAGS::WriteObjectGeology(TYClass_QuarvoObject& Object,
                                                            TQuarvoAgsGeologyLists& Lists, QString& Error)
{
    const auto* borehole =
        QuarvoCast<TYClass_UGL_Borehole>(Object.TABLES_FindLayerDataClass(DescriptionTypeDesc));
    // An object without layers for this description type adds no rows and reports no error.
    if (!borehole || !borehole->LayerData() || borehole->LayerData()->LayerCount() == 0) return;
    // The legend is calculated before the rows are built because they read the legend number of
    // each description. An error here does not stop the object: its rows are still written and the
    // text travels back through Error.
    CalculateAGSLegend(Object, DescriptionTypeDesc, Error);
    // LONGNAME becomes the LOCA_ID of the rows. CheckWrittenGroups later compares it with the LOCA
    // group, whose layout has to use the same field.
    WriteBoreholeGeology(Object.GENDATA_GetFieldContent(QStringLiteral("LONGNAME")), *borehole, Lists);
}

void TYClass_PublicationMethodExportAGS::CalculateAGSLegend(TYClass_QuarvoObject& Object,
                                                            const QString& DataSource, QString& Error)
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    const QString file = (config ? config->ConfigSystem()->SyslibFolder() : QString()) +
                         QStringLiteral("AGSLEGEND") + QStringLiteral(".YLQ");
    // A missing query file is reported by name at once, since the general messages below would not
    // tell the user which file to supply.
    if (!QFileInfo::exists(file)) {
        Error = GetResStringFmt(3692, {file});
        return;
    }
    // Starts as a failure, so the error is also reported when there is no query cache and the
    // calculation never runs.
    int code = 1;
    try {
        if (TSVQ_LayerQueries* cache = QuarvoLayerQueries()) {
            TYClass_SVQ_LayerQuery* query = cache->LoadLayerQuery(file);
            QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
            Object.SVQ_GroundDescriptionPrepareTable(DataSource, *table);
            query->SVQMain_InitLayerQueryExecute(Object.SVQ_GetLayerQueryInfo(DataSource));
            code = query->SVQMain_CalcClassificationSign(glqo_class, *table, 0, 0, true, 1, nullptr, nullptr,
                                                         nullptr);
        }
    } catch (...) {
        code = 1;
    }
    // Message numbers indexed by the result code: 3 gives message 4450. Entry 0 only fills the
    // place of success, and codes below 0 or above 6 fall back to 4402.
    static const quint16 messages[] = {0, 4402, 4404, 4450, 1186, 4406, 2282};
    Error = code == 0 ? QString() : GetResString(code > 0 && code < 7 ? messages[code] : 4402);
}

// Checks the order of the layouts before anything is written. ExportToAGS gathers abbreviations
// while it handles GEOL and writes them when it reaches ABBR, so an ABBR placed earlier would find
// the list empty. An ABBR without any GEOL layout is reported too.
QStringList TYClass_PublicationMethodExportAGS::CheckConfiguration(IQuarvoAgsLayoutLines& Layouts)
{
    QStringList faults;
    bool geolSeen = false;
    const QList<TQuarvoAgsLayout> list = Layouts.Layouts();
    for (int i = 0; i < list.size(); ++i) {
        const QString g = Unstarred(list.at(i).AgsExport);
        if (SameText(g, QStringLiteral("GEOL"))) {
            geolSeen = true;
            continue;
        }
        if (SameText(g, QStringLiteral("ABBR")) && !geolSeen)
            faults.append(
                QStringLiteral("ABBR (%1) comes before GEOL: the legend codes would have no ABBR rows.")
                    .arg(list.at(i).Description));
    }
    return faults;
}

// Reads the finished lines back and checks two things: that each group has its HEADING, UNIT and
// TYPE rows, and that the locations named in GEOL and DETL exist in LOCA. It returns texts for the
// user and changes nothing.
QStringList TYClass_PublicationMethodExportAGS::CheckWrittenGroups(const QStringList& Lines)
{
    QStringList faults;
    // One group as read back. Kinds holds the first word of each row, while Headings and Data
    // leave that word out, so that index 0 is the first column in both.
    struct TGroup {
        QString Name;
        QStringList Kinds;
        QStringList Headings;
        QList<QStringList> Data;
    };
    QList<TGroup> groups;
    for (const QString& line : Lines) {
        if (line.isEmpty()) continue;
        const QStringList f = AgsFields(line);
        const QString kind = f.value(0);
        if (kind == QLatin1String("GROUP")) {
            groups.append({f.value(1), {}, {}, {}});
            continue;
        }
        // Rows before the first GROUP belong to nothing and are ignored.
        if (groups.isEmpty()) continue;
        groups.last().Kinds.append(kind);
        if (kind == QLatin1String("HEADING")) groups.last().Headings = f.mid(1);
        if (kind == QLatin1String("DATA")) groups.last().Data.append(f.mid(1));
    }
    QSet<QString> loca;
    bool hasLoca = false;
    // The first pass collects the location names and the second compares them, so LOCA may stand
    // before or after GEOL in the file.
    for (const TGroup& g : groups) {
        for (const char* k : {"HEADING", "UNIT", "TYPE"})
            if (!g.Kinds.contains(QLatin1String(k)))
                faults.append(QStringLiteral("%1: the group has no %2 row.").arg(g.Name, QLatin1String(k)));
        if (g.Name != QLatin1String("LOCA")) continue;
        hasLoca = true;
        // The column position is looked up because the LOCA layout decides its own order. When the
        // heading lacks LOCA_ID, the index is -1 and value() returns empty text, so named
        // locations in GEOL and DETL are reported as missing.
        const qsizetype id = g.Headings.indexOf(QStringLiteral("LOCA_ID"));
        for (const QStringList& d : g.Data)
            loca.insert(d.value(id));
    }
    // Without a LOCA group there is nothing to compare with, and only the missing rows are
    // reported.
    if (!hasLoca) return faults;
    for (const TGroup& g : groups) {
        if (g.Name != QLatin1String("GEOL") && g.Name != QLatin1String("DETL")) continue;
        QStringList missing;
        // LOCA_ID is the first column of GEOL and DETL. Each unknown name is listed once: with BH1
        // in LOCA and GEOL rows for BH1, BH2 and BH2, the text names BH2 a single time.
        for (const QStringList& d : g.Data)
            if (!loca.contains(d.value(0)) && !missing.contains(d.value(0))) missing.append(d.value(0));
        if (!missing.isEmpty())
            faults.append(QStringLiteral(
                              "%1: LOCA_ID %2 not in LOCA (the LOCA layout must take LOCA_ID from LONGNAME).")
                              .arg(g.Name, missing.join(QStringLiteral(", "))));
    }
    return faults;
}

// ---- Run ------------------------------------------------------------------------------------

void TYClass_PublicationMethodExportAGS::Execute()
{
    if (Cancel) return;
    if (InAutomationMode()) {
        QHash<QString, QString> params;
        // Splits at runs of line ends, so CR LF pairs produce no empty entries between lines.
        for (const QString& line :
             GetAutomationParams().split(QRegularExpression(QStringLiteral("[\r\n]+")))) {
            // Cuts at the first equals sign, so a value may contain further ones. Keys are trimmed
            // and values are kept as they are; a line without a key is ignored, and of repeated
            // keys the last one counts.
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq > 0) params.insert(line.left(eq).trimmed(), line.mid(eq + 1));
        }
        // A parameter that was not passed yields empty text and replaces the earlier value, here
        // as well as in the TRAN fields below.
        ExportFileName = params.value(QStringLiteral("FileName"));
        DescriptionTypeDesc = params.value(QStringLiteral("DescriptionType"));
        UsedConfigFile = params.value(QStringLiteral("AGSConfig"));
        if (TYClass_Record* r = TRANRecord()) {
            r->SetValue(2, params.value(QStringLiteral("TRAN_PROD")));
            r->SetValue(3, params.value(QStringLiteral("TRAN_STAT")));
            r->SetValue(4, params.value(QStringLiteral("TRAN_DESC")));
            r->SetValue(6, params.value(QStringLiteral("TRAN_RECV")));
            r->SetValue(9, params.value(QStringLiteral("TRAN_REM")));
        }
    }
    RunAGSExport();
}

// Separates three outcomes: an error text is shown as a warning even though files may have been
// written, a count of 0 means that no object matched, and otherwise success is reported.
// Exceptions from ExportToAGS pass through to the caller.
void TYClass_PublicationMethodExportAGS::RunAGSExport()
{
    const auto message = [this](const QString& Text, quint32 Caption, bool Warning) {
        if (OnMessage) OnMessage(Text, GetResString(Caption), Warning);
    };
    QString errorText;
    int written = 0;
    {
        // The progress display lives as long as this block, so it is closed before the final
        // message appears.
        TQuarvoExportProgressScope progress(*this, 100);
        if (!YOMClass) return;
        // Must come before ResultObjects, which only reads the child nodes that are present.
        YOMClass->ExecutedObjectQueryNeeded();
        if (ResultObjects().isEmpty()) {
            message(GetResString(1662), 3189, false);
            return;
        }
        if (CancelRequested()) return;
        if (ExportMode == em_singleObject)
            written = ExportToAGS(YOMClass->PRJ_ID(), errorText, YOMClass->LOC_ID());
        else
            written = ExportToAGS(QString(), errorText, 0);
    }
    if (!errorText.isEmpty()) {
        message(errorText, 5417, true);
    } else if (written == 0) {
        // Single-object mode with an object outside the query result.
        message(GetResString(1662), 5417, true);
    } else if (!InAutomationMode()) {
        message(GetResString(2410), 2135, false);
    }
}

// The pointers refer to the publication tree, which keeps owning the nodes; the list must not
// outlive it.
QList<IQuarvoPublicationNode*> TYClass_PublicationMethodExportAGS::ResultObjects() const
{
    QList<IQuarvoPublicationNode*> out;
    if (!YOMClass) return out;
    for (int i = 0; i < YOMClass->PublicationChildCount(); ++i)
        out.append(YOMClass->PublicationChild(i));
    // An object node without a result list of its own stands for itself.
    if (out.isEmpty() && ExportMode == em_singleObject) out.append(YOMClass);
    return out;
}

// ExportFileName serves as a folder prefix here and must end with a separator. Names are compared
// in lower case, so captions BH1 and bh1 give "BH1.AGS" and "bh1 (2).AGS" and do not overwrite
// each other where the file system ignores case. Only names of this run are known; files already
// on disk are not looked at.
QString TYClass_PublicationMethodExportAGS::UniqueFileName(const QString& Name, QSet<QString>& Used) const
{
    QString base = MakeValidFileName(Name);
    QString candidate = base;
    for (int n = 2; Used.contains(candidate.toLower()); ++n)
        candidate = base + QStringLiteral(" (%1)").arg(n);
    Used.insert(candidate.toLower());
    return ExportFileName + candidate + QStringLiteral(".AGS");
}

// Used when no GeologyWriter is set. Each node is loaded into a fresh object that lives only for
// this call, so a large query does not keep all its objects in memory.
void TYClass_PublicationMethodExportAGS::WriteDefaultObjectGeology(IQuarvoPublicationNode& Node,
                                                                   TQuarvoAgsGeologyLists& Lists,
                                                                   QString& Error)
{
    IQuarvoObjectLoader* loader = QuarvoObjectLoader();
    if (!loader) throw EQuarvoError::CreateStr(QStringLiteral("No object loader is installed."));
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(Database);
    TLTO_TabSet skip;
    skip.set(11);
    loader->LoadQuarvoObject(*object, Database, Node.PRJ_ID(), quint32(Node.LOC_ID()), TLTO_TabSet(), skip,
                             {}, QString());
    WriteObjectGeology(*object, Lists, Error);
}

int TYClass_PublicationMethodExportAGS::ExportToAGS(const QString& ProjectID, QString& ErrorText,
                                                    qint32 LocationID)
{
    // Results of an earlier run are cleared first, before anything can throw, so that they are not
    // taken for results of this one.
    ErrorText.clear();
    EncodingErrors.clear();
    WrittenFiles.clear();
    // A factory set on this object takes precedence over the global one.
    const TQuarvoAgsLayoutLinesFactory& factory = LayoutLines ? LayoutLines : QuarvoAgsLayoutLinesFactory();
    if (!factory)
        throw EQuarvoError::CreateStr(QStringLiteral("No reader of AGS configurations is installed."));
    std::unique_ptr<IQuarvoAgsLayoutLines> layouts = factory(UsedConfigFile);
    if (!layouts || !layouts->HasExportReport())
        throw EQuarvoError::CreateResFmt(3304, {QStringLiteral("AGSExport")});
    const QStringList faults = CheckConfiguration(*layouts);
    // Stops before any file is created; all faults are joined so that the user can correct them
    // together.
    if (!faults.isEmpty()) throw EQuarvoError::CreateStr(faults.join(QStringLiteral("\r\n")));
    const QList<TQuarvoAgsLayout> layoutList = layouts->Layouts();

    const QList<IQuarvoPublicationNode*> all = ResultObjects();
    // With five objects, UseSingleFiles makes five passes and five files. Single-object mode also
    // makes five passes but skips all except the wanted object. Otherwise one pass writes all five
    // into one file.
    const bool perObject = UseSingleFiles || ExportMode == em_singleObject;
    const int passes = perObject ? int(all.size()) : 1;
    QSet<QString> usedNames;
    TQuarvoAgsLineWriter writer(Encoding);
    int written = 0;
    for (int i = 0; i < passes; ++i) {
        IQuarvoPublicationNode* current = all.value(i);
        // Location and project must both match. If no node does, the count stays 0 and
        // RunAGSExport reports it.
        if (ExportMode == em_singleObject &&
            (!current || current->LOC_ID() != LocationID || current->PRJ_ID() != ProjectID))
            continue;
        if (OnExportProgress)
            OnExportProgress(i, passes + 1, current ? current->PublicationCaption() : QString());
        // In the pass for a shared file, current is the first object, so working holds just that
        // one while exportSet holds them all. In passes per object the two are the same.
        const QList<IQuarvoPublicationNode*> working =
            current ? QList<IQuarvoPublicationNode*>{current} : all;
        const QList<IQuarvoPublicationNode*> exportSet = perObject ? working : all;

        QStringList output = TRANLines();  // always: a file without TRAN breaks the format's rule 14
        // Created anew for each file, so its ABBR group explains only the codes used in that file.
        TQuarvoAgsGeologyLists lists;
        for (int l = 0; l < layoutList.size(); ++l) {
            const TQuarvoAgsLayout& layout = layoutList.at(l);
            if (OnExportProgress)
                OnExportProgress(0, int(layoutList.size()) + 1,
                                 GetResString(5417) + QStringLiteral(": ") + layout.Description);
            const QString group = layout.AgsExport.trimmed();
            // GEOL and DETL come from the same walk through the layers, so DETL is written right
            // behind GEOL at this layout's place. The walk takes place even when both are
            // deselected, because ABBR takes its codes from it.
            if (SameText(group, QStringLiteral("GEOL"))) {
                const bool geol = IsGroupSelected(QStringLiteral("GEOL"));
                const bool detl = IsGroupSelected(QStringLiteral("DETL"));
                TQuarvoAgsGeologyLists rows;
                for (IQuarvoPublicationNode* object : exportSet) {
                    if (CancelRequested()) break;
                    QString error;
                    if (GeologyWriter)
                        GeologyWriter(*object, rows, error);
                    else
                        WriteDefaultObjectGeology(*object, rows, error);
                    // Only the first problem is kept for the user; the remaining objects are still
                    // exported.
                    if (!error.isEmpty() && ErrorText.isEmpty())
                        ErrorText = GetResString(1792) + QStringLiteral("\r\n\r\n") + error;
                }
                for (const QString& a : rows.Abbreviations)
                    lists.AddAbbreviation(a);
                // Without rows the group is left out completely, so no heading stands without
                // data.
                if (geol && !rows.Geol.isEmpty()) {
                    output << QString()
                           << TQuarvoAgsLineWriter::Line({QStringLiteral("GROUP"), QStringLiteral("GEOL")})
                           << TQuarvoAgsLineWriter::Line(
                                  {QStringLiteral("HEADING"), QStringLiteral("LOCA_ID"),
                                   QStringLiteral("GEOL_TOP"), QStringLiteral("GEOL_BASE"),
                                   QStringLiteral("GEOL_DESC"), QStringLiteral("GEOL_LEG"),
                                   QStringLiteral("GEOL_GEOL"), QStringLiteral("GEOL_GEO2"),
                                   QStringLiteral("GEOL_STAT"), QStringLiteral("GEOL_BGS"),
                                   QStringLiteral("GEOL_FORM")})
                           << TQuarvoAgsLineWriter::Line({QStringLiteral("UNIT"), QString(),
                                                          QStringLiteral("m"), QStringLiteral("m"), QString(),
                                                          QString(), QString(), QString(), QString(),
                                                          QString(), QString()})
                           << TQuarvoAgsLineWriter::Line(
                                  {QStringLiteral("TYPE"), QStringLiteral("ID"), QStringLiteral("2DP"),
                                   QStringLiteral("2DP"), QStringLiteral("X"), QStringLiteral("PA"),
                                   QStringLiteral("PA"), QStringLiteral("PA"), QStringLiteral("X"),
                                   QStringLiteral("PA"), QStringLiteral("X")})
                           << rows.Geol;
                }
                if (detl && !rows.Detl.isEmpty()) {
                    output << QString()
                           << TQuarvoAgsLineWriter::Line({QStringLiteral("GROUP"), QStringLiteral("DETL")})
                           << TQuarvoAgsLineWriter::Line(
                                  {QStringLiteral("HEADING"), QStringLiteral("LOCA_ID"),
                                   QStringLiteral("DETL_TOP"), QStringLiteral("DETL_BASE"),
                                   QStringLiteral("DETL_DESC")})
                           << TQuarvoAgsLineWriter::Line({QStringLiteral("UNIT"), QString(),
                                                          QStringLiteral("m"), QStringLiteral("m"),
                                                          QString()})
                           << TQuarvoAgsLineWriter::Line({QStringLiteral("TYPE"), QStringLiteral("ID"),
                                                          QStringLiteral("2DP"), QStringLiteral("2DP"),
                                                          QStringLiteral("X")})
                           << rows.Detl;
                }
            } else {
                const bool isAbbr = SameText(Unstarred(group), QStringLiteral("ABBR"));
                QStringList lines;
                if (IsGroupSelected(group)) {
                    // A layout whose Locations is "1" gets only the working object, which in a
                    // shared file is the first of the query.
                    const QList<IQuarvoPublicationNode*> set =
                        layout.Locations == QLatin1String("1") ? working : exportSet;
                    // The reader is addressed by the layout's position, so layoutList must not be
                    // filtered or sorted.
                    layouts->AppendLines(int(l), set, lines);
                }
                // Abbreviation rows only under an ABBR header, padded to its headings.
                if (isAbbr && IsGroupSelected(QStringLiteral("ABBR")) && !lists.Abbreviations.isEmpty()) {
                    // When the layout has not written its own ABBR header, one is supplied here
                    // with the four fields that the collected rows have. If it has, the rows go to
                    // the end of its lines and PaddedLines fills up any further columns.
                    if (lines.isEmpty() ||
                        !lines.join(QLatin1Char('\n')).contains(QStringLiteral("\"GROUP\",\"ABBR\"")))
                        lines << TQuarvoAgsLineWriter::Line({QStringLiteral("GROUP"), QStringLiteral("ABBR")})
                              << TQuarvoAgsLineWriter::Line(
                                     {QStringLiteral("HEADING"), QStringLiteral("ABBR_HDNG"),
                                      QStringLiteral("ABBR_CODE"), QStringLiteral("ABBR_DESC")})
                              << TQuarvoAgsLineWriter::Line(
                                     {QStringLiteral("UNIT"), QString(), QString(), QString()})
                              << TQuarvoAgsLineWriter::Line({QStringLiteral("TYPE"), QStringLiteral("X"),
                                                             QStringLiteral("X"), QStringLiteral("X")});
                    lines << lists.Abbreviations;
                }
                if (!lines.isEmpty()) {
                    // Groups are separated by one blank line; it is left out when the layout
                    // already begins with one.
                    if (!lines.first().isEmpty()) output << QString();
                    output << PaddedLines(lines);
                }
            }
            // A cancel ends the layout loop only. The lines gathered so far are still saved below,
            // and then the outer loop stops as well.
            if (CancelRequested()) break;
        }
        // With single files the name comes from the object's caption; otherwise ExportFileName is
        // the complete name of the file.
        const QString file = UseSingleFiles && current
                                 ? UniqueFileName(current->PublicationCaption(), usedNames)
                                 : ExportFileName;
        // The file is written; what the layouts made wrong is the run's warning.
        if (const QStringList faults = CheckWrittenGroups(output); !faults.isEmpty() && ErrorText.isEmpty())
            ErrorText = faults.join(QStringLiteral("\r\n"));
        writer.SaveToFile(output, file);
        // Encoding problems are collected apart from ErrorText, and the file still counts as
        // written.
        if (writer.hasError()) EncodingErrors.append(writer.ErrorText());
        WrittenFiles.append(file);
        ++written;
        if (CancelRequested()) break;
    }
    return written;
}

// Gives empty text when there is no database or no matching definitions; AgsDescriptionTypes
// accepts that and returns an empty list.
QString AgsGroundDescriptionDescriptor(TYClass_Database* Database)
{
    const auto* definitions =
        Database ? QuarvoCast<TYClass_ObjectTypeDefinitions>(Database->ObjectTypeDefinitions()) : nullptr;
    return definitions ? definitions->GroundDescription_GetObjectStructureDescriptor() : QString();
}

// Pairs the display name of each description type with its data source macro, in the order of the
// configuration. A missing configuration, an empty descriptor or an unknown one gives an empty
// list, not an error.
QList<TQuarvoAgsDescriptionType> AgsDescriptionTypes(const QString& Descriptor, const TUGLConfigs* Configs)
{
    QList<TQuarvoAgsDescriptionType> types;
    const TYClass_UGL_Conf* conf = Configs && !Descriptor.isEmpty() ? Configs->FindUGL(Descriptor) : nullptr;
    if (!conf) return types;
    for (const TYClass_UGL_Conf_DescriptionType* t : conf->DescriptionTypes())
        types.append({t->DescriptionTypeFullName(), t->DescriptionTypeDataSourceMacro()});
    return types;
}
