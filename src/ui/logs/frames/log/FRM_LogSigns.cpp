/*
 * Holds three frames for how a log draws its layer signs: the kind of sign, the levels for signs
 * and background colour, and the plasticity with its line. Each frame casts the bound object to
 * its own class, fills its controls from it, and writes the user's choice back in its handlers. A
 * handler does nothing during setup or without an object; otherwise it stores the value first,
 * then updates dependent controls from the object and reports the change. Sign type and levels
 * recalculate the pictures, while the plasticity frame's own check boxes only ask for a redraw.
 */
#include "ui/logs/frames/log/FRM_LogSigns.h"

#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/logs/TYClass_Log.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/graphics/frames/FRM_Line.h"

#include <QLabel>

QUARVO_FRAME_IMPL(TYFRM_LogSign)
QUARVO_FRAME_IMPL(TYFRM_LogSignLevel)
QUARVO_FRAME_IMPL(TYFRM_LogPlasticity)

namespace {

constexpr int kSignFrameWidth = 340;
// The position is the sign type: caption i, button i and the stored value i belong together, so
// the order cannot be changed in one place alone.
constexpr quint32 kSignCaptions[6] = {1038, 1156, 1157, 1586, 2989, 2990};

TQuarvoPanel* SignPanel(TY3PropertyFrame* Frame, int Height)
{
    Frame->SetAlignClient(true);
    TQuarvoPanel* panel = CreateFramePanel(Frame, kSignFrameWidth, Height);
    Frame->resize(kSignFrameWidth, Height);
    return panel;
}

// Radio buttons of a group where a stored value outside the group checks none.
template <size_t N>
void CheckOnly(TQuarvoRadioButton* const (&Buttons)[N], int Value)
{
    // Qt does not let the checked button of an exclusive group be unchecked by code. Exclusivity
    // is therefore off for all buttons before the first state is set, and back on only at the end.
    // With six buttons a Value of 9 then leaves none checked.
    for (TQuarvoRadioButton* b : Buttons)
        b->setAutoExclusive(false);
    for (int i = 0; i < int(N); ++i)
        Buttons[i]->setChecked(i == Value);
    for (TQuarvoRadioButton* b : Buttons)
        b->setAutoExclusive(true);
}

TQuarvoCBDropDownList* LevelList(QWidget* Parent, const char* Name, const QRect& Rect)
{
    auto* box = new TQuarvoCBDropDownList(Parent);
    box->setObjectName(QString::fromLatin1(Name));
    box->setGeometry(Rect);
    return box;
}

void FillLevels(TQuarvoCBDropDownList* Box, int Stored)
{
    Box->clear();
    // The entries are added in level order, 1038 first and then 1 to 3, so the list index is the
    // level itself; LevelChange stores it unconverted.
    Box->addItem(GetResString(1038));
    for (int i = 1; i <= 3; ++i)
        Box->addItem(GetResString(1515) + QLatin1Char(' ') + QString::number(i));
    // A stored level above 3 selects nothing, and LevelChange ignores an index below 0, so merely
    // showing the frame does not alter that level.
    Box->setCurrentIndex(Stored >= 0 && Stored <= 3 ? Stored : -1);
}

}  // namespace

// ---- Sign type -----------------------------------------------------------------------------------------

TYFRM_LogSign::TYFRM_LogSign(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = SignPanel(this, 176);
    static const char* const names[6] = {"RBAuto",        "RBMerge", "RBProzent",
                                         "RBProzentMain", "RBKopf",  "RBEcht"};
    for (int i = 0; i < 6; ++i) {
        Buttons[i] = GrfRadio(panel, names[i], 8, 8 + 24 * i, 260, GetResString(kSignCaptions[i]));
        // clicked is not emitted by setChecked, so filling the buttons in CheckOnly does not run
        // RBClick.
        connect(Buttons[i], &QRadioButton::clicked, this, [this] { RBClick(); });
    }
    LB1 = GrfLabel(panel, "LB1", 8, 154, 324, QString());
}

TYClass_LayerSign* TYFRM_LogSign::Sign() const
{
    return QuarvoCast<TYClass_LayerSign>(GetPropertyClassObject());
}

void TYFRM_LogSign::FillEdits()
{
    TYClass_LayerSign* s = Sign();
    if (!s) return;
    CheckOnly(Buttons, int(s->SignType()));
    RefreshLabel();
}

void TYFRM_LogSign::RefreshLabel()
{
    TYClass_LayerSign* s = Sign();
    const TYClass_DrawLog* log = GrfAbove<TYClass_DrawLog>(s);
    const quint8 trc = log ? log->ObjectTypeTRC() : 0;
    QString text;
    // The label says what the automatic choice comes to, so it stays empty for any other sign
    // type, and also when no drawing log lies above or its object has no translation type.
    if (s && s->SignType() == dlogst_auto && trc != 0) {
        const qint32 kind = QuarvoTranslationTypeCatalogue().GetSignMergeType(trc);
        // Only 1 to 5 name a result; 3, for example, shows caption 1586. The check also keeps
        // other values from indexing past the six captions, and 0 leaves the label empty.
        if (kind >= 1 && kind <= 5)
            text = GetResString(3134) + QStringLiteral(":  ") + GetResString(kSignCaptions[kind]);
    }
    LB1->setText(text);
}

void TYFRM_LogSign::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Shows a sample state without needing a bound object: the first button and, in the label, the
    // caption of type 1.
    InSetupGuard([&] {
        Buttons[0]->setChecked(true);
        LB1->setText(GetResString(3134) + QStringLiteral(":  ") + GetResString(1156));
    });
}

void TYFRM_LogSign::RBClick()
{
    TYClass_LayerSign* s = Sign();
    if (FInSetup || !s) return;
    // The buttons exclude each other, so after a click one is checked and its index is stored as
    // the sign type.
    for (int i = 0; i < 6; ++i)
        if (Buttons[i]->isChecked()) s->SetSignType(TLayerSignType(i));
    // RefreshLabel reads the stored type, so it has to follow the store. Changing from automatic
    // to another type empties the label.
    RefreshLabel();
    PropertyChange(GrfChange::RecalculatePictures);
}

// ---- Sign levels ---------------------------------------------------------------------------------------

TYFRM_LogSignLevel::TYFRM_LogSignLevel(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = SignPanel(this, 150);
    RBMerge = GrfRadio(panel, "RBMerge", 8, 8, 320, GetResString(3159));
    CBMergeLevel = LevelList(panel, "CBMergeLevel", QRect(26, 30, 200, 22));
    RBDiff = GrfRadio(panel, "RBDiff", 8, 62, 320, GetResString(3160));
    LBBackColor = GrfLabel(panel, "LBBackColor", 26, 88, 110, GetResString(3161) + QLatin1Char(':'));
    CBBackColor = LevelList(panel, "CBBackColor", QRect(140, 86, 190, 22));
    LBSign = GrfLabel(panel, "LBSign", 26, 116, 110, GetResString(1561) + QLatin1Char(':'));
    CBSign = LevelList(panel, "CBSign", QRect(140, 114, 190, 22));
    for (TQuarvoRadioButton* b : {RBMerge, RBDiff})
        connect(b, &QRadioButton::clicked, this, [this] { RBClick(); });
    // Each connection captures its own box, which is how the shared handler knows which level to
    // store.
    for (TQuarvoCBDropDownList* box : {CBMergeLevel, CBBackColor, CBSign})
        connect(box, &QComboBox::activated, this, [this, box] { LevelChange(box); });
}

TYClass_LayerSignLevel* TYFRM_LogSignLevel::Level() const
{
    return QuarvoCast<TYClass_LayerSignLevel>(GetPropertyClassObject());
}

void TYFRM_LogSignLevel::FillEdits()
{
    TYClass_LayerSignLevel* l = Level();
    if (!l) return;
    (l->LevelType() != 0 ? RBDiff : RBMerge)->setChecked(true);
    FillLevels(CBMergeLevel, l->MergedLevel());
    FillLevels(CBBackColor, l->BackColorLevel());
    FillLevels(CBSign, l->SignLevel());
    const TYClass_Log* log = GrfAbove<TYClass_Log>(l);
    // Kept for Refresh, which needs the data source for the hints and is also called after each
    // click; it is read from the log only here. Refresh comes last because it uses both this value
    // and the current index of the filled lists.
    FLogDataSource = log ? log->LogDataSource()->DataSource() : QString();
    Refresh();
}

void TYFRM_LogSignLevel::Refresh()
{
    TYClass_LayerSignLevel* l = Level();
    if (!l) return;
    // Type 0 uses the one merged list; any other type uses the two separate lists. The lists that
    // are switched off keep their selection and their stored levels.
    const bool together = l->LevelType() == 0;
    CBMergeLevel->setEnabled(together);
    for (QWidget* w : std::initializer_list<QWidget*>{CBBackColor, CBSign, LBBackColor, LBSign})
        w->setEnabled(!together);
    const TYClass_GraphicElementar* element = GrfAbove<TYClass_GraphicElementar>(l);
    // The hint names the fields behind the selected level. A list without a selection, or a frame
    // without an element above it, gets an empty hint, which also removes an old one.
    for (TQuarvoCBDropDownList* box : {CBMergeLevel, CBBackColor, CBSign})
        box->setToolTip(element && box->currentIndex() >= 0
                            ? element->GetSignLevelFieldNames(FLogDataSource, box->currentIndex())
                            : QString());
}

void TYFRM_LogSignLevel::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        RBMerge->setChecked(true);
        for (TQuarvoCBDropDownList* box : {CBMergeLevel, CBBackColor, CBSign}) {
            box->clear();
            box->addItem(GetResString(1038));
            box->setCurrentIndex(0);
        }
        // Matches the checked RBMerge: only the merged list stays enabled, as Refresh would do for
        // level type 0.
        for (QWidget* w : std::initializer_list<QWidget*>{CBBackColor, CBSign, LBBackColor, LBSign})
            w->setEnabled(false);
    });
}

void TYFRM_LogSignLevel::RBClick()
{
    TYClass_LayerSignLevel* l = Level();
    if (FInSetup || !l) return;
    l->SetLevelType(RBMerge->isChecked() ? TSignLevelType(0) : TSignLevelType(1));
    // Refresh takes the type from the object, not from the buttons, so the new type must be stored
    // before it runs.
    Refresh();
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_LogSignLevel::LevelChange(TQuarvoCBDropDownList* Box)
{
    TYClass_LayerSignLevel* l = Level();
    // An index of -1 must not get past this line, as the cast below would turn it into level 255.
    if (FInSetup || !l || Box->currentIndex() < 0) return;
    const quint8 level = quint8(Box->currentIndex());
    // The box is told apart by its pointer, and one that is neither of the first two counts as
    // CBSign. A further list would need its own branch here.
    if (Box == CBMergeLevel)
        l->SetMergedLevel(level);
    else if (Box == CBBackColor)
        l->SetBackColorLevel(level);
    else
        l->SetSignLevel(level);
    // The enabling does not change here, but the hint has to follow the newly selected level.
    Refresh();
    PropertyChange(GrfChange::RecalculatePictures);
}

// ---- Plasticity ----------------------------------------------------------------------------------------

TYFRM_LogPlasticity::TYFRM_LogPlasticity(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = SignPanel(this, 80);
    CBDrawPlasticity = GrfCheck(panel, "CBDrawPlasticity", 8, 8, 300, GetResString(1179));
    CBLegend = GrfCheck(panel, "CBLegend", 8, 32, 300, GetResString(1811));
    GrfLabel(panel, "LBType", 8, 58, 300, GetResStringColon(1025));
    // The cast is unchecked, so the class passed here has to match the declared type of TypeFrame.
    TypeFrame = static_cast<TYFRM_BasicLineHorz*>(CreatePropertySubFrame(
        TYFRM_BasicLineHorz::QFrameClass, panel, this, QStringLiteral("SubFrameType"), 0, 76));
    // The 80 given to SignPanel is only provisional; the final height depends on the sub-frame and
    // is known once it exists. Panel and frame both have to take it.
    panel->resize(kSignFrameWidth, TypeFrame->BottomEnd());
    resize(kSignFrameWidth, TypeFrame->BottomEnd());
    connect(CBDrawPlasticity, &QCheckBox::clicked, this, [this] { CBDrawPlasticityClick(); });
    connect(CBLegend, &QCheckBox::clicked, this, [this] { CBLegendClick(); });
}

TYClass_LogPlasticity* TYFRM_LogPlasticity::Plasticity() const
{
    return QuarvoCast<TYClass_LogPlasticity>(GetPropertyClassObject());
}

void TYFRM_LogPlasticity::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_LogPlasticity* p = Plasticity();
    // The sub-frame edits the line of the same object and has to be bound along with it. Without
    // an object it gets null, so it does not go on editing the line of an earlier one.
    TypeFrame->SetPropertyClassObject(p ? p->LineType() : nullptr, AParentFrameHandler);
}

void TYFRM_LogPlasticity::FillEdits()
{
    TYClass_LogPlasticity* p = Plasticity();
    if (!p) return;
    CBDrawPlasticity->setChecked(p->DrawPlasticity());
    CBLegend->setChecked(p->ShowInLegend());
    // While plasticity is not drawn the legend box is off, but it still shows the stored legend
    // flag, which is not cleared.
    CBLegend->setEnabled(p->DrawPlasticity());
    // The sub-frame fills its own edits, from the line it was given in SetPropertyClassObject.
    TypeFrame->SetupEdits();
}

void TYFRM_LogPlasticity::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] { CBDrawPlasticity->setChecked(true); });
}

void TYFRM_LogPlasticity::CBDrawPlasticityClick()
{
    TYClass_LogPlasticity* p = Plasticity();
    if (FInSetup || !p) return;
    p->SetDrawPlasticity(CBDrawPlasticity->isChecked());
    // The enabling is read back from the object after the store, the same source FillEdits uses.
    CBLegend->setEnabled(p->DrawPlasticity());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_LogPlasticity::CBLegendClick()
{
    TYClass_LogPlasticity* p = Plasticity();
    if (FInSetup || !p) return;
    p->SetShowInLegend(CBLegend->isChecked());
    PropertyChange(GrfChange::Redraw);
}
