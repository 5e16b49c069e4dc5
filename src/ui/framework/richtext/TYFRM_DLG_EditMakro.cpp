/*
 * Runs the modal dialog in which a formula, condition or macro text is edited beside a searchable
 * field tree, or one leaf of that tree is picked. The routines at the end lead to
 * ExecuteEditMacroDlg, which passes the input to Prepare and then calls exec; the show event runs
 * Setup, which builds the tree, preselects a node and sets the OK state. OK and a double click in
 * the choice modes go through TryAccept, which stores the texts the routines read afterwards.
 * Prepare has to come before the first show, and the mode decides both the visible panels and the
 * form of the result.
 */
#include "ui/framework/richtext/TYFRM_DLG_EditMakro.h"

#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/richtext/FRM_BasicRTF.h"

#include "core/TY_PropertyImages.h"
#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// The image a node was built with, for the "$name$" of formula parameters.
constexpr int MacroNodeImageRole = Qt::UserRole + 40;

// These indexes follow the order of the AddColumn calls in the constructor, where a third heading
// takes index 2, so a CAS column added later lands at 3.
constexpr int MacroColumnParameter = 0;
constexpr int MacroColumnName = 1;

const QSize MacroDialogMinimum(600, 450);

// Lasts while the program runs; empty until a dialog was closed.
QSize& MacroDialogLastSize()
{
    static QSize size;
    return size;
}

// The comparison is exact in case and blanks: "-> src" counts as a source, "->src" does not.
// Preselect picks the column to search by it and EditMacroFieldDlg the name to return, so both
// need the same list.
bool StartsWithDataSequenceSource(const QString& Text)
{
    static const char* const prefixes[] = {"-}  ", "-;  ", "-:  ", "-|  ", "-+  ", "-> "};
    for (const char* p : prefixes)
        if (Text.startsWith(QLatin1String(p))) return true;
    return false;
}

// The text between the last "]" and the "[" before it; empty without them.
QString MacroBracketedName(const QString& Text)
{
    const qsizetype close = Text.lastIndexOf(QLatin1Char(']'));
    if (close < 0) return QString();
    // Searching backwards from the closing bracket pairs it with the nearest "[": in "Yield
    // [Yield]" close is 12 and open is 6, so mid(7, 5) gives "Yield".
    const qsizetype open = Text.lastIndexOf(QLatin1Char('['), close);
    if (open < 0) return QString();
    return Text.mid(open + 1, close - open - 1);
}

// The text between the last two "$", or the text itself without them.
QString MacroDollarName(const QString& Text)
{
    const qsizetype last = Text.lastIndexOf(QLatin1Char('$'));
    // A start index of -1 would make lastIndexOf begin at the end and find the same "$" again,
    // hence the test for last > 0; "$x" is returned unchanged.
    const qsizetype before = last > 0 ? Text.lastIndexOf(QLatin1Char('$'), last - 1) : -1;
    if (before < 0) return Text;
    // In "a + $depth$" the signs stand at 4 and 10, so the five characters from 5 on give "depth".
    return Text.mid(before + 1, last - before - 1);
}

// Line breaks count as blanks too, while leading blanks stay: "1 + $DEPTH$  \n " becomes "1 +
// $DEPTH$".
QString WithoutTrailingBlanks(const QString& Text)
{
    qsizetype n = Text.size();
    while (n > 0 && Text.at(n - 1).isSpace())
        --n;
    return Text.left(n);
}

// Checks the object itself and each of its owners, and for each of them the whole chain of base
// classes, so a class derived from the named one counts as well. A null object gives false.
bool IsBelowMeasurementDataType(const TY_Quarvo* Obj)
{
    for (const TY_Quarvo* p = Obj; p; p = p->ParentQuarvo)
        for (const TY_ClassInfo* c = &p->ClassType(); c; c = c->Parent)
            if (qstrcmp(c->Name, "TYClass_MeasurementDataType") == 0) return true;
    return false;
}

// Copies the nodes level by level, calling itself for the children with the new item as view
// parent. A negative CASColumn means there is no CAS column and keeps that part out of the split
// text.
void AddMacroTreeNodes(TQuarvoCxTreeList* List, QTreeWidgetItem* ViewParent,
                       const TYClass_QuarvoTreeNodes* Nodes, int CASColumn)
{
    if (!Nodes) return;
    TQuarvoTreeBuildOptions options = TreeBuildOption(ytbo_NameDescriptor);
    if (CASColumn >= 0) options |= TreeBuildOption(ytbo_CASNumber);
    for (int i = 0; i < Nodes->NodeCount(); ++i) {
        const TYClass_QuarvoTreeNode* node = Nodes->Node(i);
        if (!node) continue;
        QTreeWidgetItem* item =
            List->AddTreeNode(ViewParent, QString(), 0, 0, node->GetImageIndex(), nullptr);
        const QStringList columns = TreeNodeTextColumns(node->Text(), options);
        // QStringList::value gives an empty string for an index past the end, so a node text with
        // fewer parts leaves its cells blank.
        item->setText(MacroColumnParameter, columns.value(0));
        item->setText(MacroColumnName, columns.value(1));
        if (CASColumn >= 0) item->setText(CASColumn, columns.value(2));
        // TryAccept reads this number back to tell parameters from other fields.
        item->setData(0, MacroNodeImageRole, node->GetImageIndex());
        AddMacroTreeNodes(List, item, node->GetItems(), CASColumn);
    }
}

}  // namespace

// The order matters: growing to the minimum first and cutting to the screen last lets the screen
// win. With a minimum of 600x450 and a screen of 1280x800, 300x200 becomes 600x450 and 3000x2000
// becomes 1280x800.
QSize MacroDialogStartSize(QSize LastSize, QSize Minimum, QSize Available)
{
    QSize size = LastSize.isValid() ? LastSize.expandedTo(Minimum) : Minimum;
    // An invalid size holds -1 in both directions, so bounding by it would give a negative window
    // size.
    if (Available.isValid()) size = size.boundedTo(Available);
    return size;
}

// Creates the panels of every mode at once; Setup later hides the ones its mode does not use,
// because the mode is known only after Prepare.
TYFRM_DLG_EditMakro::TYFRM_DLG_EditMakro(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("YFRM_DLG_EditMakro"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    VerSplitter = new QSplitter(Qt::Vertical, this);
    VerSplitter->setObjectName(QStringLiteral("VerSplitter"));
    // The splitter numbers its children in the order they are created: textSide becomes widget 0
    // and FieldPanel widget 1. Setup counts on this when it hides widget 0 and handle 1.
    auto* textSide = new QWidget(VerSplitter);
    auto* textColumn = new QVBoxLayout(textSide);
    textColumn->setContentsMargins(0, 0, 0, 0);

    MemoPanel = new QWidget(textSide);
    MemoPanel->setObjectName(QStringLiteral("MemoPanel"));
    auto* memoLayout = new QVBoxLayout(MemoPanel);
    memoLayout->setContentsMargins(10, 5, 10, 0);
    Makro = new QPlainTextEdit(MemoPanel);
    Makro->setObjectName(QStringLiteral("Makro"));
    Makro->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoLayout->addWidget(Makro);
    textColumn->addWidget(MemoPanel);

    RTFPanel = new QWidget(textSide);
    RTFPanel->setObjectName(QStringLiteral("RTFPanel"));
    auto* rtfLayout = new QVBoxLayout(RTFPanel);
    rtfLayout->setContentsMargins(10, 5, 10, 0);
    FRTFFrame = static_cast<TYFRM_BasicRTF*>(TY3PropertyFrame::CreatePropertySubFrame(
        TYFRM_BasicRTF::QFrameClass, RTFPanel, QStringLiteral("SubFrameRTF"), 0, 0));
    rtfLayout->addWidget(FRTFFrame);
    textColumn->addWidget(RTFPanel);

    FieldPanel = new QWidget(VerSplitter);
    FieldPanel->setObjectName(QStringLiteral("FieldPanel"));
    auto* fieldLayout = new QVBoxLayout(FieldPanel);
    fieldLayout->setContentsMargins(10, 3, 10, 3);
    LBFields = new QLabel(GetResString(1143) + QLatin1Char(':'), FieldPanel);
    LBFields->setObjectName(QStringLiteral("LBFields"));
    LBInfo = new QLabel(FieldPanel);
    LBInfo->setObjectName(QStringLiteral("LBInfo"));
    LBInfo->setWordWrap(true);
    fieldLayout->addWidget(LBFields);
    fieldLayout->addWidget(LBInfo);
    auto* treeHolder = new QWidget(FieldPanel);
    fieldLayout->addWidget(treeHolder, 1);
    FParameterList = new TQuarvoCxTreeList(treeHolder);
    FParameterList->setObjectName(QStringLiteral("ParameterList"));
    FParameterList->AlignMargins(treeHolder, 0, 0, 0, 0);
    FParameterList->AddColumn(3050, 50);
    FParameterList->AddColumn(2236, 20);
    FParameterList->AddColumn(6317, 10);
    FParameterList->header()->setSectionResizeMode(QHeaderView::Stretch);
    FParameterList->SimpleView();
    // Extra height goes to the field tree, as only widget 1 has a stretch factor.
    VerSplitter->setStretchFactor(1, 1);
    column->addWidget(VerSplitter, 1);

    ButtonPanel = new QWidget(this);
    ButtonPanel->setObjectName(QStringLiteral("ButtonPanel"));
    auto* buttons = new QHBoxLayout(ButtonPanel);
    buttons->setContentsMargins(10, 5, 10, 5);
    LBSearch = new QLabel(GetResString(5002) + QLatin1Char(':'), ButtonPanel);
    LBSearch->setObjectName(QStringLiteral("LBSearch"));
    EDSearch = new QLineEdit(ButtonPanel);
    EDSearch->setObjectName(QStringLiteral("EDSearch"));
    buttons->addWidget(LBSearch);
    buttons->addSpacing(5);
    buttons->addWidget(EDSearch, 1);
    ButtonHelp = new QPushButton(GetResString(2684), ButtonPanel);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    ButtonOK = new QPushButton(GetResString(1651), ButtonPanel);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(GetResString(1652), ButtonPanel);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->addWidget(ButtonHelp);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    column->addWidget(ButtonPanel);

    StatusBar = new QStatusBar(this);
    StatusBar->setSizeGripEnabled(true);
    column->addWidget(StatusBar);

    // The last size is restored, but only the fixed minimum stays a minimum,
    // and the window never opens larger than the screen it appears on.
    setMinimumSize(MacroDialogMinimum);
    // Without a screen the invalid QSize leaves the start size without an upper bound.
    const QScreen* screen = QGuiApplication::primaryScreen();
    resize(MacroDialogStartSize(MacroDialogLastSize(), MacroDialogMinimum,
                                screen ? screen->availableGeometry().size() : QSize()));

    // OK goes to TryAccept and not straight to accept, since the results have to be stored before
    // the dialog closes.
    connect(ButtonOK, &QPushButton::clicked, this, &TYFRM_DLG_EditMakro::TryAccept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The topic is worked out at the click, because the object and mode are not set yet while the
    // constructor runs.
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { ShowHelpTopic(GetHelpID()); });
    connect(EDSearch, &QLineEdit::textChanged, this, &TYFRM_DLG_EditMakro::Search);
    connect(FParameterList, &QTreeWidget::itemSelectionChanged, this, &TYFRM_DLG_EditMakro::UpdateOKState);
    connect(FParameterList, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* Node, int) { NodeDoubleClicked(Node); });
}

// The size is kept after a cancel as well as after OK; with several dialogs alive, the one
// destroyed last decides.
TYFRM_DLG_EditMakro::~TYFRM_DLG_EditMakro()
{
    MacroDialogLastSize() = size();
}

// Only stores the input and sets captions; the tree and texts follow in Setup. A call after Setup
// has run no longer changes them. An empty FieldsCaption hides its label, and Obj may be null,
// which leaves the tree empty.
void TYFRM_DLG_EditMakro::Prepare(TY_Quarvo* Obj, quint8 PropID, const QString& Caption,
                                  const QString& FieldsCaption, TEditMacroType MacroType, quint8 MacroOptions,
                                  const QString& Macro)
{
    FPropQuarvo = Obj;
    FPropID = PropID;
    setWindowTitle(Caption);
    LBFields->setText(FieldsCaption);
    LBFields->setVisible(!FieldsCaption.isEmpty());
    FMacroType = MacroType;
    FMacroOptions = MacroOptions;
    // This member is both input and output: Preselect and Setup read the old text from it, and
    // TryAccept replaces it.
    FMacro = Macro;
    ButtonHelp->setVisible(!IsChoiceMode());
}

void TYFRM_DLG_EditMakro::showEvent(QShowEvent* Event)
{
    TQuarvoDlgForm::showEvent(Event);
    Setup();
}

void TYFRM_DLG_EditMakro::Setup()
{
    // A second show must not put the old text back over what the user has typed.
    if (FSetupDone) return;
    FSetupDone = true;
    FInSetup = true;
    switch (FMacroType) {
    case tedmt_formel:
    case tedmt_selection:
        MemoPanel->setFixedHeight(70);
        Makro->setPlainText(FMacro);
        RTFPanel->hide();
        break;
    case tedmt_makro:
        if (IsRichText()) {
            RTFPanel->setFixedHeight(180);
            FRTFFrame->SetContentFromDialog(FMacro);
            MemoPanel->hide();
        } else {
            MemoPanel->setFixedHeight(150);
            Makro->setPlainText(FMacro);
            RTFPanel->hide();
        }
        break;
    // The choice modes need no text, so the whole upper half of the splitter goes, together with
    // the handle that would otherwise remain above the tree.
    default:
        MemoPanel->hide();
        RTFPanel->hide();
        VerSplitter->widget(0)->hide();
        VerSplitter->handle(1)->hide();
        break;
    }
    // Preselect needs the filled tree, and the OK state needs the selection. UpdateOKState is
    // called directly because no selection signal arrives when nothing was preselected.
    BuildFieldTree();
    Preselect();
    UpdateOKState();
    FInSetup = false;
}

// Asks the object itself for the tree first and, if it declines, its frame-information handler.
// The object stays the first argument in both calls, so the handler knows for whom it builds.
void TYFRM_DLG_EditMakro::BuildFieldTree()
{
    FParameterList->clear();
    if (!FPropQuarvo) return;
    // The tree is needed only until its texts and image indexes have been copied into the list,
    // and is released when the method ends.
    QuarvoPtr<TYClass_QuarvoTree> tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    QString info;
    TY_Quarvo* builder = FPropQuarvo;
    if (!builder->BuildParameterTree(FPropQuarvo, FPropID, info, tree.get())) {
        TY_Quarvo* handler = FPropQuarvo->GetFrameInfoHandler();
        // A handler that is the object itself has just declined and is not asked again.
        builder = handler && handler != FPropQuarvo ? handler : nullptr;
        if (!builder || !builder->BuildParameterTree(FPropQuarvo, FPropID, info, tree.get()))
            builder = nullptr;
    }
    LBInfo->setText(info);
    if (!builder) return;
    // The builder that succeeded is asked about CAS numbers, which may be the handler. The index
    // test keeps the column from being added twice.
    if (builder->ParameterTreeWithCAS() && FCASColumnIndex < 0)
        FCASColumnIndex = FParameterList->AddColumn(QStringLiteral("CAS"), 20);
    // Repainting is held back while the nodes are added one by one.
    FParameterList->setUpdatesEnabled(false);
    AddMacroTreeNodes(FParameterList, nullptr, tree->GetItems(), FCASColumnIndex);
    FParameterList->setUpdatesEnabled(true);
}

void TYFRM_DLG_EditMakro::Preselect()
{
    QString name;
    int column = MacroColumnName;
    switch (FMacroType) {
    case tedmt_sndparam:
        name = FMacro;
        // EditMacroFieldDlg returns the short name for a source and the long name otherwise, so a
        // stored "-> SRC" is looked up in the macro name column and "Depth" in the parameter
        // column.
        if (!StartsWithDataSequenceSource(FMacro)) column = MacroColumnParameter;
        break;
    case tedmt_formelparam:
    case tedmt_simpleparam: name = MacroDollarName(FMacro); break;
    case tedmt_paramdesc: name = MacroBracketedName(FMacro); break;
    default: break;
    }
    if (!name.isEmpty()) {
        // The first match in tree order wins, whatever its case. Groups are compared too, but a
        // selected group leaves OK disabled.
        for (QTreeWidgetItemIterator it(FParameterList); *it; ++it) {
            if ((*it)->text(column).compare(name, Qt::CaseInsensitive) != 0) continue;
            FParameterList->scrollToItem(*it);
            SelectCurrentItem(FParameterList, *it);
            FParameterList->setFocus();
            break;
        }
    }
    // isHidden reports the explicit hide from Setup and so is right even if the dialog was never
    // shown; isVisible would then be false for every panel.
    if (MemoPanel->isHidden()) EDSearch->setFocus();
}

// A text can be confirmed without a selected field, whereas a choice needs a leaf: groups only
// order the tree.
void TYFRM_DLG_EditMakro::UpdateOKState()
{
    if (!IsChoiceMode()) {
        ButtonOK->setEnabled(true);
        return;
    }
    const QTreeWidgetItem* node = FParameterList->Selected();
    ButtonOK->setEnabled(node && node->childCount() == 0);
}

void TYFRM_DLG_EditMakro::NodeDoubleClicked(QTreeWidgetItem* Node)
{
    if (!Node || Node->childCount() > 0) return;
    if (IsChoiceMode()) {
        // TryAccept takes the selected node and not the one passed in here, so the OK state
        // decides whether there is a valid choice.
        if (ButtonOK->isEnabled()) TryAccept();
        return;
    }
    const QString text = QLatin1Char('$') + Node->text(MacroColumnName) + QLatin1Char('$');
    // Both conditions are needed, as in Setup and TryAccept: a formula uses the plain editor even
    // when the rich text bit is set.
    if (FMacroType == tedmt_makro && IsRichText()) {
        FRTFFrame->InsertText(text);
        FRTFFrame->RichEdit()->setFocus();
    } else {
        // textCursor returns a copy. Inserting through it replaces a selection, and setting it
        // back places the visible caret behind the new text.
        QTextCursor caret = Makro->textCursor();
        caret.insertText(text);
        Makro->setTextCursor(caret);
        Makro->setFocus();
    }
}

bool TYFRM_DLG_EditMakro::TryAccept()
{
    // The state is worked out afresh, so a call from code obeys the same rule as a click on the
    // button.
    UpdateOKState();
    if (!ButtonOK->isEnabled()) return false;
    const QTreeWidgetItem* node = FParameterList->Selected();
    FSelectedLongName = node ? node->text(MacroColumnParameter) : QString();
    FSelectedShortName = node ? node->text(MacroColumnName) : QString();
    // The "parent" names come from two levels up: for "Data types" > "Layers" > "Depth" they are
    // "Data types" and "DT". A node with no such ancestor gives empty names.
    const QTreeWidgetItem* grand = node && node->parent() ? node->parent()->parent() : nullptr;
    FSelectedParentLongName = grand ? grand->text(MacroColumnParameter) : QString();
    FSelectedParentShortName = grand ? grand->text(MacroColumnName) : QString();
    switch (FMacroType) {
    case tedmt_makro:
        FMacro =
            IsRichText() ? FRTFFrame->GetContentFromDialog() : WithoutTrailingBlanks(Makro->toPlainText());
        break;
    case tedmt_sndparam: FMacro = FSelectedLongName; break;
    case tedmt_formelparam:
        // Only a node with the parameter image is wrapped: DEPTH gives "$DEPTH$", while SOIL with
        // another image gives "SOIL".
        FMacro = node && node->data(0, MacroNodeImageRole).toInt() == PR_Parameter
                     ? QLatin1Char('$') + FSelectedShortName + QLatin1Char('$')
                     : FSelectedShortName;
        break;
    case tedmt_paramdesc: FMacro = QLatin1Char('[') + FSelectedShortName + QLatin1Char(']'); break;
    case tedmt_simpleparam: FMacro = FSelectedShortName; break;
    case tedmt_formel:
    case tedmt_selection: FMacro = WithoutTrailingBlanks(Makro->toPlainText()); break;
    }
    // Comes last, so that the results are complete when exec returns.
    accept();
    return true;
}

void TYFRM_DLG_EditMakro::Search(const QString& Text)
{
    const QString s = Text.trimmed();
    FParameterList->setUpdatesEnabled(false);
    for (QTreeWidgetItemIterator it(FParameterList); *it; ++it) {
        QTreeWidgetItem* node = *it;
        // Groups pass this first test in any case, since a matching leaf would stay invisible
        // under a hidden group.
        bool shown = s.isEmpty() || node->childCount() > 0 ||
                     node->text(MacroColumnParameter).contains(s, Qt::CaseInsensitive) ||
                     node->text(MacroColumnName).contains(s, Qt::CaseInsensitive);
        if (!shown && FCASColumnIndex >= 0)
            shown = node->text(FCASColumnIndex).contains(s, Qt::CaseInsensitive);
        // Each node is set on each run, which also brings back what an earlier search had hidden;
        // an empty text thus shows the whole tree.
        node->setHidden(!shown);
    }
    if (!s.isEmpty()) {
        // Now that the leaves are settled, groups left without a visible one can go as well.
        FParameterList->RemoveUselessParents();
        FParameterList->expandAll();
    }
    FParameterList->setUpdatesEnabled(true);
    UpdateOKState();
}

qint32 TYFRM_DLG_EditMakro::GetHelpID() const
{
    // An object inside a measurement data type brings its own help topic, which takes precedence
    // over the mode.
    if (FPropQuarvo && IsBelowMeasurementDataType(FPropQuarvo)) return FPropQuarvo->GetHelpClassID(0);
    if (FMacroType == tedmt_formel) return 2573;
    if (FMacroType == tedmt_selection) return 2623;
    return 2529;
}

// ---- The family -------------------------------------------------------------------------------

bool ExecuteEditMacroDlg(TY_Quarvo* Obj, quint8 PropID, const QString& Caption, const QString& FieldsCaption,
                         TEditMacroType MacroType, quint8 MacroOptions, QString& Macro, QString& Long,
                         QString& Short, QString& ParentShort, QString& ParentLong, QPoint Point)
{
    TYFRM_DLG_EditMakro dlg(QApplication::activeWindow());
    // Has to precede exec, because showing the dialog runs Setup with these values.
    dlg.Prepare(Obj, PropID, Caption, FieldsCaption, MacroType, MacroOptions, Macro);
    dlg.MoveToPosition(Point, ewpt_Center);
    if (dlg.exec() != QDialog::Accepted) return false;
    // The caller's strings are written only from here on, so a cancel leaves them as they were.
    Macro = dlg.Macro();
    Long = dlg.SelectedLongName();
    Short = dlg.SelectedShortName();
    ParentShort = dlg.SelectedParentShortName();
    ParentLong = dlg.SelectedParentLongName();
    return true;
}

namespace {

QString AvailableFieldsCaption()
{
    return GetResString(1143) + QLatin1Char(':');
}

}  // namespace

bool EditMacroTextDlg(TY_Quarvo* Obj, quint8 PropID, const QString& Caption, TEditMacroType MacroType,
                      QString& Macro, QPoint Point)
{
    return EditMacroTextDlgOptions(Obj, PropID, Caption, MacroType, 0, Macro, Point);
}

bool EditMacroTextDlgOptions(TY_Quarvo* Obj, quint8 PropID, const QString& Caption, TEditMacroType MacroType,
                             quint8 MacroOptions, QString& Macro, QPoint Point)
{
    // The order is long, short, parent short, parent long. All four are strings, so swapped
    // arguments would still compile.
    QString l, s, ps, pl;
    return ExecuteEditMacroDlg(Obj, PropID, Caption, AvailableFieldsCaption(), MacroType, MacroOptions, Macro,
                               l, s, ps, pl, Point);
}

bool EditMacroTextDlgCaption(TY_Quarvo* Obj, quint8 PropID, const QString& Caption,
                             const QString& FieldsCaption, TEditMacroType MacroType, QString& Macro,
                             QPoint Point)
{
    QString l, s, ps, pl;
    return ExecuteEditMacroDlg(Obj, PropID, Caption, FieldsCaption, MacroType, 0, Macro, l, s, ps, pl, Point);
}

bool EditSimpleParamDlg(TY_Quarvo* Obj, quint8 PropID, const QString& Caption, QPoint Point, QString& Macro)
{
    // A Macro of "$DEPTH$" or "DEPTH" preselects the same node, and the result is the bare short
    // name.
    QString l, s, ps, pl;
    return ExecuteEditMacroDlg(Obj, PropID, Caption, AvailableFieldsCaption(), tedmt_simpleparam, 0, Macro, l,
                               s, ps, pl, Point);
}

bool EditMacroFieldDlg(TY_Quarvo* Obj, quint8 PropID, const QString& Caption, QString& Value, QPoint Point)
{
    QString macro = Value, l, s, ps, pl;
    if (!ExecuteEditMacroDlg(Obj, PropID, Caption, QString(), tedmt_sndparam, 0, macro, l, s, ps, pl, Point))
        return false;
    // The long name that comes back in macro is ignored; Value is composed from the two names so
    // that Preselect finds the node again next time.
    Value = s.isEmpty() || StartsWithDataSequenceSource(s) ? s : l.trimmed();
    return true;
}

bool EditMacroParamDlg(TY_Quarvo* Obj, quint8 PropID, const QString& Caption, QString& Value, QPoint Point)
{
    // The brackets are removed here, so the simple mode can search for the name as it is: "Depth
    // [DEPTH]" starts with DEPTH selected. Without brackets nothing is preselected.
    QString macro = MacroBracketedName(Value).trimmed(), l, s, ps, pl;
    if (!ExecuteEditMacroDlg(Obj, PropID, Caption, QString(), tedmt_simpleparam, 0, macro, l, s, ps, pl,
                             Point))
        return false;
    Value = s.isEmpty() ? l : l + QStringLiteral("   [") + s + QLatin1Char(']');
    return true;
}

bool EditDataTypeParamDlg(TY_Quarvo* Description, quint8 PropID, const QString& Caption, QString& Value,
                          QPoint Point)
{
    // The empty macro means that the dialog opens without a choice, whatever Value holds.
    QString macro, l, s, ps, pl;
    if (!ExecuteEditMacroDlg(Description, PropID, Caption, QString(), tedmt_simpleparam, 0, macro, l, s, ps,
                             pl, Point))
        return false;
    // With "DT" > "WEL" > "YIELD" chosen this gives "DT:YIELD"; the middle level is left out.
    Value = ps + QLatin1Char(':') + s;
    return true;
}
