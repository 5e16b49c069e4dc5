// The data-sequence column's answers to its neighbours: the legend entries
// of its series with their parameter macros filled in, and the choices the
// property editor offers for the column's settings.
#include "core/TSVO_TransOpt.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "graphics/document/elements/TYClass_GraphicLegend.h"
#include "graphics/logs/TDataSequenceSeriesData.h"
#include "graphics/logs/TYClass_AngleParam.h"
#include "graphics/logs/TYClass_LegendMacros.h"
#include "graphics/logs/elements/TYClass_DrawDataSequence.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_Selector.h"

#include <algorithm>

namespace {

// "This list contains no values, when the current graphic element is not
// linked to an object."
constexpr quint16 kDataSeqNoObjectHint = 2715;
// The table type the sample table is looked up by, for the sample field of a legend macro as well
// as for the sample entries of the parameter tree.
constexpr int kLegendSampleTableType = 9;
constexpr int kLegendFilterTableType = 8;
// The image of data types in the choice lists.
constexpr qint32 kDataSeqDataTypeImage = 111;
// The classes whose properties the lists and trees answer for.
constexpr quint16 kDataSeqParamClassID = 126;
// This class and the two below are recognised in BuildParameterTree by their number through
// IsClassType, while selectors and tables are recognised there by a cast.
constexpr quint16 kDataSeqCurveLegendClassID = 406;
constexpr quint16 kAngleParamClassID = 1018;
constexpr quint16 kLegendMacroClassID = 487;
// The idents of the data source's depth fields.
constexpr quint8 kDepthFieldNameIdent = 10;
// Compared with PropID in BuildParameterTree. For this ident and the one above, the tree is
// limited to the samples and the measurement groups.
constexpr quint8 kINVZBEGFieldNameIdent = 13;

// Replaces every "$" + Name + "$" in Text, the name in any case.
void ReplaceParamMacro(QString& Text, const QString& Name, const QString& Value)
{
    // With Name "%MESPARAMLONG" and Value "CPT", the text "Cone $%mesparamlong$" becomes "Cone
    // CPT". An empty Value removes the macro from the text, its dollar signs included.
    Text.replace(QLatin1Char('$') + Name + QLatin1Char('$'), Value, Qt::CaseInsensitive);
}

// Accepts a null table, so callers can pass the result of a table search unchecked. A missing
// structure, missing field definitions or an empty field name also give null, which the caller
// treats as "no field found".
const TYClass_FieldDef* LegendStructureField(const TYClass_Table* Table, const QString& Field)
{
    const TYClass_TableStructure* structure = Table ? Table->GetTableStructure() : nullptr;
    const TYClass_FieldDefs* defs = structure ? structure->FieldDefs() : nullptr;
    return defs && !Field.isEmpty() ? defs->FindFieldDef(Field) : nullptr;
}

// The text after the first ":" of a source name, trimmed.
QString LegendFieldAfterColon(const QString& Name)
{
    // "-|  LAY: LAYDESC" gives "LAYDESC". A name without a colon gives an empty string, which
    // LegendStructureField answers with null.
    const int colon = Name.indexOf(QLatin1Char(':'));
    return colon >= 0 ? Name.mid(colon + 1).trimmed() : QString();
}

// The same three prefixes that BuildParameterTree hands to the measurement groups. A name chosen
// from those groups is recognised here by its prefix, so the two places must stay in step.
bool IsMeasurementSourceName(const QString& Name)
{
    return Name.startsWith(QLatin1String(kDataSeqPrefixMESSamples)) ||
           Name.startsWith(QLatin1String(kDataSeqPrefixMESFilters)) ||
           Name.startsWith(QLatin1String(kDataSeqPrefixMESObject));
}

}  // namespace

// ---- Legend ---------------------------------------------------------------------------------------------

TYClass_LegendItems* TYClass_DrawDataSequence::LEGEND_GetItems()
{
    return QuarvoCast<TYClass_LegendItems>(FLegendItems.get());
}

// Rebuilds the entries from the current series. The list is emptied before the series are looked
// at, so a repeated run does not append to the old entries, and a column without series ends with
// an empty list.
void TYClass_DrawDataSequence::LEGEND_FinalCalculation()
{
    TYClass_LegendItems* items = LEGEND_GetItems();
    if (!items) return;
    items->Clear();
    TYClass_DataSeqSeries* series = Series();
    for (int i = 0; series && i < series->SerieCount(); ++i) {
        TYClass_DataSeqSerie* serie = series->Serie(i);
        // A statistic series or one without master pictures gets no entry, and its macro texts are
        // left as they were.
        if (serie->SerieType != dsst_normal || !serie->SeriesData().GetMasterSONPics()) continue;
        // Has to come before the item takes its text. Otherwise the entry would show the macro
        // texts left from an earlier run.
        LEGEND_PrepareMacroTexts(*serie);
        auto* item = items->AddClassToCollection<TYClass_LegendItem>();
        item->SetText(serie->LegendMacros()->GetMasterLegendText());
        TYClass_DataSeqGraphic* graphic = serie->Graphic();
        // Read for each draw type, also for tables and symbols that do not use it, so a series
        // that gets this far must have a graphic with a curve and an outline.
        const TYClass_SignOutLine& outline = *graphic->Curve()->SignOutLine();
        // A draw type not handled here still leaves an entry with text but without a symbol. For a
        // curve the symbol depends on the outline's sign: a plain line without a fill, the outline
        // itself with one.
        switch (serie->DrawType()) {
        case dsqdt_Curve: item->AddCurveLegendSymbol(outline); break;
        case dsqdt_bar: item->AddSignOutLineFromSignOutLine(outline); break;
        case dsqdt_table: item->AddLineLegendSymbol(*graphic->Tabelle()->Zwischenlinie()); break;
        case dsqdt_symbols: item->AddSymbolLegendSymbol(*graphic->Symbol()); break;
        case dsqdt_CurveSymbols:
            item->AddCurveLegendSymbol(outline);
            item->AddSymbolLegendSymbol(*graphic->Symbol());
            break;
        }
    }
}

// Works in two passes over the macros: first each text is set back to its unresolved form, then
// the names and the unit of the series' parameter are put in and the rest is translated. Without a
// loaded object only the first pass happens, and the unresolved macros remain as text.
void TYClass_DrawDataSequence::LEGEND_PrepareMacroTexts(TYClass_DataSeqSerie& Serie)
{
    // A query series has its texts from the rows of its query.
    if (Serie.ParamDef()->ParamFromQuery()) return;
    // Starting again from Macro() makes the method repeatable. After one run LegendText no longer
    // holds the macros, so a change of parameter or object could not show if the old text were
    // reused.
    TYClass_LegendMacros* macros = Serie.LegendMacros();
    for (int i = 0; i < macros->Count(); ++i)
        macros->MacroAt(i)->LegendText = macros->MacroAt(i)->Macro();
    // The series counts its objects from 1, DATA_GetObject from 0. An index of 3 asks for object
    // 2, while 1, 0 and negative values all ask for object 0.
    const qint32 index = std::max<qint32>(Serie.GetMFrameObjIndex(), 1) - 1;
    const TYClass_LoadedQuarvoObject* loaded = DATA_GetObject(index);
    TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!object) return;

    const QString unitSystem = INFO_UnitSystem();
    // Keep this ahead of reading the unit from ParamDef below, as it prepares that definition for
    // the object and the unit system.
    Serie.PrepareParamDefUnit(unitSystem, object);
    // Short name and unit start with the definition's own values and keep them when no field is
    // found. The long name has no such fallback and stays empty.
    QString shortName = Serie.ParamDef()->ParamNameDisplayName();
    QString unit = Serie.ParamDef()->ParamUnit();
    QString longName;
    const QString name = Serie.GetFinalFirstParamName(object);
    // A stored sequence is tried first, so a name that matches one is not examined for prefixes.
    // "CPT" becomes its own long name.
    if (object->DATASEQ_FindTableByName(name)) {
        longName = name;
    } else {
        // Stays null for an unknown prefix or a field that does not exist. "-> WATER" leads to the
        // field WATER of the sample table, "-> NOPE" to nothing.
        const TYClass_FieldDef* field = nullptr;
        if (name.startsWith(QLatin1String(kDataSeqPrefixSamples)))
            field = LegendStructureField(object->TABLES_FindTableByType(kLegendSampleTableType),
                                         name.mid(int(qstrlen(kDataSeqPrefixSamples))).trimmed());
        else if (name.startsWith(QLatin1String(kDataSeqPrefixLayers)))
            field =
                LegendStructureField(object->TABLES_FindTable(TYClass_DataSeqSerie::GetLayerTabName(name)),
                                     LegendFieldAfterColon(name));
        else if (IsMeasurementSourceName(name))
            if (const TYClass_MeasurementDescription* description = DATA_GetMeasurementDescription())
                if (const TYClass_MeasurementDataType* type = description->DATATYPE_COMPLEX_FindDataType(
                        TYClass_DataSeqSerie::GetLayerTabName(name)))
                    field = type->FIELDDEFS_DATTYPE_FindFieldDef(LegendFieldAfterColon(name));
        // The three values are taken together, so a field without a unit also clears the unit
        // taken from the definition.
        if (field) {
            longName = field->Field_Long();
            shortName = field->Field_Name();
            unit = field->Field_Unit();
        }
    }
    // The parameter macros are replaced before the general data is translated, so the values put
    // in pass through the translation too. "$ZCOORDB$ m: $%MESPARAMLONG$" first becomes "$ZCOORDB$
    // m: Water content", then "52 m: Water content" for an object whose ZCOORDB is 52.
    for (int i = 0; i < macros->Count(); ++i) {
        TYClass_LegendMacro* macro = macros->MacroAt(i);
        QString text = macro->LegendText;
        ReplaceParamMacro(text, QStringLiteral("%MESPARAMLONG"), longName);
        ReplaceParamMacro(text, QStringLiteral("%MESPARAMSHORT"), shortName);
        ReplaceParamMacro(text, QStringLiteral("%MESPARAMUNIT"), unit);
        // A translation of 0 means the macro sets no language of its own, and the object's
        // language is used.
        const qint32 language = macro->Translation() != 0 ? macro->Translation() : object->GetLanguageID();
        macro->LegendText = object->TRANSLATE_GeneralData(text, language, TransOpt(to_UseChar13), unitSystem);
    }
}

// ---- Choice lists and parameter trees -------------------------------------------------------------------

QString TYClass_DrawDataSequence::TabList_GetInfoHint(quint8 PropID)
{
    Q_UNUSED(PropID);
    return GetResString(kDataSeqNoObjectHint);
}

QString TYClass_DrawDataSequence::GetEmptyParameterTVName() const
{
    return QLatin1Char('(') + GetResString(1038) + QLatin1Char(')');
}

// Finds the object by walking up from the property to its series. Without a property, or outside a
// series, the first object answers. The result is null when that object is not loaded, so callers
// must check it.
TYClass_QuarvoObject* TYClass_DrawDataSequence::ParamObject(const TY_Quarvo* PropQuarvo) const
{
    const auto* serie =
        PropQuarvo ? QuarvoCast<TYClass_DataSeqSerie>(
                         const_cast<TY_Quarvo*>(PropQuarvo)->GetParentClassSelf(TYClass_DataSeqSerie::QClass))
                   : nullptr;
    // A series that shows all objects is answered for by the first one. Otherwise the 1-based
    // index is lowered by one, and an unset index of 0 gives -1, which the next line raises to 0.
    const qint32 index = serie && !serie->ShowAllMFrameObjects() ? serie->GetMFrameObjIndex() - 1 : 0;
    const TYClass_LoadedQuarvoObject* loaded = DATA_GetObject(std::max<qint32>(index, 0));
    return loaded ? loaded->LoadedObject() : nullptr;
}

// Answers for selectors and for the data source definition. Any other property leaves List
// untouched.
void TYClass_DrawDataSequence::TabList_AddListItems(TY_Quarvo* PropQuarvo, quint8 PropID, QStringList& List)
{
    Q_UNUSED(PropID);
    if (!PropQuarvo) return;
    // May be null. The data types of a measurement series are still listed then, as they come from
    // the measurement description and not from the object.
    const TYClass_QuarvoObject* object = ParamObject(PropQuarvo);
    if (QuarvoCast<TYClass_Selector>(PropQuarvo)) {
        const auto* serie =
            QuarvoCast<TYClass_DataSeqSerie>(PropQuarvo->GetParentClassSelf(TYClass_DataSeqSerie::QClass));
        if (serie && serie->ParamDef()->ParamFromMeasurement()) {
            TabList_AddListItem(List, QLatin1Char('(') + GetResString(3325) + QLatin1Char(')'),
                                kDataSeqDataTypeImage);
            if (const TYClass_MeasurementDescription* description = DATA_GetMeasurementDescription()) {
                QList<QPair<QString, TY_Quarvo*>> types;
                description->GUI_BuildDataTypesList(QStringList{QString()}, types,
                                                    datatlopt_ComplexDataTypes | datatlopt_AddImage);
                for (const auto& type : std::as_const(types))
                    List.append(type.first);
            }
        }
        if (object) {
            // The "not chosen" entry is added only to a list that is still empty, so it does not
            // appear beside the "all data types" entry of a measurement series.
            if (List.isEmpty())
                TabList_AddListItem(List, QLatin1Char('(') + GetResString(3343) + QLatin1Char(')'), 0);
            object->LAYERS_AddTableNamesLV(List, true);
        }
    } else if (PropQuarvo->IsClassType(kDataSeqParamClassID)) {
        TabList_AddListItem(List, GetResString(1326), 0);
        DATA_AddQueryDataSources(List);
    }
}

// Chooses the builders by the class of the property, and for the data source also by PropID. The
// order of the builder calls is the order of the nodes in the tree. Both exits return true, so the
// result does not tell whether anything was added.
bool TYClass_DrawDataSequence::BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                                                  TYClass_QuarvoTree* Tree)
{
    // Set before the early exit, so the caller has a text to show when the tree stays empty. It is
    // also set when the tree is filled.
    InfoHint = GetResString(kDataSeqNoObjectHint);
    // ParamObject accepts a null property, which is why it can be called ahead of the check below.
    TYClass_QuarvoObject* object = ParamObject(PropQuarvo);
    if (!PropQuarvo || !Tree || !object) return true;
    const auto* serie =
        QuarvoCast<TYClass_DataSeqSerie>(PropQuarvo->GetParentClassSelf(TYClass_DataSeqSerie::QClass));
    const bool querySerie = serie && serie->ParamDef()->ParamFromQuery();
    const QString queryName = serie ? serie->ParamDef()->QueryName() : QString();
    const QString unitSystem = INFO_UnitSystem();
    const TYClass_MeasurementDescription* description = DATA_GetMeasurementDescription();
    const TYClass_ObjectTypeDefinitions* definitions = object->QuarvoObjectDefinitions();
    const QString objectType = object->ObjectDescriptor();
    const TLTO_BuildFieldListOptions tableFields = BuildFieldListOption(lbtvo_AppendTabDesc);

    // The three measurement groups: samples, filters, the location.
    const auto addMeasurementGroups = [&](const QString& SampleInvType) {
        // A frame without a measurement description simply gets no measurement groups, and the
        // rest of the tree is still built.
        if (!description) return;
        description->GUI_COMPLEX_BuildParameters(Tree, nullptr, SampleInvType,
                                                 QLatin1String(kDataSeqPrefixMESSamples), 0);
        description->GUI_COMPLEX_BuildParameters(Tree, nullptr,
                                                 object->INVID_GetTableInvType(kLegendFilterTableType),
                                                 QLatin1String(kDataSeqPrefixMESFilters), 0);
        description->GUI_COMPLEX_BuildParameters(Tree, nullptr, object->INVID_GetLocationInvType(),
                                                 QLatin1String(kDataSeqPrefixMESObject), 0);
    };
    // The object type's head tables (table type 1) under a prefix; for
    // legend texts also their summary, whose fields general-data macros name.
    const auto addHeadTables = [&](const QString& Prefix, bool WithSummary = false) {
        if (!definitions) return;
        TLTO_BuildFieldListOptions options = tableFields | BuildFieldListOption(lbtvo_addallheadtables);
        if (WithSummary) options |= BuildFieldListOption(lbtvo_addsummaryheadtable);
        definitions->BuildObjectTypeParameters(Tree, nullptr, objectType, QString(), -1, 0, options, Prefix);
    };

    if (const auto* selector = QuarvoCast<TYClass_Selector>(PropQuarvo)) {
        if (querySerie) {
            AddQueryTemplateStructures(queryName, Tree,
                                       tableFields | BuildFieldListOption(lbtvo_AppendDatTypeDesc));
        } else {
            // Both builders can add to the same tree. The object type's fields follow for the
            // selected table alone, and not when the selector chooses a data type.
            if (description)
                description->GUI_BuildSelectorParameters(Tree, nullptr, selector->SelectionObject());
            if (!selector->IsDataTypeSelection() && definitions)
                definitions->BuildObjectTypeParameters(
                    Tree, nullptr, objectType, selector->SelectionObject(), -1, 0,
                    BuildFieldListOption(lbtvo_addsingletable) |
                        BuildFieldListOption(lbtvo_RemoveUGLStyleSheetFields));
        }
    } else if (PropQuarvo->IsClassType(kDataSeqCurveLegendClassID)) {
        object->DATASEQ_BuildParameters(Tree, nullptr, unitSystem, 0);
    } else if (PropQuarvo->IsClassType(kAngleParamClassID)) {
        // Characters 5 to 7 of the parameter name name the data type.
        const QString name = serie ? serie->ParamDef()->ParamName() : QString();
        // For "-}  G01:WATER" the three characters from position 4 are "G01", and the first four,
        // "-}  ", are passed on as the prefix. The length check makes sure that all three
        // characters exist.
        const TYClass_MeasurementDataType* type =
            description && name.size() >= 7 ? description->DATATYPE_COMPLEX_FindDataType(name.mid(4, 3))
                                            : nullptr;
        if (type)
            type->BuildParameters(Tree, nullptr, name.left(4),
                                  BuildFieldListOption(lbtvo_AddMesswerteHeader));
    } else if (PropQuarvo->IsClassType(kDataSeqParamClassID)) {
        if (querySerie) {
            AddQueryTemplateStructures(queryName, Tree, tableFields);
        } else if (PropID == kDepthFieldNameIdent || PropID == kINVZBEGFieldNameIdent) {
            // The inner call runs first: it adds the sample nodes and returns the type the sample
            // measurement group is built with.
            addMeasurementGroups(object->DATASEQ_BuildSampleParameters(Tree, nullptr));
        } else {
            // Gives the order sequences, samples, measurement groups, layers, head tables.
            object->DATASEQ_BuildParameters(Tree, nullptr, unitSystem, 0);
            const QString sampleInvType = object->DATASEQ_BuildSampleParameters(Tree, nullptr);
            addMeasurementGroups(sampleInvType);
            object->DATASEQ_BuildLayerParameters(Tree, nullptr);
            addHeadTables(QLatin1String(kDataSeqPrefixGeneralData));
        }
    } else if (PropQuarvo->IsClassType(kLegendMacroClassID)) {
        // Head tables go without a prefix here, since a legend text names a field directly, as in
        // "$ZCOORDB$". The data source above needs the prefix to tell general data from its other
        // sources.
        addHeadTables(QString(), true);
        if (querySerie)
            AddDataSourceQueryParams(queryName, Tree);
        else
            AddMesParam(Tree);
    } else if (const auto* table = QuarvoCast<TYClass_DataSeqTable>(PropQuarvo)) {
        // A table that does not allow the optional macro gets an empty tree.
        if (table->OptionalMacroAllowed()) {
            addHeadTables(QString());
            if (querySerie) {
                AddDataSourceQueryParams(queryName, Tree);
            } else {
                const TLTO_BuildFieldListOptions values = BuildFieldListOption(lbtvo_AddMesswerte);
                BuildInvTypeParameters(Tree, object->INVID_GetTableInvType(kLegendSampleTableType), values);
                BuildInvTypeParameters(Tree, object->INVID_GetTableInvType(kLegendFilterTableType), values);
                BuildInvTypeParameters(Tree, object->INVID_GetLocationInvType(), values);
            }
        }
    }
    return true;
}
