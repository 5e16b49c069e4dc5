/*
 * Shows and edits a graphic's description, quick-view comment and preview image, and the object
 * condition of a layout overview, in frames that work on the object held in FPropQuarvo. The
 * constructors build the controls in code, FillEdits copies values from the object into them, and
 * the text handlers write user input straight back to the object. Filling a control fires the same
 * signals as typing, so the text handlers return while FInSetup is set. The layout frame embeds
 * the preview frame and has to pass both its object and its refresh on to it.
 */
#include "ui/graphics/frames/FRM_Graphic.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicExtConfig.h"
#include "graphics/quickview/TQuarvoGraphicQuickView.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/richtext/TYFRM_DLG_EditMakro.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_GraphicConfig.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QLineEdit>
#include <QPixmap>

namespace {

// The comment of the graphic's quick-view configuration (ident 3); the
// configuration's class comes with the quick view, so it is reached by ident.
constexpr quint8 kQVCommentsIdent = 3;

// The image belongs to Parent through Qt's parent-child ownership, so callers keep the pointer but
// never delete it. Top-left alignment keeps a picture smaller than Rect in the corner instead of
// centring it.
TQuarvoImage* MakePreviewImage(QWidget* Parent, const QRect& Rect)
{
    auto* image = new TQuarvoImage(Parent);
    image->setObjectName(QStringLiteral("ImgPreview"));
    image->setGeometry(Rect);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return image;
}

}  // namespace

// Only the first half comes from the string resources; the sentence about the button is fixed text
// in the code.
QString GrfNoPreviewHint()
{
    return GetResString(3578) + QLatin1Char(' ') +
           QStringLiteral("Use the button <Create new preview> to create or update a preview image.");
}

// ---- TYFRM_GraphicPreview

QUARVO_FRAME_IMPL(TYFRM_GraphicPreview)

TYFRM_GraphicPreview::TYFRM_GraphicPreview(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 320, 216);
    ImgPreview =
        MakePreviewImage(panel, QRect(8, 8, TYClass_Graphic::kThumbWidth, TYClass_Graphic::kThumbHeight));
}

// An object that is not a graphic, or no object, clears the image, so the picture of an earlier
// graphic does not stay on screen.
void TYFRM_GraphicPreview::FillEdits()
{
    auto* graphic = dynamic_cast<TYClass_Graphic*>(FPropQuarvo);
    ImgPreview->setPixmap(graphic ? QPixmap::fromImage(GraphicQuickView(*graphic).QView_ThumbNeeded())
                                  : QPixmap());
}

// ---- TYFRM_Graphic

QUARVO_FRAME_IMPL(TYFRM_Graphic)

TYFRM_Graphic::TYFRM_Graphic(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 320, 420);
    LBDescription =
        GrfLabel(panel, "LBDescription", QRect(8, 8, 304, 16), QStringLiteral("File description:"));
    EDDescription = GrfLineEdit(panel, "EDDescription", QRect(8, 26, 304, 22));
    LBComment = GrfLabel(panel, "LBComment", QRect(8, 56, 304, 16), GrfLabelColon(GetResString(2778)));
    MemoComment = new TQuarvoMemo(panel);
    MemoComment->setObjectName(QStringLiteral("MemoComment"));
    MemoComment->setGeometry(8, 74, 304, 64);
    LBPreview = GrfLabel(panel, "LBPreview", QRect(8, 146, 304, 16), GetResString(3577) + QLatin1Char(':'));
    ImgPreview =
        MakePreviewImage(panel, QRect(8, 164, TYClass_Graphic::kThumbWidth, TYClass_Graphic::kThumbHeight));
    // The hint starts at the same position as ImgPreview (8, 164), so only one of the two may be
    // visible at a time; FillEdits and ShowPreview switch them as a pair.
    LBHint = GrfLabel(panel, "LBHint", QRect(8, 164, 304, 48), GrfNoPreviewHint());
    LBHint->setWordWrap(true);
    BtNewPreview = new TQuarvoButton(panel);
    BtNewPreview->setObjectName(QStringLiteral("BtNewPreview"));
    BtNewPreview->setGeometry(8, 388, 160, 25);
    BtNewPreview->setText(GetResString(3581));
    connect(EDDescription, &QLineEdit::textChanged, this, [this] { EDDescriptionChange(); });
    connect(MemoComment, &QPlainTextEdit::textChanged, this, [this] { MemoCommentChange(); });
    connect(BtNewPreview, &QPushButton::clicked, this, [this] { BtNewPreviewClick(); });
}

TYClass_Graphic* TYFRM_Graphic::Graphic() const
{
    return dynamic_cast<TYClass_Graphic*>(FPropQuarvo);
}

// Reads a stored preview only if there is one, and otherwise shows the hint in its place.
void TYFRM_Graphic::FillEdits()
{
    TYClass_Graphic* graphic = Graphic();
    if (!graphic) return;
    EDDescription->setText(graphic->Description());
    if (TY_Quarvo* qv = graphic->QVConfig()) MemoComment->setPlainText(qv->GetPVString(kQVCommentsIdent));
    // Without a quick-view configuration there is nowhere to store a comment and MemoCommentChange
    // would drop the text, so typing is blocked.
    MemoComment->setEnabled(graphic->QVConfig() != nullptr);
    // This question has to come before the image is fetched: QView_ThumbNeeded also renders a
    // picture when none is stored, and the user would then never see the hint.
    if (GraphicQuickView(*graphic).QView_HasStoredThumbNeeded()) {
        ShowPreview();
    } else {
        ImgPreview->setPixmap(QPixmap());
        ImgPreview->setVisible(false);
        LBHint->setVisible(true);
    }
}

// Needs a valid Graphic(), which it dereferences unchecked; FillEdits and BtNewPreviewClick both
// test for it before they call.
void TYFRM_Graphic::ShowPreview()
{
    ImgPreview->setPixmap(QPixmap::fromImage(GraphicQuickView(*Graphic()).QView_ThumbNeeded()));
    ImgPreview->setVisible(true);
    LBHint->setVisible(false);
}

void TYFRM_Graphic::EDDescriptionChange()
{
    if (FInSetup || !Graphic()) return;
    // Only the stored text is trimmed, not the edit. Typing "Plan " stores "Plan" while the blank
    // stays on screen, so the user can go on to "Plan A" without the cursor jumping.
    Graphic()->SetDescription(TrimRight(EDDescription->text()));
    RefreshClassName();
    PropertyChange(GrfChange::ModifiedRedraw);
}

// Stores the whole memo text on each change, untrimmed, through the configuration's generic
// property interface.
void TYFRM_Graphic::MemoCommentChange()
{
    if (FInSetup || !Graphic()) return;
    TY_Quarvo* qv = Graphic()->QVConfig();
    if (!qv) return;
    qv->SetPropertyValue(kQVCommentsIdent, MemoComment->toPlainText());
    PropertyChange(GrfChange::Modified);
}

void TYFRM_Graphic::BtNewPreviewClick()
{
    if (!Graphic()) return;
    // The stored preview must be made first, because ShowPreview then reads the image back through
    // the same quick-view interface.
    GraphicQuickView(*Graphic()).QView_MakeStoredThumb();
    ShowPreview();
    PropertyChange(GrfChange::Modified);
}

// ---- TYFRM_GraphicLayout

QUARVO_FRAME_IMPL(TYFRM_GraphicLayout)

TYFRM_GraphicLayout::TYFRM_GraphicLayout(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 320, 260);
    LBName = GrfLabel(panel, "LBName", QRect(8, 10, 60, 16), GrfLabelColon(GetResString(2051)));
    EDName = GrfLineEdit(panel, "EDName", QRect(72, 7, 240, 22));
    pan_Bottom = new TQuarvoPanel(panel);
    pan_Bottom->setObjectName(QStringLiteral("pan_Bottom"));
    pan_Bottom->setGeometry(0, 36, 320, 224);
    // The static_cast holds because the sub-frame is requested by TYFRM_GraphicPreview's own class
    // value; asking for another class here would make FPreview invalid.
    FPreview = static_cast<TYFRM_GraphicPreview*>(CreatePropertySubFrame(
        TYFRM_GraphicPreview::QFrameClass, pan_Bottom, this, QStringLiteral("CollectionFrame"), 0, 0));
    FPreview->ClientAlignFramePanel();
    connect(EDName, &QLineEdit::textChanged, this, [this] { EDNameChange(); });
}

// The embedded preview frame keeps its own FPropQuarvo. Without the second call it would go on
// showing the previous graphic, or nothing.
void TYFRM_GraphicLayout::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FPreview->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TYFRM_GraphicLayout::FillEdits()
{
    if (auto* graphic = dynamic_cast<TYClass_Graphic*>(FPropQuarvo)) EDName->setText(graphic->Description());
    // The preview's FillEdits is protected, so the refresh goes through SetupEdits. It runs even
    // when the object is not a graphic, which lets the preview clear itself.
    FPreview->SetupEdits();
}

void TYFRM_GraphicLayout::EDNameChange()
{
    auto* graphic = dynamic_cast<TYClass_Graphic*>(FPropQuarvo);
    if (FInSetup || !graphic) return;
    graphic->SetDescription(EDName->text());
    RefreshClassName();
}

// ---- TYFRM_GraphicLayoutOverviewConfig

QUARVO_FRAME_IMPL(TYFRM_GraphicLayoutOverviewConfig)

TYFRM_GraphicLayoutOverviewConfig::TYFRM_GraphicLayoutOverviewConfig(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 320, 140);
    LBCondition = GrfLabel(panel, "LBCondition", QRect(8, 8, 304, 16), GrfLabelColon(GetResString(1948)));
    MemoCondition = new TQuarvoMemo(panel);
    MemoCondition->setObjectName(QStringLiteral("MemoCondition"));
    MemoCondition->setGeometry(8, 26, 304, 76);
    BtBuild = new TQuarvoButton(panel);
    BtBuild->setObjectName(QStringLiteral("BtBuild"));
    BtBuild->setGeometry(8, 108, 100, 25);
    BtBuild->setText(GetResString(3138) + QStringLiteral("..."));
    connect(MemoCondition, &QPlainTextEdit::textChanged, this, [this] { MemoConditionChange(); });
    connect(BtBuild, &QPushButton::clicked, this, [this] { BtBuildClick(); });
}

void TYFRM_GraphicLayoutOverviewConfig::FillEdits()
{
    if (auto* config = dynamic_cast<TYClass_GraphicLayoutOverviewConfig*>(FPropQuarvo))
        MemoCondition->setPlainText(config->ObjectCondition());
}

void TYFRM_GraphicLayoutOverviewConfig::MemoConditionChange()
{
    auto* config = dynamic_cast<TYClass_GraphicLayoutOverviewConfig*>(FPropQuarvo);
    if (FInSetup || !config) return;
    // A memo holding only blanks or line breaks stores an empty condition. Breaks between lines of
    // text are kept.
    config->SetObjectCondition(MemoCondition->toPlainText().trimmed());
    PropertyChange(GrfChange::Modified);
}

// The dialog edits a local copy, so cancelling leaves memo and object as they were. On OK nothing
// is stored here directly: setPlainText fires textChanged, and MemoConditionChange then writes the
// condition and posts the change.
void TYFRM_GraphicLayoutOverviewConfig::BtBuildClick()
{
    if (!FPropQuarvo) return;
    QString macro = MemoCondition->toPlainText();
    if (EditMacroTextDlg(FPropQuarvo, 1, GetResString(1941), tedmt_makro, macro, GetCenterPos()))
        MemoCondition->setPlainText(macro);
}
