/*
 * Builds the small rich-text editor and carries its text to and from either a bound object or a
 * dialog. The constructor creates the widgets and hands them to TRichEditWithButtons, whose change
 * callback leads to RichEditChange, the one place here that writes to the object. Two flags hold
 * that write back: FInSetup while the box is being filled, and FUseInDialog from
 * SetContentFromDialog until the next FillEdits.
 */
#include "ui/framework/richtext/FRM_BasicRTF.h"

#include "core/IQuarvoRTFTextElement.h"
#include "core/TY_Quarvo.h"
#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/richtext/Quarvo_RichEditRTF.h"
#include "ui/framework/richtext/TRichEditWithButtons.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int RTFButtonSize = 24;
constexpr int RTFButtonRowHeight = 25;

// The parent owns the panel, so nobody deletes it by hand. The object name is what findChild looks
// for.
TQuarvoPanel* RTFPanel(QWidget* Parent, const char* Name)
{
    auto* p = new TQuarvoPanel(Parent);
    p->setObjectName(QLatin1String(Name));
    return p;
}

// The first object at or above Object that is a drawing's text element.
TY_Quarvo* RTFNearestTextElement(TY_Quarvo* Object)
{
    // The search starts with Object itself and climbs to the root; a null Object gives null. The
    // dynamic_cast asks the actual object, because the interface is a separate base class beside
    // TY_Quarvo.
    for (TY_Quarvo* p = Object; p; p = p->ParentQuarvo)
        if (dynamic_cast<IQuarvoRTFTextElement*>(p)) return p;
    return nullptr;
}

}  // namespace

QUARVO_FRAME_IMPL(TYFRM_BasicRTF)

TYFRM_BasicRTF::TYFRM_BasicRTF(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    // Makes resizeEvent fit the panel to the frame at each new size; the 400 by 240 below are just
    // the size at creation.
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 400, 240);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    PNFont = RTFPanel(panel, "PNFont");
    PNFont->setFixedHeight(32);
    auto* fontRow = new QHBoxLayout(PNFont);
    // Left 6, top 5; the name combo grows with the frame, the size combo
    // keeps its width at the right edge.
    fontRow->setContentsMargins(6, 5, 6, 5);
    fontRow->setSpacing(8);
    RichFontNameCB = new QFontComboBox(PNFont);
    RichFontNameCB->setObjectName(QStringLiteral("cxRichFontCB"));
    RichFontNameCB->setMinimumWidth(158);
    RichFontSizeCB = new QComboBox(PNFont);
    RichFontSizeCB->setObjectName(QStringLiteral("TComboBoxFontSIze"));
    RichFontSizeCB->setFixedWidth(51);
    RichFontSizeCB->setEditable(false);
    fontRow->addWidget(RichFontNameCB, 1);
    fontRow->addWidget(RichFontSizeCB, 0);
    column->addWidget(PNFont);

    PNTools = RTFPanel(panel, "PNTools");
    // Gives 2 * 25 + 2 = 52 pixels: the second row starts at 26 and ends at 51.
    // SetContentFromDialog later takes one row of 25 off again.
    PNTools->setFixedHeight(2 * RTFButtonRowHeight + 2);
    PNBt1 = RTFPanel(PNTools, "PNBt1");
    PNBt2 = RTFPanel(PNTools, "PNBt2");
    // Without the image lists the buttons are still created and work, but have no icon.
    const bool glyphs = GlobalImageListsCreated();
    int slot = 0;
    TQuarvoPanel* row = nullptr;
    // Uses row and slot by reference: row must point to a panel before the first call, and each
    // call moves slot on by one. The third button of a row thus lies at x = 2 * 24 = 48.
    auto button = [&](const char* Name, int Glyph, quint32 Hint, bool Toggles) {
        auto* b = new TQuarvoSpeedButton(row);
        b->setObjectName(QLatin1String(Name));
        b->setGeometry(slot++ * RTFButtonSize, 0, RTFButtonSize, RTFButtonSize);
        if (glyphs) b->setIcon(QuarvoImages(qil_Glyphs2).Icon(Glyph));
        b->setToolTip(GetResString(Hint));
        b->setCheckable(Toggles);
        b->setAutoRaise(true);
        return b;
    };
    row = PNBt1;
    BTBold = button("BTBold", 10, 3046, true);
    BTItalic = button("BTItalic", 11, 3047, true);
    BTUnderline = button("BTUnderline", 12, 3048, true);
    BTSubScript = button("BTSubScript", 13, 3699, true);
    BTSuperScript = button("BTSuperScript", 14, 5800, true);
    BTFontColor = button("BTFontColor", 25, 5801, false);
    BTBkColor = button("BTBkColor", 26, 3161, false);
    BTCharmap = button("BTCharmap", 23, 5812, false);
    // By now slot is the number of buttons in the row, here 8, so the panel is 192 pixels wide.
    // This has to happen before slot is set back for the second row, which ends up at 7 * 24 =
    // 168.
    PNBt1->setGeometry(0, 0, slot * RTFButtonSize, RTFButtonRowHeight);
    row = PNBt2;
    slot = 0;
    BTIndent = button("BTIndent", 21, 5807, false);
    // The alignment buttons exclude each other through the state refresh,
    // which always checks exactly the one of the paragraph.
    BTAlignLeft = button("BTAlignLeft", 15, 5802, true);
    BTAlignCenter = button("BTAlignCenter", 16, 5803, true);
    BTAlignRight = button("BTAlignRight", 17, 5804, true);
    BTParaDot = button("BTParaDot", 19, 5805, true);
    BTParaNumb = button("BTParaNumb", 20, 5806, true);
    BTUnIndent = button("BTUnIndent", 22, 5808, false);
    PNBt2->setGeometry(0, RTFButtonRowHeight + 1, slot * RTFButtonSize, RTFButtonRowHeight);
    column->addWidget(PNTools);

    RTFBorder = RTFPanel(panel, "RTFBorder");
    auto* border = new QVBoxLayout(RTFBorder);
    border->setContentsMargins(0, 0, 0, 0);
    FRichEdit = new QTextEdit(RTFBorder);
    FRichEdit->setObjectName(QStringLiteral("cxRichEdit1"));
    QFont boxFont(QStringLiteral("Tahoma"));
    boxFont.setPixelSize(11);
    FRichEdit->setFont(boxFont);
    FRichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FRichEdit->setAcceptRichText(true);
    border->addWidget(FRichEdit);
    column->addWidget(RTFBorder, 1);

    // The buttons are matched by position and share one type, so two of them in the wrong order
    // would compile and simply swap their functions.
    TSchriftArtBtn style{BTBold, BTItalic, BTUnderline, BTSubScript, BTSuperScript};
    TPositionColorBtn position{BTAlignLeft, BTAlignCenter, BTAlignRight, BTFontColor, BTBkColor};
    TFuncBtn func{BTParaDot, BTParaNumb, BTIndent, BTUnIndent, BTCharmap};
    FRichEditWithButtons = std::make_unique<TRichEditWithButtons>(style, position, func, FRichEdit,
                                                                  RichFontNameCB, RichFontSizeCB);
    // The callback captures this; the frame owns the object that holds it, so it does not outlive
    // the frame.
    FRichEditWithButtons->OnRichEditChange = [this] { RichEditChange(); };
}

TYFRM_BasicRTF::~TYFRM_BasicRTF()
{
    // The binder watches the box: it goes before the widgets do.
    FRichEditWithButtons.reset();
}

TQuarvoColorPopup* TYFRM_BasicRTF::ColorPopup() const
{
    return FRichEditWithButtons->ColorPopup();
}

void TYFRM_BasicRTF::resizeEvent(QResizeEvent* Event)
{
    TY3PropertyFrame::resizeEvent(Event);
    if (FAlignClient) ClientAlignFramePanel();
}

// Returns the frame to its object after dialog use. FUseInDialog is cleared before the text is
// loaded, so only FInSetup then keeps RichEditChange from writing the loaded text back; the flag
// has to be set before this method is called. Without an object the box is emptied.
void TYFRM_BasicRTF::FillEdits()
{
    FUseInDialog = false;
    SetCxRichEditRTFString(FPropQuarvo ? FPropQuarvo->GetRTFText() : QString(), *FRichEdit);
    FRichEditWithButtons->SetupEdits();
}

void TYFRM_BasicRTF::SetContentFromDialog(const QString& AContent)
{
    FUseInDialog = true;
    InSetupGuard([&] {
        SetCxRichEditRTFString(AContent, *FRichEdit);
        FRichEditWithButtons->SetupEdits();
    });
    // One row of buttons: the second group right of the first.
    if (PNBt2->y() != PNBt1->y()) {
        PNBt2->move(PNBt1->x() + PNBt1->width() + 5, PNBt1->y());
        PNTools->setFixedHeight(PNTools->height() - 25);
    }
}

QString TYFRM_BasicRTF::GetContentFromDialog() const
{
    return GetCxRichEditRTFString(*FRichEdit);
}

void TYFRM_BasicRTF::InsertText(const QString& Value)
{
    // textCursor() returns a copy, but inserting through it changes the document itself. In frame
    // mode this counts as an edit and is written to the object.
    FRichEdit->textCursor().insertText(Value);
}

void TYFRM_BasicRTF::SetContentFromFrame(const QString& AContent, const IQuarvoRTFTextElement* ParentDrawText)
{
    if (!ParentDrawText) return;
    // Built in one go and written back once, not once per formatting step.
    InSetupGuard([&] {
        const QFont font = ParentDrawText->TextFont();
        QTextCharFormat format;
        // A font that is not installed keeps the box's family.
        if (QFontDatabase::hasFamily(font.family())) format.setFontFamilies({font.family()});
        // A font whose size was set in pixels reports -1 here; no size is then stored in the
        // format.
        if (font.pointSizeF() > 0) format.setFontPointSize(font.pointSizeF());
        format.setFontWeight(font.bold() ? QFont::Bold : QFont::Normal);
        format.setFontItalic(font.italic());
        format.setFontUnderline(font.underline());
        format.setFontStrikeOut(font.strikeOut());
        format.setForeground(ParentDrawText->FontColor());
        // A transparent element gets no background property at all, which is different from a
        // white one.
        if (!ParentDrawText->Transparent()) format.setBackground(ParentDrawText->BackColor());
        FRichEdit->setPlainText(AContent);
        // Set, not merged: nothing of an earlier text's formats survives.
        QTextCursor all(FRichEdit->document());
        all.select(QTextCursor::Document);
        all.setCharFormat(format);
        // The mask drops the vertical part, so centred both ways becomes AlignHCenter. Whatever is
        // then neither centred nor right, justified text included, becomes left-aligned below.
        const Qt::Alignment align = ParentDrawText->TextAlignment() & Qt::AlignHorizontal_Mask;
        QTextBlockFormat block;
        block.setAlignment(align == Qt::AlignHCenter || align == Qt::AlignRight ? align : Qt::AlignLeft);
        all.setBlockFormat(block);
        QTextCursor end(FRichEdit->document());
        end.movePosition(QTextCursor::End);
        FRichEdit->setTextCursor(end);
        FRichEditWithButtons->SetupEdits();
    });
    // Changes made inside the guard wrote nothing, so the finished text is written here, after it.
    // In dialog mode the call returns without effect.
    RichEditChange();
}

// Stores the whole text again at each change and announces it afterwards, so that a receiver finds
// the new text in the object. The bound object is often a child of the drawing's text element,
// hence the search upwards for the node to refresh; without such an element nothing is refreshed.
void TYFRM_BasicRTF::RichEditChange()
{
    if (FInSetup || FUseInDialog || !FPropQuarvo) return;
    FPropQuarvo->SetRTFText(GetCxRichEditRTFString(*FRichEdit));
    PropertyChange(GrfChange::Recalculate);
    // The element's node shows the start of its text.
    if (TY_Quarvo* element = RTFNearestTextElement(FPropQuarvo)) element->TreeViewUI_RefreshNodeName();
}
