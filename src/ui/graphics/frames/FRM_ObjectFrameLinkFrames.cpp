/*
 * Edits the object link of an element, the elevation alignment of a multi object frame and the
 * allowed data sources of a link. The three frames follow one pattern: a typed accessor casts the
 * bound object, FillEdits loads the controls from it, and a handler writes the control back and
 * then posts a change code. Handlers return early while FInSetup is set or the cast gives null, so
 * filling a frame does not write to the object. TGrfObjectNumberGroup is a helper without a
 * binding of its own and gets the object with each call.
 */
#include "ui/graphics/frames/FRM_ObjectFrameLinkFrames.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/document/element/TYClass_GraphicObjectLink.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/inputdialogs/TDlgInputValues.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QFocusEvent>
#include <QLabel>
#include <QMouseEvent>

#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_MObjectFrameLink)
QUARVO_FRAME_IMPL(TYFRM_MObjectFrameElevation)
QUARVO_FRAME_IMPL(TYFRM_ObjectFrameLinkOptions)

TYClass_MObjectFrame* GrfEnclosingMObjectFrame(const TY_Quarvo* Object)
{
    return GrfAbove<TYClass_MObjectFrame>(Object);
}

namespace {

// Before the global image lists exist, an empty pixmap is returned, so a frame can be built
// without them and just shows no icon.
QPixmap ObjectLinkImage(int Index)
{
    return GlobalImageListsCreated() ? QuarvoImages(qil_Properties).Pixmap(Index) : QPixmap();
}

}  // namespace

// ---- The object number -----------------------------------------------------------------------------

TGrfObjectNumberGroup::TGrfObjectNumberGroup(QWidget* Parent, int Top)
{
    GroupBox = GrfGroup(Parent, "GBMFrame", 4, Top, 332, 52, QStringLiteral("Multi object frame"));
    LBIndex = GrfLabel(GroupBox, "LBIndex", 8, 24, 110, QStringLiteral("Object number:"));
    // The limits 1 to 65000 keep the number within the quint16 that Taken returns.
    EDIndex = GrfSpin(GroupBox, "EDIndex", 120, 20, 100, 0, 1, 65000, 1);
}

// Outside a multi object frame the hint is empty, which also clears the tooltip left from an
// object shown earlier.
void TGrfObjectNumberGroup::ShowHint(const TY_Quarvo* Object, quint16 Index)
{
    const TYClass_MObjectFrame* frame = GrfEnclosingMObjectFrame(Object);
    const QString hint = frame ? frame->DATA_GetObjectName(Index) : QString();
    GroupBox->setToolTip(hint);
    EDIndex->setToolTip(hint);
}

// Outside a multi object frame the group is disabled and the spin edit keeps its old number.
// Setting the value can raise the change handler, so the caller must be in setup, as it is in
// FillEdits.
void TGrfObjectNumberGroup::Show(const TY_Quarvo* Object, quint16 Index)
{
    const bool inFrame = GrfEnclosingMObjectFrame(Object) != nullptr;
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox, LBIndex, EDIndex})
        w->setEnabled(inFrame);
    if (inFrame) EDIndex->SetValue(Index);
    ShowHint(Object, Index);
}

quint16 TGrfObjectNumberGroup::Taken(const TY_Quarvo* Object)
{
    // The edit works with floating-point values, and a plain cast would cut off the fraction:
    // 2.9999 would become 2, while rounding first gives 3.
    const auto index = quint16(std::nearbyint(EDIndex->CheckedValue()));
    ShowHint(Object, index);
    return index;
}

// ---- The object link of an element -----------------------------------------------------------------

TYFRM_MObjectFrameLink::TYFRM_MObjectFrameLink(QWidget* Parent)
    : TY3PropertyFrame(Parent), Number(CreateFramePanel(this, 340, 150), 0)
{
    // The panel was already created in the initializer list, because Number needs it as its
    // parent. It is looked up here, since a second CreateFramePanel call would add another one.
    TQuarvoPanel* panel = FindFramePanel();
    GBQuery = GrfGroup(panel, "GBQuery", 4, 56, 332, 90, QString());
    LBQuery = GrfLabel(GBQuery, "LBQuery", 8, 8, 316,
                       QStringLiteral("Choose an object frame query to use query data fields in the text "
                                      "macro and conditions.:"));
    LBQuery->setWordWrap(true);
    // Replaces the geometry given at creation, so that the wrapped text has 34 pixels of height,
    // ending above the edit at 50.
    LBQuery->setGeometry(8, 8, 316, 34);
    Leg1 = new QLabel(GBQuery);
    Leg1->setObjectName(QStringLiteral("Leg1"));
    Leg1->setGeometry(8, 52, 16, 16);
    EDQuery = GrfButtonEdit(GBQuery, "EDQuery", 28, 50, 296);
    connect(EDQuery, &TQuarvoButtonEdit::ButtonClick, this, [this] { EDQueryButtonClick(); });
    // The address of FPropQuarvo is passed, not its value, because an object is bound only after
    // the constructor has run.
    ChooseQuery = GrfTableChooserAt(&FPropQuarvo, 1, 90, QStringLiteral("Queries"),
                                    QStringLiteral("Data source"), [this] { return GetCenterPos(); });
    GrfOnSpinChange(Number.EDIndex, this, [this] { EDIndexChange(); });
    // The textChanged signal is also raised when the program sets the text. FillEdits therefore
    // relies on the FInSetup test in EDQueryChange, while EDQueryButtonClick makes use of the
    // signal to store its choice.
    connect(EDQuery, &QLineEdit::textChanged, this, [this] { EDQueryChange(); });
}

TYClass_GraphicObjectLink* TYFRM_MObjectFrameLink::Link() const
{
    return QuarvoCast<TYClass_GraphicObjectLink>(FPropQuarvo);
}

void TYFRM_MObjectFrameLink::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Looked up again at each binding, so the element kept here belongs to the link now bound.
    FGraphicElementar = GrfAbove<TYClass_GraphicElementar>(AProperty);
}

void TYFRM_MObjectFrameLink::FillEdits()
{
    TYClass_GraphicObjectLink* l = Link();
    if (!l) return;
    Number.Show(l, l->MFrameObjIndex());
    SetupTableListEntry(l->QueryName(), 90, EDQuery, Leg1, 1, TSelectTableOptions());
}

void TYFRM_MObjectFrameLink::EDIndexChange()
{
    TYClass_GraphicObjectLink* l = Link();
    if (FInSetup || !l) return;
    // Taken also brings the tooltip up to the new number, so the name shown belongs to the index
    // that is stored.
    l->SetMFrameObjIndex(Number.Taken(l));
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_MObjectFrameLink::EDQueryChange()
{
    TYClass_GraphicObjectLink* l = Link();
    if (FInSetup || !l) return;
    // The link stores the name that GrfBracketName makes of the shown text, not the text itself.
    l->SetQueryName(GrfBracketName(EDQuery->text()));
    PropertyChange(GrfChange::RecalculatePictures);
}

// The chooser starts from the current query and changes descriptor in place; if it is cancelled,
// nothing happens. There is no write or PropertyChange here, as both follow from the text change
// in EDQueryChange. Wrapping SetTableListEntry in InSetupGuard would therefore lose the choice.
void TYFRM_MObjectFrameLink::EDQueryButtonClick()
{
    TYClass_GraphicObjectLink* l = Link();
    if (FInSetup || !l) return;
    QString descriptor = l->QueryName();
    // The shown entry's change writes the name.
    if (ChooseQuery && ChooseQuery(descriptor)) SetTableListEntry(descriptor, EDQuery, Leg1);
}

void TYFRM_MObjectFrameLink::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Under the guard EDIndexChange returns early, so the 1 is only displayed and not written to a
    // bound link.
    InSetupGuard([this] { Number.EDIndex->SetValue(1); });
}

// ---- Elevation alignment ---------------------------------------------------------------------------

TYFRM_MObjectFrameElevation::TYFRM_MObjectFrameElevation(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 110);
    CBAlignElevation = GrfCheck(panel, "CBAlignElevation", 8, 6, 18, QString());
    LBAlignElevation = GrfLabel(panel, "LBAlignElevation", 28, 8, 300,
                                QStringLiteral("Align all used objects to the maximum of elevation"));
    // The check box has no text of its own. The filter makes this separate label act as its
    // caption.
    LBAlignElevation->installEventFilter(this);
    RBAuto = GrfRadio(panel, "RBAuto", 24, 32, 300, QStringLiteral("Automatic start elevation"));
    RBUser = GrfRadio(panel, "RBUser", 24, 54, 300, QStringLiteral("User-defined start elevation"));
    EDStart = GrfSpin(panel, "EDStart", 44, 80, 120, 2, -100000, 100000, 10);
    // The filter goes on the spin edit and on its inner line edit, since either can receive the
    // focus that opens the input dialog. Typing is blocked because no change handler is connected
    // to EDStart: a typed value would not reach the object.
    EDStart->installEventFilter(this);
    if (auto* line = EDStart->findChild<QLineEdit*>()) {
        line->installEventFilter(this);
        line->setReadOnly(true);
    }
    LBUnit = GrfLabel(panel, "LBUnit", 170, 84, 30, QStringLiteral("m"));
    connect(CBAlignElevation, &QCheckBox::clicked, this, [this] { CBAlignElevationClick(); });
    connect(RBAuto, &QRadioButton::clicked, this, [this] { RBClick(); });
    connect(RBUser, &QRadioButton::clicked, this, [this] { RBClick(); });
    // Kept in a member, so the dialog can be replaced by another function. The limits repeat those
    // of EDStart and have to be changed together with them. The screen position is worked out at
    // the call, when the frame has its place.
    InputStartElevation = [this](double& Value) {
        return InputRealDlg(Value, QStringLiteral("Start elevation:"), QStringLiteral("[m] :"), -100000,
                            100000, 2, 10, EDStart->mapToGlobal(QPoint(0, 0)));
    };
}

TYClass_MObjectFrameElevation* TYFRM_MObjectFrameElevation::Elevation() const
{
    return QuarvoCast<TYClass_MObjectFrameElevation>(FPropQuarvo);
}

void TYFRM_MObjectFrameElevation::FillEdits()
{
    TYClass_MObjectFrameElevation* e = Elevation();
    if (!e) return;
    CBAlignElevation->setChecked(e->AlignElevation());
    (e->UserStartElevation() ? RBUser : RBAuto)->setChecked(true);
    EDStart->SetValue(e->StartElevation());
    // Must come last, because it works from the check states set above.
    SetEnabling();
}

void TYFRM_MObjectFrameElevation::SetEnabling()
{
    const bool align = CBAlignElevation->isChecked();
    RBAuto->setEnabled(align);
    RBUser->setEnabled(align);
    // Depends on the two calls before it, as RBUser must already have its new enabled state. With
    // alignment off and RBUser checked, the start value is disabled but the choice remains, so
    // switching alignment on enables the value again.
    const bool user = RBUser->isEnabled() && RBUser->isChecked();
    EDStart->setEnabled(user);
    LBUnit->setEnabled(user);
}

void TYFRM_MObjectFrameElevation::CBAlignElevationClick()
{
    TYClass_MObjectFrameElevation* e = Elevation();
    if (FInSetup || !e) return;
    e->SetAlignElevation(CBAlignElevation->isChecked());
    SetEnabling();
    PropertyChange(GrfChange::FrameObjects);
}

// Serves both radio buttons: the state of RBUser alone tells which is chosen. A click on the
// button already checked also arrives here and posts the change again.
void TYFRM_MObjectFrameElevation::RBClick()
{
    TYClass_MObjectFrameElevation* e = Elevation();
    if (FInSetup || !e) return;
    e->SetUserStartElevation(RBUser->isChecked());
    SetEnabling();
    PropertyChange(GrfChange::FrameObjects);
}

void TYFRM_MObjectFrameElevation::EDStartEnter()
{
    TYClass_MObjectFrameElevation* e = Elevation();
    if (FInSetup || !e || !EDStart->isEnabled()) return;
    double value = e->StartElevation();
    if (InputStartElevation && InputStartElevation(value)) {
        e->SetStartElevation(value);
        // The edit is updated under the guard, as the value has already been stored in the object.
        InSetupGuard([this, value] { EDStart->SetValue(value); });
        PropertyChange(GrfChange::FrameObjects);
    }
    // Runs after a cancelled dialog too. Moving the focus away lets the next click on the edit
    // raise a new focus event and open the dialog again.
    SetFocusToTreeView();
}

bool TYFRM_MObjectFrameElevation::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == LBAlignElevation && Event->type() == QEvent::MouseButtonRelease &&
        CBAlignElevation->isEnabled()) {
        // A call to click() raises the clicked signal and so runs CBAlignElevationClick;
        // setChecked would change the box without storing anything.
        CBAlignElevation->click();
        return true;
    }
    if (Event->type() == QEvent::FocusIn && Watched != LBAlignElevation) {
        const auto reason = static_cast<QFocusEvent*>(Event)->reason();
        // When the dialog closes, its window becomes active again and can give the focus back to
        // the edit. Without this test that would open the dialog anew, and the end of a popup menu
        // would do the same.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) EDStartEnter();
    }
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

void TYFRM_MObjectFrameElevation::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Only the display is reset: setChecked does not raise clicked, so RBClick does not run and
    // the object keeps its values.
    InSetupGuard([this] {
        RBAuto->setChecked(true);
        EDStart->SetValue(0);
    });
}

// ---- Allowed data sources --------------------------------------------------------------------------

TYFRM_ObjectFrameLinkOptions::TYFRM_ObjectFrameLinkOptions(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 76);
    LBAllow = GrfLabel(panel, "LBAllow", 8, 6, 320, QStringLiteral("Allow as data source:"));
    IM_DB = new QLabel(panel);
    IM_DB->setObjectName(QStringLiteral("IM_DB"));
    IM_DB->setGeometry(8, 28, 16, 16);
    IM_DB->setPixmap(ObjectLinkImage(25));
    CBDB = GrfCheck(panel, "CBDB", 28, 26, 200, QStringLiteral("Database"));
    IM_PRJ = new QLabel(panel);
    IM_PRJ->setObjectName(QStringLiteral("IM_PRJ"));
    IM_PRJ->setGeometry(8, 52, 16, 16);
    IM_PRJ->setPixmap(ObjectLinkImage(99));
    CBPRJ = GrfCheck(panel, "CBPRJ", 28, 50, 200, QStringLiteral("Project"));
    connect(CBDB, &QCheckBox::clicked, this, [this] { CBClick(); });
    connect(CBPRJ, &QCheckBox::clicked, this, [this] { CBClick(); });
}

TYClass_ObjectFrameLinkOptions* TYFRM_ObjectFrameLinkOptions::Options() const
{
    return QuarvoCast<TYClass_ObjectFrameLinkOptions>(FPropQuarvo);
}

void TYFRM_ObjectFrameLinkOptions::FillEdits()
{
    TYClass_ObjectFrameLinkOptions* o = Options();
    if (!o) return;
    CBDB->setChecked(o->LinkDatabase());
    CBPRJ->setChecked(o->LinkProject());
}

// Both boxes share this handler, which writes both flags at each click. The box not clicked writes
// the state FillEdits loaded: with Database off and Project on, a click on Database stores true
// for both.
void TYFRM_ObjectFrameLinkOptions::CBClick()
{
    TYClass_ObjectFrameLinkOptions* o = Options();
    if (FInSetup || !o) return;
    o->SetLinkDatabase(CBDB->isChecked());
    o->SetLinkProject(CBPRJ->isChecked());
    PropertyChange(GrfChange::Modified);
}
