/*
 * Builds the panel that edits an element's name and stacks two sub-frames under it, one for the
 * layer and one for the drawing order. All three are bound to the same object and the same
 * handler, so a change made in any of them is posted to the same place. Filling the panel also
 * decides whether the name may be edited: it is locked while other elements link to it. Typing and
 * entering the name are handled by two methods with opposite conditions, so for a given state of
 * the box at most one of them acts.
 */
#include "ui/graphics/frames/FRM_ElementarBasic.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/graphics/frames/FRM_Layers.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace ElementarBasicFrame {

constexpr int kWidth = 340;

}  // namespace ElementarBasicFrame

// ---- The drawing order -------------------------------------------------------------------------

QUARVO_FRAME_IMPL(TYFRM_ZReihenfolge)

TYFRM_ZReihenfolge::TYFRM_ZReihenfolge(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    // The panel is fixed at 58 pixels high; the element frame reads this frame's BottomEnd to size
    // its own panel.
    TQuarvoPanel* panel = CreateFramePanel(this, ElementarBasicFrame::kWidth, 58);
    LB1 = GrfLabel(panel, "LB1", 8, 4, 320, GrfLabelColon(GetResString(1817)));
    // The button changes nothing itself. It only posts a code, and carrying out the move is left
    // to the receiver.
    BtVor =
        GrfSpeedButton(panel, "BtVor", 8, 24, 8, 0, [this] { PropertyChange(GrfChange::ArrangeForward); });
    GrfLabel(panel, "LBVor", 36, 28, 130, GetResString(1535));
    BtNach = GrfSpeedButton(panel, "BtNach", 176, 24, 9, 0,
                            [this] { PropertyChange(GrfChange::ArrangeBackward); });
    GrfLabel(panel, "LBNach", 204, 28, 130, GetResString(1536));
}

// ---- The element's basics ----------------------------------------------------------------------

QUARVO_FRAME_IMPL(TYFRM_ElementarBasic)

TYFRM_ElementarBasic::TYFRM_ElementarBasic(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, ElementarBasicFrame::kWidth, 60);
    LBName = GrfLabel(panel, "LBName", 8, 4, 320, GrfLabelColon(GetResString(3117)));
    EDName = GrfLineEdit(panel, "EDName", QRect(8, 22, 324, 22));
    // QLineEdit has no signal for gaining the focus, so the frame watches the events of the box
    // itself.
    EDName->installEventFilter(this);
    // textChanged also fires when FillEdits sets the text, so EDNameChange has to recognise that
    // case and do nothing.
    connect(EDName, &QLineEdit::textChanged, this, [this] { EDNameChange(); });
    BV1 = new TQuarvoBevel(panel);
    BV1->setObjectName(QStringLiteral("BV1"));
    BV1->setGeometry(4, 52, ElementarBasicFrame::kWidth - 8, 2);
    // The layer below the first bevel, the second bevel under it, the
    // drawing order below that; the panel ends with the last.
    OtherLayerFrame = static_cast<TYFRM_OtherLayer*>(
        CreatePropertySubFrame(TYFRM_OtherLayer::QFrameClass, panel, this, QStringLiteral("SubFrameLayer"), 0,
                               BV1->y() + BV1->height() + 2));
    BV2 = new TQuarvoBevel(panel);
    BV2->setObjectName(QStringLiteral("BV2"));
    // The position is taken from the sub-frame's real bottom edge, so everything below moves along
    // when the layer frame changes its height. The sub-frames therefore have to be created from
    // top to bottom.
    BV2->setGeometry(4, OtherLayerFrame->BottomEnd(), ElementarBasicFrame::kWidth - 8, 2);
    ZReiheFrame = CreatePropertySubFrame(TYFRM_ZReihenfolge::QFrameClass, panel, this,
                                         QStringLiteral("SubFrameZReihe"), 0, BV2->y() + BV2->height() + 2);
    panel->resize(panel->width(), ZReiheFrame->BottomEnd());
    resize(width(), panel->height());
}

TYClass_GraphicElementar* TYFRM_ElementarBasic::Element() const
{
    // Gives null when nothing is bound or the bound object is not an element, so each caller
    // checks the result.
    return QuarvoCast<TYClass_GraphicElementar>(FPropQuarvo);
}

void TYFRM_ElementarBasic::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The sub-frames do not follow the base class by themselves; if one were left out here, it
    // would go on working with the object bound before.
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    OtherLayerFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
    ZReiheFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TYFRM_ElementarBasic::FillEdits()
{
    if (TYClass_GraphicElementar* e = Element()) {
        EDName->setText(e->GetBasic()->ElementName());
        // Passing null asks only whether any depending element exists; EDNameEnter passes a list
        // to collect them.
        EDName->setReadOnly(e->Link_HasDependingElements(nullptr));
    }
    // The sub-frames are set up even when no element is bound and the name box is left as it was.
    OtherLayerFrame->SetupEdits();
    ZReiheFrame->SetupEdits();
}

void TYFRM_ElementarBasic::EDNameChange()
{
    TYClass_GraphicElementar* e = Element();
    // Nothing is stored while the frame is being filled, without an element, or while other
    // elements link to the name, since a new name would break their references.
    if (FInSetup || !e || EDName->isReadOnly()) return;
    QString name = EDName->text();
    // Only spaces at the end are cut, so "Frame  " is stored as "Frame" and "x\t" keeps its tab.
    // The box keeps the typed text, because writing the shorter one back would stop the user from
    // typing a space between two words.
    while (!name.isEmpty() && name.back() == QLatin1Char(' '))
        name.chop(1);
    e->GetBasic()->SetElementName(name);
    RefreshClassName();
    PropertyChange(GrfChange::Name);
}

void TYFRM_ElementarBasic::EDNameEnter()
{
    TYClass_GraphicElementar* e = Element();
    // The reverse of the condition in EDNameChange: only a locked name needs explaining. The call
    // arrives later through the event queue, so the state is checked again here.
    if (FInSetup || !e || !EDName->isReadOnly()) return;
    TQuarvoElementList depending;
    e->Link_HasDependingElements(&depending);
    QStringList names;
    for (const TYClass_GraphicElementar* d : depending)
        names << d->GetUserClassName();
    // For the elements "Legend one" and "Legend two" this gives both names on lines of their own,
    // with a blank line before and after; it takes the place of %s in the message.
    const QString list = QStringLiteral("\n\n") + names.join(QLatin1Char('\n')) + QStringLiteral("\n\n");
    ShowMessageDlgAt(GetResString(3455).replace(QLatin1String("%s"), list), GetResString(3117), mtInformation,
                     GetCenterPos());
    // Moving the focus away keeps the user from staying in a box that cannot be edited.
    SetFocusToTreeView();
}

bool TYFRM_ElementarBasic::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == EDName && Event->type() == QEvent::FocusIn) {
        // The cast is valid because the event type was checked just before. The call below is
        // queued so that the message opens only after Qt has finished delivering the focus event,
        // and with the frame as its context it is dropped if the frame is destroyed first.
        const auto reason = static_cast<QFocusEvent*>(Event)->reason();
        // Focus that only comes back with the window (after the message
        // closed) shows no message again.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QMetaObject::invokeMethod(
                this, [this] { EDNameEnter(); }, Qt::QueuedConnection);
    }
    // The event is only observed and always passed on, so the box still receives its focus
    // normally.
    return TY3PropertyFrame::eventFilter(Watched, Event);
}
