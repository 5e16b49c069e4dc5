/*
 * Shows an analysis as a stack of norm choosers with two buttons that pick norms for all models at
 * once. Binding runs from the analysis frame to the norms frame, which builds one sub frame for
 * each model norm and lines them all up on the longest label. A changed input travels back through
 * the notify callbacks until the analysis frame posts the change. The sub frames work on the
 * inputs of the norms, so they are removed before those inputs are made anew.
 */
#include "geotech/frames/FRM_MorvelO_Analyse.h"

#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "geotech/frames/FRM_InputPropertyValue.h"
#include "geotech/model/TYClass_MorvelO_Analyse.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QUARVO_FRAME_IMPL(TYFRM_MorvelO_ModelNorm)
QUARVO_FRAME_IMPL(TYFRM_MorvelO_ModelNorms)
QUARVO_FRAME_IMPL(TYFRM_MorvelO_Analyse)

// ---- One model norm ------------------------------------------------------------------------------

TYFRM_MorvelO_ModelNorm::TYFRM_MorvelO_ModelNorm(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    InputFrame = new TYFRM_InputPropertyValue(this);
    InputFrame->setObjectName(QStringLiteral("InputFrame"));
    // The callback is looked up when the change comes, so the owner may set OnModelChangeNotify
    // after construction.
    InputFrame->SetOnValueChange([this](TYClass_InputPropertyValue*, TY_Quarvo*) {
        if (OnModelChangeNotify) OnModelChangeNotify();
    });
}

void TYFRM_MorvelO_ModelNorm::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The input must already be prepared. The norms frame sees to that before it binds this one.
    if (auto* norm = QuarvoCast<TYClass_MorvelO_ModelNorm>(AProperty); norm && norm->InputModelNorm()) {
        InputFrame->SetPropertyClassObject(norm->InputModelNorm(), AParentFrameHandler);
        SetIPVLabelLength(InputFrame->IPVLabelLength());
    }
    resize(InputFrame->size());
}

void TYFRM_MorvelO_ModelNorm::FillEdits()
{
    InputFrame->SetupEdits();
}

int TYFRM_MorvelO_ModelNorm::HorAlignInputPropertyValue(int MaxLength)
{
    // The start of the input is passed on, so that the surrounding frames can line up their own
    // controls with it.
    const int w = InputFrame->HorAlignInputPropertyValue(MaxLength);
    SetIPVInputStartLeft(InputFrame->IPVInputStartLeft());
    resize(w, InputFrame->height());
    return w;
}

// ---- The model norms of an analysis --------------------------------------------------------------

TYFRM_MorvelO_ModelNorms::TYFRM_MorvelO_ModelNorms(QWidget* Parent) : TY3PropertyFrame(Parent) {}

void TYFRM_MorvelO_ModelNorms::Clear()
{
    // qDeleteAll frees the frames but leaves their pointers in the list, so the list has to be
    // emptied as well.
    qDeleteAll(FSubFrames);
    FSubFrames.clear();
}

void TYFRM_MorvelO_ModelNorms::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The old frames go first, even when the new object is none or of another class; the frame is
    // then simply empty.
    Clear();
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    auto* norms = QuarvoCast<TYClass_MorvelO_ModelNorms>(AProperty);
    if (!norms) return;
    int longest = 0;
    for (int i = 0; i < norms->Count(); ++i) {
        TYClass_MorvelO_ModelNorm* norm = norms->ModelNormAt(i);
        if (!norm) continue;
        // An input is made only where there is none yet, so an existing one and its pick are kept.
        if (!norm->InputModelNorm()) norm->PrepareInputModelNorm();
        auto* frame = new TYFRM_MorvelO_ModelNorm(this);
        frame->setObjectName(QStringLiteral("ModelNorm%1").arg(i));
        frame->SetPropertyClassObject(norm, AParentFrameHandler);
        frame->OnModelChangeNotify = [this] {
            if (OnModelsChangeNotify) OnModelsChangeNotify();
        };
        frame->show();
        longest = std::max(longest, frame->IPVLabelLength());
        FSubFrames << frame;
    }
    // The longest label is known only after all frames are bound, so the alignment needs this
    // second pass.
    SetIPVLabelLength(longest);
    HorAlignInputPropertyValue(longest);
}

int TYFRM_MorvelO_ModelNorms::HorAlignInputPropertyValue(int MaxLength)
{
    // Frames are stacked from 5 downwards. Two frames 30 high sit at 5 and 35, and the total
    // height becomes 70. Without frames the result is 0, though the frame itself stays 100 wide.
    int y = 5, width = 0;
    for (TYFRM_MorvelO_ModelNorm* f : FSubFrames) {
        width = std::max(width, f->HorAlignInputPropertyValue(MaxLength));
        f->move(0, y);
        y += f->height();
        SetIPVInputStartLeft(f->IPVInputStartLeft());
    }
    resize(std::max(width, 100), y + 5);
    return width;
}

void TYFRM_MorvelO_ModelNorms::FillEdits()
{
    for (TYFRM_MorvelO_ModelNorm* f : FSubFrames)
        f->SetupEdits();
}

// ---- The analysis ----------------------------------------------------------------------------------

TYFRM_MorvelO_Analyse::TYFRM_MorvelO_Analyse(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    LBType = new QLabel(GetResStringColon(2854), this);
    LBType->setObjectName(QStringLiteral("LBType"));
    EDType = new QLineEdit(this);
    EDType->setObjectName(QStringLiteral("EDType"));
    EDType->setReadOnly(true);
    SubFrameNorms = new TYFRM_MorvelO_ModelNorms(this);
    SubFrameNorms->setObjectName(QStringLiteral("SubFrameNorms"));
    BTAll = new QPushButton(GetResString(4655), this);
    BTAll->setObjectName(QStringLiteral("BTAll"));
    BTReset = new QPushButton(GetResString(4656), this);
    BTReset->setObjectName(QStringLiteral("BTReset"));
    // The argument asks for the default norms: false takes all of them, true goes back to the
    // defaults.
    connect(BTAll, &QPushButton::clicked, this, [this] { SelectNorms(false); });
    connect(BTReset, &QPushButton::clicked, this, [this] { SelectNorms(true); });
    SubFrameNorms->OnModelsChangeNotify = [this] { PropertyChange(296); };
    resize(600, 200);
}

TYClass_MorvelO_Analyse* TYFRM_MorvelO_Analyse::Analyse() const
{
    return QuarvoCast<TYClass_MorvelO_Analyse>(GetPropertyClassObject());
}

void TYFRM_MorvelO_Analyse::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_MorvelO_Analyse* a = Analyse();
    if (!a) return;
    // The norms are bound first, because the left edge below comes from their alignment and the
    // buttons' position from their height.
    SubFrameNorms->SetPropertyClassObject(a->ModelNorms(), AParentFrameHandler);
    // The name and the buttons start where the norms' inputs do.
    const int left = std::max(SubFrameNorms->IPVInputStartLeft(), 80);
    LBType->setGeometry(4, 8, left - 8, 18);
    EDType->setGeometry(left, 4, 300, 24);
    SubFrameNorms->move(0, 32);
    const int buttons = SubFrameNorms->y() + SubFrameNorms->height() + 4;
    BTAll->setGeometry(left, buttons, 140, 26);
    BTReset->setGeometry(left + 146, buttons, 140, 26);
    const bool generator = a->IsPartOfGenerator();
    BTAll->setVisible(generator);
    BTReset->setVisible(generator);
    // The button row takes 30 pixels only for a generator, where the buttons are visible.
    resize(std::max(width(), left + 300), buttons + (generator ? 30 : 0));
}

void TYFRM_MorvelO_Analyse::FillEdits()
{
    if (TYClass_MorvelO_Analyse* a = Analyse()) EDType->setText(a->Name());
    SubFrameNorms->SetupEdits();
    UpdateButtons();
}

void TYFRM_MorvelO_Analyse::UpdateButtons()
{
    const TYClass_MorvelO_Analyse* a = Analyse();
    // An analysis without a GUID gets no buttons, even in edit mode.
    const bool enabled = a && !a->GUID().isEmpty() && ShowEnabled();
    BTAll->setEnabled(enabled);
    BTReset->setEnabled(enabled);
}

void TYFRM_MorvelO_Analyse::SetFrameEditMode(bool EditMode)
{
    TY3PropertyFrame::SetFrameEditMode(EditMode);
    UpdateButtons();
}

void TYFRM_MorvelO_Analyse::SelectNorms(bool DefaultNorms)
{
    TYClass_MorvelO_Analyse* a = Analyse();
    // Calls during setup are ignored, so filling the controls cannot replace the chosen norms.
    if (InSetup() || !a) return;
    // The frames go before the inputs they show are made anew.
    SubFrameNorms->hide();
    SubFrameNorms->Clear();
    a->SelectAllOrDefaultNorms(DefaultNorms);
    TYClass_MorvelO_ModelNorms* norms = a->ModelNorms();
    // The new selection has to be in place before the inputs are prepared, and the inputs before
    // the frames are bound to them.
    for (int i = 0; i < norms->Count(); ++i)
        if (TYClass_MorvelO_ModelNorm* n = norms->ModelNormAt(i)) n->PrepareInputModelNorm();
    SubFrameNorms->SetPropertyClassObject(norms, FParentFrameHandler);
    SubFrameNorms->SetupEdits();
    SubFrameNorms->show();
    PropertyChange(296);
}

bool TYFRM_MorvelO_Analyse::FrameIsValid(bool ShowErrorMessage)
{
    // The first invalid frame ends the check, so later frames add no message of their own.
    for (TYFRM_MorvelO_ModelNorm* f : SubFrameNorms->SubFrames())
        if (!f->InputFrame->FrameIsValid(ShowErrorMessage)) return false;
    return true;
}
