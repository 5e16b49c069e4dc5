/*
 * Lets the user pick the standard or description type by which a borehole's ground is described.
 * FillList puts the choices into the combo box and, row for row, their objects into FEntries;
 * Choose turns a picked row back into its object and stores it in the borehole. Whether standards
 * or description types are offered depends on the configuration, which is read when the borehole
 * is bound, so binding must come before filling. Changes the frame makes itself run under
 * InSetupGuard, and Choose does nothing while that is active.
 */
#include "ui/model/FRM_UGL_Borehole.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

QUARVO_FRAME_IMPL(TYFRM_UGL_Borehole)

TYFRM_UGL_Borehole::TYFRM_UGL_Borehole(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    FLB1 = new QLabel(GetResStringColon(3946), this);
    FLB1->setObjectName(QStringLiteral("LB1"));
    FCB1 = new QComboBox(this);
    FCB1->setObjectName(QStringLiteral("CB1"));
    FCB1->setMinimumWidth(260);
    layout->addWidget(FLB1);
    layout->addWidget(FCB1, 1);
    resize(420, 40);
    // Qt emits activated only for a choice by the user, not for setCurrentIndex, and also when the
    // current row is picked again.
    connect(FCB1, &QComboBox::activated, this, [this](int Index) { Choose(Index); });
}

TYClass_UGL_Borehole* TYFRM_UGL_Borehole::Borehole() const
{
    return QuarvoCast<TYClass_UGL_Borehole>(GetPropertyClassObject());
}

void TYFRM_UGL_Borehole::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TYClass_UGL_Borehole* borehole = Borehole();
    // The base class has to store the object first, as Borehole() reads it from there. Without a
    // borehole the configuration is null, the list stays empty and FrameIsValid lets the frame
    // pass.
    FConf = borehole ? borehole->UGL_Config() : nullptr;
}

void TYFRM_UGL_Borehole::FillEdits()
{
    FCB1->clear();
    FEntries.clear();
    FillList();
}

void TYFRM_UGL_Borehole::FillList()
{
    InSetupGuard([&] {
        FCB1->clear();
        FEntries.clear();
        TYClass_UGL_Borehole* borehole = Borehole();
        if (!FConf || !borehole) return;
        // Text and object are added together to keep both lists the same length. A null object
        // makes a row that is shown but that Choose ignores.
        const auto add = [this](const QString& Text, TY_Quarvo* Object) {
            FCB1->addItem(Text);
            FEntries << Object;
        };
        if (!FConf->HasDescriptionTypes()) {
            const TYClass_UGL_Conf_Standard* current = borehole->UGL_Config_Standard();
            for (int i = 0; i < FConf->StandardCount(); ++i)
                if (TYClass_UGL_Conf_Standard* s = FConf->Standard(i)) add(s->Name(), s);
            // A current standard that is not among those offered gives -1, so nothing is selected.
            if (current) FCB1->setCurrentIndex(FCB1->findText(current->Name(), Qt::MatchExactly));
            return;
        }
        TYClass_UGL_Conf_Standard* standard = borehole->UGL_Config_Standard();
        if (!standard) {
            add(GetResString(2893), nullptr);
            return;
        }
        // A borehole that holds a standard directly gets it as row 0, ahead of the types, with no
        // object behind it.
        if (borehole->StandardID() != 0) add(standard->Name(), nullptr);
        TQuarvoTextList types;
        FConf->AddDescriptionTypesNames(types, false);
        QStringList names;
        for (const TQuarvoTextItem& t : std::as_const(types))
            names << t.Text;
        // Each description type serves one borehole of the location.
        borehole->RemoveExistingDescriptionTypesFromList(names);
        // Goes through the types rather than the names, to keep their order and get at their
        // objects; names only tells which are still free.
        for (const TQuarvoTextItem& t : std::as_const(types))
            if (names.removeOne(t.Text)) add(t.Text, t.Object);
        if (borehole->StandardID() != 0) {
            FCB1->setCurrentIndex(0);
        } else if (!borehole->DescriptionTypeMacro().isEmpty()) {
            // Stays -1 if no listed type has the borehole's macro, so the box then shows no
            // selection. Case does not matter.
            int found = -1;
            for (int i = 0; i < FEntries.size(); ++i)
                if (const auto* type = QuarvoCast<TYClass_UGL_Conf_DescriptionType>(FEntries.at(i)))
                    if (type->DescriptionTypeDataSourceMacro().compare(borehole->DescriptionTypeMacro(),
                                                                       Qt::CaseInsensitive) == 0)
                        found = i;
            FCB1->setCurrentIndex(found);
        } else {
            // Has to be set explicitly, because Qt selects the first item added to an empty combo
            // box.
            FCB1->setCurrentIndex(-1);
        }
    });
}

void TYFRM_UGL_Borehole::Choose(int Index)
{
    TYClass_UGL_Borehole* borehole = Borehole();
    if (FInSetup || !borehole || Index < 0 || Index >= FEntries.size()) return;
    // After a click the box is already on this row; a direct call with another index brings it
    // into line.
    if (FCB1->currentIndex() != Index) {
        InSetupGuard([&] { FCB1->setCurrentIndex(Index); });
    }
    TY_Quarvo* target = nullptr;
    if (!FConf || FConf->HasDescriptionTypes()) {
        // Row 0 is the standard already in force, so picking it changes nothing.
        if (borehole->StandardID() != 0 && Index == 0) return;
        target = QuarvoCast<TYClass_UGL_Conf_DescriptionType>(FEntries.at(Index));
    } else {
        target = QuarvoCast<TYClass_UGL_Conf_Standard>(FEntries.at(Index));
    }
    if (!target) return;
    const auto apply = [&] {
        if (const auto* type = QuarvoCast<TYClass_UGL_Conf_DescriptionType>(target)) {
            borehole->SetDescriptionTypeMacro(type->DescriptionTypeDataSourceMacro());
            // An ID of 0 marks the borehole as using a description type; with the old ID left in
            // place, FillList would go on selecting the standard.
            borehole->SetStandardID(0);
        } else if (const auto* standard = QuarvoCast<TYClass_UGL_Conf_Standard>(target)) {
            borehole->SetStandardID(standard->StandardID());
        }
    };
    bool done = true;
    InSetupGuard([&] {
        const TYClass_QuarvoConfig* config = QuarvoConfig();
        // With this setting the choice is stored without a question, and the existing descriptions
        // are kept.
        if (config && config->ConfigSystem()->ChangeUGLGUID()) {
            apply();
            return;
        }
        const bool hasData = (borehole->LayerData() && borehole->LayerData()->LayerCount() > 0) ||
                             (borehole->SampleData() && borehole->SampleData()->SampleCount() > 0);
        // Asked only if there are layers or samples to lose. Anything but Yes counts as No:
        // refilling from the unchanged borehole brings the old selection back, and the
        // notifications below are skipped.
        if (hasData &&
            AskMessageDlg(GetResString(5838) + u' ' + GetResString(5839), GetResString(1732),
                          MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) != mrYes) {
            FillList();
            done = false;
            return;
        }
        apply();
        // Refilled after storing because the rows may shift: from standard, A, B, picking B clears
        // the ID, the leading row goes and B moves from row 2 to row 1.
        FillList();
        borehole->ClearAllDescriptionsAfterStandardChange();
    });
    if (!done) return;
    borehole->TreeViewUI_RefreshChildNodes(true);
    RefreshClassName();
    PropertyChange(296);
}

// Fails only where description types are in use and the borehole has neither a type nor a
// standard. ShowErrorMessage decides about the message, not the result.
bool TYFRM_UGL_Borehole::FrameIsValid(bool ShowErrorMessage)
{
    const TYClass_UGL_Borehole* borehole = Borehole();
    if (!borehole || !FConf || !FConf->HasDescriptionTypes() || !borehole->DescriptionTypeMacro().isEmpty() ||
        borehole->StandardID() != 0)
        return true;
    if (ShowErrorMessage) ShowMessageDlgRes(5636, 1635, mtError);
    return false;
}
