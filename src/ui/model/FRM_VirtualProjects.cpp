/*
 * Fills and edits the virtual project settings of a database, where each setting pairs an object
 * type with the field that holds its project name. Both frames write straight into the object
 * behind FPropQuarvo, so a change is in the model at once, with no apply step. Ticking the switch
 * on an empty collection and confirming the autofill both go through
 * GenerateVirtualProjectDefaults and then RefreshChildNodes, in that order, because the generation
 * frees the settings that existed before. The handlers test FInSetup, so that loading the controls
 * is not taken for an edit by the user.
 */
#include "ui/model/FRM_VirtualProjects.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_VirtualProjectManagement.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/Y3SimpleFrames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

QUARVO_FRAME_IMPL(TYFRM_VirtualProjectManagement)
QUARVO_FRAME_IMPL(TYFRM_VirtualProjectSetting)

namespace {

// Table type 1: the general data of an object type.
constexpr int kGeneralData = 1;

// Null when there are no object type definitions; callers test the result before they go on to its
// description or its fields.
TYClass_TableStructure* MainGeneralData(const QString& ObjectType)
{
    const TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    return definitions ? definitions->FindObjectTypeCoreStructure(ObjectType, kGeneralData, true) : nullptr;
}

}  // namespace

void GenerateVirtualProjectDefaults(TYClass_VirtualProjectManagement& Management)
{
    TYClass_VirtualProjectSettings* settings = Management.VirtualProjectSettings();
    if (!settings) return;
    // Freed before the definitions are looked up, so without definitions the collection ends up
    // empty, not unchanged. Pointers to earlier settings are invalid from here on.
    settings->FreeAll();
    const TYClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions();
    if (!definitions) return;
    std::vector<TYClass_ObjectType*> types;
    definitions->GetObjectTypes(types);
    for (const TYClass_ObjectType* type : types) {
        // A null at any link of this chain carries through to main, so the one test below covers a
        // missing table, description or option set.
        const TYClass_TableStructure* table = MainGeneralData(type->Descriptor());
        const TYClass_TableDescription* description = table ? table->Description() : nullptr;
        const TYClass_TableExtOptions* ext = description ? description->Tab_ExtOptions() : nullptr;
        const TYClass_TableExtOption_MainTab* main = ext ? ext->GetTableExtOption_MainTab() : nullptr;
        // The switch and a field name are both needed. With BH naming SITE, PZ switched off
        // without a name and WELL naming AREA, the result is BH=SITE and WELL=AREA.
        if (!main || !main->ShowProjectsInUniqueLocationIDDatabases() || main->ProjectNameField().isEmpty())
            continue;
        auto* setting = settings->AddClassToCollection<TYClass_VirtualProjectSetting>();
        setting->SetOTDescriptor(type->Descriptor());
        setting->SetProjectField(main->ProjectNameField());
    }
}

QStringList VirtualProjectFieldNames(const TYClass_VirtualProjectSetting& Setting)
{
    QStringList names;
    const TYClass_TableStructure* table = MainGeneralData(Setting.OTDescriptor());
    const TYClass_FieldDefs* fields = table ? table->FieldDefs() : nullptr;
    // A null field list ends the loop before Count() is called, so the result is then empty. Of
    // SITE and AREA with type C and DEPTH with type N, only the first two are listed.
    for (int i = 0; fields && i < fields->Count(); ++i)
        if (const TYClass_FieldDef* f = fields->Field(i); f && f->IsCharField()) names << f->Field_Name();
    return names;
}

// ---- TYFRM_VirtualProjectManagement -------------------------------------------------

TYFRM_VirtualProjectManagement::TYFRM_VirtualProjectManagement(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 70);
    CheckUseVirtualProjects = new QCheckBox(GetResString(11102), panel);
    CheckUseVirtualProjects->setObjectName(QStringLiteral("CheckUseVirtualProjects"));
    CheckUseVirtualProjects->setGeometry(8, 6, 344, 20);
    Btn_Autofill = new QPushButton(GetResString(3327), panel);
    Btn_Autofill->setObjectName(QStringLiteral("Btn_Autofill"));
    Btn_Autofill->setGeometry(8, 34, 200, 26);
    // Qt emits clicked for a click, not for setChecked, so FillEdits can set the box without
    // starting this handler.
    connect(CheckUseVirtualProjects, &QCheckBox::clicked, this, [this](bool On) {
        TYClass_VirtualProjectManagement* m = Management();
        if (FInSetup || !m) return;
        m->SetUseVirtualProjects(On);
        // Switched on and off again, the settings made stay.
        if (On && m->VirtualProjectSettings() && m->VirtualProjectSettings()->Count() == 0) {
            GenerateVirtualProjectDefaults(*m);
            RefreshChildNodes();
        }
        Btn_Autofill->setEnabled(On);
    });
    connect(Btn_Autofill, &QPushButton::clicked, this, [this] { Btn_AutofillClick(); });
}

// Cast from FPropQuarvo on each call, so the frame keeps no second pointer that could go stale;
// callers treat null as nothing to edit.
TYClass_VirtualProjectManagement* TYFRM_VirtualProjectManagement::Management() const
{
    return QuarvoCast<TYClass_VirtualProjectManagement>(FPropQuarvo);
}

void TYFRM_VirtualProjectManagement::FillEdits()
{
    const TYClass_VirtualProjectManagement* m = Management();
    if (!m) return;
    CheckUseVirtualProjects->setChecked(m->UseVirtualProjects());
    Btn_Autofill->setEnabled(m->UseVirtualProjects());
}

void TYFRM_VirtualProjectManagement::Btn_AutofillClick()
{
    TYClass_VirtualProjectManagement* m = Management();
    if (!m || !m->VirtualProjectSettings()) return;
    // The question is put only when there are settings to lose. The button offered as default is
    // No, and an answer other than mrYes leaves the settings as they are.
    if (m->VirtualProjectSettings()->Count() > 0 &&
        AskMessageDlg(GetResString(11104), GetResString(3189), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                      mtConfirmation) != mrYes)
        return;
    GenerateVirtualProjectDefaults(*m);
    RefreshChildNodes();
}

// Has to follow the regeneration, as the host rebuilds its nodes from the settings then present. A
// frame without a host skips this.
void TYFRM_VirtualProjectManagement::RefreshChildNodes()
{
    if (IQuarvoFrameHost* host = FrameHost())
        host->RebuildParentNodesAndReselect(FPropQuarvo,
                                            TYClass_VirtualProjectManagement::QClass.RegisteredID);
}

// ---- TYFRM_VirtualProjectSetting ------------------------------------------------------

TYFRM_VirtualProjectSetting::TYFRM_VirtualProjectSetting(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 360, 40);
    auto* label = new TQuarvoLabel(panel);
    label->setObjectName(QStringLiteral("LB_ProjectField"));
    label->setGeometry(8, 11, 120, 16);
    label->setText(GetResStringColon(11103));
    Cbx_ProjectField = new QComboBox(panel);
    Cbx_ProjectField->setObjectName(QStringLiteral("Cbx_ProjectField"));
    Cbx_ProjectField->setGeometry(132, 8, 220, 22);
    // Filling the box changes its current text as well. Without the FInSetup test, clear() and
    // addItems() would overwrite the stored field name while the frame is loading.
    connect(Cbx_ProjectField, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        if (!FInSetup && Setting()) Setting()->SetProjectField(Text);
    });
}

TYClass_VirtualProjectSetting* TYFRM_VirtualProjectSetting::Setting() const
{
    return QuarvoCast<TYClass_VirtualProjectSetting>(FPropQuarvo);
}

void TYFRM_VirtualProjectSetting::FillEdits()
{
    const TYClass_VirtualProjectSetting* s = Setting();
    // Emptied before the null test, so a frame without a setting does not go on offering the
    // fields of the previous one.
    Cbx_ProjectField->clear();
    if (!s) return;
    Cbx_ProjectField->addItems(VirtualProjectFieldNames(*s));
    // Adding items to an empty box makes Qt select the first one, so the index is set explicitly.
    // findText gives -1 for a stored name that is not in the list, which shows no selection and
    // leaves the name in the setting.
    Cbx_ProjectField->setCurrentIndex(Cbx_ProjectField->findText(s->ProjectField()));
}
