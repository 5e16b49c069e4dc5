// The layer descriptions of the SEP3 conversion: master records of the
// versions, one SEP3 layer record per source layer (its fields rewritten by
// the tree converter), the sub-layer records and the errata that the tree
// converter moved between fields.
#include "model/conversion/TY_QuarvoObjectConverter.h"
#include "model/conversion/TY_QuarvoObjectConverter_Call.h"

#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_TableData.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/conversion/TLayerDescriptionSplitter.h"
#include "model/conversion/TSEP3TreeConverter.h"
#include "model/conversion/TYClass_DictCodeTransformer.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"

#include <QDate>
#include <cmath>

namespace {

int LayerFieldCount(const TYClass_Table& ATable)
{
    return ATable.GetFieldDefsCount_Intf();
}

// A negative position, such as the -1 used below when a table has no structure, reads as empty
// text. Only the lower end is checked here; LayerSet checks both ends.
QString LayerAt(const TYClass_Record& ARecord, int APos)
{
    return APos < 0 ? QString() : ARecord.GetValue(APos);
}

// Positions outside the table are ignored without a report. The conversion relies on this: it
// writes the same fixed positions into tables of different width, and passes -1 for a field that
// the structure does not have.
void LayerSet(const TYClass_Table& ATable, TYClass_Record& ARecord, int APos, const QString& AValue)
{
    if (APos >= 0 && APos < LayerFieldCount(ATable)) ARecord.SetValue(APos, AValue);
}

// True only if the field exists and its type letter is 'M'. For field 20 the answer decides
// whether the layer report goes there or into field 13.
bool LayerMemo(const TYClass_Table& ATable, int APos)
{
    return APos >= 0 && APos < LayerFieldCount(ATable) &&
           ATable.FieldDefs()->Field(APos)->Field_TypeC() == QLatin1Char('M');
}

// Adds to the field instead of replacing it, so text that is already there survives. The range
// check must come before GetValue.
void LayerMerge(const TYClass_Table& ATable, TYClass_Record& ARecord, int APos, const QString& AText)
{
    if (APos < 0 || APos >= LayerFieldCount(ATable)) return;
    ARecord.SetValue(APos, Sep3MergedField(ARecord.GetValue(APos), AText));
}

enum TErrataSide : quint8 { Errata_SEP1, Errata_SEP3 };

// Sorts the "KEY:text" lines left by a conversion step into fields. On the SEP1 side the field
// number is relative to AOffset in the source row, so field 6 with an offset of 10 lands in source
// field 16. On the SEP3 side it is a position in the destination record. Lines for which the table
// gives no field are tried as depths if a structure was passed, and are dropped otherwise.
void DistributeErrata(const QStringList& ALines, TErrataSide ASide, const TYClass_Table& ASourceTable,
                      TYClass_Record& ASource, int AOffset, const TYClass_Table& ADestTable,
                      TYClass_Record& ADest, const TYClass_TableStructure* AStructure)
{
    for (const QString& line : ALines) {
        const TErratumDestDef* row = nullptr;
        // The first key that the line starts with wins, so the order of ErratumDestDefs matters
        // where one key begins another.
        for (const TErratumDestDef& d : ErratumDestDefs)
            if (line.startsWith(QLatin1String(d.Key))) {
                row = &d;
                break;
            }
        // The cut is at the first colon, so later colons stay in the text. A line without a colon
        // is kept whole.
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        const QString text = colon >= 0 ? line.mid(colon + 1) : line;
        const int field = !row ? -1 : ASide == Errata_SEP1 ? row->FieldName_SEP1 : row->FieldName_SEP3;
        if (field >= 0) {
            // "I:" lines go to the destination even on the SEP1 side, so their field number is
            // taken without the source offset.
            if (QLatin1String(row->Key) == QLatin1String("I:") || ASide == Errata_SEP3)
                LayerMerge(ADestTable, ADest, field, text);
            else
                LayerMerge(ASourceTable, ASource, field + AOffset, text);
            continue;
        }
        if (!AStructure) continue;
        int target = -1;
        if (line.startsWith(QLatin1String("DF:")))
            target = AStructure->GetDepthFromFldNr();
        else if (line.startsWith(QLatin1String("DT:")))
            target = AStructure->GetDepthToFldNr();
        // A depth from an erratum only fills a gap; a depth already in the record is never
        // replaced or merged with.
        if (target >= 0 && LayerAt(ADest, target).isEmpty()) LayerMerge(ADestTable, ADest, target, text);
    }
}

}  // namespace

// Adds the comma-separated parts of AText that ACurrent lacks, ignoring case: "A,B" and "b,C" give
// "A,B,C". Existing parts keep their order and spelling. Parts are compared untrimmed, so "A" and
// " A" count as different.
QString Sep3MergedField(const QString& ACurrent, const QString& AText)
{
    // An empty field takes the text as it is, without removing repeats inside it.
    if (ACurrent.isEmpty()) return AText;
    QString merged = ACurrent;
    QStringList present = ACurrent.split(QLatin1Char(','));
    for (const QString& part : AText.split(QLatin1Char(','))) {
        bool found = false;
        for (const QString& p : present)
            if (p.compare(part, Qt::CaseInsensitive) == 0) found = true;
        if (found) continue;
        merged += QLatin1Char(',') + part;
        // Remembering the added part also stops a repeat within AText: "A" and "C,c" give "A,C".
        present << part;
    }
    return merged;
}

// A lookup set on this converter takes precedence over the global registration. Both layer
// conversions hand the result to their tree.
const IDictionaryLookup* TYClass_QuarvoObjectConverter::DictionaryLookup() const
{
    return FLookup ? FLookup : QuarvoGlobalDictionaryRegistration();
}

// Looks for any configured phrase in field 3 of the source rows and stops at the first hit. The
// search respects case and matches inside words. Without a call context or phrases the answer is
// false.
bool TYClass_QuarvoObjectConverter::CONVERT_NeedsInterpretation(const TYClass_Table& ASource) const
{
    if (!FCall || FCall->InterpretationPhrases.isEmpty()) return false;
    for (int r = 0; r < ASource.GetRecordCount(); ++r) {
        const QString text = ASource.GetRecord(r)->GetValue(3);
        if (text.isEmpty()) continue;
        // Every text contains the empty string, so an empty phrase would make the first filled row
        // a hit; it is skipped.
        for (const QString& phrase : FCall->InterpretationPhrases)
            if (!phrase.isEmpty() && text.contains(phrase)) return true;
    }
    return false;
}

// Writes the master record that describes one layer version, in the source object or in this one.
// General values are set first and the schema family then overwrites some of them, so the blocks
// must keep their order. For MOSN one call can write several master records. If the master table
// cannot be had, nothing is written.
void TYClass_QuarvoObjectConverter::CONVERT_CreateLayerVersion(TYClass_QuarvoObject& SourceObject,
                                                               int AVersion, bool AInSource)
{
    TYClass_QuarvoObject& owner = AInSource ? SourceObject : *this;
    TYClass_Table* master = owner.CATTABS_MasterTableNeeded(CatT_LayerDescription);
    if (!master) return;
    if (AInSource) master->TableData()->WasUpdateC = true;
    // Version 0 reuses the first master record if there is one. Any other version appends a
    // record, so a second call with the same number adds a second one.
    TYClass_Record* record = AVersion != 0 || master->GetRecordCount() == 0
                                 ? master->AppendObjectRecord(false)
                                 : master->GetRecord(0);
    const TSepFamily family = FCall ? FCall->Family : TSepFamily::None;
    if (master->StructureDescriptor().compare(QLatin1String("S3SCHTIT"), Qt::CaseInsensitive) == 0) {
        LayerSet(*master, *record, 2, QString::number(AVersion));
        LayerSet(*master, *record, 11, QStringLiteral("ERST"));
        LayerSet(*master, *record, 13, QStringLiteral("1"));
        LayerSet(*master, *record, 12, QStringLiteral("0"));
    }
    // Replaces the "ERST" and "1" set just above, so version 1 of these families ends with "HSM_"
    // and "2".
    if ((family == TSepFamily::SEP1 || family == TSepFamily::SEP1OwnWell) && AVersion == 1) {
        LayerSet(*master, *record, 11, QStringLiteral("HSM_"));
        LayerSet(*master, *record, 13, QStringLiteral("2"));
    }
    if (family == TSepFamily::SH) {
        if (AVersion > 0) LayerSet(*master, *record, 11, Sep3VersionCode(AVersion));
        // The heading data comes from the first SHSTMSVZ row only. Its column names end in the
        // table number, so with number 2 the editor is read from "BEARB2". FCall is not null here,
        // because without it the family would be None.
        const TYClass_Table* data = SourceObject.TABLES_FindTable(QStringLiteral("SHSTMSVZ"));
        if (data && data->GetRecordCount() > 0) {
            const TYClass_Record* first = data->GetRecord(0);
            const QString n = QString::number(FCall->SHTableNumber);
            const auto value = [&](const char* AField) {
                return first->GetValue(QString::fromLatin1(AField) + n);
            };
            // With both values present, BEARB_INS comes first: "X" in BEARB_INS and "Y" in BEARB
            // give "X;Y". With only one, no semicolon is written.
            QString editor = value("BEARB");
            if (!value("BEARB_INS").isEmpty())
                editor =
                    editor.isEmpty() ? value("BEARB_INS") : value("BEARB_INS") + QLatin1Char(';') + editor;
            LayerSet(*master, *record, 4, editor);
            LayerSet(*master, *record, 5, value("BEDAT"));
            // Empty parts are left out before joining, so no stray commas arise: "A", "" and "C"
            // become "A,C".
            QStringList remarks;
            for (const char* f : {"BEARB_PLZ", "BEARB_ORT", "BEMERK"})
                if (!value(f).isEmpty()) remarks << value(f);
            LayerSet(*master, *record, 14, remarks.join(QLatin1Char(',')));
            const QString kind = value("VERZ_ART");
            if (!kind.isEmpty() && FDictTransformer)
                if (const TYClass_DictCodeTransformDictionary* d = FDictTransformer->GetDictionary(
                        QStringLiteral("VERZ_ART"), QStringLiteral("SVART"), QStringLiteral("S3SCHTIT"))) {
                    // A kind without a translation is stored as it stands, so it is not lost.
                    // Without a transformer or a matching dictionary, field 15 is left alone.
                    const QString code = d->ConvertCode(kind);
                    LayerSet(*master, *record, 15, code.isEmpty() ? kind : code);
                }
        }
    }
    if (family == TSepFamily::MOSN) {
        const TYClass_Table* versions = SourceObject.TABLES_FindTable(QStringLiteral("MOS2SVST"));
        // Row 0 of MOS2SVST uses the record made above and each further row appends its own, with
        // a code derived from the row index. Three rows therefore give three master records, each
        // taking its version number from INTV. A missing table ends the loop at once.
        for (int j = 0; versions && j < versions->GetRecordCount(); ++j) {
            TYClass_Record* target = record;
            if (j > 0) {
                target = master->AppendObjectRecord(false);
                LayerSet(*master, *target, 11, Sep3VersionCode(j));
                LayerSet(*master, *target, 13, QStringLiteral("1"));
                LayerSet(*master, *target, 12, QStringLiteral("0"));
            }
            LayerSet(*master, *target, 2,
                     QString::number(StrToIntZero(versions->GetRecord(j)->GetValue(QStringLiteral("INTV")))));
        }
    }
}

// Converts the source rows into layer records of version AVersion. Each row passes through two
// stages: the prepare pass rewrites its source fields and moves misplaced parts between them, then
// the modify steps write the SEP3 fields from the result. The interpretation pass leaves the
// statistics counts and the error list to the plain pass. Returns false on cancellation, with the
// records so far left in ADestination and AVersion unchanged.
bool TYClass_QuarvoObjectConverter::CONVERT_SEP1Layers(TYClass_QuarvoObject& SourceObject,
                                                       TYClass_Table& ASource, TYClass_Table& ADestination,
                                                       int ALayerOffset, bool AWithInterpretation,
                                                       QStringList& AErrList, int& AVersion)
{
    (void)SourceObject;
    const int o = ALayerOffset;
    TLayerStatistic local;
    // The local object stands in when the caller wants no statistics, so the code below needs no
    // null checks.
    TLayerStatistic& statistic = FCall && FCall->Statistic ? *FCall->Statistic : local;
    const TSepFamily family = FCall ? FCall->Family : TSepFamily::None;
    const TYClass_TableStructure* sourceStructure = ASource.GetTableStructure();
    const TYClass_TableStructure* structure = ADestination.GetTableStructure();
    const int sourceDepthTo = sourceStructure ? sourceStructure->GetDepthToFldNr() : -1;
    const int depthTo = structure ? structure->GetDepthToFldNr() : -1;
    const int layerID = structure ? structure->GetDepthLayerIDFld() : -1;
    const int layerCnt = structure ? structure->GetDepthLayerCntFld() : -1;
    // Fixed once for the table: a memo in field 20 takes the report, otherwise the report is
    // appended to field 13.
    const bool memo20 = LayerMemo(ADestination, 20);
    if (IQuarvoActionWindow* window = QuarvoActionWindow()) {
        window->SetMax(ASource.GetRecordCount());
        window->SetActionTxt(FSep3LocName);
    }
    QuarvoPtr<TQuarvoTreeSEP3> tree = TY_Quarvo::CreateRoot<TQuarvoTreeSEP3>();
    tree->SetLookup(DictionaryLookup());
    int counter = 0;
    // The rows hold only the lower depth, so each layer starts where the last readable one ended.
    // For "1.5", "x", "4" the tops are 0, 1.5 and 1.5.
    double previousBottom = 0;
    for (int i = 0; i < ASource.GetRecordCount(); ++i) {
        TYClass_Record& source = *ASource.GetRecord(i);
        QString layerText;
        bool layerError = false;
        if (!AWithInterpretation) {
            ++statistic.LayerCnt;
            statistic.PetCodes.clear();
        }
        TYClass_Record& record = *ADestination.AppendObjectRecord(false);
        LayerSet(ADestination, record, 2, QString::number(AVersion));
        LayerSet(ADestination, record, 18, Sep3VersionCode(AVersion));
        // The version of a MOSN layer stands in the source field just before the lower depth. The
        // test for more than 0 keeps that position from becoming negative.
        if (family == TSepFamily::MOSN && sourceDepthTo > 0)
            LayerSet(ADestination, record, 2,
                     QString::number(StrToIntZero(source.GetValue(sourceDepthTo - 1))));
        if (AWithInterpretation) LayerSet(ADestination, record, 18, QStringLiteral("HSM_"));
        const double top = previousBottom;
        bool depthOk = false;
        const QString depthText = LayerAt(source, sourceDepthTo);
        const double bottom = TryStrToFloatPoint(depthText.trimmed(), depthOk);
        LayerSet(ADestination, record, depthTo, depthOk ? FloatToStrFixedPoint(4, bottom) : QString());
        if (depthOk) {
            previousBottom = bottom;
        } else if (!AWithInterpretation) {
            // The layer is still converted; the report names its depth.
            AErrList << QString() << GetResStringFmt(9099, {depthText}) + QLatin1Char(':') << QString()
                     << QStringLiteral("DT-Fehler: ") + depthText;
            layerError = true;
        }
        QuarvoActionTxtInc(depthText);
        // Without a readable depth the layer is converted with zero thickness, from top to top,
        // and the next layer keeps the same top.
        const double convBottom = depthOk ? bottom : top;

        TSEP3TreeConverter converter(tree.get(), &statistic, FCall ? FCall->Options : nullptr,
                                     FCall ? FCall->Transformer : nullptr, AWithInterpretation);
        // The converter must get the row before anything below overwrites its fields; GetOriginal
        // at the end of the loop is the counterpart.
        converter.SetOriginal(source, o);
        QString petro = source.GetValue(o + 4);
        QString genes = source.GetValue(o + 5);
        // Works on copies, which go back into the row only when the converter reports a change.
        // This comes before the prepare pass, so that pass already sees the divided texts.
        if (converter.ExtractPetroFromGenese(petro, genes)) {
            source.SetValue(o + 4, petro);
            source.SetValue(o + 5, genes);
        }
        // The list runs down to the stratigraphy and back up. A step can move parts into a field
        // that was already handled, and the second visit to fields 4 to 7 takes them up. If step 4
        // sends a part to field 6, the later "S3FARBE" step still converts it.
        static constexpr std::pair<int, const char*> prepare[] = {
            {9, "S3BSBG"},  {7, "S3ZUSAT"}, {6, "S3FARBE"}, {5, "S3GENES"}, {4, "S3PETRO"},
            {3, "S3STRAT"}, {4, "S3PETRO"}, {5, "S3GENES"}, {6, "S3FARBE"}, {7, "S3ZUSAT"}};
        for (const auto& [pos, dictionary] : prepare) {
            const QString text = source.GetValue(o + pos);
            if (text.isEmpty()) continue;
            converter.CreateTreeSEP1SEP3Prepare(QString::fromLatin1(dictionary), text, top, convBottom);
            // The converted text must be stored before the errata are distributed; the other way
            // round it would overwrite a part merged into the same field.
            source.SetValue(o + pos, converter.Hauptschicht().Schicht);
            DistributeErrata(converter.Hauptschicht().Errata(), Errata_SEP1, ASource, source, o, ADestination,
                             record, nullptr);
        }
        // Main layers are numbered from 1 and carry the count 0. Sub-layers repeat the number and
        // count from 1, which ties them to their layer.
        ++counter;
        LayerSet(ADestination, record, layerID, QString::number(counter));
        LayerSet(ADestination, record, layerCnt, QStringLiteral("0"));

        TOriginalLayer& original = converter.Original();
        // Converts one prepared source field into one destination field. If a kept text is passed,
        // it is written unchanged and the converter is not run. ALetter marks the field in the
        // error text.
        const auto modify = [&](int APos, const char* ADictionary, const char* ALetter, int ADest,
                                const QString* AKept) {
            if (AKept) {
                LayerSet(ADestination, record, ADest, *AKept);
                return;
            }
            const QString text = source.GetValue(o + APos);
            if (text.isEmpty()) return;
            try {
                converter.CreateTreeSEP1SEP3Modify(QString::fromLatin1(ADictionary), text, top, convBottom);
            } catch (...) {
                // An exception does not end the conversion. It becomes part of the layer's report,
                // with the row counted from 1, and the remaining fields are still processed.
                layerText += QString::fromLatin1(ALetter) + QStringLiteral("-Fehler!!! Schicht: ") +
                             QString::number(i + 1) + QStringLiteral(" Inhalt: ") + text +
                             QStringLiteral(" Unterkante: ") + Sep3PlainNumber(convBottom);
                layerError = true;
            }
            LayerSet(ADestination, record, ADest, converter.Hauptschicht().Schicht);
            DistributeErrata(converter.Hauptschicht().Errata(), Errata_SEP3, ASource, source, o, ADestination,
                             record, structure);
            if (statistic.HasHauptError()) {
                layerText += QString::fromLatin1(ALetter) + QStringLiteral("-Fehler: ") +
                             QString::number(statistic.HSErrCode) + QLatin1Char(' ');
                layerError = true;
            }
        };
        modify(4, "S3PETRO", "P", 9, original.KeepPetro ? &original.Petro : nullptr);
        modify(5, "S3GENES", "G", 10, original.KeepGenes ? &original.Genes : nullptr);
        modify(3, "S3STRAT", "S", 8, original.KeepStrat ? &original.Strat : nullptr);
        modify(6, "S3FARBE", "F", 11, nullptr);
        modify(7, "S3ZUSAT", "Z", 12, nullptr);
        // These fields are copied without conversion. The value put into field 20 lasts only if
        // that field is no memo; otherwise the report block below writes it anew from the original
        // remark.
        for (const auto& [from, to] : {std::pair{8, 13}, {9, 14}, {10, 15}, {11, 16}, {12, 17}, {13, 20}})
            LayerSet(ADestination, record, to, source.GetValue(o + from));
        QString report = converter.GetMessageText(layerText);
        if (!memo20) {
            const QString current = LayerAt(record, 13);
            if (!current.isEmpty()) report = current + QStringLiteral(", ") + report;
            LayerSet(ADestination, record, 13, report);
        } else {
            LayerSet(ADestination, record, 20,
                     original.Bemerk.isEmpty() ? report : original.Bemerk + QStringLiteral("\r\n") + report);
        }
        if (!AWithInterpretation && !converter.ErrList().isEmpty()) {
            // The heading is due once per request: the flag is cleared after the first faulty
            // layer, so later ones are listed under the same heading. It counts from 1, so version
            // 0 appears as "1.".
            if (family == TSepFamily::SH && FCall->SHHeadingDue) {
                AErrList << QString::number(AVersion + 1) + QStringLiteral(". ") + GetResString(9017) +
                                QLatin1Char(':')
                         << QString();
                FCall->SHHeadingDue = false;
            }
            AErrList << QString()
                     << GetResStringFmt(9099, {Sep3PlainNumber(convBottom)}) + QStringLiteral(": (") +
                            converter.OrgSchichtText() + QLatin1Char(')')
                     << QString() << converter.ErrList();
            converter.ErrList().clear();
            layerError = true;
        }
        if (converter.SubLayerCount() > 0) {
            // The sub-layers get their share of the depth range before their records are written,
            // and those records follow directly after the main record.
            converter.MakeSublayers(top, convBottom);
            Sep3SubLayerRecords(converter, ADestination, record, AVersion);
        }
        // Each row of the plain pass counts exactly once, as faulty or as successful. The cancel
        // test comes later, so this also holds for the last row before a cancellation.
        if (!AWithInterpretation) {
            if (layerError)
                ++statistic.ErrLayerCnt;
            else
                ++statistic.succLayerCnt;
        }
        // Must stay before the cancel test, so that the row in progress is also handed back to the
        // converter.
        converter.GetOriginal(source, o);
        if (QuarvoActionCancelled()) return false;
    }
    ADestination.TableData()->RecordIDs_RecountIDs();
    // Raised only after a complete run, so the caller's next version gets the following number.
    ++AVersion;
    return true;
}

// Writes one record per sub-layer of the main record AMain. They share its layer number and take k
// + 1 as count, so two sub-layers of layer 5 become 5/1 and 5/2. Version marks come from the main
// record where it differs from the plain numbering.
void TYClass_QuarvoObjectConverter::Sep3SubLayerRecords(TSEP3TreeConverter& AConverter,
                                                        TYClass_Table& ADestination, TYClass_Record& AMain,
                                                        int AVersion)
{
    const TYClass_TableStructure* structure = ADestination.GetTableStructure();
    const int layerID = structure ? structure->GetDepthLayerIDFld() : -1;
    const int layerCnt = structure ? structure->GetDepthLayerCntFld() : -1;
    const bool memo20 = LayerMemo(ADestination, 20);
    const TSepFamily family = FCall ? FCall->Family : TSepFamily::None;
    for (int k = 0; k < AConverter.SubLayerCount(); ++k) {
        TSubSchicht* sub = AConverter.GetSubLayer(k);
        TYClass_Record& record = *ADestination.AppendObjectRecord(false);
        LayerSet(ADestination, record, 2, QString::number(AVersion));
        LayerSet(ADestination, record, 18, Sep3VersionCode(AVersion));
        // A MOSN layer's own version, as its main record has it.
        if (family == TSepFamily::MOSN) LayerSet(ADestination, record, 2, LayerAt(AMain, 2));
        // Sub-layers of an interpretation layer take over its mark and field 19, so both stay in
        // the same version.
        if (LayerAt(AMain, 18) == QLatin1String("HSM_")) {
            LayerSet(ADestination, record, 18, QStringLiteral("HSM_"));
            LayerSet(ADestination, record, 19, LayerAt(AMain, 19));
        }
        LayerSet(ADestination, record, layerID, LayerAt(AMain, layerID));
        LayerSet(ADestination, record, layerCnt, QString::number(k + 1));
        LayerSet(ADestination, record, 7, sub->SARTKey);
        if (!memo20)
            LayerSet(ADestination, record, 13, sub->Original);
        else
            LayerSet(ADestination, record, 20, sub->GetMessageText());
        if (sub->Fehler != 0) {
            // A faulty sub-layer gets its message and error number in field 20, whatever the
            // field's type, and its text is not placed in a converted field.
            LayerSet(ADestination, record, 20,
                     sub->GetMessageText() + QStringLiteral("\r\n-Fehler: ") + QString::number(sub->Fehler));
        } else {
            static constexpr std::pair<const char*, int> places[] = {
                {"S3STRAT", 8}, {"S3PETRO", 9}, {"S3GENES", 10}, {"S3ZUSAT", 12}};
            // The dictionary that the sub-layer came from chooses the one field that takes its
            // text. A dictionary not listed here places nothing.
            for (const auto& [dictionary, pos] : places)
                if (sub->SrcFieldDictionary == QLatin1String(dictionary))
                    LayerSet(ADestination, record, pos, sub->Schicht);
        }
        // The record is both source and destination, with offset 0, because a sub-layer has no
        // source row of its own.
        DistributeErrata(sub->Errata(), Errata_SEP3, ADestination, record, 0, ADestination, record,
                         structure);
        // This has to follow the errata, since they may still fill field 9. Only a field that is
        // empty after that gets "KA".
        if (LayerAt(record, 9).isEmpty()) LayerSet(ADestination, record, 9, QStringLiteral("KA"));
    }
}
