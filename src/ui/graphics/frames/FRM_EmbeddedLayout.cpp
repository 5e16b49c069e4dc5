/*
 * Lets the user edit one embedded layout snippet. The binding table ties the name field and the
 * four check boxes to idents of the edited object; the base frame handles these, and
 * AfterBindingChange adds what a new name needs beyond that. The layout file is not in the table:
 * its field is read-only and changes only through ChooseLayoutFile, reached by the button or by
 * focusing the field. SetPropertyClassObject also looks up the graphic around the snippet, which
 * the layer renaming and the file choice depend on.
 */
#include "ui/graphics/frames/FRM_EmbeddedLayout.h"

#include "core/TY_QuarvoDialogs.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/document/TYClass_EmbeddedLayouts.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_Layers.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace {

constexpr quint8 kNameIdent = 6;

// The first column repeats the object names given to the controls in the constructor, and the last
// is the change code reported after an edit: 293 for the name, 300 for each option. The name is
// trimmed on the right only, so " Header  " is stored as " Header".
const TGrfBinding kEmbeddedLayoutBindings[] = {
    {"EDName", kNameIdent, TGrfBindKind::Text, 0, TGrfBindTrim::Right, 293},
    {"cbx_Active", 2, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, 300},
    {"cbx_FrameQueries", 8, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, 300},
    {"cbx_ForeGround", 3, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, 300},
    {"cbx_Fit", 4, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, 300},
};

}  // namespace

std::span<const TGrfBinding> GrfEmbeddedLayoutBindings()
{
    return kEmbeddedLayoutBindings;
}

QUARVO_FRAME_IMPL(TYFRM_EmbeddedLayout)

TYFRM_EmbeddedLayout::TYFRM_EmbeddedLayout(QWidget* Parent)
    : TYFRM_GrfBoundFrame(GrfEmbeddedLayoutBindings(), Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 320, 330);
    LBName = GrfLabel(panel, "LBName", QRect(8, 8, 304, 16), GrfLabelColon(GetResString(2051)));
    EDName = GrfLineEdit(panel, "EDName", QRect(8, 26, 304, 22));
    LBFile = GrfLabel(panel, "LBFile", QRect(8, 56, 304, 16), QStringLiteral("Layout name:"));
    EDFile = GrfLineEdit(panel, "EDFile", QRect(8, 74, 276, 22));
    EDFile->setReadOnly(true);
    // The read-only field acts as a second file button: eventFilter opens the dialog when the
    // field gets the focus.
    EDFile->installEventFilter(this);
    BtFile = GrfDotsButton(panel, "BtFile", 288, 74);
    LBOptions = GrfLabel(panel, "LBOptions", QRect(8, 104, 304, 16), GrfLabelColon(GetResString(1367)));
    cbx_Active = GrfCheck(panel, "cbx_Active", QRect(16, 122, 296, 20), QStringLiteral("Use layout snippet"));
    cbx_FrameQueries = GrfCheck(panel, "cbx_FrameQueries", QRect(16, 144, 296, 20),
                                QStringLiteral("Add object frame queries"));
    cbx_ForeGround =
        GrfCheck(panel, "cbx_ForeGround", QRect(16, 166, 296, 20), QStringLiteral("Draw in foreground"));
    cbx_Fit = GrfCheck(panel, "cbx_Fit", QRect(16, 188, 296, 20), QStringLiteral("Fit to page"));
    LBInfo = GrfLabel(panel, "LBInfo", QRect(8, 214, 304, 16), QStringLiteral("Information:"));
    MemoInfo = new TQuarvoMemo(panel);
    MemoInfo->setObjectName(QStringLiteral("MemoInfo"));
    MemoInfo->setGeometry(8, 232, 304, 90);
    MemoInfo->setReadOnly(true);
    ConnectBindings();
    connect(BtFile, &QPushButton::clicked, this, [this] { ChooseLayoutFile(); });
}

// Casts anew on each call and gives null when the frame holds no object or one of another class,
// so callers test it before use.
TYClass_EmbeddedLayout* TYFRM_EmbeddedLayout::Snippet() const
{
    return dynamic_cast<TYClass_EmbeddedLayout*>(FPropQuarvo);
}

void TYFRM_EmbeddedLayout::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The graphic is looked up again for each property, so that FGraphic does not keep pointing to
    // the graphic of the snippet shown before.
    TYFRM_GrfBoundFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FGraphic = AProperty ? static_cast<TYClass_Graphic*>(AProperty->GetParentClass(TYClass_Graphic::QClass))
                         : nullptr;
}

void TYFRM_EmbeddedLayout::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    if (!Snippet()) return;
    ShowFileName();
    MemoInfo->setPlainText(Snippet()->Message());
}

// Needs a snippet, which both callers check first. The field shows the name as stored, the tool
// tip the absolute one.
void TYFRM_EmbeddedLayout::ShowFileName()
{
    EDFile->setText(Snippet()->LayoutFileName());
    EDFile->setToolTip(Snippet()->GetAbsoluteLayoutFileName());
}

void TYFRM_EmbeddedLayout::RefreshPropertyFrameData(int Param)
{
    TYFRM_GrfBoundFrame::RefreshPropertyFrameData(Param);
    if (Param != 11 || !Snippet()) return;
    MemoInfo->setPlainText(Snippet()->Message());
    RefreshClassImage();
}

void TYFRM_EmbeddedLayout::AfterBindingChange(const TGrfBinding& Binding)
{
    if (Binding.Ident != kNameIdent) return;
    TYClass_EmbeddedLayout* snippet = Snippet();
    // A negative number stands for no layer, and a number without a layer, such as 250 in a small
    // document, gives null; in both cases only the snippet is renamed. The layer takes the user
    // class name, not the bare text of the field.
    if (FGraphic && snippet->CurrentLayerNumber >= 0)
        if (TYClass_Layer* layer = FGraphic->GraphicLayers()->Layers()->ByNumber(snippet->CurrentLayerNumber))
            layer->SetName(snippet->GetUserClassName());
    RefreshClassName();
}

bool TYFRM_EmbeddedLayout::eventFilter(QObject* Watched, QEvent* Event)
{
    // Focus that only comes back with the window (after the dialog closed)
    // chooses nothing, or the dialog would open again at once.
    if (Watched == EDFile && Event->type() == QEvent::FocusIn && !FInSetup &&
        static_cast<QFocusEvent*>(Event)->reason() != Qt::ActiveWindowFocusReason)
        ChooseLayoutFile();
    // The event is passed on even after the dialog has run, so the field's normal focus handling
    // still takes place.
    return TYFRM_GrfBoundFrame::eventFilter(Watched, Event);
}

void TYFRM_EmbeddedLayout::ChooseLayoutFile()
{
    TYClass_EmbeddedLayout* snippet = Snippet();
    if (!snippet) return;
    if (!FGraphic || FGraphic->GetClassFileName().isEmpty()) {
        ShowMessageDlg(QStringLiteral("Save the current layout before you add layout snippets."),
                       GetResString(1992), mtInformation);
        // Moving the focus away from EDFile matters on each way out: a field that kept it would
        // get no new FocusIn at the next click.
        SetFocusToTreeView();
        return;
    }
    QString fileName = snippet->LayoutFileName();
    if (ExecuteOpenDialog(QStringLiteral("Quarvo-Layout (*.ylo)|*.YLO"), fileName, QString())) {
        // Stored before ShowFileName runs, because that reads the name back from the snippet. A
        // cancelled dialog skips the whole block, so nothing is stored or reported.
        snippet->SetLayoutFileName(snippet->GetRelativeLayoutFileName(fileName));
        InSetupGuard([&] { ShowFileName(); });
        RefreshClassName();
        PropertyChange(GrfChange::EmbeddedLayout);
    }
    SetFocusToTreeView();
}
