#include "app/Quarvo_ProgramStartup.h"

#include "app/Quarvo_DataSeqLayoutCalculation.h"
#include "app/Quarvo_GeotechOperationParams.h"
#include "app/Quarvo_HelpPictures.h"
#include "app/Quarvo_LayerPreviewGraphic.h"
#include "app/Quarvo_MesdataBuilders.h"
#include "app/Quarvo_ObjectManagerLookup.h"

#include "app/TQuarvoProgramStart.h"

#include "commands/customer/Quarvo_CommandsCustomer.h"
#include "commands/customer/Quarvo_CommandsCustomerTables.h"
#include "commands/database/Quarvo_CommandsDatabase.h"
#include "commands/plugins/Quarvo_CommandsPlugins.h"
#include "commands/projects/Quarvo_CommandsProjects.h"
#include "commands/system/Quarvo_CommandsSystem.h"
#include "core/EQuarvoError.h"
#include "core/QuarvoLog.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/legacy/SV_ImExFilterSet.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"
#include "documents/model/TQuarvoDocumentServices.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/download/Quarvo_HTTP.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "foundation/users/TYClass_SystemPaperSizes.h"
#include "foundation/users/TYClass_UserRestrictions.h"
#include "foundation/users/TYClass_UsersAndGroups.h"
#include "geotech/frames/Quarvo_GeotechFrames.h"
#include "geotech/model/Quarvo_GeotechClasses.h"
#include "geotech/model/TYClass_Morvel_Config.h"
#include "gis/Quarvo_GisClasses.h"
#include "gis/kernel/TGisKernelServices.h"
#include "gis/maps/Quarvo_MapClasses.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TGRF_UserPalettesREG.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TYClass_ACADColors.h"
#include "graphics/charts/Quarvo_ChartsClasses.h"
#include "graphics/charts/legacy/Quarvo_LegacyChartConverter.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/frames/Quarvo_GraphicsFramesClasses.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "graphics/legacy/Quarvo_LegacyGraphicConverter.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/logs/TYClass_QuarvoObjectGraphics.h"
#include "graphics/logs/elements/Quarvo_GraphicsLogsElementsClasses.h"
#include "graphics/logs/section/Quarvo_GraphicsLogsSectionClasses.h"
#include "graphics/logs/siteplan/Quarvo_GraphicsLogsSitePlanClasses.h"
#include "graphics/operations/Quarvo_GraphicsOperationsClasses.h"
#include "graphics/quickview/Quarvo_GraphicsQuickViewClasses.h"
#include "graphics/quickview/TYClass_QVLayouts.h"
#include "graphics/reports/Quarvo_ReportsClasses.h"
#include "graphics/reports/TQuarvoExcelSpreadsheet.h"
#include "graphics/reports/TYClass_ReportPlugins.h"
#include "help/TYClass_QuarvoDeveloperDocumentation.h"
#include "model/conversion/Quarvo_ConversionClasses.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "model/dictionaries/grounddescriptions/TUGLConfigs.h"
#include "model/exports/Quarvo_ExportsClasses.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/import/Quarvo_MeasurementsImportClasses.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_DataSeqImportFilters.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MesValueExtensions.h"
#include "model/objects/IQuarvoEditCoordinateServices.h"
#include "model/objects/IQuarvoObjectTextServices.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objects/access/TQuarvoObjectDatabaseServices.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeUpdates.h"
#include "model/publications/Quarvo_PublicationsClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "model/queries/layer/TSVQ_LayerQueries.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_YQSystemQueries.h"
#include "model/xmlexport/Quarvo_XmlExportClasses.h"
#include "ui/charts/Quarvo_UICharts.h"
#include "ui/comparison/Quarvo_CompareViews.h"
#include "ui/conversion/TFunc_EditObjConvertConfig.h"
#include "ui/documents/TADCMan.h"
#include "ui/editors/DLG_MaskEdit.h"
#include "ui/editors/object/DlgSelectEPSGCode.h"
#include "ui/editors/object/Dlg_NewBarCodeRecord.h"
#include "ui/editors/object/FRM_DLG_Language.h"
#include "ui/editors/object/QuarvoMapGeometryEditor.h"
#include "ui/editors/object/Quarvo_ObjectEditor.h"
#include "ui/editors/object/TBAS_EDITOR_ObjectCommands.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/grid/TYClass_QuarvoCxUserView.h"
#include "ui/graphics/Quarvo_GraphicEditor.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/graphics/basic/Meth_EditSignAndSymb.h"
#include "ui/graphics/frames/FRM_GraphicElementAttributes.h"
#include "ui/graphics/frames/FRM_QVCLinked.h"
#include "ui/graphics/frames/Quarvo_GraphicFrames.h"
#include "ui/logs/Quarvo_UILogs.h"
#include "ui/main/Quarvo_MainClasses.h"
#include "ui/main/TFunc_ObjectManager.h"
#include "ui/main/TYOM_ObjectGroups.h"
#include "ui/main/YOM_DocumentArchiveModel.h"
#include "ui/maps/FRM_RUZA_WebServerConfig.h"
#include "ui/maps/TMethRUZA.h"
#include "ui/maps/TMethWebMap.h"
#include "ui/maps/TYClass_RUZA_MapAction.h"
#include "ui/maps/frames/MapPropertyFrames.h"
#include "ui/measurementdefs/Quarvo_MeasurementDefs.h"
#include "ui/measurements/Quarvo_MeasurementEditor.h"
#include "ui/measurements/editor/TMES_Editor.h"
#include "ui/measurements/import/TMeth_Import_MeasurementData.h"
#include "ui/measurements/import/TQuarvoImportFilePreviewSource.h"
#include "ui/model/DLG_GRF_GISAttributDef.h"
#include "ui/model/Quarvo_ModelEditors.h"
#include "ui/publications/Quarvo_PublicationsUI.h"
#include "ui/queries/Quarvo_QueryEditors.h"
#include "ui/queries/SelectorParams.h"
#include "ui/queries/TDLGSVQ.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QtDebug>

#include <memory>

// The dictionary-database library's header defines a load-option type of the
// same name as the object types' installation header does; the one routine
// needed here is declared instead of including it.
void RegisterQuarvoDictionaryDatabaseServices();

namespace {

// The global objects no library keeps itself.
struct TProgramGlobals {
    QuarvoPtr<TYClass_SystemStructures> SystemStructures;
    QuarvoPtr<TYClass_DictionaryRegistration> DictionaryRegistration;
    std::unique_ptr<TUGLConfigs> UGLConfigs;
    std::unique_ptr<TUGLConfigsInstallation> UGLConfigsInstalled;
};

TProgramGlobals& ProgramGlobals()
{
    static TProgramGlobals globals;
    return globals;
}

QString SyslibFolder()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config) throw EQuarvoError::CreateStr(QStringLiteral("The configuration has not been created."));
    return config->ConfigSystem()->SyslibFolder();
}

QString ConfigFolder()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    if (!config) throw EQuarvoError::CreateStr(QStringLiteral("The configuration has not been created."));
    return config->ConfigSystem()->ConfigFolder();
}

TQuarvoStartupStep Row(int Step, const char* Name, bool Dotted, std::function<void()> Make,
                       TQuarvoStepFailure Rule = TQuarvoStepFailure::Passes, std::function<void()> Undo = {})
{
    TQuarvoStartupStep s;
    s.Step = Step;
    s.Name = QString::fromLatin1(Name);
    s.ProcessMessagesAfter = Dotted;
    s.OnFailure = Rule;
    s.Make = std::move(Make);
    s.Undo = std::move(Undo);
    return s;
}

void FreeSystemStructures()
{
    SetQuarvoSystemStructures(nullptr);
    ProgramGlobals().SystemStructures.reset();
}

// Building the structures of the system tables is a tenth of the program's
// own work before its window shows, and nothing there needs them: they are
// made when first asked for (opening a database, a table's defaults), on
// whichever thread asks first.
void DeferSystemStructures()
{
    FreeSystemStructures();
    SetQuarvoSystemStructuresMaker([]() -> const TYClass_SystemStructures* {
        ProgramGlobals().SystemStructures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        QuarvoStartupReport(QStringLiteral("deferred made: system structures"));
        return ProgramGlobals().SystemStructures.get();
    });
    QuarvoStartupReport(QStringLiteral("deferred to first use: system structures"));
}

void FreeDictionaryRegistration()
{
    if (QuarvoGlobalDictionaryRegistration() == ProgramGlobals().DictionaryRegistration.get())
        SetQuarvoGlobalDictionaryRegistration(nullptr);
    ProgramGlobals().DictionaryRegistration.reset();
}

void FreeUGLConfigs()
{
    ProgramGlobals().UGLConfigsInstalled.reset();
    ProgramGlobals().UGLConfigs.reset();
}

void CreateRootsOfStepOne()
{
    CreateQuarvoObjectTypeDefinitions();
    FreeUGLConfigs();
    ProgramGlobals().UGLConfigs = std::make_unique<TUGLConfigs>();
    ProgramGlobals().UGLConfigsInstalled =
        std::make_unique<TUGLConfigsInstallation>(*ProgramGlobals().UGLConfigs);
    CreateInputMaskRegistration();
    // The dictionary registration, the measurement description and the
    // system queries are made by the routines that load them (steps 5, 8
    // and 12): their libraries create and fill them in one go.
}

void CheckSyslibFolder()
{
    const QString syslib = SyslibFolder();
    if (!QFileInfo(syslib).isDir())
        throw EQuarvoError::CreateResFmt(5032, {QStringLiteral("\r\n\r\n") + syslib});
}

void LoadDictionaries()
{
    const QString syslib = SyslibFolder();
    FreeDictionaryRegistration();
    TUGLConfigs* configs = ProgramGlobals().UGLConfigs.get();
    ProgramGlobals().DictionaryRegistration = CreateQuarvoDictionaryRegistration(
        syslib, configs ? configs->StartupHook(QuarvoObjectTypeDefinitions(), syslib)
                        : TAddConfigurationDictionaries{});
}

void LoadUsersAndRestrictions()
{
    CreateUsersAndGroups();
    TYClass_UsersAndGroups::LoadConfigFile();
    CreateMethodRestrictionConfig();
    TYClass_MethodRestrictionConfig::LoadConfigFile();
}

void ResetDataSeqImportFilters()
{
    if (TYClass_DataSeqImportFiltersDefs* filters = QuarvoDataSeqImportFilters()) {
        filters->ResetProperties();
        filters->InitDefaultFilters();
    }
}

void LoadLegacyImExFilters()
{
    const QString syslib = SyslibFolder();
    // The objects never keep a set that the load frees, also when it raises.
    SetQuarvoSEPFilters(nullptr);
    if (!LoadImExFilters(syslib))
        qInfo().noquote() << QStringLiteral("%1%2 is not there: the SEP import and export filters are empty")
                                 .arg(syslib, QString::fromLatin1(kImExFiltersFileName));
    SetQuarvoSEPFilters(QuarvoImExFilters());
}

// The symbol and sign libraries and the AutoCAD colour table from the system
// library folder, and the user palettes of the palette folder.
void LoadSignLibrariesAndColours()
{
    // In the order the preferences dialog rebuilds them, which runs this step.
    CreateQuarvoSymReg(SyslibFolder());
    CreateQuarvoSgnReg(SyslibFolder(), QuarvoTranslationTypeCatalogue().GetCurrentUILanguageSignTable());
    InitializeACADColors(SyslibFolder());
    LoadUserPalettes();
}

// How long the end waits for a quick-view loader still reading its file.
constexpr int kQVLoaderEndMs = 10000;

// The tree goes first, which stops its retry timers, so that no loader
// starts any more; a load under way keeps its document until it completes.
// Its completion and its hand-overs run on this thread, so the wait serves
// them until every loader thread has ended, before the registries the
// documents use are freed.
void FreeQVLayoutsAndLoaders()
{
    FreeGlobalQVLayouts();
    if (!WaitForQVLoaders(kQVLoaderEndMs))
        qCWarning(lcQuarvo) << "quick-view loaders still running at the end";
}

void ConnectGlobalEvents()
{
    TYClass_InputMaskRegistration* masks = QuarvoInputMaskRegistration();
    const TYClass_ObjectTypeDefinitions* types = QuarvoObjectTypeDefinitions();
    if (masks && types) BindInputMaskTranslation(*masks, *types);
    if (TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration())
        registration->OnGLOBAL_MeasurementDescription_DictionaryUsed =
            [](const TYClass_DictionaryRegistrationItem& I) {
                const TYClass_MeasurementDescription* d = QuarvoMeasurementDescription();
                return !d || d->GLOBAL_Event_DictionaryUsed(I);
            };
}

}  // namespace

TQuarvoSystemStartupTable QuarvoProgramStartupTable()
{
    TQuarvoSystemStartupTable t;
    t.GlobalObjects = {
        Row(1, "translation types", false, InstallQuarvoTranslationTypes),
        Row(2, "application object", false, [] { CreateQuarvoApplication(); }),
        Row(3, "structure definition", false, [] { CreateQuarvoStructureDefinition(); }),
        Row(4, "system structures", false, DeferSystemStructures),
        Row(5, "temporary-file list", false, InitTempFileList),
        Row(6, "download client", false, CreateQuarvoHTTP),
        // The tree itself is made on first use; the lock its loaders share now.
        Row(7, "quick-view layout cache", false, [] { (void)QVLoaderLock(); }),
        Row(8, "colour, pen style and brush style palettes", false, CreateGraphicPalettes),
    };
    t.SystemRegistries = {
        Row(1, "object types, ground-description configurations and input masks created", false,
            CreateRootsOfStepOne),
        Row(2, "system library folder", false, CheckSyslibFolder),
        Row(3, "object types", true, [] { LoadQuarvoObjectTypeDefinitions(SyslibFolder()); }),
        Row(4, "object-type updates", false, CreateObjectTypeUpdates),
        Row(5, "dictionaries and ground-description configurations", true, LoadDictionaries),
        // Sorting and the Russian endings are the last part of the
        // registration's own start-up routine in step 5.
        Row(6, "dictionary order and Russian endings", false, [] {}),
        Row(7, "input masks", true, LoadInputMaskRegistration),
        Row(8, "measurement data model", true, [] { CreateQuarvoMeasurementDescription(SyslibFolder()); }),
        Row(
            9, "measurement value extensions", true,
            [] {
                if (!CreateQuarvoMesValueExtensions(SyslibFolder()))
                    throw EQuarvoError::CreateStr(
                        QStringLiteral("The measurement value extensions could not be read."));
            },
            TQuarvoStepFailure::FreeAndGoOn, FreeQuarvoMesValueExtensions),
        Row(10, "symbol and sign libraries, AutoCAD colours and user palettes", true,
            LoadSignLibrariesAndColours),
        Row(11, "users, groups and method restrictions", true, LoadUsersAndRestrictions),
        Row(12, "system queries", true, [] { CreateQuarvoSystemQueries(); }),
        // Loaded, its input properties' units prepared and its code lists
        // published; a missing file is an empty configuration.
        Row(13, "geotechnical-analysis configuration", true, CreateQuarvoMorvelConfig),
        // Loaded once from "GrainConf.yxc" of the CONFIG folder; a missing
        // file is an empty catalogue.
        Row(14, "grain-size configuration", true, [] { QuarvoGrainConfiguration()->LoadConfigFile(); }),
        Row(
            15, "data-sequence import filters", true,
            [] { CreateQuarvoDataSeqImportFilters(SyslibFolder()); }, TQuarvoStepFailure::ResetAndGoOn,
            ResetDataSeqImportFilters),
        Row(16, "SEP import and export filters", false, LoadLegacyImExFilters),
        Row(17, "layer queries", false, [] { CreateQuarvoLayerQueries(QuarvoObjectTypeDefinitions()); }),
        Row(18, "publications", false, InstallQuarvoPublications),
        // The "ReportPlugins" sections of the program's ini file; a plug-in
        // that cannot be read is simply not offered.
        Row(
            19, "report plug-ins", false,
            [] {
                if (const TYClass_QuarvoConfig* config = QuarvoConfig();
                    config && !config->QuarvoIniFileName().isEmpty())
                    QuarvoReportPlugins().ReadFromConfig(config->QuarvoIniFileName());
            },
            TQuarvoStepFailure::Ignored),
        Row(20, "system paper sizes", false, [] { CreateSystemPaperSizes()->LoadFromSyslib(); }),
        Row(21, "unit catalogue", false, [] { CreateQuarvoGUnitSystem(ConfigFolder()); }),
        Row(22, "unit systems", false, [] { CreateQuarvoUnitSystems(SyslibFolder()); }),
        Row(23, "current unit system", false,
            [] {
                SetCurrentUserUnitSystem(RegReadString(QStringLiteral("UserSettings\\"),
                                                       QStringLiteral("UnitConversion\\"),
                                                       QStringLiteral("UnitSystem"), QString()));
            }),
        Row(24, "dictionary and input-mask events", false, ConnectGlobalEvents),
    };
    t.FreeRegistries = {
        {QStringLiteral("dictionary registration"), FreeDictionaryRegistration},
        {QStringLiteral("input mask registration"), FreeInputMaskRegistration},
        {QStringLiteral("object types"), FreeQuarvoObjectTypeDefinitions},
        {QStringLiteral("object-type updates"), FreeObjectTypeUpdates},
        {QStringLiteral("SEP import and export filters"),
         [] {
             SetQuarvoSEPFilters(nullptr);
             FreeImExFilters();
         }},
        {QStringLiteral("data-sequence import filters"), FreeQuarvoDataSeqImportFilters},
        {QStringLiteral("ground-description configurations"), FreeUGLConfigs},
        {QStringLiteral("geotechnical-analysis configuration"), FreeQuarvoMorvelConfig},
        {QStringLiteral("users and groups"), FreeUsersAndGroups},
        {QStringLiteral("method restrictions"), FreeMethodRestrictionConfig},
        {QStringLiteral("grain-size configuration"), FreeQuarvoGrainConfiguration},
        {QStringLiteral("symbol libraries"), FreeQuarvoSymReg},
        {QStringLiteral("sign libraries"), FreeQuarvoSgnReg},
        {QStringLiteral("AutoCAD colours"), FreeACADColors},
        {QStringLiteral("user palettes"), FreeUserPalettes},
        {QStringLiteral("layer queries"), FreeQuarvoLayerQueries},
        {QStringLiteral("publications"), FreeQuarvoPublications},
        {QStringLiteral("system queries"), FreeQuarvoSystemQueries},
        {QStringLiteral("measurement data model"), FreeQuarvoMeasurementDescription},
        {QStringLiteral("measurement value extensions"), FreeQuarvoMesValueExtensions},
        {QStringLiteral("report plug-ins"), [] { QuarvoReportPlugins().FreeAll(); }},
        {QStringLiteral("system paper sizes"), FreeSystemPaperSizes},
        {QStringLiteral("unit catalogue"), FreeQuarvoGUnitSystem},
        {QStringLiteral("unit systems"), FreeQuarvoUnitSystems},
    };
    t.FreeGlobals = {
        {QStringLiteral("application object"), FreeQuarvoApplication},
        {QStringLiteral("structure definition"), FreeQuarvoStructureDefinition},
        {QStringLiteral("system structures"), FreeSystemStructures},
        {QStringLiteral("temporary files"), DoneTempFileList},
        {QStringLiteral("download client"), FreeQuarvoHTTP},
        {QStringLiteral("quick-view layout cache"), FreeQVLayoutsAndLoaders},
        {QStringLiteral("palettes"), FreeGraphicPalettes},
        // The catalogue of translation types lives until the program ends.
        {QStringLiteral("translation types"), {}},
    };
    return t;
}

void DoneQuarvoQVLayouts()
{
    if (TYClass_QVLayouts* tree = GlobalQVLayouts()) {
        try {
            tree->Config()->REGSave(CRG_FullSave);
        } catch (...) {
            // Settings that cannot be written do not keep the tree and its loaders alive.
            QuarvoLogCaught(u"quick-view configuration");
        }
    }
    FreeQVLayoutsAndLoaders();
}

void RegisterQuarvoProgramClasses()
{
    // Each library adds its routine to its group; the three routines then
    // bind every persistent class to its ID.
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    AddQuarvoTablesClassRegistration();
    AddQuarvoGraphicsBasicClassRegistration();
    AddQuarvoGraphicsElementClassRegistration();
    AddQuarvoGraphicsStandardElementClassRegistration();
    // The graphic documents and their object frames, read from their files
    // by class name (the layer preview's layout template among them).
    AddQuarvoGraphicsDocumentClassRegistration();
    AddQuarvoGraphicsFramesClassRegistration();
    AddQuarvoGraphicsLogsClassRegistration();
    AddQuarvoGraphicsLogsElementsClassRegistration();
    AddQuarvoGraphicsLogsSectionClassRegistration();
    AddQuarvoGraphicsLogsSitePlanClassRegistration();
    // The chart definitions a chart element stores.
    AddQuarvoChartsClassRegistration();
    // The report definitions and the computed and drawn reports' classes.
    AddQuarvoReportsClassRegistration();
    AddQuarvoGraphicsOperationsClassRegistration();
    // A document's quick-view configuration (and the tree of quick-view
    // layouts) is read by class like the rest of the document; the same
    // routine installs the service through which a document's texts and
    // variables reach its quick-view settings.
    AddQuarvoGraphicsQuickViewClassRegistration();
    AddQuarvoObjectTypesClassRegistration();
    AddQuarvoDictionariesClassRegistration();
    AddQuarvoMeasurementsModelClassRegistration();
    // The geotechnical input properties and value sets, which layer queries
    // and their log operations keep.
    AddQuarvoGeotechClassRegistration();
    AddQuarvoDatabaseClassRegistration();
    AddQuarvoObjectsClassRegistration();
    AddQuarvoObjectsAccessClassRegistration();
    // The object conversions: code transformers, ".CNV" files, the converter.
    AddQuarvoConversionClassRegistration();
    AddQuarvoGisClassRegistration();
    // The map classes, in the map group of the registrations.
    AddQuarvoRUZAClassRegistration();
    AddQuarvoQueriesClassRegistration();
    AddQuarvoPublicationsClassRegistration();
    AddQuarvoXmlExportClassRegistration();
    AddQuarvoExportsClassRegistration();
    AddQuarvoHelpClassRegistration();
    AddQuarvoMeasurementsImportClassRegistration();
    AddQuarvoGridClassRegistration();
    AddQuarvoMainClassRegistration();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoClasses();
    RegisterQuarvoMapClasses();
    // The services an opened database reaches its model libraries through.
    RegisterQuarvoObjectTypeDatabaseServices();
    RegisterQuarvoDictionaryDatabaseServices();
    RegisterQuarvoMeasurementDatabaseServices();
    RegisterQuarvoObjectDatabaseServices();
    RegisterQuarvoQueryDatabaseServices();
    // The document archive: the database's document services and the
    // object manager's documents nodes.
    RegisterQuarvoDocumentDatabaseServices();
    InstallQuarvoDocumentArchive();
    InstallQuarvoObjectMacroTranslation();
    // RTF texts of macros are documents of the rich-text object.
    InstallQuarvoRTFTextFactory();
    // Objects loaded for a graphic get their project fields and class data
    // prepared, and every object frame group its object-graphics service.
    InstallQuarvoObjectGraphics();
    // Documents, layout lists and user palettes of the older program
    // generation are converted when they are opened, their business charts
    // into time-line charts.
    InstallQuarvoLegacyGraphicConverters();
    RegisterLegacyChartConverter();
    // The windows of the methods built so far.
    RegisterQuarvoObjectManagerFunctions();
    RegisterQuarvoDatabaseCommands();
    // The plug-in host: the reader of "plugins.cfg" and the plug-in commands.
    RegisterQuarvoPluginCommands();
    RegisterQuarvoProjectCommands();
    // The customer's dictionary comparisons, table editors and DIRW projects.
    RegisterQuarvoCustomerTableCommands();
    RegisterQuarvoSystemCommands();
    // The customer commands of the database node.
    RegisterQuarvoCustomerCommands();
    RegisterQuarvoObjectEditor();
    // The object-query builder, the query commands and the parameter and
    // sequence dialogs the query runs ask for.
    RegisterQuarvoQueryEditors();
    // The object data editor's layer-query button opens the preview.
    SetBasLayerQueryPreview(ShowLayerQueryPreview);
    // The graphic frames ask the query editors' typed input for a selector's parameter.
    SetEditSelectorParam([](TYClass_Selector& Selector, const QString& Caption, QPoint At) {
        return EditSelectorParam(Selector, Caption, At);
    });
    RegisterQuarvoMeasurementEditor();
    // The windows the help draws beside their pages.
    RegisterQuarvoHelpPictures();
    // The measurement editor's input-language button opens the object data
    // editors' dialog; the editor has no object type, so no category.
    TMES_Editor::InputLanguageDialog = [](QPoint At) { return SelectInputLanguage(At, false, QString()); };
    TMES_Editor::CodeScanDialog = ScanBarCode;
    // The import wizard (154, 54) and the automatic import (128).
    RegisterQuarvoMeasurementImport();
    // The measurement import reads workbooks, Access tables and shapefiles
    // through the query editors' file preview.
    RegisterQuarvoImportFilePreviewSource();
    // The frames of the system data types that its data-type command opens.
    RegisterQuarvoMeasurementDefFrames();
    // The conversion frames and the editor of an object type's conversion file.
    RegisterQuarvoConversionEditors();
    // The compare views, also the view of the class compare dialog.
    RegisterQuarvoCompareViews();
    // The publication window (95) and the publication frames.
    RegisterQuarvoPublicationsUI();
    RegisterQuarvoDocumentManager();
    // The code search, the SEP3 dialogs and the other pickers of the model
    // editors, which the mask editor, the record grids and the query editors
    // reach through their hooks; the model editors' frames.
    registerModelEditorServices();
    registerModelEditorFrames();
    // The geotechnical frames and the dialogs of their hooks.
    registerGeotechServices();
    registerGeotechFrames();
    // The graphic editor's attribute command chooses the attribute structure
    // in the model editors' dialog and applies it to the graphic itself.
    TGRF_MAIN::SetAttributeDefinitionDialog(
        [](QString& Descriptor) { return ChooseGraphicAttributeStructure(Descriptor); });
    // The frames of the web map servers, the map view method and the map
    // window's start-page actions.
    RegisterQuarvoMapFrames();
    // The map property frames; their EPSG buttons open the coordinate-system
    // dialog at the code the frame shows.
    RegisterQuarvoMapPropertyFrames([](int& Code) {
        TDlgSelectEPSGCode dialog(QApplication::activeWindow());
        QList<TQuarvoCoordSystemEntry> systems, user;
        if (const IQuarvoEditCoordinateServices* services = QuarvoEditCoordinateServices()) {
            systems = services->GetCoordSystemCatalogue();
            if (const TYClass_QuarvoConfig* config = QuarvoConfig())
                user = UserCoordSystems(*services, config->ConfigSystem()->ConfigFolder());
        }
        dialog.Prepare(systems, user, Code);
        dialog.Check_DoNotShowAgain->setVisible(false);
        dialog.MoveToParentCenter();
        if (dialog.exec() != QDialog::Accepted) return false;
        Code = dialog.EPSGCode();
        return true;
    });
    RegisterQuarvoMapMethods();
    RegisterQuarvoMapWindow();
    RegisterQuarvoMapActionClasses();
    // The object editor's map preview draws and moves geometries with the
    // maps' geometry editor.
    InstallQuarvoMapGeometryEditor();
    // The layer preview of the object data editor draws with a graphic
    // document; its layout calculations of data sequences run in one.
    InstallQuarvoLayerPreviewGraphic();
    InstallQuarvoDataSeqLayoutCalculation();
    // The data-sequence column's measurement and query curves and the
    // measurement macros of variable texts come from the charts.
    InstallQuarvoMesdataBuilders();
    // The document's and the measurement model's workbooks are written and
    // read by the spreadsheet adapter.
    InstallQuarvoSpreadsheetFactories();
    RegisterQuarvoGraphicEditor();
    // The element frames join the frames the registry links later.
    RegisterQuarvoGraphicFrames();
    // The section's frames and tool windows join them.
    RegisterQuarvoLogFrames();
    // The chart and time-line frames join them; their time dialog serves
    // the quick settings' date fields.
    RegisterQuarvoChartFrames();
    // The object frame's binding frame lists its project's locations from
    // the object manager.
    InstallQuarvoObjectManagerLookup();
    // A graphic element's attribute record is edited in the mask dialog of
    // the object editors.
    SetGrfAttributeMaskEdit(ExecuteDlgMaskEdit);
    RegisterQuarvoGraphicsBasicMethods();
    // Deleted objects leave the stored object groups.
    InstallQuarvoObjectGroups();
    // Copies and the formula run calculate the object types' formulas.
    InstallQuarvoObjectFormulas();
    // Coordinate systems by EPSG code, GIS files and map sheets for the
    // editors and the sections.
    InstallQuarvoGisKernelServices();
    // A geothermic log operation's values follow its query's definitions.
    InstallQuarvoGeotechOperationParams();
}
