/*
 * Offers the publication methods of one node in an icon list, shows the settings of the selected
 * one and runs it. PrepareNode wraps the tree node and fills the method collection, and
 * InitAfterShow then builds the list from it. List rows lead back to methods through the
 * collection index stored in each item. Selection, the run button and automation share
 * SelectedMethod and ExecuteSelected, so an automated run takes the same path as a click. FShown
 * remembers the method whose settings are on display, so that it can be told when they go away.
 */
#include "ui/publications/TMeth_Publication.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Database.h"
#include "foundation/users/TYClass_UserRights.h"
#include "model/publications/TYClass_Publication.h"
#include "model/publications/TYClass_PublicationMethod.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/Y3BFrame.h"
#include "ui/main/TYOM_Elementar.h"
#include "ui/publications/TQuarvoPublicationNode.h"

#include <QBitmap>
#include <QHBoxLayout>
#include <QImage>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

Q_LOGGING_CATEGORY(lcPublicationWindow, "quarvo.publications")

// The method's symbol, white transparent.
QIcon MethodIcon(const TYClass_PublicationMethod& Method)
{
    QPixmap pixmap;
    // The method's own PNG comes first; missing or unreadable data gives a null image and leads on
    // to the shared image list, and that only if it has been created.
    const QImage image = QImage::fromData(Method.SymbolPNG, "PNG");
    if (!image.isNull())
        pixmap = QPixmap::fromImage(image);
    else if (GlobalImageListsCreated())
        pixmap = QuarvoImages(qil_Methods).Pixmap(Method.SymbolIndex);
    // With no picture from either source, a blank 48 by 48 square fills the icon's place. The mask
    // below turns it fully transparent, so the item still lines up with the others.
    if (pixmap.isNull()) {
        pixmap = QPixmap(48, 48);
        pixmap.fill(Qt::white);
    }
    // Only exact white becomes transparent; a pixel of 254, 254, 254 stays visible.
    pixmap.setMask(pixmap.createMaskFromColor(Qt::white));
    return QIcon(pixmap);
}

}  // namespace

TMeth_Publication::TMeth_Publication(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    // The collection is created here but filled only by SetupForNode.
    FPublicationMethods = TY_Quarvo::CreateRoot<TYClass_PublicationMethods>();
    setWindowTitle(GetResString(2277));
    resize(694, 652);
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    MethodListView = new QListWidget(this);
    MethodListView->setObjectName(QStringLiteral("MethodListView"));
    MethodListView->setViewMode(QListView::IconMode);
    MethodListView->setIconSize(QSize(48, 48));
    MethodListView->setMovement(QListView::Static);
    MethodListView->setResizeMode(QListView::Adjust);
    MethodListView->setWordWrap(true);
    MethodListView->setGridSize(QSize(140, 86));
    MethodListView->setFixedWidth(161);
    body->addWidget(MethodListView);
    ClassEditPanel = new TQuarvoClassEditPanel(this);
    ClassEditPanel->setObjectName(QStringLiteral("PNClass"));
    ClassEditPanel->SetClassTreeVisible(false);
    body->addWidget(ClassEditPanel, 1);
    layout->addLayout(body, 1);
    auto* bottom = new QHBoxLayout;
    ButtonHelp = new QPushButton(GetResString(2684), this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    Btn_Ok = new QPushButton(GetResString(3526), this);
    Btn_Ok->setObjectName(QStringLiteral("Btn_Ok"));
    Btn_Ok->setEnabled(false);
    ButtonClose = new QPushButton(GetResString(3195), this);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    bottom->addWidget(ButtonHelp);
    bottom->addStretch(1);
    bottom->addWidget(Btn_Ok);
    bottom->addWidget(ButtonClose);
    layout->addLayout(bottom);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::reject);
    // Exceptions from the method are handled inside the slot, because Qt does not support letting
    // them pass through its signal delivery.
    connect(Btn_Ok, &QPushButton::clicked, this, [this] {
        try {
            ExecuteSelected(true);
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    // This fires for setCurrentRow as well as for clicks, which is how RunAutomation brings up a
    // method's settings.
    connect(MethodListView, &QListWidget::currentItemChanged, this, &TMeth_Publication::SelectionChanged);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] {
        if (const qint32 topic = HelpTopic(); topic > 0) ShowHelpTopic(topic);
    });
}

qint32 TMeth_Publication::HelpTopic() const
{
    const TYClass_PublicationMethod* method = SelectedMethod();
    // Having no selection and a topic of 0 both end as -1, so the help button needs just one
    // comparison.
    const qint32 topic = method ? method->GetHelpClassID(0) : -1;
    return topic > 0 ? topic : -1;
}

void TMeth_Publication::customEvent(QEvent* Event)
{
    TQuarvoMethodForm::customEvent(Event);
    // The type is checked before the static_cast below, which would be undefined for a different
    // event class.
    if (Event->type() != TQuarvoFrameEvent::EventType()) return;
    const auto* change = static_cast<TQuarvoFrameEvent*>(Event);
    if (change->Kind() == yfn_PropertyChange && change->Code() == 340) RefreshRunButton();
}

TMeth_Publication::~TMeth_Publication()
{
    // The shown method is told that its settings go away while the collection still exists. The
    // panel is a child widget and is deleted after this class's members, so it would otherwise
    // keep a connection to freed methods.
    if (FShown) FShown->AfterDestroyUserUI();
    ClassEditPanel->ClearClassConnection();
}

bool TMeth_Publication::PrepareNode()
{
    TYOM_Elementar* node = YOMClass();
    if (!node) return false;
    // Kept as a member because SetupForNode receives only a plain pointer to the adapter.
    FNode = std::make_unique<TQuarvoPublicationNode>(node);
    return SetupForNode(FNode.get(), node->GetDatabase());
}

bool TMeth_Publication::SetupForNode(IQuarvoPublicationNode* Node, TYClass_Database* Database)
{
    // Without a database there is nothing to publish from.
    if (!Node || !Database) return false;
    FDatabase = Database;
    FPublicationMethods->SetupMethods(Database, Node, QuarvoPublications());
    return true;
}

void TMeth_Publication::InitAfterShow()
{
    // The list must be filled before automation looks for its row. The zero timer puts the run off
    // until the event loop is reached, and is dropped if the window is destroyed first.
    FillMethodList();
    if (!FAutomationParams.isEmpty()) QTimer::singleShot(0, this, [this] { RunAutomation(); });
}

void TMeth_Publication::AssignStartParams(TY_Quarvo* Params)
{
    // Parameters that are not a string are ignored, and the window then works interactively.
    if (const auto* text = QuarvoCast<TYClass_String>(Params)) FAutomationParams = text->GetStringValue();
}

void TMeth_Publication::FillMethodList()
{
    MethodListView->clear();
    const TYClass_UserRights* rights = FDatabase ? FDatabase->UserRights() : nullptr;
    for (int i = 0; i < FPublicationMethods->Count(); ++i) {
        TYClass_PublicationMethod* method = FPublicationMethods->Method(i);
        if (!method) continue;
        const qint32 id = method->MethodVUID();
        // A method with a negative ID cannot be hidden. For the others either side is enough: the
        // user's rights, or the node the method belongs to. Without a database there are no rights
        // to ask, and only the node decides.
        if (id >= 0 && ((rights && rights->IsHiddenMethod(id)) ||
                        (method->YOMClass && method->YOMClass->IsHiddenQueryMethod(id))))
            continue;
        auto* item = new QListWidgetItem(MethodIcon(*method), method->YOMName(), MethodListView);
        // Rows and collection indices drift apart once a method is hidden: with index 1 of three
        // hidden, rows 0 and 1 carry 0 and 2.
        item->setData(Qt::UserRole, i);
        item->setToolTip(method->MethodHint());
    }
    ClassEditPanel->InitLink(this, false);
    // Until a method is selected the panel is connected to the collection as a whole.
    ClassEditPanel->InitClassConnection(FPublicationMethods.get());
}

TYClass_PublicationMethod* TMeth_Publication::SelectedMethod() const
{
    const QListWidgetItem* item = MethodListView->currentItem();
    return item ? FPublicationMethods->Method(item->data(Qt::UserRole).toInt()) : nullptr;
}

void TMeth_Publication::SelectionChanged(QListWidgetItem* Current, QListWidgetItem* Previous)
{
    Q_UNUSED(Current);
    Q_UNUSED(Previous);
    // Each BeforeCreateUserUI is paired with one AfterDestroyUserUI, here on a change of selection
    // or in the destructor. The old method is told before FShown is replaced.
    if (FShown) FShown->AfterDestroyUserUI();
    FShown = SelectedMethod();
    if (FShown) {
        FShown->BeforeCreateUserUI();
        ClassEditPanel->InitClassConnection(FShown);
    }
    RefreshRunButton();
}

void TMeth_Publication::RefreshRunButton()
{
    TYClass_PublicationMethod* method = SelectedMethod();
    // The caption belongs to the method and may change with its state, so it is renewed together
    // with the enabled flag.
    Btn_Ok->setText(method ? method->GetExecuteCaption() : GetResString(3526));
    Btn_Ok->setEnabled(method && method->GetExecuteEnabled());
}

bool TMeth_Publication::ExecuteSelected(bool Validate)
{
    TYClass_PublicationMethod* method = SelectedMethod();
    if (!method) return false;
    if (Validate) {
        TTY_ValidInfo info;
        // A refusal is kept in LastValidationMessage in either case. The dialog is left out under
        // automation, where nobody may be there to close it.
        if (!method->CheckClassValid(info, true)) {
            LastValidationMessage = info.ErrorMessage;
            if (FAutomationParams.isEmpty()) ShowMessageDlg(info.ErrorMessage, GetResString(1635), mtError);
            return false;
        }
    }
    method->Run();
    if (method->CloseMethodAfterExecute()) accept();
    // The window may already have been accepted above; a cancelled run still returns false.
    return !method->Cancel;
}

bool TMeth_Publication::RunAutomation()
{
    // Runs once per window; a further call does nothing and returns false.
    if (FAutomationDone) return false;
    FAutomationDone = true;
    QString name;
    for (const QString& line : FAutomationParams.split(QLatin1Char('\n'))) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Split at the first equals sign, so the value may contain more of them. " method =
        // XMLExport " gives "XMLExport" and then class 1248. If several lines name a method, the
        // last one counts.
        if (eq > 0 && line.left(eq).trimmed().compare(QLatin1String("Method"), Qt::CaseInsensitive) == 0)
            name = line.mid(eq + 1).trimmed();
    }
    quint16 classID = 0;
    if (name.compare(QLatin1String("FeatureCollection"), Qt::CaseInsensitive) == 0) classID = 1243;
    if (name.compare(QLatin1String("XMLExport"), Qt::CaseInsensitive) == 0) classID = 1248;
    if (name.compare(QLatin1String("AGSExport"), Qt::CaseInsensitive) == 0) classID = 1273;
    // An unknown or missing name leaves classID at 0 and method null. ok stays true then: the
    // window closes as accepted, while the function returns false.
    TYClass_PublicationMethod* method = classID ? FPublicationMethods->FindMethod(classID) : nullptr;
    bool ok = true;
    if (method) {
        // The whole text goes to the collection before the selection and the run, not just the
        // Method line.
        FPublicationMethods->AutomationParams = FAutomationParams;
        for (int i = 0; i < MethodListView->count(); ++i)
            if (FPublicationMethods->Method(MethodListView->item(i)->data(Qt::UserRole).toInt()) == method)
                MethodListView->setCurrentRow(i);
        // A method hidden from the list has no row to select, so the comparison below fails and
        // the run counts as failed without starting.
        try {
            // An automated run is checked as a user's is: empty required
            // values end it with a failure, not with a run.
            ok = SelectedMethod() == method && ExecuteSelected(true);
        } catch (...) {
            ok = false;
            LastValidationMessage = GetQuarvoErrorText(std::current_exception(), false);
        }
        if (!ok)
            qCWarning(lcPublicationWindow, "automated run failed: %s", qUtf8Printable(LastValidationMessage));
    }
    // The window closes at the next idle moment, whether a method ran or not.
    QTimer::singleShot(0, this, [this, ok] {
        // ExecuteSelected may have closed the window already through accept(); done() is then left
        // out, so the first result stands.
        if (isVisible()) done(ok ? QDialog::Accepted : QDialog::Rejected);
    });
    return method && ok;
}
