/*
 * Runs the system tree's settings windows from one table. A row of SystemLauncherRows gives, for a
 * method ident, the check of the node, the function that opens the object, and the captions, sizes
 * and options of the dialog. TFunc_SystemLauncher finds its row when constructed; PrepareNode runs
 * the check, which may store data in the launcher, and ExecuteModalOK then opens, shows and, after
 * OK in an editable view, writes. An open function returns a TSystemLaunch, whose Owned objects
 * live until the write is done and whose Write holds plain pointers to them.
 */
#include "commands/system/Func_SystemLaunchers.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "foundation/users/TYClass_SystemConfig.h"
#include "foundation/users/TYClass_SystemPaperSizes.h"
#include "foundation/users/TYClass_UsersAndGroups.h"
#include "geotech/model/TYClass_Morvel_Config.h"
#include "graphics/grainsize/TYClass_GrainConfiguration.h"
#include "model/conversion/TYClass_ObjectConvertConfig.h"
#include "model/dictionaries/TYClass_DictionaryExport.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_DataSequenceTypes.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TYOMSY_System.h"

#include <QFileInfo>

namespace {

// Created on first use and empty until SetSystemLauncherDialog fills it. An empty function means
// that the real property dialog is shown.
TSystemLauncherDialog& LauncherDialog()
{
    static TSystemLauncherDialog dialog;
    return dialog;
}

const TYClass_QuarvoConfigSystem* LauncherConfigSystem()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    return config ? config->ConfigSystem() : nullptr;
}

QString SyslibFile(const QString& Name)
{
    const TYClass_QuarvoConfigSystem* system = LauncherConfigSystem();
    // Folder and name are joined as they are, so the folder has to end with its separator. An
    // empty result means that no system library folder is known; an empty name gives the folder
    // itself.
    return system && !system->SyslibFolder().isEmpty() ? system->SyslibFolder() + Name : QString();
}

template <class Node>
bool NodeIs(TFunc_SystemLauncher& L)
{
    // Also false when there is no node at all, because a dynamic_cast of a null pointer gives
    // null.
    return dynamic_cast<Node*>(L.YOMClass()) != nullptr;
}

// ---- The checks -----------------------------------------------------------------------------

bool CheckObjectType(TFunc_SystemLauncher& L)
{
    // Two casts: the node must be an object type, and the launcher must be the class that has the
    // field for its descriptor. OpenDataSequenceTypes reads that field later.
    auto* node = dynamic_cast<TYOMSY_ObjectType*>(L.YOMClass());
    auto* self = dynamic_cast<TFunc_EditDataSequenceTypes*>(&L);
    if (!node || !self || node->ObjectTypeDesc.isEmpty()) return false;
    self->FObjecttypeDesc = node->ObjectTypeDesc;
    return true;
}

bool CheckMorvel(TFunc_SystemLauncher&)
{
    // The refusal shows its own message, so the check has nothing more to tell. The node is not
    // looked at here.
    return !RefuseWhileMethodsOpen(4972);
}

bool CheckUsers(TFunc_SystemLauncher&)
{
    return !RefuseWhileMethodsOpen(4207);
}

bool CheckDictionary(TFunc_SystemLauncher& L)
{
    auto* node = dynamic_cast<TYOMSY_Dictionary*>(L.YOMClass());
    auto* self = dynamic_cast<TFunc_DRIL_EditSingle*>(&L);
    // A dictionary node without a registration item has nothing to edit and is refused.
    if (!node || !self || !node->RegistrationItem) return false;
    // A plain pointer: the item must outlive the launcher's run, as OpenOneDictionaryOptions uses
    // it without owning it.
    self->FRegItem = node->RegistrationItem.get();
    return true;
}

// ---- What each shows and writes ---------------------------------------------------------------

TSystemLaunch OpenUnitSystems(TFunc_SystemLauncher&)
{
    TSystemLaunch launch;
    TYClass_UnitSystemsHolder* holder = QuarvoUnitSystems();
    const QString file = SyslibFile(QStringLiteral("ZAVAZEVEDEDIRIDEVA.SYS"));
    // A launch without Shown is how the open functions say that there is nothing to show:
    // ExecuteModalOK then returns without a window.
    if (!holder || !holder->GetUnitSystems() || file.isEmpty()) return launch;
    // The copy keeps its place below the holder, so that its systems know
    // which of them are predefined.
    launch.Owned.push_back(holder->GetUnitSystems()->CreateCopy());
    // The pointer stays valid when the launch is returned, since moving the vector moves the
    // owning pointers and not the objects.
    TY_Quarvo* copy = launch.Owned.back().get();
    launch.Shown = copy;
    // The edited copy goes into the holder first, because the file is written from what the holder
    // then contains.
    launch.Write = [holder, copy, file] {
        holder->GetUnitSystems()->AssignClass(copy);
        // Without the predefined systems, which are added again after.
        holder->SaveUserUnitSystems(file);
    };
    return launch;
}

TSystemLaunch OpenDataSequenceTypes(TFunc_SystemLauncher& L)
{
    TSystemLaunch launch;
    // The cast relies on CheckObjectType, which lets no other launcher class pass and has stored
    // the descriptor.
    const QString desc = static_cast<TFunc_EditDataSequenceTypes&>(L).FObjecttypeDesc;
    // The empty name asks for the folder alone; the holder works out the file from folder and
    // descriptor.
    const QString folder = SyslibFile(QString());
    if (desc.isEmpty() || folder.isEmpty()) return launch;
    auto holder = TY_Quarvo::CreateRoot<TYClass_DataSequenceTypesHolder>();
    // A missing file gives an empty holder, written on OK.
    holder->LoadByObjecttypeDesc(folder, desc);
    // Two objects: the holder as loaded and the copy that is shown. On OK the copy is assigned to
    // the loaded holder, and that one is saved.
    QuarvoPtr<TY_Quarvo> copy = TY_Quarvo::CreateRoot<TYClass_DataSequenceTypesHolder>();
    copy->AssignClass(holder.get());
    // The plain pointers are taken before the owners are moved into the launch, which leaves the
    // local ones empty.
    TY_Quarvo* shown = copy.get();
    TY_Quarvo* kept = holder.get();
    launch.Owned.push_back(std::move(holder));
    launch.Owned.push_back(std::move(copy));
    launch.Shown = shown;
    launch.Write = [kept, shown, folder, desc] {
        kept->AssignClass(shown);
        static_cast<TYClass_DataSequenceTypesHolder*>(kept)->SaveByObjecttypeDesc(folder, desc);
        // The installed definitions read the sequence types again after the save, so that the
        // program works with the new ones at once.
        if (TYClass_ObjectTypeDefinitions* types = QuarvoObjectTypeDefinitions())
            types->LoadDataSequenceTypes();
    };
    return launch;
}

TSystemLaunch OpenMorvel(TFunc_SystemLauncher&)
{
    TSystemLaunch launch;
    TYClass_Morvel_Config* config = QuarvoMorvelConfig();
    const TYClass_QuarvoConfigSystem* system = LauncherConfigSystem();
    if (!config || !system) return launch;
    const QString file = system->MorvelConfFile();
    // The program's own configuration is shown, not a copy, so Write has nothing to assign back.
    launch.Shown = config;
    launch.Write = [config, file] {
        // The folder is made sure of before the save, which needs it for a new file.
        ForceFileDirectory(file);
        config->SaveQuarvoClassToFile(file);
        // The dictionaries are prepared again from the configuration just edited.
        config->PrepareDictionaries();
    };
    return launch;
}

TSystemLaunch OpenUsers(TFunc_SystemLauncher&)
{
    TSystemLaunch launch;
    TYClass_UsersAndGroups* users = QuarvoUsersAndGroups();
    if (!users) return launch;
    launch.Shown = users;
    // Nothing is captured: file name and save are static functions of the class, which work on the
    // program's own user list.
    launch.Write = [] {
        ForceFileDirectory(TYClass_UsersAndGroups::ConfigFileName());
        TYClass_UsersAndGroups::SaveConfigFile();
    };
    return launch;
}

TSystemLaunch OpenGrain(TFunc_SystemLauncher&)
{
    TSystemLaunch launch;
    TYClass_GrainConfiguration* grain = QuarvoGrainConfiguration();
    const TYClass_QuarvoConfigSystem* system = LauncherConfigSystem();
    // Checked before the configuration itself, because the error below names the file, and the
    // file name comes from here.
    if (!system) return launch;
    const QString file = system->GrainConfFile();
    // A configuration that did not come from its file is no base to save
    // over it: the defaults would replace whatever the file holds.
    if (!grain || !grain->LoadedFromFile) throw EQuarvoError::CreateResFmt(5811, {TY_Variant(file)});
    launch.Shown = grain;
    launch.Write = [grain, file] {
        ForceFileDirectory(file);
        grain->SaveQuarvoClassToFile(file);
    };
    return launch;
}

TSystemLaunch OpenSep3(TFunc_SystemLauncher&)
{
    TSystemLaunch launch;
    const QString file = TYClass_ObjectConvertConfig::StandardFileName();
    if (file.isEmpty()) return launch;
    // The download of the standard file is not offered here: the file must
    // be installed with the object types.
    if (!QFileInfo(file).isFile()) throw EQuarvoError::CreateResFmt(1044, {TY_Variant(file)});
    auto config = TY_Quarvo::CreateRoot<TYClass_ObjectConvertConfig>();
    try {
        config->LoadStandard(file);
    } catch (const std::exception&) {
        // The loading error is raised again with text 6100, so that the user learns what was being
        // done when it happened.
        ReRaiseQuarvoErrorRes(std::current_exception(), 1, 6100);
    }
    config->ConversionType = cotSep3;
    TYClass_ObjectConvertConfig* shown = config.get();
    launch.Owned.push_back(std::move(config));
    launch.Shown = shown;
    launch.Write = [shown, file] { shown->SaveStandard(file); };
    return launch;
}

TSystemLaunch OpenSystemConfig(TFunc_SystemLauncher&)
{
    TSystemLaunch launch;
    // A separate object is filled from the stored configuration, so edits that are not confirmed
    // vanish with the launch.
    auto config = TY_Quarvo::CreateRoot<TYClass_SystemConfig>();
    // A missing file gives the defaults, written on OK.
    config->LoadFromConfig();
    TYClass_SystemConfig* shown = config.get();
    launch.Owned.push_back(std::move(config));
    launch.Shown = shown;
    launch.Write = [shown] {
        // Written from a copy: the object shown keeps its values whatever
        // the write does with them.
        QuarvoPtr<TY_Quarvo> copy = shown->CreateRootClassCopy();
        static_cast<TYClass_SystemConfig*>(copy.get())->SaveToConfig();
    };
    return launch;
}

TSystemLaunch OpenPaperSizes(TFunc_SystemLauncher&)
{
    TSystemLaunch launch;
    TYClass_SystemPaperSizes* sizes = QuarvoSystemPaperSizes();
    const QString file = TYClass_SystemPaperSizes::PaperSizesFileName();
    if (!sizes || file.isEmpty()) return launch;
    // The whole object is copied although just its list is shown, because the file holds the whole
    // object.
    launch.Owned.push_back(sizes->CreateRootClassCopy());
    auto* copy = static_cast<TYClass_SystemPaperSizes*>(launch.Owned.back().get());
    // Returns a fresh launch, which drops the copy made above.
    if (!copy->GetPaperSizes()) return TSystemLaunch();
    launch.Shown = copy->GetPaperSizes();
    launch.Write = [sizes, copy, file] {
        // The file comes first: if writing it throws, the program's paper sizes are still the old
        // ones.
        copy->SaveQuarvoClassToFile(file);
        sizes->AssignClass(copy);
    };
    return launch;
}

// The ".dril" file of a registration item; empty for a descriptor that
// names no plain file of the system folder.
QString DrilFile(const TYClass_DictionaryRegistrationItem& Item)
{
    const QString descriptor = Item.Descriptor();
    // The descriptor becomes part of a path, so it is tested first. One that passes, say "SOIL",
    // gives "SOIL.dril" in the system library folder; callers skip the write when the result is
    // empty.
    if (!IsSafeDictionaryFileStem(descriptor)) return QString();
    return SyslibFile(descriptor + QStringLiteral(".dril"));
}

TSystemLaunch OpenAllDictionaryOptions(TFunc_SystemLauncher&)
{
    TSystemLaunch launch;
    TYClass_DictionaryRegistration* reg = QuarvoGlobalDictionaryRegistration();
    if (!reg || !reg->GetRegistrationItems()) return launch;
    auto locals = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistrationItemLocals>();
    // Takes copies of the local options, and the dialog works on these. Write below finds the way
    // back to the items by position.
    locals->SetFromGlobalDicReg(reg);
    TYClass_DictionaryRegistrationItemLocals* shown = locals.get();
    launch.Owned.push_back(std::move(locals));
    launch.Shown = shown;
    // The items are read again at the time of writing, so the registration must not gain or lose
    // items while the dialog is open.
    launch.Write = [reg, shown] {
        const TYClass_DictionaryRegistrationItems* items = reg->GetRegistrationItems();
        // The copies stand index by index for the items that have local
        // options; only those that changed are written.
        int copyIndex = 0;
        for (int i = 0; items && i < items->Count(); ++i) {
            TYClass_DictionaryRegistrationItem* item = items->ItemAt(i);
            TYClass_DictionaryRegistrationItemLocal* local = item->DictionaryRegistrationItemLocal();
            // Items without local options have no copy and must not advance copyIndex. With items
            // A, B, C and no options at B, copy 0 belongs to A and copy 1 to C.
            if (!local) continue;
            if (copyIndex >= shown->Count()) break;
            // The index moves on before the tests below, so that an item skipped there still uses
            // up its copy and the rest stay in step.
            TY_Quarvo* edited = shown->AtQuarvo(copyIndex++);
            if (edited->Compare_ClassIdenticalWith(local)) continue;
            const QString file = DrilFile(*item);
            if (file.isEmpty()) continue;
            // File before memory: a failed write leaves this item's options as they were, while
            // the items before it are already done.
            edited->SaveQuarvoClassToFile(file);
            local->AssignClass(edited);
        }
    };
    return launch;
}

TSystemLaunch OpenOneDictionaryOptions(TFunc_SystemLauncher& L)
{
    TSystemLaunch launch;
    // The cast relies on CheckDictionary having accepted the launcher and set FRegItem.
    TYClass_DictionaryRegistrationItem* own = static_cast<TFunc_DRIL_EditSingle&>(L).FRegItem;
    if (!own || !own->DictionaryRegistrationItemLocal()) return launch;
    TYClass_DictionaryRegistrationItemLocal* edited = own->DictionaryRegistrationItemLocal();
    launch.Shown = edited;
    // The descriptor is captured by value, and the registered item is looked up again by it when
    // writing, instead of holding a pointer to that item.
    launch.Write = [edited, descriptor = own->Descriptor()] {
        TYClass_DictionaryRegistration* reg = QuarvoGlobalDictionaryRegistration();
        TYClass_DictionaryRegistrationItem* global =
            reg ? reg->GetRegistrationItemByDescriptor(descriptor) : nullptr;
        if (!global || !global->DictionaryRegistrationItemLocal()) return;
        TYClass_DictionaryRegistrationItemLocal* local = global->DictionaryRegistrationItemLocal();
        // Options equal to the registered ones need neither a file nor an assignment.
        if (local->Compare_ClassIdenticalWith(edited)) return;
        const QString file = DrilFile(*global);
        if (file.isEmpty()) return;
        // The file first: a write that fails leaves the registration as it was.
        edited->SaveQuarvoClassToFile(file);
        local->AssignClass(edited);
    };
    return launch;
}

// The option sets of the table. The two names ending in Disabled add tprop_ShowDisabled and serve
// as the view options of rows that can open read-only.
constexpr TPropertyEditOptions kDesign = TPropertyEditOptions(trpop_EffectDesign);
constexpr TPropertyEditOptions kDesignAbortNoTop =
    TPropertyEditOptions(trpop_EffectDesign | trpop_ConfirmAbort | trpop_RemoveTopPanel);
constexpr TPropertyEditOptions kDesignAbortNoTopDisabled =
    TPropertyEditOptions(trpop_EffectDesign | trpop_ConfirmAbort | trpop_RemoveTopPanel | tprop_ShowDisabled);
constexpr TPropertyEditOptions kDesignAbort = TPropertyEditOptions(trpop_EffectDesign | trpop_ConfirmAbort);
constexpr TPropertyEditOptions kDesignDisabled =
    TPropertyEditOptions(trpop_EffectDesign | tprop_ShowDisabled);
constexpr TPropertyEditOptions kDesignNoTop = TPropertyEditOptions(trpop_EffectDesign | trpop_RemoveTopPanel);

}  // namespace

const std::vector<TSystemLauncherRow>& SystemLauncherRows()
{
    using M = TLauncherMode;
    // Built once at the first call and not changed after, so pointers to rows stay valid. The
    // values are positional and must follow the fields of the row type. Rows with AlwaysEdit carry
    // the same options twice, since their view options are never chosen.
    static const std::vector<TSystemLauncherRow> rows = {
        {CWT_DRIL_Edit, "TFunc_DRIL_Edit", NodeIs<TYOMSY_Dictionaries>, OpenAllDictionaryOptions, 10547,
         10547, false, 300, 600, 800, M::AlwaysEdit, kDesignNoTop, kDesignNoTop, ewpt_TopLeft, true},
        {CWT_DRIL_EditSingle, "TFunc_DRIL_EditSingle", CheckDictionary, OpenOneDictionaryOptions, 10547,
         10547, false, 300, 600, 800, M::AlwaysEdit, kDesignNoTop, kDesignNoTop, ewpt_TopLeft, true},
        {CWT_DataSequenceTypes, "TFunc_EditDataSequenceTypes", CheckObjectType, OpenDataSequenceTypes, 8696,
         8696, false, 300, 620, 950, M::AlwaysEdit, kDesignAbortNoTop, kDesignAbortNoTop, ewpt_TopLeft, true},
        {CWT_GrainConfiguration, "TFunc_EditGrainConfiguration", NodeIs<TYOMSY_GrainConfiguration>, OpenGrain,
         4885, 4886, true, 200, 700, 800, M::SystemEdit, kDesign, kDesignDisabled, ewpt_TopLeft, true},
        {CWT_SystemConfig, "TFunc_EditSystemConfig", NodeIs<TYOMSY_System>, OpenSystemConfig, 0, 0, false,
         220, 500, 700, M::AlwaysEdit, kDesign, kDesign, ewpt_TopLeft, true},
        {CWT_QuarvoUsersConfig, "TFunc_EditQuarvoUsersConfiguration", CheckUsers, OpenUsers, 4207, 4207,
         false, 300, 500, 800, M::SystemEdit, kDesign, kDesignDisabled, ewpt_Center, true},
        {CWT_MorvelConfig, "TFunc_EditMorvelConfiguration", CheckMorvel, OpenMorvel, 4980, 4981, false, 400,
         900, 1200, M::SystemEditAndMorvel, kDesignAbort, kDesignDisabled, ewpt_TopLeft, true},
        {CWT_Sep3ConvertConfig, "TFunc_EditSep3ConvertConfig", NodeIs<TYOMSY_ObjectTypes>, OpenSep3, 6077,
         6077, false, 400, 600, 800, M::AlwaysEdit, kDesign, kDesign, ewpt_TopLeft, true},
        {CWT_PaperSizes, "TFunc_EditPaperSizes", NodeIs<TYOMSY_PaperSizes>, OpenPaperSizes, 8673, 8673, false,
         200, 400, 450, M::SystemEdit, kDesignAbortNoTop, kDesignAbortNoTopDisabled, ewpt_TopLeft, false},
        {CWT_UnitSystemsConfig, "TFunc_EditUnitSystems", NodeIs<TYOMSY_System>, OpenUnitSystems, 8385, 8385,
         false, 300, 450, 750, M::SystemEdit, kDesignAbortNoTop, kDesignAbortNoTopDisabled, ewpt_Center,
         true},
    };
    return rows;
}

const TSystemLauncherRow* SystemLauncherRow(TMethodIdent Ident)
{
    // Null for an ident without a row; callers have to test for it.
    for (const TSystemLauncherRow& row : SystemLauncherRows())
        if (row.Ident == Ident) return &row;
    return nullptr;
}

TSystemLauncherView SystemLauncherViewOf(const TSystemLauncherRow& Row)
{
    const TYClass_QuarvoConfigSystem* system = LauncherConfigSystem();
    // Without a system configuration the program counts as not being in system edit mode.
    const bool systemEdit = system && system->SystemEdit();
    TSystemLauncherView view;
    switch (Row.Mode) {
    case TLauncherMode::SystemEdit: view.Edit = systemEdit; break;
    // Testing systemEdit first also proves that system is not null.
    case TLauncherMode::SystemEditAndMorvel: view.Edit = systemEdit && system->EditMorvelConfig(); break;
    case TLauncherMode::AlwaysEdit:
    case TLauncherMode::CaptionOnly: view.Edit = true; break;
    }
    // CaptionOnly separates the two questions: the view can be edited in any case, while the
    // caption still depends on system edit mode.
    const bool editCaption = Row.Mode == TLauncherMode::CaptionOnly ? systemEdit : view.Edit;
    const quint32 caption = editCaption ? Row.EditCaption : Row.ViewCaption;
    // Caption 0 stands for no text; the row of the system configuration uses it.
    if (caption != 0) view.Caption = GetResString(caption);
    // The colon goes to the view caption alone. The grain row without system edit mode shows text
    // 4886 with a colon and the options of kDesignDisabled; with it, text 4885 and kDesign.
    if (!editCaption && Row.ViewCaptionColon) view.Caption += u':';
    view.Options = view.Edit ? Row.EditOptions : Row.ViewOptions;
    return view;
}

void SetSystemLauncherDialog(TSystemLauncherDialog Dialog)
{
    // An empty function brings back the real property dialog.
    LauncherDialog() = std::move(Dialog);
}

bool ShowSystemPropertiesDlg(TY_Quarvo* Object, const QString& Caption, QPoint At, TEW_PosType PosType,
                             TPropertyEditOptions Options, int Width, int Height, int PanelWidth)
{
    // The replacement, if there is one, gets the same arguments as the real dialog except for the
    // two null pointers. Its result counts as the user's OK or abort.
    if (LauncherDialog())
        return LauncherDialog()(Object, Caption, At, PosType, Options, Width, Height, PanelWidth);
    return ShowPropertiesDlg(Object, Caption, nullptr, At, PosType, Options, Width, Height, PanelWidth,
                             nullptr);
}

bool RefuseWhileMethodsOpen(quint32 CaptionID)
{
    const TQuarvoMethods* keeper = QuarvoMethods();
    // The method keeper gives the count; without one, the live method windows are counted instead.
    const int open = keeper ? keeper->ActiveMethodCount() : int(TQuarvoMethodForm::LiveForms().size());
    // A count of 1 passes, which leaves room for the window that asks. From 2 on the user gets
    // message 2570 under the given caption.
    if (open < 2) return false;
    ShowMessageDlgRes(2570, CaptionID, mtInformation);
    return true;
}

// ---- TFunc_SystemLauncher ---------------------------------------------------------------------------

TFunc_SystemLauncher::TFunc_SystemLauncher(TMethodIdent Ident, QWidget* Parent)
    : TQuarvoMethodForm(Parent), FRow(SystemLauncherRow(Ident))
{
    // Each launcher class must have its row. The assertion is a debug check, and the next line
    // already reads the row.
    Q_ASSERT(FRow);
    setObjectName(QString::fromLatin1(FRow->ClassName));
}

bool TFunc_SystemLauncher::PrepareNode()
{
    // Has to run before ExecuteModalOK, since some checks store the descriptor or item that the
    // open function needs.
    return FRow->Check(*this);
}

void TFunc_SystemLauncher::ExecuteModalOK(bool& TreeFocus)
{
    // Reset at the start and set after a completed write, so it stays false after an abort, in a
    // read-only view and when an exception is thrown.
    FWritten = false;
    TreeFocus = FRow->TreeFocus;
    // The launch stays in this method until the end, which keeps the copies alive for the dialog
    // and for Write.
    TSystemLaunch launch = FRow->Open(*this);
    if (!launch.Shown) return;
    const TSystemLauncherView view = SystemLauncherViewOf(*FRow);
    // A centred dialog is given the middle of this window as its point, any other the top left
    // corner, both in screen coordinates.
    const QPoint at = FRow->PosType == ewpt_Center ? mapToGlobal(rect().center()) : mapToGlobal(QPoint(0, 0));
    const bool confirmed =
        LauncherDialog()
            ? LauncherDialog()(launch.Shown, view.Caption, at, FRow->PosType, view.Options, FRow->Width,
                               FRow->Height, FRow->PanelWidth)
            : ShowPropertiesDlg(launch.Shown, view.Caption, nullptr, at, FRow->PosType, view.Options,
                                FRow->Width, FRow->Height, FRow->PanelWidth, nullptr);
    // A read-only view is never written, whatever the dialog returned.
    if (!confirmed || !view.Edit || !launch.Write) return;
    // An exception from here leaves the method with FWritten still false.
    launch.Write();
    FWritten = true;
}

std::unique_ptr<TFunc_SystemLauncher> CreateSystemLauncher(TMethodIdent Ident, QWidget* Parent)
{
    // Gives the concrete class, not the base, because some checks and open functions cast the
    // launcher to it. A new ident needs a case here, a row in the table and a constructor below;
    // an unknown one gives null.
    switch (Ident) {
    case CWT_UnitSystemsConfig: return std::make_unique<TFunc_EditUnitSystems>(Parent);
    case CWT_DataSequenceTypes: return std::make_unique<TFunc_EditDataSequenceTypes>(Parent);
    case CWT_MorvelConfig: return std::make_unique<TFunc_EditMorvelConfiguration>(Parent);
    case CWT_QuarvoUsersConfig: return std::make_unique<TFunc_EditQuarvoUsersConfiguration>(Parent);
    case CWT_GrainConfiguration: return std::make_unique<TFunc_EditGrainConfiguration>(Parent);
    case CWT_Sep3ConvertConfig: return std::make_unique<TFunc_EditSep3ConvertConfig>(Parent);
    case CWT_SystemConfig: return std::make_unique<TFunc_EditSystemConfig>(Parent);
    case CWT_PaperSizes: return std::make_unique<TFunc_EditPaperSizes>(Parent);
    case CWT_DRIL_Edit: return std::make_unique<TFunc_DRIL_Edit>(Parent);
    case CWT_DRIL_EditSingle: return std::make_unique<TFunc_DRIL_EditSingle>(Parent);
    default: return nullptr;
    }
}

// Defines just the constructor, which ties the class to its ident and through it to its table row.
#define QUARVO_LAUNCHER(Class, Ident)                                                                        \
    Class::Class(QWidget* Parent) : TFunc_SystemLauncher(Ident, Parent) {}

// The pairs must agree with those in CreateSystemLauncher; otherwise a class would run with the
// check and object of another row.
QUARVO_LAUNCHER(TFunc_EditUnitSystems, CWT_UnitSystemsConfig)
QUARVO_LAUNCHER(TFunc_EditDataSequenceTypes, CWT_DataSequenceTypes)
QUARVO_LAUNCHER(TFunc_EditMorvelConfiguration, CWT_MorvelConfig)
QUARVO_LAUNCHER(TFunc_EditQuarvoUsersConfiguration, CWT_QuarvoUsersConfig)
QUARVO_LAUNCHER(TFunc_EditGrainConfiguration, CWT_GrainConfiguration)
QUARVO_LAUNCHER(TFunc_EditSep3ConvertConfig, CWT_Sep3ConvertConfig)
QUARVO_LAUNCHER(TFunc_EditSystemConfig, CWT_SystemConfig)
QUARVO_LAUNCHER(TFunc_EditPaperSizes, CWT_PaperSizes)
QUARVO_LAUNCHER(TFunc_DRIL_Edit, CWT_DRIL_Edit)
QUARVO_LAUNCHER(TFunc_DRIL_EditSingle, CWT_DRIL_EditSingle)
