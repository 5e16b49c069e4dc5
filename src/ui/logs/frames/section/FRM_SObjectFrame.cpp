/*
 * Shows what an object frame of a page is bound to and lets the user bind it to another location.
 * FillEdits reads the bound parameters, fills the labels and then shows either the location list
 * or a hint in the same place. The list comes from a lookup shared by the whole program, which has
 * to be installed first; without it the frame falls back to a hint. Clicks write into the
 * parameters and are then reported through PropertyChange with a code for the kind of change. Both
 * click handlers do nothing while FInSetup is set or no parameters are bound.
 */
#include "ui/logs/frames/section/FRM_SObjectFrame.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_ProjectParams.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/helpers/TQuarvoInvid.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TYL_DrawOptions.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/logs/frames/section/SectionFrameParts.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTimer>

QUARVO_FRAME_IMPL(TYFRM_SObjectFrame)

namespace {

// Shared by all instances of the frame and null until installed, so both places that use it test
// for null. The installer has to keep the object alive and uninstall it before destroying it.
IQuarvoObjectManagerLookup* gLookup = nullptr;

using namespace SectionFrameParts;

// The three steps of the drag hint, drawn here: a node of the object tree
// taken, carried, and dropped onto a frame of the page.
std::array<QPixmap, 3> DragPictures()
{
    std::array<QPixmap, 3> pictures;
    for (int step = 0; step < 3; ++step) {
        // The same size as the AnimDrag label, so the picture is neither cut off nor surrounded by
        // a gap.
        QPixmap p(210, 93);
        p.fill(Qt::white);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        // The tree with its nodes on the left, the page's frame on the right.
        g.setPen(QColor(120, 120, 120));
        g.drawRect(4, 8, 70, 76);
        for (int row = 0; row < 4; ++row)
            g.drawLine(12, 22 + row * 16, 60, 22 + row * 16);
        g.drawRect(126, 8, 78, 76);
        g.setPen(QPen(QColor(0, 0, 128), 2, Qt::DashLine));
        g.drawRect(140, 22, 50, 48);
        // The node on its way: at the tree, half way, on the frame.
        const int x = step == 0 ? 14 : step == 1 ? 84 : 146;
        const int y = step == 0 ? 32 : step == 1 ? 40 : 40;
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0, 120, 215));
        g.drawRoundedRect(x, y, 38, 12, 3, 3);
        // The trail is left out at step 0, where the node has not left the tree. It ends at y + 6,
        // the middle of the node's left edge, and needs a new pen because the node was filled with
        // NoPen.
        if (step > 0) {
            g.setPen(QPen(QColor(0, 120, 215), 2));
            g.drawLine(60, 38, x, y + 6);
        }
        pictures[size_t(step)] = p;
    }
    return pictures;
}

}  // namespace

// Takes effect at the next list read or click; a list that is already filled stays as it is.
void SetQuarvoObjectManagerLookup(IQuarvoObjectManagerLookup* Lookup)
{
    gLookup = Lookup;
}

IQuarvoObjectManagerLookup* QuarvoObjectManagerLookup()
{
    return gLookup;
}

TYFRM_SObjectFrame::TYFRM_SObjectFrame(QWidget* Parent)
    : TY3PropertyFrame(Parent), FPictures(DragPictures()), FAnimation(new QTimer(this))
{
    TQuarvoPanel* panel = CreateFramePanel(this, kFrameWidth, 330);
    LBShow = GrfLabel(panel, "LBShow", 8, 6, 320, GetResString(2386));
    QFont underlined = LBShow->font();
    underlined.setUnderline(true);
    LBShow->setFont(underlined);
    auto navy = [](QLabel* Label) {
        QPalette palette = Label->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
        Label->setPalette(palette);
        return Label;
    };
    LBDBName = navy(GrfLabel(panel, "LBDBName", 16, 26, 312, QString()));
    LBPRJName = navy(GrfLabel(panel, "LBPRJName", 16, 44, 312, QString()));
    LBLocName = navy(GrfLabel(panel, "LBLocName", 16, 62, 312, QString()));
    GBCT = GrfGroup(panel, "GBCT", 4, 84, kFrameWidth - 8, 48, QString());
    RBLink = GrfRadio(GBCT, "RBLink", 8, 18, 150, GetResString(1316));
    RBData = GrfRadio(GBCT, "RBData", 164, 18, 160, GetResString(1315));

    // PNHint and PNSelect take up the same rectangle, so just one of them may be visible at a
    // time; ShowHint sees to that.
    PNHint = new TQuarvoPanel(panel);
    PNHint->setObjectName(QStringLiteral("PNHint"));
    PNHint->setGeometry(4, 136, kFrameWidth - 8, 190);
    AnimDrag = new QLabel(PNHint);
    AnimDrag->setObjectName(QStringLiteral("AnimDrag"));
    AnimDrag->setGeometry(4, 4, 210, 93);
    AnimDrag->setPixmap(FPictures[0]);
    PNHintLB = new QLabel(PNHint);
    PNHintLB->setObjectName(QStringLiteral("PNHintLB"));
    PNHintLB->setWordWrap(true);
    PNHintLB->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PNHintLB->setGeometry(4, 100, kFrameWidth - 16, 86);

    PNSelect = new TQuarvoPanel(panel);
    PNSelect->setObjectName(QStringLiteral("PNSelect"));
    PNSelect->setGeometry(4, 136, kFrameWidth - 8, 190);
    LBSelect = GrfLabel(PNSelect, "LBSelect", 4, 4, 300, GetResStringColon(3027));
    LocList = new QListWidget(PNSelect);
    LocList->setObjectName(QStringLiteral("LocList"));
    LocList->setGeometry(4, 24, kFrameWidth - 16, 160);

    FAnimation->setInterval(500);
    // Steps through 0, 1, 2 and back to 0, so one round takes a second and a half.
    connect(FAnimation, &QTimer::timeout, this, [this] {
        FPicture = (FPicture + 1) % int(FPictures.size());
        AnimDrag->setPixmap(FPictures[size_t(FPicture)]);
    });
    // Qt emits itemClicked for mouse clicks and not for setCurrentRow, so selecting a row from
    // code does not bind anything. The clicked item is dropped here, as the handler reads the
    // current item itself.
    connect(LocList, &QListWidget::itemClicked, this, [this] { LocListClick(); });
    OnRadio(RBLink, this, [this] { RBConTypeClick(); });
    OnRadio(RBData, this, [this] { RBConTypeClick(); });
    // Has to come last: it touches both panels, the picture and the hint label, and hides the
    // select panel that would otherwise cover the hint.
    ShowHint(TSObjectFrameHint::Drag);
}

TYFRM_SObjectFrame::~TYFRM_SObjectFrame() = default;

// Null when no suitable object is bound; each caller below checks for that before reading.
TYClass_SObjectFrameParams* TYFRM_SObjectFrame::Params() const
{
    return QuarvoCast<TYClass_SObjectFrameParams>(GetPropertyClassObject());
}

void TYFRM_SObjectFrame::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // Compared before the base call below takes over the new object. Binding the same object again
    // keeps the list and its query, so FillLocations can return early.
    if (AProperty != FPropQuarvo) {
        // Another object: its list is read again at its set-up.
        FFilledFor = nullptr;
        TheQuery = nullptr;
    }
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TYFRM_SObjectFrame::ShowLabels(const QString& LocationName)
{
    const TYClass_SObjectFrameParams* p = Params();
    if (!p || p->ConnectionType() == YLSCon_Empty) {
        for (QLabel* l : {LBDBName, LBPRJName, LBLocName})
            l->setText(QStringLiteral("-"));
        return;
    }
    LBDBName->setText(p->ProjectParams()->PrjDatabaseName());
    LBPRJName->setText(p->ProjectParams()->PrjName());
    LBLocName->setText(LocationName);
    // A frame bound to a whole project or database has no single location, so the name is cleared
    // and the controls for choosing one are disabled.
    const bool whole = p->ConnectionType() == YLSCon_Project || p->ConnectionType() == YLSCon_Database;
    if (whole) LBLocName->clear();
    // The element type is spelled out because the pointers are of different classes, from which no
    // common list type can be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{GBCT, RBLink, RBData, LBSelect, LocList})
        w->setEnabled(!whole);
}

void TYFRM_SObjectFrame::ShowHint(TSObjectFrameHint Hint)
{
    FHint = Hint;
    const QString drag = GetResString(3149);
    switch (Hint) {
    case TSObjectFrameHint::Drag: PNHintLB->setText(drag); break;
    case TSObjectFrameHint::Embedded:
        PNHintLB->setText(GetResString(3162) + QStringLiteral("\n\n") + drag);
        break;
    case TSObjectFrameHint::LayoutList:
        PNHintLB->setText(GetResString(3163) + QStringLiteral("\n\n") + GetResString(2388));
        break;
    // No text is needed, as the panel that holds it is hidden below.
    case TSObjectFrameHint::List: break;
    }
    const bool list = Hint == TSObjectFrameHint::List;
    const bool animated = Hint == TSObjectFrameHint::Drag || Hint == TSObjectFrameHint::Embedded;
    PNHint->setVisible(!list);
    PNSelect->setVisible(list);
    AnimDrag->setVisible(animated);
    // The hint's text moves up where no animation stands above it.
    PNHintLB->move(4, animated ? 100 : 4);
    // FPicture is not reset, so a restarted animation goes on from the picture after the last one
    // shown.
    if (animated && !list)
        FAnimation->start();
    else
        FAnimation->stop();
}

bool TYFRM_SObjectFrame::FillLocations()
{
    const TYClass_SObjectFrameParams* p = Params();
    if (!p) return false;
    // Read once per bound object: a refresh keeps the list and its query.
    if (FFilledFor == p && TheQuery) return true;
    IQuarvoObjectManagerLookup* lookup = QuarvoObjectManagerLookup();
    const TYClass_ProjectParams* project = p->ProjectParams();
    TYClass_YQQuery* query =
        lookup ? lookup->ProjectLocationsQuery(project->PrjDatabaseName(), project->PrjID()) : nullptr;
    // Leaves before FFilledFor is set, so a failed attempt is not remembered and the next set-up
    // asks again.
    if (!query || !query->QueryResult()) return false;
    TheQuery = query;
    FFilledFor = p;
    const QSignalBlocker block(LocList);
    LocList->clear();
    TYClass_YQResultObjects* objects = query->QueryResult()->Objects();
    int selected = -1;
    for (int i = 0; i < objects->ObjectCount(); ++i) {
        TYClass_YQResultObject* o = objects->ObjectAt(i);
        // The entry names its object by its ID: the query's results may be
        // made again before a click, and an entry must never hold a freed one.
        auto* item = new QListWidgetItem(o->VisName(), LocList);
        item->setData(Qt::UserRole, o->ObjectIdent());
        // A location number is unique only within its project, and the query may list entries of
        // several, so both have to match. The object's index serves as the row because the list
        // was cleared and gets one item per object.
        if (o->PRJID().compare(project->PrjID(), Qt::CaseInsensitive) == 0 &&
            o->LocationID() == p->LocationID())
            selected = i;
    }
    // With no match this is -1, which leaves no row selected.
    LocList->setCurrentRow(selected);
    return true;
}

void TYFRM_SObjectFrame::FillEdits()
{
    const TYClass_SObjectFrameParams* p = Params();
    if (!p) return;
    const auto* frame = QuarvoCast<TYClass_SObjectFrame>(p->GetParentClass(TYClass_SObjectFrame::QClass));
    // Any link of this chain may be missing: no frame above the parameters, no loaded entry, or an
    // entry without its object. The location is then shown as a question mark.
    TYClass_LoadedQuarvoObject* loaded = frame ? frame->DATA_GetFirstObject() : nullptr;
    TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr;
    const bool inLayoutList = frame && frame->GetParentClass(TYClass_LayoutList::QClass) != nullptr;
    ShowLabels(object ? object->GENDATA_GetLongName() : QStringLiteral("?"));
    (p->ConnectionType() == YLSCon_Data ? RBData : RBLink)->setChecked(true);
    // Decided before the connection type, so a frame inside a layout list is never offered
    // locations, even when it is linked.
    if (inLayoutList) {
        ShowHint(TSObjectFrameHint::LayoutList);
        return;
    }
    switch (p->ConnectionType()) {
    case YLSCon_Empty: ShowHint(TSObjectFrameHint::Drag); break;
    // Embedded data without a loaded object gets the plain drag hint. With an object, the list is
    // shown if a query can be had, otherwise the Embedded hint.
    case YLSCon_Data:
        if (!object)
            ShowHint(TSObjectFrameHint::Drag);
        else
            ShowHint(FillLocations() ? TSObjectFrameHint::List : TSObjectFrameHint::Embedded);
        break;
    case YLSCon_Link: ShowHint(FillLocations() ? TSObjectFrameHint::List : TSObjectFrameHint::Drag); break;
    // Whole projects and databases leave the hint as it was, which in a fresh frame is the Drag
    // hint set by the constructor.
    default: break;
    }
}

void TYFRM_SObjectFrame::LocListClick()
{
    TYClass_SObjectFrameParams* p = Params();
    if (FInSetup || !p) return;
    QListWidgetItem* item = LocList->currentItem();
    QString name = QStringLiteral("?");
    // Without a current item the location number becomes 0, while project and connection type stay
    // as they were.
    if (!item) {
        p->SetLocationID(0);
    } else {
        // The query as the object manager holds it now, the entry's object in it.
        IQuarvoObjectManagerLookup* lookup = QuarvoObjectManagerLookup();
        const TYClass_ProjectParams* bound = p->ProjectParams();
        TheQuery = lookup ? lookup->ProjectLocationsQuery(bound->PrjDatabaseName(), bound->PrjID()) : nullptr;
        TYClass_YQResult* result = TheQuery ? TheQuery->QueryResult() : nullptr;
        const QString ident = item->data(Qt::UserRole).toString();
        TYClass_YQResultObject* o = result ? result->Objects()->FindObject(tmofot_location, ident) : nullptr;
        const TYClass_ProjectParams* found = o ? result->Projects()->FindProjectParams(o->PRJID()) : nullptr;
        // Also reached when there is no lookup, no query or no result, or when the entry's object
        // is gone from the new results, since each of these leaves found null.
        if (!found) {
            // A location number of another project must not be bound to
            // this one: the choice is refused and the bound entry selected again.
            const QSignalBlocker block(LocList);
            // Looks for the bound location by the IDs stored in the entries, because the query may
            // be null here. An entry whose ID yields no number is passed over, and -1 clears the
            // selection.
            int boundRow = -1;
            for (int i = 0; i < LocList->count(); ++i) {
                const QString e = LocList->item(i)->data(Qt::UserRole).toString();
                if (TQuarvoInvid::ProjectOf(e).compare(bound->PrjID(), Qt::CaseInsensitive) == 0) {
                    qint32 id = 0;
                    if (TQuarvoInvid::TryLocationIDOf(e, id) && id == p->LocationID()) boundRow = i;
                }
            }
            LocList->setCurrentRow(boundRow);
            // Shown after the selection is back in place. The parameters are untouched and no
            // change is reported.
            ShowMessageDlg(GetResStringFmt(2466, {TQuarvoInvid::ProjectOf(ident)}), GetResString(2084),
                           mtError);
            return;
        }
        name = o->VisName();
        // Project, number and connection type are set together before PropertyChange runs, so
        // whoever reacts to it sees a complete binding.
        p->ProjectParams()->AssignClass(found);
        p->SetLocationID(qint16(o->LocationID()));
        p->SetConnectionType(RBLink->isChecked() ? YLSCon_Link : YLSCon_Data);
    }
    ShowLabels(name);
    PropertyChange(GrfChange::GroupObjects);
}

// Reads RBLink alone, RBData being its opposite. Without the FInSetup test, the RBLink check that
// FillEdits sets for an empty binding could come back here and turn YLSCon_Empty into YLSCon_Link.
void TYFRM_SObjectFrame::RBConTypeClick()
{
    TYClass_SObjectFrameParams* p = Params();
    if (FInSetup || !p) return;
    p->SetConnectionType(RBLink->isChecked() ? YLSCon_Link : YLSCon_Data);
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_SObjectFrame::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample values go in under the guard, so setting the row and the radio button cannot write to
    // a bound object. None is needed either, as nothing here reads Params.
    InSetupGuard([&] {
        LBDBName->setText(QStringLiteral("Quarvo-Database"));
        LBPRJName->setText(GetResString(2084) + QStringLiteral(" 1"));
        LBLocName->setText(QStringLiteral("B 01"));
        LocList->clear();
        for (int i = 1; i <= 4; ++i)
            LocList->addItem(QStringLiteral("B 0") + QString::number(i));
        LocList->setCurrentRow(0);
        RBLink->setChecked(true);
        ShowHint(TSObjectFrameHint::List);
    });
}
