/*
 * Shows and edits the options of a log's text column through the TYClass_LogTextOptions object
 * that Options() looks up anew for each use. FillEdits loads the widgets from that object and ends
 * in Enable, which works out from the object's values what is greyed. The handlers connected in
 * the constructor go the other way: they call a setter, run Enable again where the value governs
 * other controls, and post a change code through PropertyChange. While FInSetup is set, or without
 * an options object, these handlers return before writing anything.
 */
#include "ui/logs/frames/log/FRM_LogTextOptions.h"

#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/logs/TYClass_Log.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/logs/frames/Quarvo_FrameBindings.h"
#include "ui/logs/frames/log/FRM_LogColumn.h"
#include "ui/logs/frames/section/SectionFrameParts.h"

#include <QLabel>

#include <algorithm>

QUARVO_FRAME_IMPL(TYFRM_LogTextOptions)

using SectionFrameParts::kFrameWidth;

TYFRM_LogTextOptions::TYFRM_LogTextOptions(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kFrameWidth, 300);
    GrfLabel(panel, "LBNorm", 8, 6, 300, GetResStringColon(1128));
    CBL_TRC = new TQuarvoCBDropDown(panel);
    CBL_TRC->setObjectName(QStringLiteral("CBL_TRC"));
    CBL_TRC->setGeometry(8, 24, 324, 22);
    LBSelNorm = GrfLabel(panel, "LBSelNorm", 8, 50, 324, QString());
    GrfLabel(panel, "LBLeftText", 8, 74, 300, GetResStringColon(1129));
    CBDepth = GrfCheck(panel, "CBDepth", 16, 94, 150, GetResString(1130));
    CBDepthAbs = GrfCheck(panel, "CBDepthAbs", 32, 116, 140, GetResString(1131));
    CBAngle = GrfCheck(panel, "CBAngle", 176, 116, 156, GetResString(5819));
    CBSetDec = GrfCheck(panel, "CBSetDec", 32, 138, 200, GetResString(3186));
    EdDecimals = GrfSpin(panel, "EdDecimals", QRect(236, 136, 44, 22), 0, 0, 5, 1, 1);
    CBData = GrfCheck(panel, "CBData", 16, 164, 150, GetResString(1158));
    CBComp = GrfCheck(panel, "CBComp", 32, 186, 300, GetResString(2601));
    CBOnlyBottom = GrfCheck(panel, "CBOnlyBottom", 16, 208, 300, GetResString(3620));
    GrfLabel(panel, "LBAusr", 8, 236, 300, GetResStringColon(3137));
    RBAlignAuto = GrfRadio(panel, "RBAlignAuto", 16, 256, 90, GetResString(1038));
    RBTop = GrfRadio(panel, "RBTop", 106, 256, 70, GetResString(1020));
    RBCenter = GrfRadio(panel, "RBCenter", 176, 256, 80, GetResString(1018));
    RBBottom = GrfRadio(panel, "RBBottom", 256, 256, 76, GetResString(1021));

    // Ties one check box to one bool setter by member pointer. Qt emits clicked for a user's click
    // but not for setChecked, so loading the page does not fire it. Rule marks the boxes whose
    // value Enable reads; the greying is renewed after the setter has run, because Enable asks the
    // object and not the box.
    const auto toggled = [this](TQuarvoCheckBox* Box, void (TYClass_LogTextOptions::*Set)(bool), quint16 Code,
                                bool Rule) {
        connect(Box, &QCheckBox::clicked, this, [this, Box, Set, Code, Rule] {
            TYClass_LogTextOptions* o = Options();
            if (FInSetup || !o) return;
            (o->*Set)(Box->isChecked());
            if (Rule) Enable();
            PropertyChange(Code);
        });
    };
    toggled(CBDepth, &TYClass_LogTextOptions::SetDrawDepth, GrfChange::Recalculate, true);
    toggled(CBData, &TYClass_LogTextOptions::SetDrawData, GrfChange::Recalculate, true);
    toggled(CBDepthAbs, &TYClass_LogTextOptions::SetAbsoluteDepth, GrfChange::Recalculate, false);
    toggled(CBSetDec, &TYClass_LogTextOptions::SetSetDecimals, GrfChange::Recalculate, false);
    toggled(CBOnlyBottom, &TYClass_LogTextOptions::SetTextOnLayerBottomOnly, GrfChange::Recalculate, false);
    toggled(CBAngle, &TYClass_LogTextOptions::SetUseObjectAngle, GrfChange::Redraw, false);
    connect(CBComp, &QCheckBox::clicked, this, [this] {
        TYClass_LogTextOptions* o = Options();
        if (FInSetup || !o) return;
        o->SetDepthRelatedComponents(CBComp->isChecked());
        // Remarks by depth stand at the top of their layer.
        if (o->DepthRelatedComponents()) {
            // 1 is the value RBTop stores below. Clearing the box later does not bring the former
            // choice back: a stored 3 becomes 1 and stays 1.
            o->SetTextAlignTRC(1);
            InSetupGuard([&] { RBTop->setChecked(true); });
        }
        Enable();
        PropertyChange(GrfChange::RecalculatePictures);
    });
    GrfOnSpinEdited(EdDecimals, this, [this] {
        TYClass_LogTextOptions* o = Options();
        if (FInSetup || !o) return;
        // The limit comes before the cast, so a typed 9 is stored as 5, and a -1 would give 0
        // where a bare cast to quint8 would wrap to 255.
        o->SetDecimalsValue(quint8(std::clamp<qint64>(LogRoundHalfEven(EdDecimals->CheckedValue()), 0, 5)));
        PropertyChange(GrfChange::Recalculate);
    });
    // Stores the alignment as a number: 0 automatic, 1 top, 2 centre, 3 bottom. FillEdits turns
    // the same numbers back into buttons, so the two places must change together.
    const auto align = [this](quint8 Value) {
        TYClass_LogTextOptions* o = Options();
        if (FInSetup || !o) return;
        o->SetTextAlignTRC(Value);
        PropertyChange(GrfChange::Recalculate);
    };
    connect(RBAlignAuto, &QRadioButton::clicked, this, [align] { align(0); });
    connect(RBTop, &QRadioButton::clicked, this, [align] { align(1); });
    connect(RBCenter, &QRadioButton::clicked, this, [align] { align(2); });
    connect(RBBottom, &QRadioButton::clicked, this, [align] { align(3); });
    // activated reports only a choice made by the user, so FillEdits can refill the list without
    // storing a standard.
    connect(CBL_TRC, &QComboBox::activated, this, [this] {
        TYClass_LogTextOptions* o = Options();
        if (FInSetup || !o) return;
        o->SetTextTRC(GrfChosenTranslationType(CBL_TRC));
        RefreshStandardLabel();
        PropertyChange(GrfChange::RecalculatePictures);
    });
}

// Both ancestors are looked up again at each binding and dropped for a null property, so neither
// pointer outlasts a change of object.
void TYFRM_LogTextOptions::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    ParentElementar = AProperty ? GrfAbove<TYClass_GraphicElementar>(AProperty) : nullptr;
    LogProps = AProperty ? GrfAbove<TYClass_Log>(AProperty) : nullptr;
}

// The frame is bound to the text object, not to its options, hence the extra step. Callers must
// expect null.
TYClass_LogTextOptions* TYFRM_LogTextOptions::Options() const
{
    auto* text = QuarvoCast<TYClass_LogText>(GetPropertyClassObject());
    return text ? text->LogTextOptions() : nullptr;
}

bool TYFRM_LogTextOptions::ElementUsesAngle() const
{
    return ParentElementar && ParentElementar->UseAngleInGraphic();
}

// Reads the list and the stored standard, so it must run after the list is filled and after
// SetTextTRC. Without a TYClass_DrawLog above the object, 0 is passed as the log's own standard.
void TYFRM_LogTextOptions::RefreshStandardLabel()
{
    const TYClass_LogTextOptions* o = Options();
    const TYClass_DrawLog* log = GrfAbove<TYClass_DrawLog>(GetPropertyClassObject());
    LBSelNorm->setText(o ? LogStandardInUseText(*CBL_TRC, o->TextTRC(), log ? log->ObjectTypeTRC() : 0)
                         : QString());
}

void TYFRM_LogTextOptions::Enable()
{
    const TYClass_LogTextOptions* o = Options();
    if (!o) return;
    // With no log above the object the graphic case is assumed, which leaves the depth group
    // usable.
    const bool graphic = !LogProps || LogProps->LogGraphic()->DrawType() == dlogdt_Borhole;
    CBDepth->setEnabled(graphic);
    // A table log that holds DrawDepth true gives graphic false and so depth false: the dependent
    // controls are greyed, but their stored values stay untouched.
    const bool depth = graphic && o->DrawDepth();
    for (QWidget* w : std::initializer_list<QWidget*>{CBDepthAbs, CBAngle, CBSetDec, EdDecimals})
        w->setEnabled(depth);
    // Must follow the loop above, which would otherwise enable the box again.
    if (ElementUsesAngle()) CBAngle->setEnabled(false);
    CBComp->setEnabled(o->DrawData());
    CBOnlyBottom->setEnabled(o->DrawData() || o->DrawDepth());
    for (QWidget* w : std::initializer_list<QWidget*>{RBAlignAuto, RBTop, RBCenter, RBBottom})
        w->setEnabled(!o->DepthRelatedComponents());
}

// CBAngle may show a tick that is not stored: when the element uses the angle, the box is checked
// even if UseObjectAngle is false, and the object is left as it is.
void TYFRM_LogTextOptions::FillEdits()
{
    const TYClass_LogTextOptions* o = Options();
    if (!o) return;
    CBDepth->setChecked(o->DrawDepth());
    CBDepthAbs->setChecked(o->AbsoluteDepth());
    // An element drawn at the object's inclination sets the angle itself.
    CBAngle->setChecked(ElementUsesAngle() || o->UseObjectAngle());
    CBSetDec->setChecked(o->SetDecimals());
    EdDecimals->SetValue(o->Decimals());
    CBData->setChecked(o->DrawData());
    CBComp->setChecked(o->DepthRelatedComponents());
    CBOnlyBottom->setChecked(o->TextOnLayerBottomOnly());
    GrfFillTranslationTypes(CBL_TRC);
    GrfSelectTranslationType(CBL_TRC, o->TextTRC());
    RefreshStandardLabel();
    // 0, 1 and 2 pick their buttons; whatever else is stored falls to RBBottom, so 3 has no test
    // of its own.
    const quint8 align = o->TextAlignTRC();
    (align == 0 ? RBAlignAuto : align == 1 ? RBTop : align == 2 ? RBCenter : RBBottom)->setChecked(true);
    Enable();
}

// Sets the widgets directly, with no need of a bound object. The list of standards is replaced by
// one entry.
void TYFRM_LogTextOptions::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        CBDepth->setChecked(true);
        CBData->setChecked(true);
        RBAlignAuto->setChecked(true);
        CBL_TRC->clear();
        CBL_TRC->addItem(GetResString(1038));
        CBL_TRC->setCurrentIndex(0);
        LBSelNorm->hide();
    });
}
