// How the classes of the measurement data model present themselves in the
// configuration editor: help pages, collection buttons, tree children,
// frames and clipboard rules. A database's description is edited in its own
// frames with fewer buttons; the program's description offers its buttons
// only in system-edit mode.
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_CodeScanConfig.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/measurements/model/TYClass_CompLists.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/measurements/model/TYClass_MesPrograms.h"
#include "model/measurements/model/TYClass_ShortCut.h"

// Answers the editor's questions about each measurement class: which help page, frame, buttons,
// tree children and clipboard actions it has. The answers depend on where the object sits, on
// system-edit mode and on whether a comparison is running. They are worked out on each call and
// not stored here. Overrides that fill in collection options call the base first and then replace
// single fields, so that order must stay. Lists and their entries decide separately, so a rule
// changed in one does not carry over to the other.
QUARVO_CLASS_IMPL(TYFrame_MeasurementDataTypeDB)
QUARVO_CLASS_IMPL(TYFrame_MeasurementDataTypesDB)
QUARVO_CLASS_IMPL(TYFrame_MeasurementParameterGroupsDB)

namespace {

bool MeasurementSystemEditMode()
{
    // Without a configuration the answer is false, so the lists that ask here show no buttons
    // instead of failing.
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    return config && config->ConfigSystem()->SystemEdit();
}

// Inside the program's description (not a database's, not outside any).
bool InsideSystemDescription(const TY_Quarvo& AObject)
{
    // The cast is unchecked and relies on the search asking for exactly this class. Null stays
    // null and leads to false below.
    const auto* description = static_cast<const TYClass_MeasurementDescription*>(
        AObject.GetParentClass(TYClass_MeasurementDescription::QClass));
    return description && description->DescriptionType() == mesdest_System;
}

void NoClipboardOperations(TY_Quarvo::TTY_ClipboardInfo& ClipboardInfo)
{
    // Assigning a fresh value also wipes whatever the caller or a base class had put in.
    ClipboardInfo = TY_Quarvo::TTY_ClipboardInfo();
}

// The buttons of the lists of the program's configuration: all but the work
// button in system-edit mode, else none.
void SystemEditButtons(TCollectionOptions& CollectionOptions)
{
    // This replaces the whole frame option and does not add to it, so it must run after the
    // inherited call, which would otherwise overwrite it. The explicit conversion gives both
    // branches the same type.
    CollectionOptions.CollectionFrameOption = MeasurementSystemEditMode()
                                                  ? tcfb_allbuttons | tcfb_hideworkbutton
                                                  : TCollectionFrameOptions(tcfb_hidebuttons);
}

}  // namespace

// ---- Data type ------------------------------------------------------------------

qint32 TYClass_MeasurementDataType::GetHelpClassID(int ReferenzType) const
{
    Q_UNUSED(ReferenzType);
    return INFO_HasParentDatabase() ? 8627 : 8083;
}

const TY_ClassInfo& TYClass_MeasurementDataType::GetFrameClass(TY_Quarvo* ReferenzType)
{
    // The database frame wins whatever ReferenzType says; that argument only matters to the base.
    if (INFO_HasParentDatabase()) return TYFrame_MeasurementDataTypeDB::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

void TYClass_MeasurementDataType::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(MeasurementParameterGroups());
    // Outside the program's description none of these nodes exist. Inside it, load options need a
    // root data type with date and time, and comparison lists need their option switched on.
    if (DescriptionType() == mesdest_System) {
        if (INFO_IsRootDataType() && Option_WithDateTime()) TreeViewUI_AddChildClass(LoadOptions());
        TreeViewUI_AddChildClass(MesPrograms());
        if (Option_ListCompare()) TreeViewUI_AddChildClass(CompareLists());
        TreeViewUI_AddChildClass(CalcFormulas());
        TreeViewUI_AddChildClass(Plausibilities());
        TreeViewUI_AddChildClass(CodeScanConfig());
    }
    // In the program, and with no comparison running, the groups node appears even when empty, so
    // an empty list can still be reached. Below a database or in a comparison it needs at least
    // one group: a database's data type with 0 groups gets no node.
    if ((!INFO_HasParentDatabase() && !Compare_HasCompareInfo()) || MeasurementDataTypeGroups()->Count() > 0)
        TreeViewUI_AddChildClass(MeasurementDataTypeGroups());
}

void TYClass_MeasurementDataType::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                   TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    NoClipboardOperations(ClipboardInfo);
}

void TYClass_MeasurementDataType::ExecutePasteFromClipboard(TY_Quarvo* ClipClass,
                                                            TClipInsertOption InsertOption)
{
    // The base pastes over the whole content; the name index goes with it.
    inherited::ExecutePasteFromClipboard(ClipClass, InsertOption);
    // This must come after the paste, so that an index built from now on sees the new parameters
    // and not the old ones.
    MESPARAM_Changed();
}

// ---- The list of data types ---------------------------------------------------------------

qint32 TYClass_MeasurementDataTypes::GetHelpClassID(int ReferenzType) const
{
    Q_UNUSED(ReferenzType);
    return IsInDataBase() ? 8619 : 8084;
}

void TYClass_MeasurementDataTypes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // The base's option is replaced in both cases. A database hides the buttons and the name
    // input; the program shows the search panel, and unlike the lists below this does not depend
    // on system-edit mode.
    CollectionOptions.CollectionFrameOption =
        IsInDataBase() ? tcfb_hidebuttons | tcfb_HideNameInput : TCollectionFrameOptions(tcfb_SearchPanel);
    CollectionOptions.CheckUniqueProperty = 10;
    CollectionOptions.HintRes = 3256;
}

void TYClass_MeasurementDataTypes::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                    TTY_ClipboardInfo& ClipboardInfo)
{
    // Leaving before the inherited call matters, as the base could offer operations again.
    if (IsInDataBase()) {
        NoClipboardOperations(ClipboardInfo);
        return;
    }
    inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
}

void TYClass_MeasurementDataTypes::ExecutePasteFromClipboard(TY_Quarvo* ClipClass,
                                                             TClipInsertOption InsertOption)
{
    // Only adding is checked for duplicates; with another insert option the paste goes straight to
    // the base. Example: adding a list with A and B to one that holds A calls this method once for
    // each. A is found and dropped without a message, and B reaches the base.
    if (InsertOption == tclpo_AddItems && ClipClass) {
        if (const auto* dt = dynamic_cast<const TYClass_MeasurementDataType*>(ClipClass)) {
            // The descriptor alone decides: a data type with the same descriptor but other content
            // is not added and does not update the existing one.
            if (FindDataType(dt->Descriptor())) return;
        } else if (&ClipClass->ClassType() == &ClassType()) {
            // A whole list: each data type on its own, so that none comes twice.
            const int n = ClipClass->Count();
            // Empty places are skipped. Each item comes back through this method as a single
            // object, so a data type meets the check above.
            for (int i = 0; i < n; ++i)
                if (TY_Quarvo* item = ClipClass->AtQuarvo(i)) ExecutePasteFromClipboard(item, tclpo_AddItems);
            return;
        }
    }
    inherited::ExecutePasteFromClipboard(ClipClass, InsertOption);
}

const TY_ClassInfo& TYClass_MeasurementDataTypes::GetFrameClass(TY_Quarvo* ReferenzType)
{
    if (IsInDataBase()) return TYFrame_MeasurementDataTypesDB::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

// ---- Data type groups ---------------------------------------------------------------------

void TYClass_MeasurementDataTypeGroup::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(8892);
}

TY_Quarvo* TYClass_MeasurementDataTypeGroup::NamedCollectionItems() const
{
    // The group presents its list of data types as its own named items.
    return MeasurementDataTypes();
}

void TYClass_MeasurementDataTypeGroup::TreeViewUI_CreateChildNodes()
{
    // The data types hang directly under the group, with no node for the list between them.
    // GetTreeViewUI_NodeHasChildren goes by the same list and has to change along with this.
    TYClass_MeasurementDataTypes* types = MeasurementDataTypes();
    for (int i = 0; i < types->Count(); ++i)
        if (TYClass_MeasurementDataType* dt = types->DataType(i)) TreeViewUI_AddChildClass(dt);
}

bool TYClass_MeasurementDataTypeGroup::GetTreeViewUI_NodeHasChildren() const
{
    return MeasurementDataTypes()->Count() > 0;
}

void TYClass_MeasurementDataTypeGroup::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                        TTY_ClipboardInfo& ClipboardInfo)
{
    // The test is for the program's description, not for a database, so a group that belongs to no
    // description is refused too.
    if (!InsideSystemDescription(*this)) {
        NoClipboardOperations(ClipboardInfo);
        return;
    }
    inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
}

void TYClass_MeasurementDataTypeGroups::InitHelp()
{
    // The base goes first so that the help page set here is the one that stays; the other InitHelp
    // methods follow the same order.
    inherited::InitHelp();
    SetHelpClassID(8892);
}

void TYClass_MeasurementDataTypeGroups::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // Both conditions must hold. System-edit mode alone is not enough: the groups of a database's
    // description stay without buttons even then, which is why SystemEditButtons, which looks only
    // at the mode, is not used here.
    CollectionOptions.CollectionFrameOption = InsideSystemDescription(*this) && MeasurementSystemEditMode()
                                                  ? tcfb_allbuttons | tcfb_hideworkbutton
                                                  : TCollectionFrameOptions(tcfb_hidebuttons);
    CollectionOptions.HintRes = 3256;
}

void TYClass_MeasurementDataTypeGroups::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                         TTY_ClipboardInfo& ClipboardInfo)
{
    if (!InsideSystemDescription(*this)) {
        NoClipboardOperations(ClipboardInfo);
        return;
    }
    inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
}

void TYClass_MeasurementDataTypeLoadOptions::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(10826);
}

// ---- Parameter groups ---------------------------------------------------------------------

void TYClass_MeasurementParameterGroup::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                         TTY_ClipboardInfo& ClipboardInfo)
{
    Q_UNUSED(ClipboardClass);
    // The base is not asked. The info is cleared and exactly three operations are allowed, the
    // same in a database as in the program; the list of groups has its own rule.
    ClipboardInfo = TTY_ClipboardInfo();
    ClipboardInfo.ClipboardInfo = {tclpo_AddNewElement, tclpo_InsertNewElement, tclpo_DeleteElement};
}

qint32 TYClass_MeasurementParameterGroups::GetHelpClassID(int ReferenzType) const
{
    Q_UNUSED(ReferenzType);
    return IsInDataBase() ? 8630 : 8505;
}

const TY_ClassInfo& TYClass_MeasurementParameterGroups::GetFrameClass(TY_Quarvo* ReferenzType)
{
    if (IsInDataBase()) return TYFrame_MeasurementParameterGroupsDB::QClass;
    return inherited::GetFrameClass(ReferenzType);
}

void TYClass_MeasurementParameterGroups::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    if (IsInDataBase()) {
        // In a database the groups can only be moved up and down, not added or deleted. The frame
        // option stays as the base set it, here and in system-edit mode.
        CollectionOptions.CollectionFrameButton = tcfbtn_Up | tcfbtn_Down;
    } else if (MeasurementSystemEditMode()) {
        CollectionOptions.CollectionFrameButton = tcfbtn_Add | tcfbtn_Delete | tcfbtn_Up | tcfbtn_Down;
    } else {
        // Outside system-edit mode the set of buttons is emptied and the frame is also told to
        // hide them.
        CollectionOptions.CollectionFrameButton = {};
        CollectionOptions.CollectionFrameOption = tcfb_hidebuttons;
    }
}

void TYClass_MeasurementParameterGroups::GetClipboardInfo(const TY_ClassInfo* ClipboardClass,
                                                          TTY_ClipboardInfo& ClipboardInfo)
{
    if (IsInDataBase()) {
        NoClipboardOperations(ClipboardInfo);
        return;
    }
    inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
}

bool TYClass_MeasurementParameterGroups::GetTreeViewUI_NodeHasChildren() const
{
    // The groups open as tree nodes only during a comparison, and only if there are any.
    return Compare_HasCompareInfo() && Count() > 0;
}

void TYClass_MeasurementParameterGroups::TreeViewUI_CreateChildNodes()
{
    // Uses the same condition as GetTreeViewUI_NodeHasChildren, so that the tree never gets
    // children the node did not announce.
    if (Compare_HasCompareInfo()) inherited::TreeViewUI_CreateChildNodes();
}

// ---- Investigation types ------------------------------------------------------------------

void TYClass_MeasurementInvTypes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // This is a plain replacement, so the investigation types get the search panel whether or not
    // system-edit mode is on.
    CollectionOptions.CollectionFrameOption = tcfb_SearchPanel;
}

// ---- Comparison lists ---------------------------------------------------------------------

void TYClass_CompListFields::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // The fields keep all their buttons in either mode, while the lists that hold them depend on
    // system-edit mode.
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.MinItemCount = 1;
}

void TYClass_CompList::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(8081);
}

bool TYClass_CompList::GetDisplayCompareFrame() const
{
    // A frame of its own is shown only when the two sides are of the same class and differ in
    // their children; in any other state the answer is false.
    return Compare_GetCompareState() == ccmpst_SameClassChildsDifferent;
}

void TYClass_CompLists::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(8081);
}

void TYClass_CompLists::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // The helper sets only the frame option, so the minimum of one item and the order setting
    // below are not touched by it.
    SystemEditButtons(CollectionOptions);
    CollectionOptions.MinItemCount = 1;
    CollectionOptions.OrderImportant = false;
}

void TYClass_CompListGroup::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(8081);
}

void TYClass_CompListGroups::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(8085);
}

void TYClass_CompListGroups::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    SystemEditButtons(CollectionOptions);
    CollectionOptions.MinItemCount = 1;
    // With this off, the order of the groups does not count, as with the comparison lists above.
    CollectionOptions.OrderImportant = false;
}

void TYClass_CompListDatTyp::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(8081);
}

// ---- Programmes ---------------------------------------------------------------------------

void TYClass_MesProgram::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(8066);
}

bool TYClass_MesProgram::GetDisplayCompareFrame() const
{
    return Compare_GetCompareState() == ccmpst_SameClassChildsDifferent;
}

void TYClass_MesPrograms::InitHelp()
{
    inherited::InitHelp();
    SetHelpClassID(8066);
}

void TYClass_MesPrograms::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // No minimum count or order setting follows here, so for the programmes both stay as the base
    // class left them.
    SystemEditButtons(CollectionOptions);
}
