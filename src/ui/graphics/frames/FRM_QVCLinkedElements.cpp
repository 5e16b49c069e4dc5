/*
 * Connects a quick setting to one element of the layout and edits that element's axis range or
 * text. Filling collects the references the owning graphic offers, lists their names in the link
 * box, selects the stored name and leaves the rest to the derived frame's AfterFill. Choosing
 * another entry stores its name, assigns the chosen reference to the class's own one, has the
 * graphic prepare the class and shows the values again. Values are written to the class by
 * RangeEnter and TextChanged, and both return early while FInSetup is set, so code that fills the
 * controls must run with that flag on.
 */
#include "ui/graphics/frames/FRM_QVCLinkedElements.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/basic/TYL_DrawOptions.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYL_OTypes.h"
#include "graphics/quickview/TQuarvoGraphicQuickView.h"
#include "graphics/quickview/TYClass_GraphicQVConfig.h"
#include "graphics/quickview/TYClass_QVCClasses.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/richtext/Quarvo_RichEditRTF.h"
#include "ui/graphics/frames/FRM_DLG_Range.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

QUARVO_FRAME_IMPL(TYFRM_QVC_DataSeqRangeSelElement)
QUARVO_FRAME_IMPL(TYFRM_QVC_TextSelElement)

namespace {

// The box only displays a number: its editor is off, and the filter lets the frame open the range
// dialog when the box gains focus.
TQuarvoSpinEdit* LeRangeSpin(QWidget* Parent, const char* Name, const QRect& Rect, QObject* Filter)
{
    TQuarvoSpinEdit* spin = GrfSpin(Parent, Name, Rect, 2, 0, 0, 1);
    spin->SetEditorEnabled(false);
    spin->installEventFilter(Filter);
    return spin;
}

}  // namespace

// ---- The link ---------------------------------------------------------------------------------------

TYFRM_QVC_LinkedElementBase::TYFRM_QVC_LinkedElementBase(quint64 ElementTypes, int Height, QWidget* Parent)
    : TY3PropertyFrame(Parent), FElementTypes(ElementTypes),
      FReferences(TY_Quarvo::CreateRoot<TYClass_QVC_ElementReferences>())
{
    FPanel = CreateFramePanel(this, 260, Height);
    LBLink = GrfLabel(FPanel, "LBLink", {8, 7, 90, 16}, QString());
    CBLink = new TQuarvoComboBox(FPanel);
    CBLink->setObjectName(QStringLiteral("CBLink"));
    CBLink->setGeometry(102, 4, 150, 22);
    // Without an owning graphic nothing is collected, so the link box stays empty and the value
    // controls end up disabled.
    CollectReferences = [this](TY_Quarvo& Config, TYClass_QVC_ElementReferences& References) {
        if (TYClass_Graphic* graphic = Graphic()) {
            GraphicQuickView(*graphic).QView_GetQVClassHandlerReferences(&Config, FElementTypes, &References);
            GraphicQuickView(*graphic).QView_PrepareClass(&Config);
        }
    };
    // The activated signal comes from a user's choice, not from setCurrentIndex, so selecting an
    // entry in code does not run LinkChanged; a frame that needs it must call it.
    connect(CBLink, &QComboBox::activated, this, [this] {
        if (!FInSetup) LinkChanged();
    });
}

TYFRM_QVC_LinkedElementBase::~TYFRM_QVC_LinkedElementBase()
{
    // The box is a child widget and is deleted by the QWidget base destructor, after this class's
    // members are gone. Cutting the connection first keeps a late signal from reaching them.
    disconnect(CBLink, nullptr, this, nullptr);
}

TYClass_Graphic* TYFRM_QVC_LinkedElementBase::Graphic() const
{
    return FPropQuarvo ? QuarvoCast<TYClass_Graphic>(FPropQuarvo->GetParentClass(TYClass_Graphic::QClass))
                       : nullptr;
}

QString TYFRM_QVC_LinkedElementBase::ElementName() const
{
    return FPropQuarvo ? FPropQuarvo->GetPVString(1) : QString();
}

void TYFRM_QVC_LinkedElementBase::FillEdits()
{
    if (!FPropQuarvo) return;
    // The list is emptied before each collection, so a reference taken from it must not be kept
    // across a refill.
    FReferences->FreeAll();
    if (CollectReferences) CollectReferences(*FPropQuarvo, *FReferences);
    CBLink->clear();
    for (int i = 0; i < FReferences->Count(); ++i)
        if (TYClass_QVC_ElementReference* r = FReferences->ReferenceAt(i))
            CBLink->addItem(r->ReferenceName());
    // findText gives -1 for a name that is not offered, which clears the selection; SetStatus
    // reads that index to decide the enabling. If two elements share a name, the first is
    // selected.
    CBLink->setCurrentIndex(CBLink->findText(ElementName()));
    AfterFill();
}

void TYFRM_QVC_LinkedElementBase::LinkChanged()
{
    const int item = CBLink->currentIndex();
    // The row in the box serves as the index into FReferences, so names must stay in the list's
    // order and the box must not be sorted.
    TYClass_QVC_ElementReference* chosen = item >= 0 ? FReferences->ReferenceAt(item) : nullptr;
    if (!FPropQuarvo || !chosen) return;
    // The guard keeps the text editors' change signals, raised by ShowValues, from writing the
    // shown text back to the class.
    InSetupGuard([&] {
        FPropQuarvo->SetPVString(1, CBLink->currentText());
        if (TYClass_QVC_ElementReference* own = OwnReference()) {
            own->AssignClass(chosen);
            own->AssignRuntime(chosen);
        }
        // Preparing comes after the name and reference are set and before ShowValues, so the
        // values shown are those of the new link.
        if (TYClass_Graphic* graphic = Graphic()) GraphicQuickView(*graphic).QView_PrepareClass(FPropQuarvo);
        ShowValues();
        SetStatus();
    });
}

// ---- Data-sequence range ----------------------------------------------------------------------------

TYFRM_QVC_DataSeqRangeSelElement::TYFRM_QVC_DataSeqRangeSelElement(QWidget* Parent)
    : TYFRM_QVC_LinkedElementBase(OTypeSet({YLOT_DrawDataSequence}), 60, Parent)
{
    LBLink->setText(QStringLiteral("Axis range for:"));
    LBFrom = GrfLabel(FPanel, "LBFrom", {8, 35, 40, 16}, QStringLiteral("from:"));
    SEFrom = LeRangeSpin(FPanel, "SEFrom", {50, 32, 76, 22}, this);
    LBTo = GrfLabel(FPanel, "LBTo", {134, 35, 24, 16}, QStringLiteral("to:"));
    SETo = LeRangeSpin(FPanel, "SETo", {160, 32, 92, 22}, this);
    EditRange = [](double& From, double& To, bool FocusTo, QPoint At) {
        return EditRangeDlg(From, To, FocusTo, At);
    };
}

TYClass_QVC_ElementReference* TYFRM_QVC_DataSeqRangeSelElement::OwnReference() const
{
    auto* c = QuarvoCast<TYClass_QVC_DataSeqRangeSelElement>(FPropQuarvo);
    return c ? c->QVC_ElementReference() : nullptr;
}

void TYFRM_QVC_DataSeqRangeSelElement::AfterFill()
{
    // A name no longer offered leaves the link empty.
    ShowValues();
    SetStatus();
}

void TYFRM_QVC_DataSeqRangeSelElement::ShowValues()
{
    if (auto* c = QuarvoCast<TYClass_QVC_DataSeqRangeSelElement>(FPropQuarvo)) {
        SEFrom->SetValue(c->UserFrom());
        SETo->SetValue(c->UserTo());
    }
}

void TYFRM_QVC_DataSeqRangeSelElement::SetStatus()
{
    const bool linked = CBLink->currentIndex() >= 0;
    SEFrom->setEnabled(linked);
    SETo->setEnabled(linked);
}

bool TYFRM_QVC_DataSeqRangeSelElement::eventFilter(QObject* Watched, QEvent* Event)
{
    if ((Watched == SEFrom || Watched == SETo) && Event->type() == QEvent::FocusIn)
        RangeEnter(Watched == SETo);
    return TYFRM_QVC_LinkedElementBase::eventFilter(Watched, Event);
}

void TYFRM_QVC_DataSeqRangeSelElement::RangeEnter(bool FocusTo)
{
    auto* c = QuarvoCast<TYClass_QVC_DataSeqRangeSelElement>(FPropQuarvo);
    if (FInSetup || !c || !EditRange) return;
    // The dialog works on local copies; the class changes only when it returns true, and then both
    // ends are stored, whichever box was entered.
    double from = c->UserFrom(), to = c->UserTo();
    if (EditRange(from, to, FocusTo, SEFrom->mapToGlobal(QPoint(0, 0)))) {
        c->SetUserFrom(from);
        c->SetUserTo(to);
        InSetupGuard([&] { ShowValues(); });
    }
    // Moving the focus off the range box lets a later click on the same box raise FocusIn again
    // and reopen the dialog.
    if (CBLink->isEnabled()) CBLink->setFocus();
    PropertyChange(GrfChange::DataSequenceAxis);
}

void TYFRM_QVC_DataSeqRangeSelElement::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample content that needs no property class: one link entry and the range 0 to 30.
    InSetupGuard([&] {
        CBLink->clear();
        CBLink->addItem(QStringLiteral("Data sequence 1"));
        CBLink->setCurrentIndex(0);
        SEFrom->SetValue(0);
        SETo->SetValue(30);
    });
}

// ---- Text -------------------------------------------------------------------------------------------

TYFRM_QVC_TextSelElement::TYFRM_QVC_TextSelElement(QWidget* Parent)
    : TYFRM_QVC_LinkedElementBase(OTypeSet({YLOT_DrawVarText, YLOT_DrawText}), 80, Parent)
{
    LBLink->setText(QStringLiteral("Text for:"));
    auto* border = new TQuarvoPanel(FPanel);
    border->setObjectName(QStringLiteral("PNText"));
    border->setGeometry(8, 32, 244, 44);
    METext = new QPlainTextEdit(border);
    METext->setObjectName(QStringLiteral("METext"));
    METext->setGeometry(0, 0, 244, 44);
    cxRichEdit = new QTextEdit(border);
    cxRichEdit->setObjectName(QStringLiteral("cxRichEdit"));
    cxRichEdit->setGeometry(0, 0, 244, 44);
    cxRichEdit->setMinimumSize(208, 35);
    cxRichEdit->setFrameShape(QFrame::NoFrame);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    cxRichEdit->setFont(font);
    QPalette palette = cxRichEdit->palette();
    palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
    cxRichEdit->setPalette(palette);
    // Both editors fill the same 244 by 44 area; ShowValues shows the one that suits the text's
    // format.
    cxRichEdit->hide();
    connect(METext, &QPlainTextEdit::textChanged, this, [this] { TextChanged(); });
    connect(cxRichEdit, &QTextEdit::textChanged, this, [this] { TextChanged(); });
}

TYClass_QVC_ElementReference* TYFRM_QVC_TextSelElement::OwnReference() const
{
    auto* c = QuarvoCast<TYClass_QVC_TextSelElement>(FPropQuarvo);
    return c ? c->QVC_ElementReference() : nullptr;
}

// Filling can change the class here, because LinkChanged stores the box's text as the element
// name. If the class names "Text 3" but only "Text 1" and "Text 2" are offered, it comes out
// linked to "Text 1". With nothing offered, the stored text is still shown, but disabled.
void TYFRM_QVC_TextSelElement::AfterFill()
{
    // A name no longer offered links to the first element offered.
    if (CBLink->currentIndex() < 0 && CBLink->count() > 0) CBLink->setCurrentIndex(0);
    if (CBLink->currentIndex() >= 0) {
        // The link change runs at once, with the set-up flag cleared for it.
        FInSetup = false;
        LinkChanged();
        FInSetup = true;
    } else {
        ShowValues();
    }
    SetStatus();
}

void TYFRM_QVC_TextSelElement::ShowValues()
{
    auto* c = QuarvoCast<TYClass_QVC_TextSelElement>(FPropQuarvo);
    if (!c) return;
    const bool rtf = c->AsRTF();
    METext->setVisible(!rtf);
    cxRichEdit->setVisible(rtf);
    if (rtf) {
        SetCxRichEditRTFString(c->Text(), *cxRichEdit);
    } else {
        // Stored with CR; the memo breaks lines at LF.
        QString text = c->Text();
        // The pair must be replaced before the single CR; otherwise "a\r\nb" would turn into two
        // line breaks instead of one.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
            .replace(QLatin1Char('\r'), QLatin1Char('\n'));
        METext->setPlainText(text);
    }
}

void TYFRM_QVC_TextSelElement::SetStatus()
{
    const bool linked = CBLink->currentIndex() >= 0;
    METext->setEnabled(linked);
    cxRichEdit->setEnabled(linked);
}

// Runs on each edit and stores the whole text, as RTF or plain according to the class and not to
// which editor sent the signal.
void TYFRM_QVC_TextSelElement::TextChanged()
{
    auto* c = QuarvoCast<TYClass_QVC_TextSelElement>(FPropQuarvo);
    if (FInSetup || !c) return;
    if (c->AsRTF()) {
        c->SetText(GetCxRichEditRTFString(*cxRichEdit));
    } else {
        QString text = METext->toPlainText();
        // Trailing blanks and line breaks are dropped from the stored text only; the memo keeps
        // them while the user types. "Well A \n" is stored as "Well A", and a memo of blanks alone
        // as an empty text.
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        // Turns line ends back into the stored form, the reverse of ShowValues: "a\nb" becomes
        // "a\rb".
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"))
            .replace(QLatin1Char('\n'), QLatin1Char('\r'));
        c->SetText(text);
    }
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_QVC_TextSelElement::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The guard matters here because setPlainText raises textChanged, which would otherwise store
    // the sample text in a class that is set.
    InSetupGuard([&] {
        CBLink->clear();
        CBLink->addItem(QStringLiteral("Text 1"));
        CBLink->setCurrentIndex(0);
        METext->setVisible(true);
        cxRichEdit->setVisible(false);
        METext->setPlainText(QStringLiteral("Borehole name"));
    });
}
