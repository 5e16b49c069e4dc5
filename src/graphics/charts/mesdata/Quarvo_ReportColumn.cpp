/*
 * Builds the cells of a report column in two passes. The first makes cells with text and source
 * record, either from the sorted layer texts of the graphics service or by translating the macro
 * for the records that pass the INVID filter. The second gives the new cells their design,
 * translated title and picture name, for which it needs the text and record of the first. Cells
 * are appended to AResult, so what an earlier call left there stays untouched.
 */
#include "graphics/charts/mesdata/Quarvo_ReportColumn.h"

#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "model/objects/TSVO_ObjectPictures.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include <cmath>

namespace {

bool IsLayerTableType(quint16 AType)
{
    return AType == 2 || AType == 19 || AType == 40;
}

// Takes ZCOORDB from the first record of the object's table of type 1. Without that table, without
// a record, or with a value that is unreadable or not finite, the elevation is 0.
double ObjectElevation(const TYClass_QuarvoObject& AObject)
{
    const TYClass_Table* location = AObject.TABLES_FindTableByType(1);
    if (!location || location->GetRecordCount() == 0) return 0;
    bool ok = false;
    const double z =
        location->GetRecord(0)->GetValueReal(location->FindFieldIndex(QStringLiteral("ZCOORDB")), ok);
    return ok && std::isfinite(z) ? z : 0;
}

// Declared ahead because CalcYReportColumn calls it before its definition in the reopened
// namespace below.
void CalcColumnCells(TYClass_QuarvoObject& AObject, TYClass_Table& ADataTable, const QStringList* AINVIDList,
                     const IReportColumnDefinition& AColumn, quint8 ADefaultOption,
                     const QString& AUnitSystem, double AAngleFactor, TReportColumnResult& AResult,
                     TYClass_QuarvoObjectGraphics* AGraphics);

}  // namespace

void CalcYReportColumn(TYClass_QuarvoObject& AObject, TYClass_Table& ADataTable,
                       const QStringList* AINVIDList, const IReportColumnDefinition& AColumn,
                       quint8 ADefaultOption, const QString& AUnitSystem, double AAngleFactor,
                       TReportColumnResult& AResult, TYClass_QuarvoObjectGraphics* AGraphics)
{
    try {
        // Cells already appended stay when this throws. If it throws while cells are being made,
        // the second pass has not run, so those cells have no design and TitleTranslated is still
        // false.
        CalcColumnCells(AObject, ADataTable, AINVIDList, AColumn, ADefaultOption, AUnitSystem, AAngleFactor,
                        AResult, AGraphics);
    } catch (const std::exception&) {
        // A macro that cannot be translated ends the column with the cells made so far.
    }
}

namespace {

void CalcColumnCells(TYClass_QuarvoObject& AObject, TYClass_Table& ADataTable, const QStringList* AINVIDList,
                     const IReportColumnDefinition& AColumn, quint8 ADefaultOption,
                     const QString& AUnitSystem, double AAngleFactor, TReportColumnResult& AResult,
                     TYClass_QuarvoObjectGraphics* AGraphics)
{
    TYClass_TableStructure* structure = ADataTable.GetTableStructure();
    if (!structure || ADataTable.FieldDefs()->Count() == 0) return;
    qint32 language = 0;
    TSVO_TransOpts options = 0;
    AColumn.TranslationSettings(ADefaultOption, language, options);
    // Both symbol options are added whatever the column's settings say. The title options are
    // copied after this line and so include them.
    options |= TransOpt(to_GKtoSymbol) | TransOpt(to_SymboltoGK);
    TSVO_TransOpts titleOptions = options | TransOpt(to_KeepEmptyFieldMacro);
    const bool rtf = AColumn.RTFTitle();
    if (rtf) titleOptions |= TransOpt(to_AsRTF);
    const QString title = AColumn.ColumnTitle(rtf);
    structure->SetSEPDIN4022Report();
    const QString macro = AColumn.TextMacro();
    // Marks where this call's cells begin. With three cells from an earlier call it is 3, and the
    // second pass starts at index 3.
    const size_t firstCell = AResult.Cells.size();

    const quint16 tableType = ADataTable.TableType();
    // A statistics report over a layer table takes the record path below and needs no graphics
    // service.
    if (IsLayerTableType(tableType) && !AColumn.IsStatisticsReport()) {
        // Leaves before any cell is made, so the title stays as it was too.
        if (!AGraphics) return;
        TSVO_LayerTexts texts;
        AGraphics->LAYERS_CalculateMacro(AObject, &ADataTable, ADataTable.TableDescriptor(), language,
                                         AUnitSystem, 0, 0, true, options, macro, AAngleFactor, texts,
                                         nullptr);
        // The cells are copied in list order, so the sorting has to come first.
        texts.SortUp();
        for (int i = 0; i < texts.Count(); ++i) {
            TReportCell cell;
            cell.Text = texts.At(i)->TheText;
            cell.Record = texts.At(i)->LayerRecord;
            AResult.Cells.push_back(cell);
        }
    } else {
        const TYClass_FieldDefs* fields = ADataTable.FieldDefs();
        const int invidField = fields->FindFieldIndex(QStringLiteral("INVID"));
        const int topField = fields->FindFieldIndex(QStringLiteral("INVZBEG"));
        const int bottomField = fields->FindFieldIndex(QStringLiteral("INVZEND"));
        const TYClass_FieldDef* topDef = topField >= 0 ? fields->Field(topField) : nullptr;
        TLTO_DepthInfo depth;
        depth.Elevation = ObjectElevation(AObject);
        // Elevation, angle factor and decimals hold for the whole table and are set once; top and
        // bottom are overwritten per record below.
        depth.AngleFactor = AAngleFactor;
        // The decimals follow the display layout of the top depth field, or are 2 if the table has
        // no such field.
        depth.Decimals = topDef ? topDef->GetLayoutUnitSystemDisplayDecimals() : 2;
        const QString location = AObject.INVID_GetLocationINVID();
        for (int i = 0; i < ADataTable.GetRecordCount(); ++i) {
            const TYClass_Record* record = ADataTable.GetRecord(i);
            // New for each record, so no depth of an earlier record carries over. For table types
            // other than 8 and 9 it is passed on without depth info.
            TLTO_CalculatedLocTypeVars vars;
            // The location is the same for the whole object, so a list without it drops all
            // records of a table of type 1.
            if (tableType == 1 && AINVIDList && !AINVIDList->contains(location)) continue;
            if (tableType == 8 || tableType == 9) {
                // With a filter but no INVID field no record can match, so none gets a cell. Types
                // other than 1, 8 and 9 are not filtered at all.
                if (AINVIDList && (invidField < 0 || !AINVIDList->contains(record->GetValue(invidField))))
                    continue;
                depth.Top = topField >= 0 ? record->GetValueRealZero(topField) : 0;
                depth.Bottom = bottomField >= 0 ? record->GetValueRealZero(bottomField) : 0;
                if (tableType == 8)
                    vars.SetFILInfo(depth);
                else
                    vars.SetPRBInfo(depth);
            }
            TReportCell cell;
            cell.Record = record;
            cell.Text =
                AObject.TRANSLATE_RecordData(macro, language, options, &vars, structure, record, AUnitSystem);
            AResult.Cells.push_back(cell);
        }
    }

    for (size_t c = firstCell; c < AResult.Cells.size(); ++c) {
        TReportCell& cell = AResult.Cells[c];
        // The definition gets the cell by reference after its text is set. It runs before the
        // picture name is taken, so a text it changes is also the one used there.
        AColumn.CalculateCellDesignAndURL(cell);
        cell.TranslatedTitle =
            AObject.TRANSLATE_RecordData(title, language, titleOptions, structure, cell.Record, AUnitSystem);
        cell.TitleTranslated = true;
        if (AColumn.IsPictureColumn()) {
            cell.Picture = true;
            cell.PictureName = AColumn.PictureIsDocument()
                                   ? AObject.TRANSLATE_RecordData(AColumn.PictureMacro(), language, options,
                                                                  structure, cell.Record, AUnitSystem)
                                   : cell.Text;
        }
    }
    // The title uses the record of the first new cell. Without new cells it keeps the value it had
    // before the call.
    if (AResult.Cells.size() > firstCell)
        AResult.Title = AObject.TRANSLATE_RecordData(title, language, titleOptions, structure,
                                                     AResult.Cells[firstCell].Record, AUnitSystem);
}

}  // namespace
