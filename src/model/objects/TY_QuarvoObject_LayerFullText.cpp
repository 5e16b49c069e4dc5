// A layer table as lines of text, one line per layer with its fields
// separated by "/" (components on their own lines behind "  >"), as the
// full-text editor edits it and the SEP export writes it, and the edited
// lines read back into the table.
#include "core/QuarvoAsciiText.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_NumberFormats.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/objects/QuarvoObjectLayerDictionaries.h"
#include "model/objects/TY_QuarvoObject.h"

#include <QHash>

namespace {

// The S3 layer structures: their range ends before the interpretation
// group, and main lines leave out the layer kind "SART".
constexpr const char* FullTextS3Structures[] = {"PRVSCHS3", "S3SCHDAT"};

// The answer steers the field range in FullTextLastField, the leaving out of "SART" in
// LAYERS_CreateFullText and the component check in LAYERS_CanUseFullEditor, so a name added to the
// list changes all three.
bool FullTextIsS3Structure(const QString& ADescriptor)
{
    for (const char* d : FullTextS3Structures)
        if (SameTextAscii(ADescriptor, QLatin1String(d))) return true;
    return false;
}

// The last field index written.
int FullTextLastField(const TYClass_TableStructure& AStructure, int AMaxFields)
{
    const TYClass_FieldDefs* fields = AStructure.GetFieldDefs();
    int last = fields->Count() - 1;
    // A limit of -1 means no limit. Otherwise the count starts at the depth-to field: with that
    // field at index 2 and a limit of 6, the last index is 2 + 6 - 1 = 7.
    if (AMaxFields != -1) last = std::min(last, AStructure.GetDepthToFldNr() + AMaxFields - 1);
    if (FullTextIsS3Structure(AStructure.GetStructureDescriptor())) {
        // With "INTGRUPPE" at index 7 the range ends at 6. A structure without that field keeps
        // the range found so far.
        const int group = fields->FindFieldIndex(QStringLiteral("INTGRUPPE"));
        if (group >= 0) last = std::min(last, group - 1);
    }
    return last;
}

// A number in the field's display decimals with the requested separator,
// whatever the process locale says.
QString FullTextValue(const TYClass_FieldDef& AField, const QString& AText, QChar ADecSep)
{
    // An empty number stays empty, so a depth that was never entered does not turn into a zero in
    // the text.
    if (AField.Field_Type() != QLatin1String("N") || AText.isEmpty()) return AText;
    // The separator is changed on a local copy, which leaves the settings of the rest of the
    // program as they are.
    TQuarvoFormatSettings settings = QuarvoFormatSettings();
    settings.DecimalSeparator = ADecSep;
    const int decimals = AField.GetNumericDisplayDecimals(FieldUnitSystemUnit, QString());
    return RoundNumberText(AText, decimals, settings);
}

}  // namespace

// Lines and records are appended in step, so ARecords[i] is the table row behind ATheText[i].
// Neither list is cleared here; a caller that reuses them empties them first. The records are the
// table's own rows, not copies, and must not be used after the table has deleted them.
void TYClass_QuarvoObject::LAYERS_CreateFullText(const QString& ATabDesc, QStringList& ATheText,
                                                 QList<TYClass_Record*>& ARecords, int AMaxFields,
                                                 bool AForSEPExport, QChar ADecSep, bool& AHasComponents,
                                                 TYClass_TableStructure* AMainTabDef,
                                                 TYClass_TableStructure* ASubTabDef) const
{
    // Set before the first return, so the caller gets a defined answer for an unknown table too.
    AHasComponents = false;
    const TYClass_TableStructure* s = TABLES_FindDataStructure(ATabDesc);
    if (!s) return;
    AHasComponents = s->GetDescription()->LayerHasComponents();
    const TYClass_FieldDefs* fields = s->GetFieldDefs();
    const int depthTo = s->GetDepthToFldNr();
    const int depthFrom = s->GetDepthFromFldNr();
    const int last = FullTextLastField(*s, AMaxFields);
    const bool s3 = FullTextIsS3Structure(s->GetStructureDescriptor());
    const int sart = s3 ? fields->FindFieldIndex(QStringLiteral("SART")) : -1;

    // The layouts are filled before the check for rows, because the editor needs them to read text
    // into a table that is still empty. They are filled only when both are passed.
    if (AMainTabDef && ASubTabDef) {
        for (TYClass_TableStructure* def : {AMainTabDef, ASubTabDef}) {
            def->GetDescription()->AssignClass(s->GetDescription());
            def->GetFieldDefs()->FreeAll();
            // Layout index 0 is the depth-to field, so index k matches part k of a written line.
            // Without a depth-to field the copy starts at 0, though no lines are written then.
            for (int i = std::max(depthTo, 0); i <= last; ++i)
                def->GetFieldDefs()->AddClassToCollection<TYClass_FieldDef>()->AssignClass(fields->Field(i));
        }
        // Main lines skip this field, so the main layout has to lose it as well, or each part
        // behind it would be read into the field before its own. Component lines and their layout
        // keep it.
        if (sart >= 0) AMainTabDef->GetFieldDefs()->RemoveField(QStringLiteral("SART"));
    }

    const TYClass_Table* table = TABLES_FindTable(ATabDesc);
    if (!table || table->GetRecordCount() == 0 || depthTo < 0) return;
    const TLayerRegisteredDictionaries lookup;

    // Writes the fields from AStart to the last one of the range as one line. AMainNumber is the
    // position of the main layer, counted from 0, and matters only for the closing "et" of the SEP
    // form.
    const auto writeLine = [&](TYClass_Record* ARecord, int AStart, bool AComponent, int AMainNumber) {
        QString line;
        QString lastValue;
        bool firstField = true;
        int position = 0;
        // Adds an extra value to the field just written. Empty text leaves no trace, and the comma
        // depends on the value before it: "b" and "z12" give "b,z12", while an empty field
        // followed by "z12" gives just "z12".
        const auto addField = [&](const QString& AText, bool AQuoted) {
            if (AText.isEmpty()) return;
            if (!lastValue.isEmpty()) line += QLatin1Char(',');
            line += AQuoted ? QLatin1Char('\'') + AText + QLatin1Char('\'') : AText;
            lastValue = AText;
        };
        for (int i = AStart; i <= last; ++i, ++position) {
            if (!AComponent && i == sart) continue;
            const QString value = FullTextValue(*fields->Field(i), ARecord->GetValue(i), ADecSep);
            // A component begins with its depth range, so its second field follows a "-":
            // "0.0-1.0/Kies". A flag marks the first field because its value may be empty, and the
            // separator is still needed then: a missing upper depth gives "-3.0".
            if (!firstField) line += AComponent && position == 1 ? QLatin1Char('-') : QLatin1Char('/');
            firstField = false;
            line += value;
            if (!AForSEPExport) continue;
            lastValue = value;
            // 4 and 7 are field indexes of the table, not positions in the line. The fields
            // fetched here, 8 to 13, lie behind the range when depth-to is at index 2 and the
            // limit is 6, so they are not written a second time as fields of their own.
            if (i == 4) {
                addField(ARecord->GetValue(12), false);
                addField(ARecord->GetValue(8), true);
            } else if (i == 7) {
                addField(ARecord->GetValue(9), false);
                addField(ARecord->GetValue(10), false);
                addField(ARecord->GetValue(13), true);
                // The stored text is exchanged for its dictionary code when the dictionary is
                // loaded and knows the text; otherwise the text itself is written.
                QString addition = ARecord->GetValue(11);
                if (const TYClass_Dictionary* sgzusa = lookup.LoadedDictionary(QStringLiteral("SGZUSA")))
                    if (const IQuarvoDictionaryCode* c = sgzusa->SEARCH_SearchCodeByDefaultNormText(addition))
                        addition = c->Code();
                addField(addition, false);
                // In a table of main layers alone this picks the last row. A field 7 that already
                // contains "et", such as "c,et", gets no further one.
                if (AMainNumber == table->GetRecordCount() - 1 &&
                    !ARecord->GetValue(7).contains(QLatin1String("et"))) {
                    if (!lastValue.isEmpty()) line += QLatin1Char(',');
                    line += QStringLiteral("et");
                    lastValue = QStringLiteral("et");
                }
            }
        }
        // "2,25//" becomes "2,25". LAYERS_UpdateFullText takes missing parts as empty, so the
        // short form reads back the same. This has to come before the "$", which would hide the
        // slashes at the end.
        while (line.endsWith(QLatin1Char('/')))
            line.chop(1);
        if (AForSEPExport) line += QLatin1Char('$');
        ATheText << line;
        ARecords << ARecord;
    };

    // One pass over the rows: finding each main layer by its index walked the
    // table from the top for every layer, and its components again, so a long
    // layer text took minutes.
    const TYClass_TableStructure* own = table->GetTableStructure();
    const int ownCounter = own->GetDepthLayerCntFld();
    // Without a component counter each row counts as a main layer; with one, only the rows whose
    // counter is 0 do.
    const bool countsMains = table->HasLayerComponents();
    const int idField = s->GetDepthLayerIDFld();
    const int cntField = s->GetDepthLayerCntFld();
    const bool withComponents = AHasComponents && idField >= 0 && cntField >= 0;
    QList<TYClass_Record*> mainRows;
    QHash<qint32, QList<TYClass_Record*>> componentRows;
    for (int i = 0; i < table->GetRecordCount(); ++i) {
        TYClass_Record* r = table->GetRecord(i);
        if (!countsMains || r->GetValueInt(ownCounter) == 0) mainRows.append(r);
        // Appending in table order keeps the components of a layer in the order of their rows. The
        // key is the layer ID, which a component shares with its main layer.
        if (withComponents && r->GetValueInt(cntField) != 0) componentRows[r->GetValueInt(idField)].append(r);
    }
    for (int n = 0; n < int(mainRows.size()); ++n) {
        TYClass_Record* main = mainRows[n];
        writeLine(main, depthTo, false, n);
        if (!withComponents) continue;
        // Components are reached only through a main layer with the same ID; those whose ID
        // matches none do not appear in the text.
        const auto found = componentRows.constFind(main->GetValueInt(idField));
        if (found == componentRows.cend()) continue;
        for (TYClass_Record* c : *found) {
            const int before = int(ATheText.size());
            writeLine(c, depthFrom >= 0 ? depthFrom : depthTo, true, n);
            // The marker is put in front once the line is complete. It is what
            // LAYERS_UpdateFullTextComponents later recognises a component by.
            if (ATheText.size() > before) ATheText.last().prepend(QStringLiteral("  >"));
        }
    }
}

// The editor form has no field limit and none of the SEP extras. Besides the lines it can fill the
// two layouts that LAYERS_UpdateFullTextComponents needs to read the text back.
void TYClass_QuarvoObject::LAYERS_CreateFullTextEditor(const QString& ATabDesc, QStringList& ATheText,
                                                       QList<TYClass_Record*>& ARecords, QChar ADecSep,
                                                       bool& AHasComponents,
                                                       TYClass_TableStructure* AMainTabDef,
                                                       TYClass_TableStructure* ASubTabDef) const
{
    LAYERS_CreateFullText(ATabDesc, ATheText, ARecords, -1, false, ADecSep, AHasComponents, AMainTabDef,
                          ASubTabDef);
}

void TYClass_QuarvoObject::LAYERS_CreateFullTextSEPExport(const QString& ATabDesc, QStringList& ATheText,
                                                          QList<TYClass_Record*>& ARecords) const
{
    // Six fields counted from depth-to, with a decimal point whatever the locale. The component
    // flag is required by the call and not passed on.
    bool components = false;
    LAYERS_CreateFullText(ATabDesc, ATheText, ARecords, 6, true, QLatin1Char('.'), components, nullptr,
                          nullptr);
}

// Line n belongs to row n, purely by position: a line inserted at the top moves the values of all
// later lines one row down. Rows are appended for extra lines and deleted from the end for missing
// ones, so the table ends with as many rows as there are lines.
void TYClass_QuarvoObject::LAYERS_UpdateFullText(const QString& ATabDesc, const QStringList& ATheText)
{
    TYClass_Table* table = TABLES_TableNeeded(ATabDesc);
    const TYClass_TableStructure* s = table ? TABLES_FindDataStructure(ATabDesc) : nullptr;
    if (!s) return;
    const TYClass_FieldDefs* fields = s->GetFieldDefs();
    const int depth = s->GetDepthToFldNr();
    if (depth < 0) return;
    const QChar localeSeparator = QuarvoFormatSettings().DecimalSeparator;
    for (int n = 0; n < ATheText.size(); ++n) {
        TYClass_Record* record =
            n < table->GetRecordCount() ? table->GetRecord(n) : table->AppendObjectRecord(false);
        const QStringList parts = ATheText.at(n).split(QLatin1Char('/'));
        for (int i = depth; i < fields->Count(); ++i) {
            // With depth-to at index 2, part 0 goes to field 2 and part 1 to field 3. A field
            // without a part is emptied, so "2.5/S" clears the field behind "S", and parts beyond
            // the last field are dropped.
            const int part = i - depth;
            QString text = part < parts.size() ? parts.at(part).trimmed() : QString();
            const QString old = record->GetValue(i);
            bool changed = false;
            if (fields->Field(i)->Field_Type() == QLatin1String("N")) {
                // Stored numbers use a point, so the locale's separator is replaced before
                // comparing and storing.
                text.replace(localeSeparator, QLatin1Char('.'));
                // Emptiness is compared first: an empty text against "0" is a change, two empty
                // texts are not. Only two filled texts are compared as numbers, so "1.50" against
                // a stored "1.5" leaves the record untouched.
                changed = text.isEmpty() != old.isEmpty() || (!text.isEmpty() && !SameFloatText(old, text));
            } else {
                changed = text != old;
            }
            if (!changed) continue;
            record->SetValue(i, text);
            // Reached only for a field that differs, so an existing row whose line was not edited
            // keeps its state.
            record->SetRecordState(trst_update);
        }
    }
    while (table->GetRecordCount() > ATheText.size())
        table->DeleteRecord(table->GetRecordCount() - 1);
}

// Reads main and component lines and numbers the layers anew from their order. The layouts must be
// those filled by LAYERS_CreateFullText for the same table, since they say which field a part
// belongs to. ATextRecords may name a record for each line, whose values are the starting point
// for fields the text does not show. AMemoRecords, if given, is pointed to the rows that now hold
// the lines.
void TYClass_QuarvoObject::LAYERS_UpdateFullTextComponents(const QString& ATabDesc,
                                                           const TYClass_TableStructure& AMainTabDef,
                                                           const TYClass_TableStructure& ASubTabDef,
                                                           const QStringList& ATheText,
                                                           const QList<TYClass_Record*>& ATextRecords,
                                                           QList<TYClass_Record*>* AMemoRecords)
{
    const TYClass_TableStructure* s = TABLES_FindDataStructure(ATabDesc);
    if (!s) return;
    TYClass_Table* target = nullptr;
    QString group = QStringLiteral("ERST");
    // Stays -1 for tables of the object itself; the loop at the end writes a version into the rows
    // only from 0 up.
    qint32 version = -1;
    if (s->GetDescription()->Tab_Type() == 19) {
        version = CATTABS_GetTableVersion(ATabDesc);
        target = TTABS_FindTempTable(CatT_LayerDescription, version);
        if (!target) target = TTABS_AddTempTable(CatT_LayerDescription, version, QString());
        // The group of the master record replaces "ERST" only if the table, its field and the
        // record for this version are all found.
        if (const TYClass_Table* titles = CATTABS_FindMasterTable(CatT_LayerDescription)) {
            const int titleGroup = titles->FindFieldIndex(QStringLiteral("INTGRUPPE"));
            const TYClass_Record* title = CATTABS_GetMasterRecordByVersion(CatT_LayerDescription, version);
            if (titleGroup >= 0 && title) group = title->GetValue(titleGroup);
        }
    } else {
        target = TABLES_TableNeeded(ATabDesc);
    }
    if (!target) return;
    const TYClass_FieldDefs* fields = s->GetFieldDefs();
    // Looked up by name because structures differ; an index below 0 means the field is absent, and
    // the steps below skip it.
    const int idField = fields->FindFieldIndex(QStringLiteral("LAYERID"));
    const int cntField = fields->FindFieldIndex(QStringLiteral("LAYERCNTR"));
    const int groupField = fields->FindFieldIndex(QStringLiteral("INTGRUPPE"));
    const int fromField = s->GetDepthFromFldNr();
    const int toField = s->GetDepthToFldNr();

    // Starts at -1 so that the first main line gets ID 0. A main line, two components and another
    // main line get the ID and counter pairs 0/0, 0/1, 0/2 and 1/0.
    int mainCounter = -1;
    int componentCounter = 0;
    // All records are finished before the first row is changed. ATextRecords may point to rows of
    // the target table, and writing at once could overwrite a row that a later line still has to
    // copy from.
    std::vector<QuarvoPtr<TYClass_Record>> made;
    for (int j = 0; j < ATheText.size(); ++j) {
        QuarvoPtr<TYClass_Record> record = TY_Quarvo::CreateRoot<TYClass_Record>();
        // The copy comes first, so that the ID, counter, group and depths set below replace the
        // old values. A line with no record or a null one starts from a new record.
        if (j < ATextRecords.size() && ATextRecords.at(j)) record->AssignValues(ATextRecords.at(j));
        QString line = ATheText.at(j);
        // Spaces before the ">" do not matter, and everything up to and including it is cut off
        // before the parts are split.
        const bool component = TrimLeft(line).startsWith(QLatin1Char('>'));
        const TYClass_TableStructure* layout = &AMainTabDef;
        if (component) {
            line = line.mid(line.indexOf(QLatin1Char('>')) + 1);
            ++componentCounter;
            layout = &ASubTabDef;
        } else {
            ++mainCounter;
            componentCounter = 0;
        }
        if (idField >= 0) record->SetValueInt(idField, mainCounter);
        if (cntField >= 0) record->SetValueInt(cntField, componentCounter);
        if (groupField >= 0) record->SetValue(groupField, group);
        const QStringList parts = line.split(QLatin1Char('/'));
        if (component) {
            double from = 0, to = 0;
            // An open range sets only one flag: "-3.0" gives a depth-to of 3 and an empty
            // depth-from. In the call the flag for "to" comes before the one for "from".
            bool toGiven = false, fromGiven = false;
            // An unreadable range leaves both depths empty.
            if (!ParseFloatRange(parts.at(0).trimmed(), from, to, toGiven, fromGiven))
                toGiven = fromGiven = false;
            if (fromField >= 0) record->SetValue(fromField, fromGiven ? FloatToStrPoint(from) : QString());
            if (toField >= 0) record->SetValue(toField, toGiven ? FloatToStrPoint(to) : QString());
        } else {
            // A main layer has only a depth-to. The depth-from is emptied explicitly because the
            // copied record may have brought one along, for instance when a component line was
            // turned into a main line.
            if (fromField >= 0) record->SetValue(fromField, QString());
            bool ok = false;
            const double to = TryStrToFloatPoint(parts.at(0).trimmed(), ok);
            if (toField >= 0) record->SetValue(toField, ok ? FloatToStrPoint(to) : QString());
        }
        const TYClass_FieldDefs* layoutFields = layout->GetFieldDefs();
        // Part 0 was the depth or the range, so the rest starts at 1. The layout gives the field
        // name and the name gives the index in the table, as the layout begins at depth-to and the
        // main one may lack "SART".
        for (int k = 1; k < parts.size() && k < layoutFields->Count(); ++k) {
            const TYClass_FieldDef* lf = layoutFields->Field(k);
            const int real = fields->FindFieldIndex(lf->Field_Name());
            if (real < 0) continue;
            QString text = parts.at(k).trimmed();
            if (fields->Field(real)->Field_Type() == QLatin1String("N"))
                text.replace(QLatin1Char(','), QLatin1Char('.'));
            record->SetValue(real, text);
        }
        made.push_back(std::move(record));
    }
    for (int j = 0; j < int(made.size()); ++j) {
        TYClass_Record* row =
            j < target->GetRecordCount() ? target->GetRecord(j) : target->AppendObjectRecord(false);
        row->AssignValues(made.at(size_t(j)).get());
        // Each row is marked as changed, without comparing old and new values as
        // LAYERS_UpdateFullText does.
        row->SetRecordState(trst_update);
        // Must follow AssignValues, which would overwrite the version.
        if (version >= 0) row->SetValueInt(2, version);
        if (AMemoRecords && j < AMemoRecords->size()) (*AMemoRecords)[j] = row;
    }
    while (target->GetRecordCount() > int(made.size()))
        target->DeleteRecord(target->GetRecordCount() - 1);
    // The rows behind these entries may have just been deleted, so entries beyond the last line
    // become null instead of pointing to freed records. The list keeps its length.
    if (AMemoRecords)
        for (int j = int(made.size()); j < AMemoRecords->size(); ++j)
            (*AMemoRecords)[j] = nullptr;
}

// Returns 0 if the text editor can be used, otherwise the number of the first reason found. The
// order of the checks therefore decides what is reported: a read-only field (6) hides a ban on
// inserting or deleting (4), and that hides a "/" in the data (3).
quint8 TYClass_QuarvoObject::LAYERS_CanUseFullEditor(const QString& ATabDesc) const
{
    const TYClass_TableStructure* s = TABLES_FindDataStructure(ATabDesc);
    if (!s) return 1;
    const TYClass_FieldDefs* fields = s->GetFieldDefs();
    // Fields 0 and 1 are not looked at; a read-only one there does not rule out the editor.
    for (int i = 2; i < fields->Count(); ++i)
        if (fields->Field(i)->IsReadOnly()) return 6;
    const TYClass_TableDescription* d = s->GetDescription();
    if (!d->AllowInsertRecord() || !d->AllowDeleteRecord()) return 4;
    const bool s3 = FullTextIsS3Structure(s->GetStructureDescriptor());
    if (d->LayerHasComponents() && !s3) return 5;
    const int last = FullTextLastField(*s, -1);
    // A "/" inside a value would be read back as a separator: "a/b" in one field would return as
    // "a", with "b" in the next field. This check comes last because it walks all the rows; a
    // table that does not exist yet has nothing to check.
    if (const TYClass_Table* table = TABLES_FindTable(ATabDesc))
        for (int r = 0; r < table->GetRecordCount(); ++r)
            for (int i = 0; i <= last; ++i)
                if (table->GetRecord(r)->GetValue(i).contains(QLatin1Char('/'))) return 3;
    return 0;
}
