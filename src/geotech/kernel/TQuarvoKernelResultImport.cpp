/*
 * Stores what the kernel computed as objects of the project and their tables. The summary goes
 * onto the generating analysis; each result file then becomes an analysis object with, where the
 * file has them, a ground mass and a foundation object below it. These are filled from the file's
 * elements by way of the configuration, linked by new GUIDs, and saved together at the end. If
 * anything throws, the objects made for that file are deleted again, so a file is taken over whole
 * or not at all. The functions for sequences and XY tables work on one object and return how many
 * tables they made.
 */
#include "geotech/kernel/TQuarvoKernelResultImport.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoTree.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Patterns.h"
#include "geotech/model/IQuarvoMorvelConfigLookup.h"
#include "geotech/model/Quarvo_GeotechValues.h"
#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_InputPropertyValue.h"
#include "geotech/model/TYClass_MorvelO_Analyse.h"
#include "geotech/model/TYClass_MorvelO_AnalyseExecute.h"
#include "geotech/model/TYClass_MorvelO_Foundation.h"
#include "geotech/model/TYClass_MorvelO_GroundMass.h"
#include "geotech/model/TYClass_Morvel_Analyse.h"
#include "geotech/model/TYClass_Morvel_Config.h"
#include "geotech/model/TYClass_Morvel_FoundationTypes.h"
#include "geotech/model/TYClass_Morvel_Units.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/objects/TY_DynamicMeasurementData.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/TY_DBData_Object.h"

#include <cmath>

namespace {

// An element of the reader as a node of the persistent tree, which the
// values read their content from.
QuarvoPtr<TYClass_QuarvoTreeNode> TreeNode(const TKernelElement& E)
{
    auto node = TY_Quarvo::CreateRoot<TYClass_QuarvoTreeNode>();
    node->SetText(E.Name);
    // Attributes are held as "name=value" strings, so a unit of kPa becomes "unit=kPa".
    for (const auto& [name, value] : E.Attributes)
        node->AttributesNeeded().append(name + QLatin1Char('=') + value);
    return node;
}

// An input property value of the configured property the element names by
// "guid"; false (nothing added) for a GUID the configuration does not know.
bool AddValue(TYClass_InputPropertiesValues* Values, const TKernelElement& E,
              const TYClass_Morvel_Config& Config, const QString& UnitSystem)
{
    const TYClass_InputProperty* property =
        Config.InputProperties()->FindProperty(E.Attr(QStringLiteral("guid")));
    // The false result lets a caller try the element as something else: a model of an analysis or
    // a foundation type.
    if (!Values || !property) return false;
    TYClass_InputPropertyValue* v = Values->AddProperty(property, UnitSystem, false);
    // The node is a temporary and is released at the end of this statement.
    v->ContentFromXMLValue(TreeNode(E).get());
    // The file names the unit by its short name while the value keeps a GUID. The match is exact
    // and the first one wins; with an unknown short name no unit is set here.
    const QString unit = E.Attr(QStringLiteral("unit"));
    if (!unit.isEmpty()) {
        const TYClass_Morvel_Units* units = Config.Morvel_UnitConfig()->MorvelUnits();
        for (int i = 0; i < units->Count(); ++i)
            if (const TYClass_Morvel_Unit* u = units->UnitAt(i); u && u->ShortName() == unit) {
                v->SetMorvelUnitGUID(u->GUID());
                break;
            }
    }
    return true;
}

// A new object of the type in the project with its class data made as a
// new object's; null when the type has no class data.
QuarvoPtr<TYClass_QuarvoObject> NewResultObject(TYClass_Database& Database, TYClass_DBData_Object& Access,
                                                const QString& Type, const QString& ProjectID,
                                                QList<qint32>& Made, TY_Quarvo** ClassData)
{
    const qint32 id = Access.OBJECT_NewToProject(Database, Type, ProjectID);
    // The ID is noted right after the object exists in the project and before anything else can
    // throw. A failure while loading or making the class data then still lets the caller delete
    // the object.
    Made << id;
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Database_Create(&Database);
    Access.OBJECT_LoadData(Database, *object, ProjectID, id, TLTO_TabSet(), TLTO_TabSet(),
                           ObjectLoadOption(oblopt_NoRegisterDictionaries), QString());
    TYClass_Table* table = object->TABLES_CreateObjectTable(Type);
    *ClassData = table ? table->GetTableClassData() : nullptr;
    // Made already holds the ID at this point, so the half-made object is removed by the caller's
    // handler.
    if (!*ClassData) throw EQuarvoError::CreateResFmt(2013, {Type});
    (*ClassData)->GObjectClassData_AfterCreate(true);
    table->TableData()->WasUpdateC = true;
    return object;
}

// Writes the fields that make an object a result and tie it to its parent: ground mass and
// foundation name the analysis result, which in turn names the generator. One name fills the long,
// the short and the result name. The GUID must be the one already set in the class data, since the
// other objects refer to that.
void MarkResult(TYClass_QuarvoObject& Object, const QString& Parent, const QString& GUID, const QString& Name)
{
    Object.GENDATA_SetFieldContentInteger(QStringLiteral("OBJECTOPT"), 2, true);
    Object.GENDATA_SetFieldContent(QStringLiteral("PARENTGUID"), Parent, false, true);
    Object.GENDATA_SetFieldContent(QStringLiteral("OBJECTGUID"), GUID, false, true);
    Object.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), Name, false, true);
    Object.GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), Name, false, true);
    Object.GENDATA_SetFieldContent(QStringLiteral("RESOBJNAME"), Name, false, true);
    Object.Runtime.LocRegUpdate = true;
}

QString Or(const QString& A, const QString& B)
{
    return A.isEmpty() ? B : A;
}

// A data sequence's lines into its table: field 3 the depth, field 4 the
// value; a line without a tab is a value (kernel series) or a depth
// (profiles), by AloneIsDepth.
void FillSequenceTable(TYClass_Table& Table, const QStringList& Lines, bool AloneIsDepth)
{
    // Old records go first, so filling a table again replaces its content.
    Table.ClearRecords();
    for (const QString& line : Lines) {
        TYClass_Record* r = Table.AppendObjectRecord(false);
        // The line is cut at the first tab: "0.500", tab, "527.3" puts "0.500" in field 3 and
        // "527.3" in field 4. Any further tab stays in the value.
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab >= 0) {
            r->SetValue(3, line.left(tab));
            r->SetValue(4, line.mid(tab + 1));
        } else {
            r->SetValue(AloneIsDepth ? 3 : 4, line);
        }
    }
}

// The lines of a profile input: one per depth that is a number (rounded to
// three decimals), with the profile value's number of the same index after
// a tab; a depth beyond the last number, or whose number is none, stands
// alone.
QStringList ProfileLines(const TYClass_InputPropertyValue& Depths, const TYClass_InputPropertyValue& Profile)
{
    QStringList depths;
    Depths.GetProfileDepthValues(depths);
    const QStringList values = MorvelListParts(Profile.InputValueList());
    QStringList lines;
    for (qsizetype i = 0; i < depths.size(); ++i) {
        const double depth = MorvelNumber(depths[i]);
        if (std::isnan(depth)) continue;
        QString line = FloatToStrFixedPoint(3, depth);
        // The depth is rounded but the value keeps the digits it was entered with, only trimmed.
        if (i < values.size() && !std::isnan(MorvelNumber(values[i])))
            line += QLatin1Char('\t') + values[i].trimmed();
        lines << line;
    }
    return lines;
}

}  // namespace

// Adds to the sequences the object has and removes none, so it can be called once for each set of
// inputs. A null set or an object without both table structures gives 0.
int AddKernelProfileSequences(TYClass_QuarvoObject& Object, const TYClass_InputPropertiesValues* Values,
                              const QString& Prefix)
{
    if (!Values || !Object.TABLES_HasDataStructure(10) || !Object.TABLES_HasDataStructure(11)) return 0;
    int made = 0;
    for (TY_Object* item : Values->Items()) {
        // The item holds the depths and its profile value the numbers that go with them. Items of
        // another class, properties that are no profile input and depths without a profile value
        // are passed over.
        const auto* depths = QuarvoCast<TYClass_InputPropertyValue>(item);
        const TYClass_InputProperty* definition = depths ? depths->PropertyDefinitions() : nullptr;
        if (!definition || !definition->ProfileInput()) continue;
        const TYClass_InputPropertyValue* profile = depths->GetProfileValue();
        if (!profile) continue;
        // The prefix keeps a ground mass profile and a foundation profile of the same display name
        // in different tables.
        TYClass_Table* table = Object.DATASEQ_TableNeeded(Prefix + profile->GetDisplayName());
        // Without a table the loop stops; the sequences made so far stay and are counted.
        if (!table) break;
        FillSequenceTable(*table, ProfileLines(*depths, *profile), true);
        ++made;
    }
    return made;
}

int AddKernelDataSequences(TYClass_QuarvoObject& Object, const TKernelResultFile& Result,
                           const TYClass_Morvel_ParameterTranslations* Translations)
{
    if (!Object.TABLES_HasDataStructure(10) || !Object.TABLES_HasDataStructure(11)) return 0;
    // The removal comes before the check for a data set, so a result without one leaves the object
    // with no sequences at all. It also means that this function has to run before the input
    // profiles are added, or it would remove them.
    Object.DATASEQ_RemoveAll();
    if (!Result.HasDataSet) return 0;
    int made = 0;
    for (const TKernelDataSequence& s : KernelDataSequences(Result.Series)) {
        TYClass_Table* table = Object.DATASEQ_TableNeeded(s.Name);
        if (!table) break;
        FillSequenceTable(*table, s.Lines, false);
        // Starts as the name in the file and is replaced by the display name of the first
        // translation whose XML name matches, whatever the case. Without translations or a match
        // the file's name is kept.
        QString depth = s.IndependentName;
        for (int i = 0; Translations && i < Translations->Count(); ++i)
            if (const auto* t = Translations->CollectionItemClass<TYClass_Morvel_ParameterTranslation>(i);
                t && t->XMLName().compare(depth, Qt::CaseInsensitive) == 0) {
                depth = t->DisplayName();
                break;
            }
        // A depth called "Depth" in "m" is described as "MorvelDepthName:Depth [m]"; without a
        // unit the brackets are left out as well.
        if (!s.IndependentUnit.isEmpty())
            depth += QStringLiteral(" [") + s.IndependentUnit + QLatin1Char(']');
        Object.DATASEQ_SetUniplotParamDescription(table->TableDescriptor(),
                                                  QStringLiteral("MorvelDepthName:") + depth);
        ++made;
    }
    return made;
}

// Puts the file's XY tables into the object's dynamic measurement data. The fixed table only
// serves as holder and gets a single new record; the tables themselves are built from the headers
// in the file. The result is 0 both when there is nowhere to put them and when the file has none.
int AddKernelXYTables(TYClass_QuarvoObject& Object, const TKernelResultFile& Result)
{
    if (!Result.HasDataPointContainers || !Object.TABLES_HasDataStructure(QStringLiteral("Y1GRDYDA")))
        return 0;
    TYClass_Table* holder = Object.TABLES_TableNeeded(QStringLiteral("Y1GRDYDA"));
    TYClass_DynamicMeasurementData* data = holder ? Object.DYNMESDATA_Data() : nullptr;
    if (!data) return 0;
    holder->ClearRecords();
    holder->AppendObjectRecord(false);
    holder->TableData()->WasUpdateC = true;
    // Tables of an earlier call are dropped, so the content is replaced and not added to.
    data->DynTables()->FreeAll();
    for (const TKernelXYTable& x : Result.Tables) {
        auto* t = data->DynTables()->AddClassToCollection<TYClass_Table>();
        TYClass_TableDescription* d = t->TableStructure()->GetDescription();
        d->SetTab_Type(38);
        d->SetTab_Desc(x.Name);
        d->SetDisplayNameCLDefault(x.DisplayName);
        TYClass_FieldDefs* fields = t->TableStructure()->GetFieldDefs();
        for (const TKernelXYHeader& h : x.Headers) {
            // A float header becomes an "N" field and any other header a "C" field, which also
            // gets its own format below. The fields are added in header order, and the rows find
            // them by name.
            TYClass_FieldDef* f = h.Float ? fields->AddField(h.Name, QStringLiteral("N"), 20, 4, h.FullName)
                                          : fields->AddField(h.Name, QStringLiteral("C"), 254, 0, h.FullName);
            if (!h.Float) f->SetField_Fmt(QStringLiteral("30"));
            f->SetField_Unit(h.Unit);
        }
        for (const auto& row : x.Rows) {
            // Cells are placed by field name regardless of case, not by position. A row may
            // therefore leave cells out or have them in another order; a cell whose name matches
            // no header is ignored, and of two equal headers the first gets the text.
            TYClass_Record* r = t->AppendRecord();
            for (const auto& [name, text] : row)
                for (int i = 0; i < fields->Count(); ++i)
                    if (fields->Field(i)->Field_Name().compare(name, Qt::CaseInsensitive) == 0) {
                        r->SetValue(i, text);
                        break;
                    }
        }
    }
    return int(Result.Tables.size());
}

// Only keeps what it is given; no object is made before a result is imported.
TQuarvoKernelResultImporter::TQuarvoKernelResultImporter(TYClass_Database& Database,
                                                         TYClass_DBData_Object& Access,
                                                         TYClass_QuarvoObject& GeneratorObject,
                                                         TYClass_MorvelO_AnalyseExecute& Generator)
    : FDatabase(Database), FAccess(Access), FGeneratorObject(GeneratorObject), FGenerator(Generator)
{
}

// Takes over the kernel's message and the numbers of errors and warnings, even when the generating
// object has no table for the single messages. Otherwise each message is appended as a record,
// errors first, after the records already there. Nothing is saved here.
void TQuarvoKernelResultImporter::SummaryRead(const TKernelSummary& Summary)
{
    FGenerator.SetExecuteMessage(Summary.ExecuteMessage);
    FGenerator.FCurrentErrors = int(Summary.Errors.size());
    FGenerator.FCurrentWarnings = int(Summary.Warnings.size());
    if (!FGeneratorObject.TABLES_HasDataStructure(QStringLiteral("Y1GRWAER"))) return;
    TYClass_Table* table = FGeneratorObject.TABLES_TableNeeded(QStringLiteral("Y1GRWAER"));
    if (!table) return;
    // Fields 2 to 6 by position: the table's own fields 0 and 1 come first.
    for (const QList<TKernelMessageRecord>* list : {&Summary.Errors, &Summary.Warnings})
        for (const TKernelMessageRecord& m : *list) {
            TYClass_Record* r = table->AppendObjectRecord(false);
            if (!r) continue;
            const QString values[] = {m.Type, m.Category, m.Message, m.ID, m.AnalysisGUID};
            const int fields =
                table->GetTableStructure() ? table->GetTableStructure()->GetFieldDefs()->Count() : 0;
            // The bound on the field count lets a table with fewer fields take what fits: with
            // five fields, type, category and message go into fields 2 to 4, and the ID and
            // analysis GUID are left out.
            for (int f = 0; f < 5 && f + 2 < fields; ++f)
                r->SetValue(f + 2, values[f]);
        }
    table->TableData()->WasUpdateC = true;
}

// Works in a fixed order: the analysis object and its GUID, its parameters, the ground mass, the
// foundation, the tables, and finally the saving of all three. A missing configuration is reported
// before any object is made; every later error goes through the handler at the end, which takes
// the objects back.
void TQuarvoKernelResultImporter::ImportResult(const TKernelResultFile& Result)
{
    const TYClass_Morvel_Config* config = MorvelConfigOf(&FGenerator);
    if (!config) throw EQuarvoError::CreateResFmt(4670, {Result.FileName});
    const QString analysisType = Result.AnalysisType.Attr(QStringLiteral("valueGUID"));
    const QString project = FGeneratorObject.ProjectID();
    const QString unitSystem = FGenerator.UnitSystemGUID();
    const bool post = FGenerator.AnalysisProcessType() == ganltp_postprocessing;
    // Declared outside the try block because the handler needs the IDs.
    QList<qint32> made;
    try {
        // The analysis result first, so that the others can name its GUID.
        TY_Quarvo* data = nullptr;
        QuarvoPtr<TYClass_QuarvoObject> analysisObject = NewResultObject(
            FDatabase, FAccess, post ? QStringLiteral("Y1GRPANL") : QStringLiteral("Y1GRANLY"), project, made,
            &data);
        auto* analysis = QuarvoCast<TYClass_MorvelO_AnalyseExecute>(data);
        if (!analysis) throw EQuarvoError::CreateResFmt(2013, {QStringLiteral("Y1GRANLY")});
        // The analysis type is read first: a file without one the
        // configuration knows keeps none of its objects.
        if (!Result.HasAnalysisType || !config->FindAnalyse(analysisType))
            throw EQuarvoError::CreateResFmt(4670, {Result.FileName});
        // The GUID is needed early, as ground mass and foundation enter it as their parent further
        // down.
        analysis->SetGUID(CreateGUIDString());
        // The analyses are copied from the generator, but their norms are thrown away. The norms
        // are put back below from the parameters of this file, so the result shows those it was
        // computed with and not the whole choice of the generator.
        analysis->MorvelO_Analyses()->AssignClass(FGenerator.MorvelO_Analyses());
        for (int i = 0; i < analysis->MorvelO_Analyses()->Count(); ++i)
            analysis->MorvelO_Analyses()->AnalyseAt(i)->ModelNorms()->FreeAll();
        // The value of the analysis type is only the fallback: the next line replaces it when the
        // file names the analysis. The tree name falls back in turn to whichever name was kept.
        analysis->SetName(Result.AnalysisType.Attr(QStringLiteral("value")));
        analysis->SetName(Or(Result.Analysis.Name, analysis->Name()));
        analysis->SetVariationName(Result.Analysis.Variation);
        analysis->SetFullName(Result.Analysis.FullName);
        analysis->SetTreeName(Or(Result.Analysis.TreeName, analysis->Name()));
        analysis->SetKernelName(Result.KernelName);
        analysis->SetKernelVersion(Result.KernelVersion);
        // Stored as days since 30 December 1899 with the time as a fraction of a day: 17 May 2024
        // at 06:00 is 45429.25. Without a valid run time the field is not set.
        if (Result.KernelRun.isValid())
            analysis->SetKernelRun(double(QDate(1899, 12, 30).daysTo(Result.KernelRun.date())) +
                                   Result.KernelRun.time().msecsSinceStartOfDay() / 86400000.0);
        analysis->SetExecuteMessage(Result.ExecuteMessage);
        analysis->SetUnitSystemGUID(unitSystem);
        for (const TKernelElement& p : Result.Analysis.Parameters) {
            // A parameter is tried as an input value first. Only if the configuration has no
            // property of its GUID is it looked up among the models of the analyses.
            if (AddValue(analysis->InputPropertiesValues(), p, *config, unitSystem)) continue;
            // A model of one of the result's analyses: its norm by XML name.
            const QString guid = p.Attr(QStringLiteral("guid"));
            for (int i = 0; !guid.isEmpty() && i < analysis->MorvelO_Analyses()->Count(); ++i) {
                TYClass_MorvelO_Analyse* a = analysis->MorvelO_Analyses()->AnalyseAt(i);
                const TYClass_Morvel_Analyse* definition = a ? a->AnalyseConfig() : nullptr;
                const TYClass_Morvel_Analyse_Models* models = definition ? definition->Models() : nullptr;
                for (int m = 0; models && m < models->Count(); ++m) {
                    const TYClass_Morvel_Analyse_Model* model = models->ModelAt(m);
                    // The search goes on after a match, so every copied analysis that has this
                    // model gets its own norm entry.
                    if (!model || !SameMorvelGUID(model->GUID(), guid)) continue;
                    auto* norm = a->ModelNorms()->AddClassToCollection<TYClass_MorvelO_ModelNorm>();
                    norm->SetModelGUID(model->GUID());
                    // The file gives the norm by XML name and the entry keeps its GUID; a value of
                    // "DA2" picks the norm with that XML name, whatever the case. If no norm
                    // matches, the entry has its model but no norm GUIDs set here.
                    for (int n = 0; n < model->Morvel_Norms()->Count(); ++n)
                        if (const TYClass_Morvel_Analyse_Norm* x = model->Morvel_Norms()->NormAt(n);
                            x &&
                            x->XMLName().compare(p.Attr(QStringLiteral("value")), Qt::CaseInsensitive) == 0)
                            norm->SetNormGUIDs(x->GUID());
                }
            }
        }

        // Both stay null when the file has no such part, which the profile function further down
        // accepts and answers with 0.
        const TYClass_InputPropertiesValues* massValues = nullptr;
        const TYClass_InputPropertiesValues* actionValues = nullptr;
        // Declared outside the block below because the object is still needed after it: massValues
        // is read for the profiles, and the object itself is saved at the end.
        QuarvoPtr<TYClass_QuarvoObject> massObject;
        if (Result.GroundModel.Present) {
            massObject = NewResultObject(FDatabase, FAccess, QStringLiteral("Y1GRGRM"), project, made, &data);
            auto* mass = QuarvoCast<TYClass_MorvelO_GroundMass>(data);
            if (!mass) throw EQuarvoError::CreateResFmt(2013, {QStringLiteral("Y1GRGRM")});
            mass->SetGUID(CreateGUIDString());
            mass->SetName(Or(Result.GroundModel.Name, QStringLiteral("Ground model")));
            mass->SetVariationName(Result.GroundModel.Variation);
            mass->SetFullName(Result.GroundModel.FullName);
            mass->SetTreeName(Or(Result.GroundModel.TreeName, mass->Name()));
            mass->SetUnitSystemGUID(unitSystem);
            // The result is not looked at: parameters whose GUID the configuration does not know
            // are passed over here.
            for (const TKernelElement& p : Result.GroundModel.Parameters)
                AddValue(mass->GroundModelPropertiesValues(), p, *config, unitSystem);
            massValues = mass->GroundModelPropertiesValues();
            for (const TKernelResultGroup& g : Result.GroundModel.Groups) {
                TYClass_MorvelO_GroundUnit* unit = mass->MorvelO_GroundUnits()->AddUnit();
                for (const TKernelElement& p : g.Parameters) {
                    // Three parameters are recognised by name and go into the unit's own fields;
                    // the rest are input values found by GUID.
                    const QString name = p.Attr(QStringLiteral("name"));
                    if (name == QLatin1String("zBot")) {
                        const double bottom = MorvelNumber(p.Attr(QStringLiteral("value")));
                        // A bottom that is not a number leaves the unit's bottom as it was made.
                        if (!std::isnan(bottom)) unit->SetBottomValue(bottom);
                    } else if (name == QLatin1String("groundType")) {
                        unit->SetGroundType(p.Attr(QStringLiteral("value")));
                    } else if (name == QLatin1String("groundBehaviour")) {
                        // The file's text is looked up in the dictionary and the code found is
                        // stored, while the ground type above is taken as it stands.
                        unit->SetGroundBehaviour(
                            config->DictionaryGroundBehaviour()->SEARCH_CodeStringByDefaultLong(
                                p.Attr(QStringLiteral("value")), true));
                    } else {
                        AddValue(unit->InputPropertiesValues(), p, *config, unitSystem);
                    }
                }
            }
            // The link runs both ways: the analysis names the ground mass here, and the ground
            // mass gets the analysis as its parent below.
            analysis->SetGroundMassGUIDs(mass->GUID());
            MarkResult(*massObject, analysis->GUID(), mass->GUID(), mass->TreeName());
        }

        QuarvoPtr<TYClass_QuarvoObject> actionObject;
        if (Result.Action.Present) {
            actionObject =
                NewResultObject(FDatabase, FAccess, QStringLiteral("Y1GRACTN"), project, made, &data);
            auto* action = QuarvoCast<TYClass_MorvelO_Foundation>(data);
            if (!action) throw EQuarvoError::CreateResFmt(2013, {QStringLiteral("Y1GRACTN")});
            action->SetGUID(CreateGUIDString());
            action->SetName(Or(Result.Action.Name, QStringLiteral("Foundation")));
            action->SetVariationName(Result.Action.Variation);
            action->SetFullName(Result.Action.FullName);
            action->SetTreeName(Or(Result.Action.TreeName, action->Name()));
            action->SetUnitSystemGUID(unitSystem);
            actionValues = action->InputPropertiesValues();
            // The foundation type comes as a parameter too. It is no input property, so it falls
            // through to the second test and is recognised by its GUID among the configured types.
            for (const TKernelElement& p : Result.Action.Parameters) {
                if (AddValue(action->InputPropertiesValues(), p, *config, unitSystem)) continue;
                if (config->FindFoundationType(p.Attr(QStringLiteral("guid"))))
                    action->SetFoundationTypeGUID(p.Attr(QStringLiteral("guid")));
            }
            for (const TKernelResultGroup& g : Result.Action.Groups) {
                // Each group of the file becomes a section with its own set of values, apart from
                // those of the whole foundation.
                TYClass_InputPropertiesValues* section = action->SubInputPropertyValues()->AddSection();
                for (const TKernelElement& p : g.Parameters)
                    AddValue(section, p, *config, unitSystem);
            }
            analysis->SetActionGUIDs(action->GUID());
            MarkResult(*actionObject, analysis->GUID(), action->GUID(), action->TreeName());
        }

        const TYClass_Morvel_Analyse* type = config->FindAnalyse(analysisType);
        // Has to come before the profiles, because it empties the object's sequences first.
        AddKernelDataSequences(*analysisObject, Result, type ? type->ParameterTranslations() : nullptr);
        // The profiles of the inputs beside the computed series (none
        // without a data set of several series).
        if (Result.HasDataSet) {
            AddKernelProfileSequences(*analysisObject, massValues, QStringLiteral("GM "));
            AddKernelProfileSequences(*analysisObject, actionValues, QStringLiteral("FD "));
        }
        AddKernelXYTables(*analysisObject, Result);
        // The analysis result hangs below the generator, as the other two hang below it.
        MarkResult(*analysisObject, FGenerator.GUID(), analysis->GUID(), analysis->TreeName());
        analysisObject->GENDATA_SetFieldContent(QStringLiteral("ANTYPEGUID"), analysisType, false, true);
        // Saving waits until everything is filled, so an error in reading the file comes before
        // the first save. A part the file does not have is a null pointer and is skipped. Ground
        // mass and foundation are saved before the analysis that names them.
        for (TYClass_QuarvoObject* o : {massObject.get(), actionObject.get(), analysisObject.get()})
            if (o)
                FAccess.OBJECT_SaveData(FDatabase, *o,
                                        SaveLOCOption(slo_CalcUpdateFlags) | SaveLOCOption(slo_History));
    } catch (...) {
        // None of this file's objects stays.
        for (qint32 id : made) {
            // Each deletion has its own handler, so that one that fails does not keep the others
            // from being tried.
            try {
                FAccess.OBJECT_Delete(FDatabase, project, id, DeleteObjectOption(doopt_WithoutMeasurements));
            } catch (...) {
                // The first error is the one to report.
            }
        }
        // The inner handlers have ended by now, so this passes on the error that started the
        // clean-up and not one from a deletion.
        throw;
    }
    // Reached only when all went well, so Created lists just the objects that stay.
    Created << made;
}
