/*
 * Runs the three-step window that builds an object query out of sub-queries. PrepareNode copies
 * the node's query into WorkQuery; step 1 lists the sub-queries, step 2 offers templates for a new
 * one, and step 3 edits the one SingleQuery points at. Handlers write straight into this working
 * copy, while FInSetup silences those that would store values the code itself puts into widgets.
 * The node and its stored definition stay as they are until ApplyChanges has checked and executed
 * the copy. Tree items refer to query objects by plain address, so the tree is rebuilt whenever
 * objects are added, moved or freed.
 */
#include "ui/queries/TMethBuildObjectQuery.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseProject.h"
#include "data/database/TYDO_RowTypes.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionarydatabase/TDatabaseDictionaryServices.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include "model/queries/object/TYClass_YQYOMQuery.h"
#include "model/queries/object/TYQ_SQLFragment.h"
#include "ui/editors/QuarvoDictionaryDialogs.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/TYOM_Elementar.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Returns the widget it names, so that creating, naming and assigning it fit into one expression.
template <class T>
T* Named(T* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

// Reads back the address AddWhereItem stored. It was stored as a TY_Quarvo pointer and must be
// read as one before any cast to a derived class. The item does not own the object, so the address
// is good only as long as the object lives. A null item gives null, which lets callers pass
// currentItem() or parent() unchecked.
TY_Quarvo* ObjectOf(const QTreeWidgetItem* Item)
{
    return Item ? reinterpret_cast<TY_Quarvo*>(Item->data(0, QueryNodeObjectRole).value<quintptr>())
                : nullptr;
}

// The kind is written together with the object's address. That pairing is what justifies the
// static casts elsewhere: an item of kind qdt_And holds a TYClass_YQAnd, and so on.
TQueryDropTarget KindOf(const QTreeWidgetItem* Item)
{
    return Item ? TQueryDropTarget(Item->data(0, QueryNodeKindRole).toInt()) : qdt_None;
}

// Cuts white space at the end only; "  a  " becomes "  a".
QString TrimRight(const QString& S)
{
    qsizetype n = S.size();
    while (n > 0 && S.at(n - 1).isSpace())
        --n;
    return S.left(n);
}

// A name of nothing but blanks counts as empty and gets the text of resource 1955, so no query is
// left with a blank name.
QString UnnamedIfEmpty(const QString& S)
{
    const QString t = TrimRight(S);
    return t.isEmpty() ? GetResString(1955) : t;
}

TYClass_UnitSystem* CurrentUnitSystem()
{
    if (const TYClass_UnitSystemsHolder* systems = QuarvoUnitSystems())
        return systems->GetUnitSystems()->FindUnitSystem(CurrentUserUnitSystem());
    return nullptr;
}

// A condition's text: a parameter condition an allowed operator before ":?"
// and nothing after it, any other condition what the where clause binds.
void CheckCondition(const TYClass_YQAnd& And)
{
    // A condition that is not defined passes without a check.
    if (!And.IsDefined()) return;
    // Runs before the split into parameter and other conditions, so both kinds have their field
    // name checked. Nothing is returned here; a bad name can only show up as an exception.
    YQ_CheckFieldName(And.FieldName());
    const QString c = And.Condition();
    const qsizetype marker = c.indexOf(QLatin1String(":?"));
    if (marker >= 0) {
        // With ">= :?" the marker is at 3, the operator is ">=" and the rest is empty, so an
        // allowed operator ends the check here. A bare ":?" passes too, since its operator is
        // empty. With "= :? x" the rest is "x", which leads to error 6927 with the field name and
        // the condition added.
        const QString op = c.left(marker).trimmed();
        if ((op.isEmpty() || YQ_IsAllowedFinalOperator(op)) && c.mid(marker + 2).trimmed().isEmpty()) return;
        EQuarvoError e = EQuarvoError::CreateRes(6927);
        e.AddError(And.FieldName() + QLatin1Char(' ') + c);
        throw e;
    }
    // The fragment is thrown away. The binding is done for its checks, so that a condition is
    // refused here by the same function that binds it.
    TYQ_SQLFragment f;
    YQ_BindConditionChecked(And.FieldName(), c, f);
}

// Turns the exception of CheckCondition into a yes or no for the warning icon, where a half-typed
// condition is normal and must not raise an error.
bool ConditionIsValid(const TYClass_YQAnd& And)
{
    try {
        CheckCondition(And);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// ---- The drag sources ------------------------------------------------------------------------

QStringList TQueryDragTree::mimeTypes() const
{
    // One class serves both the field tree and the where tree, so it names the formats of both,
    // although a single drag carries just one of them.
    return {QString::fromLatin1(QueryFieldPathMime), QString::fromLatin1(QueryTableMime),
            QString::fromLatin1(QueryNodeMime)};
}

QMimeData* TQueryDragTree::mimeData(const QList<QTreeWidgetItem*>& Items) const
{
    // Returning null makes Qt start no drag. MakeMime may itself return null for an item that must
    // not be dragged. Only the first of the dragged items counts.
    if (Items.isEmpty() || !MakeMime) return nullptr;
    return MakeMime(Items.first());
}

QStringList TQueryDragList::mimeTypes() const
{
    return {QString::fromLatin1(QueryValueMime)};
}

QMimeData* TQueryDragList::mimeData(const QList<QListWidgetItem*>& Items) const
{
    if (Items.isEmpty()) return nullptr;
    auto* data = new QMimeData;
    // Encoded as UTF-8 because HandleDrop decodes every format with fromUtf8.
    data->setData(QString::fromLatin1(QueryValueMime), Items.first()->text().toUtf8());
    return data;
}

// ---- The window --------------------------------------------------------------------------------

TMethBuildObjectQuery::TMethBuildObjectQuery(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMethBuildObjectQuery"));
    MIdent = CWT_BuildLocQuery;
    MShowType = CWS_Modal;
    MPositionType = MPS_All;
    setWindowTitle(GetResString(2317));
    resize(600, 650);
    auto* layout = new QVBoxLayout(this);
    TracingLabel = Named(new QLabel(GetResString(2335), this), "TracingLabel");
    QFont bold = TracingLabel->font();
    bold.setBold(true);
    TracingLabel->setFont(bold);
    LBHelp = Named(new QLabel(this), "LBHelp");
    LBHelp->setWordWrap(true);
    layout->addWidget(TracingLabel);
    layout->addWidget(LBHelp);
    Steps = Named(new QStackedWidget(this), "Steps");
    PN1_Step = Named(new QWidget(Steps), "PN1_Step");
    PN2_Step = Named(new QWidget(Steps), "PN2_Step");
    PN3_Step = Named(new QWidget(Steps), "PN3_Step");
    BuildStep1(PN1_Step);
    BuildStep2(PN2_Step);
    BuildStep3(PN3_Step);
    // ShowStep selects a page by the index step minus 1, so the pages have to be added in this
    // order.
    Steps->addWidget(PN1_Step);
    Steps->addWidget(PN2_Step);
    Steps->addWidget(PN3_Step);
    layout->addWidget(Steps, 1);
    auto* bottom = new QHBoxLayout;
    LBDS = Named(new QLabel(this), "LBDS");
    bottom->addWidget(LBDS);
    bottom->addStretch(1);
    BtnOK = Named(new QPushButton(GetResString(1651), this), "BtnOK");
    BtnCancel = Named(new QPushButton(GetResString(1652), this), "BtnCancel");
    BtnAssign = Named(new QPushButton(GetResString(1725), this), "BtnAssign");
    ButtonHelp = Named(new QPushButton(GetResString(2684), this), "ButtonHelp");
    for (QPushButton* b : {BtnOK, BtnCancel, BtnAssign, ButtonHelp})
        bottom->addWidget(b);
    layout->addLayout(bottom);
    // The window closes only after ApplyChanges returned true. A refusal or an exception leaves it
    // open with the input intact.
    connect(BtnOK, &QPushButton::clicked, this, [this] {
        if (ApplyChanges()) accept();
    });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { Cancel(); });
    connect(BtnAssign, &QPushButton::clicked, this, [this] { StepAssign(); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
}

TMethBuildObjectQuery::~TMethBuildObjectQuery() = default;

// Creates the widgets of step 1 first and connects them at the end. The window can exist without a
// query, so the handlers here test WorkQuery or SingleQuery before they use it.
void TMethBuildObjectQuery::BuildStep1(QWidget* Page)
{
    auto* grid = new QGridLayout(Page);
    grid->addWidget(Named(new QLabel(GetResString(1952) + QLatin1Char(':'), Page), "S1LB_QueryName"), 0, 0);
    S1ED_QueryName = Named(new QLineEdit(Page), "S1ED_QueryName");
    S1ED_QueryName->setMaxLength(100);
    grid->addWidget(S1ED_QueryName, 0, 1, 1, 2);
    S1LB_Hint = Named(new QLabel(Page), "S1LB_Hint");
    S1LB_Hint->setWordWrap(true);
    grid->addWidget(S1LB_Hint, 1, 0, 1, 3);
    grid->addWidget(Named(new QLabel(GetResString(2398) + QLatin1Char(':'), Page), "S1LB_TeilAbfragen"), 2,
                    0);
    S1LI_TeilAbfragen = Named(new QListWidget(Page), "S1LI_TeilAbfragen");
    grid->addWidget(S1LI_TeilAbfragen, 3, 0, 1, 2);
    auto* side = new QVBoxLayout;
    S1BT_New = Named(new QPushButton(GetResString(1719), Page), "S1BT_New");
    S1BT_Work = Named(new QPushButton(GetResString(1666), Page), "S1BT_Work");
    S1BT_Delete = Named(new QPushButton(GetResString(1721), Page), "S1BT_Delete");
    for (QPushButton* b : {S1BT_New, S1BT_Work, S1BT_Delete})
        side->addWidget(b);
    side->addStretch(1);
    grid->addLayout(side, 3, 2);
    S1ME_Info = Named(new QPlainTextEdit(Page), "S1ME_Info");
    S1ME_Info->setReadOnly(true);
    {
        QPalette p = S1ME_Info->palette();
        p.setColor(QPalette::Text, Qt::blue);
        S1ME_Info->setPalette(p);
    }
    grid->addWidget(S1ME_Info, 4, 0, 1, 3);
    auto* options = Named(new QGroupBox(GetResString(1367), Page), "S1GB1");
    auto* og = new QGridLayout(options);
    og->addWidget(Named(new QLabel(GetResString(2398) + QLatin1Char(':'), options), "S1LB_Ex"), 0, 0);
    S1_RBSequence = Named(new QRadioButton(GetResString(2143), options), "S1_RBSequence");
    S1_RBUnion = Named(new QRadioButton(GetResString(2146), options), "S1_RBUnion");
    // Radio buttons exclude each other among the children of one parent. Each group therefore gets
    // a container widget of its own; in a common parent, choosing a sort order would clear the
    // choice between sequence and union.
    auto* exec = new QWidget(options);
    auto* el = new QVBoxLayout(exec);
    el->setContentsMargins(0, 0, 0, 0);
    el->addWidget(S1_RBSequence);
    el->addWidget(S1_RBUnion);
    og->addWidget(exec, 0, 1);
    og->addWidget(Named(new QLabel(GetResString(2609), options), "S1LB_Sort"), 1, 0);
    auto* sort = new QWidget(options);
    auto* sl = new QHBoxLayout(sort);
    sl->setContentsMargins(0, 0, 0, 0);
    S1_RBNone = Named(new QRadioButton(GetResString(1810), sort), "S1_RBNone");
    S1_RBAsc = Named(new QRadioButton(GetResString(1959), sort), "S1_RBAsc");
    S1_RBDes = Named(new QRadioButton(GetResString(1960), sort), "S1_RBDes");
    for (QRadioButton* r : {S1_RBNone, S1_RBAsc, S1_RBDes})
        sl->addWidget(r);
    og->addWidget(sort, 1, 1);
    grid->addWidget(options, 5, 0, 1, 3);
    auto* extra = new QHBoxLayout;
    S1BT_TemplateDestFields =
        Named(new QPushButton(GetResString(6513) + QStringLiteral("..."), Page), "S1BT_TemplateDestFields");
    Btn_ExtProperties =
        Named(new QPushButton(GetResString(10468) + QStringLiteral("..."), Page), "Btn_ExtProperties");
    extra->addWidget(S1BT_TemplateDestFields);
    extra->addWidget(Btn_ExtProperties);
    extra->addStretch(1);
    grid->addLayout(extra, 6, 0, 1, 3);
    // The property dialog on the current sub-query's destination fields, or
    // on the whole working copy; OK marks the query changed.
    connect(S1BT_TemplateDestFields, &QPushButton::clicked, this, [this] {
        if (!SingleQuery) return;
        if (ShowPropertiesDlg(SingleQuery->TemplateDef()->TemplateDestFields(), GetResString(6513), nullptr,
                              GetCenterPos(), ewpt_Center, {}, 600, 500, 300, nullptr))
            QueryChanged = true;
    });
    connect(Btn_ExtProperties, &QPushButton::clicked, this, [this] {
        if (!WorkQuery) return;
        if (ShowPropertiesDlg(WorkQuery.get(), GetResString(1058), nullptr, GetCenterPos(), ewpt_Center, {},
                              600, 500, 300, nullptr))
            QueryChanged = true;
    });

    // In step 1 SingleQuery follows the current row through this handler. Clearing the list
    // reports row -1, which resets SingleQuery, disables the three buttons and empties the info
    // text. The upper bound is tested as well, because the list and the collection are not changed
    // in the same moment.
    connect(S1LI_TeilAbfragen, &QListWidget::currentRowChanged, this, [this](int Row) {
        TYClass_YQSingleQueries* all = WorkQuery ? WorkQuery->SingleQueries() : nullptr;
        SingleQuery = all && Row >= 0 && Row < all->Count() ? all->QueryAt(Row) : nullptr;
        S1BT_Work->setEnabled(SingleQuery);
        S1BT_Delete->setEnabled(SingleQuery);
        S1BT_TemplateDestFields->setEnabled(SingleQuery);
        S1ME_Info->setPlainText(SingleQuery ? TYClass_YQQueryHelper::GetHint(
                                                  *SingleQuery,
                                                  Database ? ObjectTypeDefinitionsOf(*Database) : nullptr,
                                                  WorkQuery->QueryResultType())
                                            : QString());
    });
    connect(S1LI_TeilAbfragen, &QListWidget::itemDoubleClicked, this, [this] { EditSubQuery(); });
    connect(S1BT_New, &QPushButton::clicked, this, [this] { NewSubQuery(); });
    connect(S1BT_Work, &QPushButton::clicked, this, [this] { EditSubQuery(); });
    connect(S1BT_Delete, &QPushButton::clicked, this, [this] { DeleteSubQuery(); });
    // A switch between the two buttons fires both signals. UpdateOrderRadios derives everything
    // from the present state, so the second run gives the same result.
    connect(S1_RBSequence, &QRadioButton::toggled, this, [this] { UpdateOrderRadios(); });
    connect(S1_RBUnion, &QRadioButton::toggled, this, [this] { UpdateOrderRadios(); });
}

void TMethBuildObjectQuery::BuildStep2(QWidget* Page)
{
    auto* layout = new QVBoxLayout(Page);
    S2LB_What = Named(new QLabel(Page), "S2LB_What");
    S2LB_What->setWordWrap(true);
    TemplateTV = Named(new QTreeWidget(Page), "TemplateTV");
    TemplateTV->setHeaderHidden(true);
    S2ME_Info = Named(new QPlainTextEdit(Page), "S2ME_Info");
    S2ME_Info->setReadOnly(true);
    layout->addWidget(S2LB_What);
    layout->addWidget(TemplateTV, 3);
    layout->addWidget(S2ME_Info, 1);
    connect(TemplateTV, &QTreeWidget::currentItemChanged, this, [this] { UpdateStep2(); });
    // A double-click counts as the Assign button, but only while UpdateStep2 has left that button
    // enabled; on a line without a template nothing happens.
    connect(TemplateTV, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (BtnAssign->isEnabled()) StepAssign();
    });
}

// Builds the field tree and value list on the left, the stacked work area on the right and the
// result list of the test run below it. Handlers that store a value return at once while FInSetup
// is set, because filling a widget emits the same signal as typing into it.
void TMethBuildObjectQuery::BuildStep3(QWidget* Page)
{
    auto* grid = new QGridLayout(Page);
    grid->addWidget(Named(new QLabel(GetResString(1970), Page), "S3LB_TeilName"), 0, 0);
    S3ED_TeilName = Named(new QLineEdit(Page), "S3ED_TeilName");
    S3ED_TeilName->setMaxLength(100);
    grid->addWidget(S3ED_TeilName, 0, 1, 1, 2);

    auto* left = new QVBoxLayout;
    left->addWidget(Named(new QLabel(GetResString(1946) + QLatin1Char(':'), Page), "S3LB_Tabs"));
    S3TV_Fields = Named(new TQueryDragTree(Page), "S3TV_Fields");
    S3TV_Fields->setHeaderHidden(true);
    S3TV_Fields->setDragEnabled(true);
    // The depth of the item decides what is dragged: a child is a field and travels as the path of
    // table and field, a top-level item is a table and travels as its bracketed name. HandleDrop
    // builds the same bracketed text again to find the table.
    S3TV_Fields->MakeMime = [](QTreeWidgetItem* Item) -> QMimeData* {
        auto* data = new QMimeData;
        if (Item->parent())
            data->setData(QString::fromLatin1(QueryFieldPathMime),
                          QueryFieldPath(Item->parent()->text(0), Item->text(0)).toUtf8());
        else
            data->setData(QString::fromLatin1(QueryTableMime), QueryBracketText(Item->text(0)).toUtf8());
        return data;
    };
    left->addWidget(S3TV_Fields, 2);
    auto* values = new QHBoxLayout;
    S3BT_Werte = Named(new QPushButton(GetResString(1953), Page), "S3BT_Werte");
    S3CB_AutoValues = Named(new QCheckBox(GetResString(1954), Page), "S3CB_AutoValues");
    values->addWidget(S3BT_Werte);
    values->addWidget(S3CB_AutoValues);
    left->addLayout(values);
    S3BO_Werte = Named(new TQueryDragList(Page), "S3BO_Werte");
    S3BO_Werte->setDragEnabled(true);
    S3BO_Werte->setMouseTracking(true);
    left->addWidget(S3BO_Werte, 1);
    grid->addLayout(left, 1, 0, 3, 1);

    auto* radios = new QHBoxLayout;
    S3RB_Where = Named(new QRadioButton(Page), "S3RB_Where");
    S3RB_PrevSQL = Named(new QRadioButton(Page), "S3RB_PrevSQL");
    radios->addWidget(S3RB_Where);
    radios->addWidget(S3RB_PrevSQL);
    radios->addStretch(1);
    S3Bt_SQLTest = Named(new QPushButton(GetResString(1956), Page), "S3Bt_SQLTest");
    radios->addWidget(S3Bt_SQLTest);
    grid->addLayout(radios, 1, 1, 1, 2);

    S3Lower = Named(new QStackedWidget(Page), "S3Lower");
    auto* wherePanel = new QWidget(S3Lower);
    auto* wl = new QVBoxLayout(wherePanel);
    wl->setContentsMargins(0, 0, 0, 0);
    S3TV_Where = Named(new TQueryDragTree(wherePanel), "S3TV_Where");
    S3TV_Where->setHeaderHidden(true);
    S3TV_Where->setDragEnabled(true);
    S3TV_Where->setAcceptDrops(true);
    S3TV_Where->viewport()->setAcceptDrops(true);
    S3TV_Where->setMouseTracking(true);
    S3TV_Where->MakeMime = [](QTreeWidgetItem* Item) -> QMimeData* {
        const TQueryDropTarget kind = KindOf(Item);
        // Visuals, orders and result fields can be dragged to change their order. Conditions,
        // branches and the group nodes return null and stay where they are.
        if (kind != qdt_Visual && kind != qdt_Order && kind != qdt_ResultField) return nullptr;
        auto* data = new QMimeData;
        // The payload is the object's address as a decimal number. HandleDrop never turns it back
        // into a pointer; it looks for an item with the same number, so an address that is no
        // longer in the tree finds nothing.
        data->setData(QString::fromLatin1(QueryNodeMime),
                      QByteArray::number(qulonglong(Item->data(0, QueryNodeObjectRole).value<quintptr>())));
        return data;
    };
    wl->addWidget(S3TV_Where, 2);
    auto* edit = new QHBoxLayout;
    S3LB_Bed = Named(new QLabel(GetResString(2405), wherePanel), "S3LB_Bed");
    S3ED_Clausel = Named(new QLineEdit(wherePanel), "S3ED_Clausel");
    S3ED_Clausel->setAcceptDrops(true);
    ClauselInvalid = S3ED_Clausel->addAction(style()->standardIcon(QStyle::SP_MessageBoxWarning),
                                             QLineEdit::TrailingPosition);
    ClauselInvalid->setObjectName(QStringLiteral("ClauselInvalid"));
    ClauselInvalid->setVisible(false);
    S3BT_Dict = Named(new QToolButton(wherePanel), "S3BT_Dict");
    S3BT_Dict->setText(QStringLiteral("..."));
    S3BT_Dict->setToolTip(GetResString(1747));
    S3BT_Delete = Named(new QToolButton(wherePanel), "S3BT_Delete");
    S3BT_Delete->setText(QStringLiteral("X"));
    edit->addWidget(S3LB_Bed);
    edit->addWidget(S3ED_Clausel, 1);
    edit->addWidget(S3BT_Dict);
    edit->addWidget(S3BT_Delete);
    wl->addLayout(edit);

    GBExtPropsWhere = Named(new QGroupBox(GetResString(1406), wherePanel), "GBExtPropsWhere");
    auto* gw = new QHBoxLayout(GBExtPropsWhere);
    RBOr = Named(new QRadioButton(GetResString(2401), GBExtPropsWhere), "RBOr");
    RBAnd = Named(new QRadioButton(GetResString(2402), GBExtPropsWhere), "RBAnd");
    gw->addWidget(RBOr);
    gw->addWidget(RBAnd);
    wl->addWidget(GBExtPropsWhere);
    GBExtPropsOrder = Named(new QGroupBox(GetResString(3586), wherePanel), "GBExtPropsOrder");
    auto* go = new QHBoxLayout(GBExtPropsOrder);
    CBGOM = Named(new QCheckBox(GetResString(3587), GBExtPropsOrder), "CBGOM");
    CBDB = Named(new QCheckBox(GetResString(3588), GBExtPropsOrder), "CBDB");
    go->addWidget(CBGOM);
    go->addWidget(CBDB);
    wl->addWidget(GBExtPropsOrder);
    GBExtPropsParam = Named(new QGroupBox(GetResString(5924), wherePanel), "GBExtPropsParam");
    auto* gp = new QGridLayout(GBExtPropsParam);
    CBParamRequired = Named(new QCheckBox(GetResString(5923), GBExtPropsParam), "CBParamRequired");
    gp->addWidget(CBParamRequired, 0, 0, 1, 3);
    gp->addWidget(Named(new QLabel(GetResString(5925) + QLatin1Char(':'), GBExtPropsParam), "LBDefault"), 1,
                  0);
    EDDefaultValue = Named(new QLineEdit(GBExtPropsParam), "EDDefaultValue");
    EDDefaultValue->setAcceptDrops(true);
    gp->addWidget(EDDefaultValue, 1, 1);
    S3BT_DictParam = Named(new QToolButton(GBExtPropsParam), "S3BT_DictParam");
    S3BT_DictParam->setText(QStringLiteral("..."));
    S3BT_DictParam->setToolTip(GetResString(1747));
    gp->addWidget(S3BT_DictParam, 1, 2);
    CBDistance =
        Named(new QCheckBox(GetResString(4345) + QStringLiteral(" ( + - )"), GBExtPropsParam), "CBDistance");
    EDDistance = Named(new QDoubleSpinBox(GBExtPropsParam), "EDDistance");
    EDDistance->setDecimals(2);
    EDDistance->setSingleStep(100);
    EDDistance->setRange(0, 10000000);
    gp->addWidget(CBDistance, 2, 0);
    gp->addWidget(EDDistance, 2, 1);
    wl->addWidget(GBExtPropsParam);
    LBMacro =
        Named(new QLabel(GetResString(1142) + QStringLiteral(" - ") + GetResString(2384) + QLatin1Char(':'),
                         wherePanel),
              "LBMacro");
    MemoMacro = Named(new QPlainTextEdit(wherePanel), "MemoMacro");
    LBUpdateMacro =
        Named(new QLabel(GetResString(1142) + QStringLiteral(" - ") + GetResString(1735) + QLatin1Char(':'),
                         wherePanel),
              "LBUpdateMacro");
    MemoUpdateMacro = Named(new QPlainTextEdit(wherePanel), "MemoUpdateMacro");
    for (QWidget* w : {static_cast<QWidget*>(LBMacro), static_cast<QWidget*>(MemoMacro),
                       static_cast<QWidget*>(LBUpdateMacro), static_cast<QWidget*>(MemoUpdateMacro)})
        wl->addWidget(w);
    // The order of the pages matters: UpdateLowerArea switches by number, 0 for this panel, 1 for
    // the read-only preview and 2 for the editable SQL text.
    S3Lower->addWidget(wherePanel);
    MEPreview = Named(new QPlainTextEdit(S3Lower), "MEPreview");
    MEPreview->setReadOnly(true);
    S3Lower->addWidget(MEPreview);
    MEAltSQL = Named(new QPlainTextEdit(S3Lower), "MEAltSQL");
    MEAltSQL->setAcceptDrops(true);
    S3Lower->addWidget(MEAltSQL);
    grid->addWidget(S3Lower, 2, 1, 1, 2);
    LBTestRes = Named(new QListWidget(Page), "LBTestRes");
    grid->addWidget(LBTestRes, 3, 1, 1, 2);
    grid->setRowStretch(2, 3);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);

    // Qt delivers drag events of a tree or a text box to its viewport, not to the widget itself,
    // so the filter goes on the viewports there and on the line edits directly. The filter sees an
    // event before the widget does, which keeps all drop rules in eventFilter.
    for (QObject* target :
         {static_cast<QObject*>(S3TV_Where->viewport()), static_cast<QObject*>(S3ED_Clausel),
          static_cast<QObject*>(EDDefaultValue), static_cast<QObject*>(MEAltSQL->viewport())})
        target->installEventFilter(this);

    // Renames the sub-query while the user types and keeps the caption of the tree's root in step.
    // QueryChanged is not set here, since StepAssign sets it when step 3 ends.
    connect(S3ED_TeilName, &QLineEdit::textEdited, this, [this](const QString& Text) {
        if (FInSetup || !SingleQuery) return;
        SingleQuery->SetQueryName(UnnamedIfEmpty(Text));
        if (QTreeWidgetItem* root = S3TV_Where->topLevelItem(0)) root->setText(0, SingleQuery->QueryName());
    });
    connect(S3TV_Fields, &QTreeWidget::currentItemChanged, this, [this] { FieldSelectionChanged(); });
    connect(S3BT_Werte, &QPushButton::clicked, this, [this] { ShowValues(true); });
    // The choice is stored with the sub-query. Switching it on also reads the values of the
    // selected field at once, instead of waiting for the next selection.
    connect(S3CB_AutoValues, &QCheckBox::toggled, this, [this](bool On) {
        if (FInSetup) return;
        if (SingleQuery) SingleQuery->SetPreviewTableValues(On);
        if (On) ShowValues(false);
    });
    // One connection is enough: the two buttons exclude each other, so S3RB_Where toggles in both
    // directions of the switch.
    connect(S3RB_Where, &QRadioButton::toggled, this, [this] { UpdateLowerArea(); });
    connect(S3Bt_SQLTest, &QPushButton::clicked, this, [this] { TestRun(); });
    connect(S3TV_Where, &QTreeWidget::currentItemChanged, this, [this] { WhereSelectionChanged(); });
    connect(S3TV_Where, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* Item) { WhereDoubleClicked(Item); });
    connect(S3ED_Clausel, &QLineEdit::textChanged, this,
            [this](const QString& Text) { ClauselEdited(Text); });
    connect(S3BT_Delete, &QToolButton::clicked, this, [this] { DeleteWhereNode(); });
    // The tree is built anew with the where node selected, because this group is visible for that
    // node alone. The rebuild sets the radio buttons again, but under FInSetup, so the handler
    // does not call itself.
    connect(RBAnd, &QRadioButton::toggled, this, [this](bool On) {
        if (FInSetup || !SingleQuery) return;
        SingleQuery->SetAndTree(On);
        QueryChanged = true;
        RebuildWhereTree(SingleQuery->Where());
    });
    connect(CBGOM, &QCheckBox::toggled, this, [this](bool On) {
        // The current item may be of another kind. The dynamic cast then gives null and the click
        // changes nothing.
        if (auto* o = dynamic_cast<TYClass_YQOrder*>(ObjectOf(S3TV_Where->currentItem())); o && !FInSetup) {
            o->SetUseYOM(On);
            QueryChanged = true;
        }
    });
    connect(CBDB, &QCheckBox::toggled, this, [this](bool On) {
        if (auto* o = dynamic_cast<TYClass_YQOrder*>(ObjectOf(S3TV_Where->currentItem())); o && !FInSetup) {
            o->SetUseDB(On);
            QueryChanged = true;
        }
    });
    // Looks up the condition at the time of the call. A pointer captured once would be outdated
    // after the next rebuild or deletion.
    auto currentAnd = [this] { return dynamic_cast<TYClass_YQAnd*>(ObjectOf(S3TV_Where->currentItem())); };
    connect(CBParamRequired, &QCheckBox::toggled, this, [this, currentAnd](bool On) {
        if (TYClass_YQAnd* a = currentAnd(); a && !FInSetup) {
            a->SetParamRequired(On);
            QueryChanged = true;
        }
    });
    connect(EDDefaultValue, &QLineEdit::textChanged, this, [this, currentAnd](const QString& Text) {
        if (TYClass_YQAnd* a = currentAnd(); a && !FInSetup) {
            a->SetDefaultValue(TrimRight(Text));
            // RuntimeParam is emptied with every change of the default, so a value kept there
            // cannot linger beside a default it no longer fits.
            a->RuntimeParam.clear();
            QueryChanged = true;
        }
    });
    connect(CBDistance, &QCheckBox::toggled, this, [this, currentAnd](bool On) {
        if (TYClass_YQAnd* a = currentAnd(); a && !FInSetup) {
            a->SetAddDistanceValue(On);
            QueryChanged = true;
        }
    });
    connect(EDDistance, &QDoubleSpinBox::valueChanged, this, [this, currentAnd](double V) {
        if (TYClass_YQAnd* a = currentAnd(); a && !FInSetup) {
            a->SetDistanceValue(V);
            QueryChanged = true;
        }
    });
    // setPlainText emits textChanged too. Without the FInSetup test, merely selecting the visuals
    // node would mark the query as changed.
    connect(MemoMacro, &QPlainTextEdit::textChanged, this, [this] {
        if (FInSetup || !SingleQuery) return;
        SingleQuery->SetVisualMacro(TrimRight(MemoMacro->toPlainText()));
        QueryChanged = true;
    });
    connect(MemoUpdateMacro, &QPlainTextEdit::textChanged, this, [this] {
        if (FInSetup || !SingleQuery) return;
        SingleQuery->SetVisualUpdateMacro(TrimRight(MemoUpdateMacro->toPlainText()));
        QueryChanged = true;
    });
    // Serves both dictionary buttons. It finds the dictionary of the selected condition's field
    // and lets the user choose a code. A default value is replaced by the code, while a condition
    // gets it appended in quotes: "= " and the code AB give "= 'AB'". Both go through setText, so
    // the textChanged handlers store them as if typed. Without a condition, a dialog, a dictionary
    // or a choice, nothing changes.
    auto dictionary = [this, currentAnd](bool ForDefault) {
        TYClass_YQAnd* a = currentAnd();
        const auto& choose = QuarvoDictionaryDialogs().ChooseDictionaryCode;
        if (!a || !choose || !Database) return;
        const TYClass_FieldDef* f = GQGOMQuery->FieldDefNeeded(Database, *SingleQuery, a->FieldName());
        IQuarvoDictionary* dict = nullptr;
        if (f && !f->Field_Dic().isEmpty())
            dict = dynamic_cast<IQuarvoDictionary*>(DICTIONARY_LoadDictionary(*Database, f->Field_Dic(), 0));
        QString result;
        if (!dict || !choose(dict, QString(), 0, result)) return;
        if (ForDefault)
            EDDefaultValue->setText(result);
        else
            S3ED_Clausel->setText(S3ED_Clausel->text() + QLatin1Char('\'') + result + QLatin1Char('\''));
    };
    connect(S3BT_Dict, &QToolButton::clicked, this, [dictionary] { dictionary(false); });
    connect(S3BT_DictParam, &QToolButton::clicked, this, [dictionary] { dictionary(true); });
}

// Must run before PrepareNode, which adds one more option to TemplateOptions and would lose it if
// the base set were assigned afterwards. GQGOMQuery is created here because steps 1 to 3 use it
// without a null test.
void TMethBuildObjectQuery::InitMethodForm()
{
    GQGOMQuery = TY_Quarvo::CreateRoot<TYClass_YQYOMQuery>();
    TemplateOptions =
        BuildQueryTemplateOption(bqtop_AddLOCREG) | BuildQueryTemplateOption(bqtop_AddSystemQueries) |
        BuildQueryTemplateOption(bqtop_AddUserJoins) | BuildQueryTemplateOption(bqtop_AddUserSQL);
    QueryChanged = MainNameChanged = NewRefresh = MustSave = false;
    LastWerteHint = -1;
    ShowStep(1);
}

void TMethBuildObjectQuery::DoneMethodForm()
{
    // SingleQuery points into WorkQuery, so it is cleared before the working copy is destroyed.
    SingleQuery = nullptr;
    WorkQuery.reset();
    GQGOMQuery.reset();
}

qint32 TMethBuildObjectQuery::GetHelpID() const
{
    // Steps 1 and 2 share one help page; step 3 has one for sub-queries in user SQL and another
    // for the rest.
    if (Step != 3) return 2951;
    return SingleQuery && SingleQuery->QueryType() == yqsqt_UserSQL ? 2966 : 2955;
}

QString TMethBuildObjectQuery::ProjectID() const
{
    return TheProjekt ? Node()->PRJ_ID() : QString();
}

// Loads everything the window needs from the node. All the checks that can return false come
// before WorkQuery is created, so a refused node never leads to a working copy of its query.
bool TMethBuildObjectQuery::PrepareNode()
{
    TYOM_Elementar* node = Node();
    if (!node || (node->NodeKind() != yomk_ObjectQuery && node->NodeKind() != yomk_MesQuery)) return false;
    // The node's rights are asked again here: the builder is also started by
    // a posted message, past the method list that offered it.
    if (!node->CanModifyQuery()) return false;
    LBHelp->setText(GetResString(2336));
    S1LB_Hint->setText(GetResString(2404));
    S2LB_What->setText(GetResString(2399));
    NodeQuery = node->ObjectQueryNeeded();
    if (!NodeQuery) return false;
    if (!node->GetObjectPrjDefInfo(Database, PrjDefItem, PrjDefItems, PrjDefsPool)) return false;
    // Database is filled by the call just above and must not be read earlier. The layer-query
    // templates are offered for object-query nodes only, not for the other kind accepted above.
    if (node->NodeKind() == yomk_ObjectQuery && Database->FHasLayerQueryTables)
        TemplateOptions |= BuildQueryTemplateOption(bqtop_AddYLQTabs);
    TheProjekt = node->GetProjekt();
    WorkQuery = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
    // The user edits this copy, so closing the window without applying leaves the node's query
    // untouched. TemplateObjID is carried over by its own assignment.
    WorkQuery->AssignClass(NodeQuery);
    WorkQuery->TemplateObjID = NodeQuery->TemplateObjID;
    WorkQuery->QueryWizzardActive = true;
    // A node without children has no result on display. Setting NewRefresh makes the first
    // ApplyChanges pass the result on to the node even if nothing was edited.
    NewRefresh = node->Count() == 0;
    FillStep1(nullptr);
    return true;
}

QString TMethBuildObjectQuery::RecordCountText() const
{
    const QString head = GetResString(2371) + QLatin1Char(':');
    // Before an execution the number is unknown and shown as "?". A count of 0 therefore means
    // that the query ran and found nothing.
    if (!WorkQuery || !WorkQuery->IsExecuted()) return head + QStringLiteral(" ?");
    return head + QStringLiteral("  ") + QString::number(WorkQuery->ObjectCount());
}

// Switches the page and the buttons but loads no data; callers fill the step themselves. In step 3
// both OK and Cancel are hidden, which leaves the Assign button as the way back to step 1. It is
// enabled here because step 2 may have disabled it.
void TMethBuildObjectQuery::ShowStep(int AStep)
{
    Step = AStep;
    Steps->setCurrentIndex(AStep - 1);
    BtnOK->setVisible(AStep == 1);
    BtnCancel->setVisible(AStep != 3);
    BtnAssign->setText(GetResString(AStep == 1 ? 1725 : AStep == 2 ? 1699 : 1651));
    BtnAssign->setEnabled(true);
}

// Reloads step 1 from the working copy and selects the given sub-query, or none for null. Clearing
// the list can reset SingleQuery through the row handler, so the wanted sub-query comes in as a
// parameter and is looked up by address.
void TMethBuildObjectQuery::FillStep1(TYClass_YQSingleQuery* Select)
{
    FInSetup = true;
    S1ED_QueryName->setText(WorkQuery->QueryName());
    S1LI_TeilAbfragen->clear();
    TYClass_YQSingleQueries* all = WorkQuery->SingleQueries();
    int selected = -1;
    for (int i = 0; i < all->Count(); ++i) {
        S1LI_TeilAbfragen->addItem(all->QueryAt(i)->QueryName());
        if (all->QueryAt(i) == Select) selected = i;
    }
    // 0, 1 and 2 stand for unsorted, ascending and descending; ApplyChanges translates the buttons
    // back in the same way.
    const int sort = WorkQuery->Queries()->SortType();
    S1_RBNone->setChecked(sort == 0);
    S1_RBAsc->setChecked(sort == 1);
    S1_RBDes->setChecked(sort == 2);
    const bool sequence = WorkQuery->Queries()->ExecuteSequence();
    S1_RBSequence->setChecked(sequence);
    S1_RBUnion->setChecked(!sequence);
    FInSetup = false;
    S1LI_TeilAbfragen->setCurrentRow(selected);
    // Setting row -1 on a list that has no current row emits no signal, so the row handler cannot
    // be relied on to reset SingleQuery and the buttons.
    if (selected < 0) {
        SingleQuery = nullptr;
        S1BT_Work->setEnabled(false);
        S1BT_Delete->setEnabled(false);
        S1BT_TemplateDestFields->setEnabled(false);
        S1ME_Info->clear();
    }
    UpdateOrderRadios();
    LBDS->setText(RecordCountText());
}

// Where QueryResultOrderEnabled forbids an order for this kind of execution and number of
// sub-queries, the choice also falls back to none. ApplyChanges reads the buttons, so a disabled
// but still checked order would otherwise be stored.
void TMethBuildObjectQuery::UpdateOrderRadios()
{
    const bool enabled =
        QueryResultOrderEnabled(S1_RBUnion->isChecked(), WorkQuery ? WorkQuery->SingleQueries()->Count() : 0);
    for (QRadioButton* r : {S1_RBNone, S1_RBAsc, S1_RBDes})
        r->setEnabled(enabled);
    if (!enabled) S1_RBNone->setChecked(true);
}

// Called before step 1 is left as well as on applying, because FillStep1 writes the name from
// WorkQuery back into the edit and would discard one that was only typed. MainNameChanged lets
// ApplyChanges save a pure renaming without handing over a new result.
void TMethBuildObjectQuery::StoreQueryName()
{
    const QString name = UnnamedIfEmpty(S1ED_QueryName->text());
    WorkQuery->SetQueryName(name);
    if (NodeQuery && name != NodeQuery->QueryName()) MainNameChanged = true;
}

// Nothing is added to the query yet. The sub-query is created when a template is assigned, so
// cancelling step 2 leaves nothing behind.
void TMethBuildObjectQuery::NewSubQuery()
{
    StoreQueryName();
    FillTemplates();
    ShowStep(2);
    // ShowStep has just enabled the Assign button; this call disables it again as long as no
    // template is selected.
    UpdateStep2();
}

void TMethBuildObjectQuery::EditSubQuery()
{
    const int row = S1LI_TeilAbfragen->currentRow();
    if (row < 0 || row >= WorkQuery->SingleQueries()->Count()) return;
    StoreQueryName();
    // Step 3 works on the sub-query inside WorkQuery, not on another copy. Its edits take effect
    // at once, and discarding them means cancelling the whole window from step 1.
    SingleQuery = WorkQuery->SingleQueries()->QueryAt(row);
    ShowStep(3);
    SetupStep3();
}

void TMethBuildObjectQuery::DeleteSubQuery()
{
    const int row = S1LI_TeilAbfragen->currentRow();
    if (row < 0 || row >= WorkQuery->SingleQueries()->Count()) return;
    TYClass_YQSingleQuery* q = WorkQuery->SingleQueries()->QueryAt(row);
    // No is the preset button, and any result other than Yes keeps the sub-query.
    if (AskMessageDlg(GetResString(2408).replace(QStringLiteral("%s"), q->QueryName()), GetResString(2407),
                      MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) != mrYes)
        return;
    // Cleared first, because the selected sub-query is the one about to be freed. FillStep1 then
    // rebuilds the list, whose row numbers have shifted.
    SingleQuery = nullptr;
    WorkQuery->SingleQueries()->FreeCollectionItem(q);
    QueryChanged = true;
    FillStep1(nullptr);
}

// Copies the template tree into the widget: the lambda walks along the siblings and calls itself
// for the first child of each, so the depth does not matter.
void TMethBuildObjectQuery::FillTemplates()
{
    TemplateTV->clear();
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    TYClass_YQQueryHelper::PrepareTemplates(*Database, *WorkQuery, *tree, TemplateOptions);
    std::function<void(TYClass_QuarvoTreeNode*, QTreeWidgetItem*)> copy = [&](TYClass_QuarvoTreeNode* N,
                                                                              QTreeWidgetItem* Parent) {
        for (; N; N = N->GetNextSibling()) {
            auto* item = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(TemplateTV);
            item->setText(0, N->Text());
            // A node whose object is not a TYClass_YQSingleQuery stores 0, which is how
            // UpdateStep2 and StepAssign recognise a line that cannot be assigned. The address is
            // stored as a pointer to TYClass_YQSingleQuery and must be read back as that type, not
            // with ObjectOf.
            item->setData(0, QueryNodeObjectRole,
                          QVariant::fromValue(quintptr(
                              dynamic_cast<TYClass_YQSingleQuery*>(static_cast<TY_Quarvo*>(N->Data())))));
            copy(N->GetFirstChild(), item);
        }
    };
    copy(tree->RootNode(), nullptr);
    TemplateTV->expandAll();
}

// Address 0 covers both no selection and a line without a template. In either case the button is
// disabled and the hint emptied.
void TMethBuildObjectQuery::UpdateStep2()
{
    auto* t = reinterpret_cast<TYClass_YQSingleQuery*>(
        TemplateTV->currentItem() ? TemplateTV->currentItem()->data(0, QueryNodeObjectRole).value<quintptr>()
                                  : 0);
    BtnAssign->setEnabled(t);
    S2ME_Info->setPlainText(t ? TYClass_YQQueryHelper::GetHint(*t, ObjectTypeDefinitionsOf(*Database),
                                                               WorkQuery->QueryResultType())
                              : QString());
}

// The button means something else in each step: in step 1 it applies the changes and keeps the
// window open, in step 2 it takes over the selected template, and in step 3 it accepts the edits
// and returns to the list.
void TMethBuildObjectQuery::StepAssign()
{
    if (Step == 1) {
        ApplyChanges();
        return;
    }
    if (Step == 2) {
        auto* t = reinterpret_cast<TYClass_YQSingleQuery*>(
            TemplateTV->currentItem()
                ? TemplateTV->currentItem()->data(0, QueryNodeObjectRole).value<quintptr>()
                : 0);
        if (!t) return;
        // The new sub-query is a copy of the template, so editing it in step 3 leaves the template
        // as it was.
        TYClass_YQSingleQuery* q = WorkQuery->SingleQueries()->AddQuery();
        q->AssignClass(t);
        SingleQuery = q;
        ShowStep(3);
        SetupStep3();
        return;
    }
    // Step 3: OK.
    QueryChanged = true;
    StoreStep3Data();
    SingleQuery->Where()->ClearParams();
    // Kept in a local variable, because refilling the list changes SingleQuery. With it the edited
    // sub-query is selected again in step 1.
    TYClass_YQSingleQuery* edited = SingleQuery;
    ShowStep(1);
    FillStep1(edited);
}

void TMethBuildObjectQuery::Cancel()
{
    // Going back from the templates needs no refill, since neither the list nor the query has
    // changed. In the other steps the window closes and the working copy is dropped without being
    // applied.
    if (Step == 2) {
        ShowStep(1);
        return;
    }
    reject();
}

// Loads the selected sub-query into the widgets of step 3. User SQL starts on the text page and
// the other types on the where page, with the two radio buttons labelled to match.
void TMethBuildObjectQuery::SetupStep3()
{
    FInSetup = true;
    S3ED_TeilName->setText(SingleQuery->QueryName());
    const bool userSQL = SingleQuery->QueryType() == yqsqt_UserSQL;
    if (userSQL) {
        S3RB_Where->setText(GetResString(1950));
        S3RB_PrevSQL->setText(GetResString(1949));
        MEAltSQL->setPlainText(SingleQuery->UserSQL()->SQL());
        S3RB_PrevSQL->setChecked(true);
    } else {
        S3RB_Where->setText(GetResString(1948) + QLatin1Char('/') + GetResString(1950));
        S3RB_PrevSQL->setText(GetResString(1951));
        S3RB_Where->setChecked(true);
    }
    S3CB_AutoValues->setChecked(SingleQuery->PreviewTableValues());
    FInSetup = false;
    // Forgotten together with the values. Otherwise ShowValues would take the same field path in
    // another sub-query for one already shown and leave the list empty.
    OldFldList.clear();
    S3BO_Werte->clear();
    FillFieldTree();
    RebuildWhereTree(nullptr);
    LBTestRes->clear();
    BtnAssign->setEnabled(true);
    // Called directly, because checking a radio button that is already checked emits no signal and
    // the page of the former sub-query would stay visible.
    UpdateLowerArea();
}

// Builds exactly two levels, tables and their fields. The drag code and SelectedFieldPath rely on
// that depth to tell a field from a table.
void TMethBuildObjectQuery::FillFieldTree()
{
    S3TV_Fields->clear();
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    try {
        GQGOMQuery->BuildTableParameters(Database, *SingleQuery, *tree, 0, CurrentUserUnitSystem());
    } catch (const EQuarvoError&) {
        // A table the database lacks leaves the tree without it.
    }
    for (TYClass_QuarvoTreeNode* t = tree->RootNode(); t; t = t->GetNextSibling()) {
        auto* table = new QTreeWidgetItem(S3TV_Fields, {t->Text()});
        for (TYClass_QuarvoTreeNode* f = t->GetFirstChild(); f; f = f->GetNextSibling())
            new QTreeWidgetItem(table, {f->Text()});
    }
}

// Object arrives as a TY_Quarvo pointer, so a derived class is converted on the way in and the
// stored address is the one ObjectOf expects. Without a parent the item becomes a root.
QTreeWidgetItem* TMethBuildObjectQuery::AddWhereItem(QTreeWidgetItem* Parent, TY_Quarvo* Object,
                                                     TQueryDropTarget Kind, const QString& Caption)
{
    auto* item = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(S3TV_Where);
    item->setText(0, Caption);
    item->setData(0, QueryNodeKindRole, int(Kind));
    item->setData(0, QueryNodeObjectRole, QVariant::fromValue(quintptr(Object)));
    return item;
}

// Discards all items and builds them from SingleQuery, so no item pointer may be kept across this
// call. The selection is given as an object instead, which survives the rebuild; null or an object
// not in the tree selects the root.
void TMethBuildObjectQuery::RebuildWhereTree(const TY_Quarvo* Select)
{
    FInSetup = true;
    S3TV_Where->clear();
    // Set only while the captions are fetched and reset after the last item. A return added in
    // between would leave it set.
    SingleQuery->YOMBuildMethod = true;
    QTreeWidgetItem* root = AddWhereItem(nullptr, SingleQuery, qdt_SingleQuery, SingleQuery->QueryName());
    // User SQL has its conditions, order and result fields in its own text, so the tree shows
    // nothing but the visuals for it.
    if (SingleQuery->QueryType() != yqsqt_UserSQL) {
        TYClass_YQWhere* where = SingleQuery->Where();
        QTreeWidgetItem* w = AddWhereItem(root, where, qdt_WhereNode, where->GetUserClassName());
        for (int i = 0; i < where->Count(); ++i) {
            TYClass_YQOr* branch = where->OrAt(i);
            QTreeWidgetItem* b = AddWhereItem(w, branch, qdt_Or, branch->GetUserClassName());
            TYClass_YQAnds* ands = branch->Ands();
            // A branch may come without a list of conditions; it is then shown without children.
            for (int j = 0; ands && j < ands->Count(); ++j) {
                TYClass_YQAnd* a = ands->AndAt(j);
                QTreeWidgetItem* c = AddWhereItem(b, a, qdt_And, a->GetUserClassName());
                // The hint of a coded field: the long texts of its codes.
                if (IQuarvoDictionary* dict = a->IsDefined() ? DictionaryOf(a->FieldName()) : nullptr) {
                    QStringList codes, longs;
                    a->GetCodeList(codes);
                    for (const QString& code : codes)
                        longs << dict->SEARCH_DefaultLong(code, false);
                    c->setToolTip(0, longs.join(QLatin1Char('\n')));
                }
            }
        }
    }
    TYClass_YQVisuals* visuals = SingleQuery->Visuals();
    QTreeWidgetItem* v = AddWhereItem(root, visuals, qdt_VisualsNode, visuals->GetUserClassName());
    for (int i = 0; i < visuals->Count(); ++i)
        AddWhereItem(v, visuals->AtQuarvo(i), qdt_Visual, visuals->AtQuarvo(i)->GetUserClassName());
    if (SingleQuery->QueryType() != yqsqt_UserSQL) {
        TYClass_YQOrders* orders = SingleQuery->Orders();
        QTreeWidgetItem* o = AddWhereItem(root, orders, qdt_OrdersNode, orders->GetUserClassName());
        for (int i = 0; i < orders->Count(); ++i)
            AddWhereItem(o, orders->AtQuarvo(i), qdt_Order, orders->AtQuarvo(i)->GetUserClassName());
        TYClass_YQResultFields* results = SingleQuery->ResultFields();
        QTreeWidgetItem* r = AddWhereItem(root, results, qdt_ResultFieldsNode, results->GetUserClassName());
        for (int i = 0; i < results->Count(); ++i)
            AddWhereItem(r, results->AtQuarvo(i), qdt_ResultField, results->AtQuarvo(i)->GetUserClassName());
    }
    SingleQuery->YOMBuildMethod = false;
    S3TV_Where->expandAll();
    FInSetup = false;
    // FInSetup has to be off by now, since WhereSelectionChanged returns at once while it is set
    // and the panel would keep showing the former node.
    QTreeWidgetItem* select = Select ? FindWhereItem(Select) : nullptr;
    S3TV_Where->setCurrentItem(select ? select : root);
    WhereSelectionChanged();
}

QTreeWidgetItem* TMethBuildObjectQuery::FindWhereItem(const TY_Quarvo* Object) const
{
    for (QTreeWidgetItemIterator it(S3TV_Where); *it; ++it)
        if (ObjectOf(*it) == Object) return *it;
    return nullptr;
}

// Selecting the item that is already current emits no signal, so the panel is refreshed by a
// direct call.
void TMethBuildObjectQuery::SelectWhereItem(QTreeWidgetItem* Item)
{
    S3TV_Where->setCurrentItem(Item);
    WhereSelectionChanged();
}

TQueryDropTarget TMethBuildObjectQuery::TargetOf(QTreeWidgetItem* Item) const
{
    return KindOf(Item);
}

// Gives the first letter of the field type in upper case, for example 'N' for a type that starts
// with "n". An unknown field, an empty type or a failed lookup counts as 'C'. Dropped values are
// prepared according to this letter, and the distance controls require 'N'.
QChar TMethBuildObjectQuery::TypeLetterOf(const QString& FieldPath)
{
    const TYClass_FieldDef* f = nullptr;
    try {
        f = SingleQuery && Database ? GQGOMQuery->FieldDefNeeded(Database, *SingleQuery, FieldPath) : nullptr;
    } catch (const std::exception&) {
        f = nullptr;
    }
    const QString type = f ? f->Field_Type() : QString();
    return type.isEmpty() ? QLatin1Char('C') : type.at(0).toUpper();
}

// Returns null for everything that stands in the way: no field, no dictionary, or an error during
// loading. Callers use the dictionary for tool tips alone, so an error must not stop the tree or
// the value list from being filled.
IQuarvoDictionary* TMethBuildObjectQuery::DictionaryOf(const QString& FieldPath)
{
    if (!SingleQuery || !Database) return nullptr;
    try {
        const TYClass_FieldDef* f = GQGOMQuery->FieldDefNeeded(Database, *SingleQuery, FieldPath);
        if (!f || f->Field_Dic().isEmpty()) return nullptr;
        return dynamic_cast<IQuarvoDictionary*>(DICTIONARY_LoadDictionary(*Database, f->Field_Dic(), 0));
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Loads the selected node into the edit controls and shows the property groups that fit its kind.
// FInSetup is set for the duration, otherwise every setText or setChecked would write the value
// back and mark the query as changed.
void TMethBuildObjectQuery::WhereSelectionChanged()
{
    if (FInSetup) return;
    QTreeWidgetItem* item = S3TV_Where->currentItem();
    const TQueryDropTarget kind = KindOf(item);
    TY_Quarvo* object = ObjectOf(item);
    FInSetup = true;
    // At most one of the two pointers is set. The rest of the method uses them to tell a condition
    // from a visual, and both are null for any other node, which disables the text edit.
    auto* a = kind == qdt_And ? static_cast<TYClass_YQAnd*>(object) : nullptr;
    auto* visual = kind == qdt_Visual ? static_cast<TYClass_YQVisual*>(object) : nullptr;
    S3LB_Bed->setText(visual ? GetResString(1958) + QLatin1Char(':') : GetResString(2405));
    S3LB_Bed->setEnabled(a || visual);
    S3ED_Clausel->setEnabled(a || visual);
    S3ED_Clausel->setText(a ? a->Condition() : visual ? visual->ExtendText() : QString());
    S3ED_Clausel->setVisible(kind != qdt_VisualsNode);
    S3LB_Bed->setVisible(kind != qdt_VisualsNode);
    ClauselInvalid->setVisible(a && !ConditionIsValid(*a));
    bool hasDictionary = false;
    if (a) {
        const TYClass_FieldDef* f = nullptr;
        try {
            f = GQGOMQuery->FieldDefNeeded(Database, *SingleQuery, a->FieldName());
        } catch (const std::exception&) {
        }
        // A dictionary counts only if a dialog for choosing a code is installed too; otherwise the
        // buttons would open nothing.
        hasDictionary = f && !f->Field_Dic().isEmpty() && QuarvoDictionaryDialogs().ChooseDictionaryCode;
    }
    S3BT_Dict->setEnabled(hasDictionary);
    // The group nodes and the root are fixed parts of the tree and cannot be deleted.
    const bool deletable = kind == qdt_And || kind == qdt_Or || kind == qdt_Visual || kind == qdt_Order ||
                           kind == qdt_ResultField;
    S3BT_Delete->setEnabled(deletable);
    S3BT_Delete->setToolTip(kind == qdt_And || kind == qdt_Or ? GetResString(2403)
                            : kind == qdt_Visual              ? GetResString(4921)
                            : kind == qdt_Order               ? GetResString(4922)
                            : kind == qdt_ResultField         ? GetResString(4923)
                                                              : QString());
    GBExtPropsParam->setVisible(a);
    if (a) {
        // The group is visible for every condition, but its controls need a parameter. For ">= :?"
        // on a field of type 'N' all of them are enabled; on a text field the distance stays
        // disabled; for ">= 5" nothing can be edited, though the stored values are still shown.
        const bool param = a->IsParam();
        GBExtPropsParam->setEnabled(true);
        CBParamRequired->setEnabled(param);
        EDDefaultValue->setEnabled(param);
        S3BT_DictParam->setEnabled(param && hasDictionary);
        const bool numeric = TypeLetterOf(a->FieldName()) == QLatin1Char('N');
        CBDistance->setEnabled(param && numeric);
        EDDistance->setEnabled(param && numeric);
        CBParamRequired->setChecked(a->ParamRequired());
        EDDefaultValue->setText(a->DefaultValue());
        CBDistance->setChecked(a->AddDistanceValue());
        EDDistance->setValue(a->DistanceValue());
    }
    GBExtPropsOrder->setVisible(kind == qdt_Order);
    if (kind == qdt_Order) {
        auto* o = static_cast<TYClass_YQOrder*>(object);
        CBGOM->setChecked(o->UseYOM());
        CBDB->setChecked(o->UseDB());
    }
    GBExtPropsWhere->setVisible(kind == qdt_WhereNode);
    // Set for every kind of node, not just the where node, so the buttons are right before the
    // group becomes visible.
    RBAnd->setChecked(SingleQuery->AndTree());
    RBOr->setChecked(!SingleQuery->AndTree());
    const bool macros = kind == qdt_VisualsNode;
    for (QWidget* w : {static_cast<QWidget*>(LBMacro), static_cast<QWidget*>(MemoMacro),
                       static_cast<QWidget*>(LBUpdateMacro), static_cast<QWidget*>(MemoUpdateMacro)})
        w->setVisible(macros);
    if (macros) {
        MemoMacro->setPlainText(SingleQuery->VisualMacro());
        MemoUpdateMacro->setPlainText(SingleQuery->VisualUpdateMacro());
    }
    FInSetup = false;
}

// Stores each keystroke in the selected condition or visual and refreshes its caption. The text
// comes from the user, the dictionary dialog or a drop, as all three end in textChanged.
void TMethBuildObjectQuery::ClauselEdited(const QString& Text)
{
    if (FInSetup) return;
    QTreeWidgetItem* item = S3TV_Where->currentItem();
    TY_Quarvo* object = ObjectOf(item);
    if (KindOf(item) == qdt_And) {
        auto* a = static_cast<TYClass_YQAnd*>(object);
        // Must be read before SetCondition, because the comparison below looks for the moment the
        // parameter marker appears or disappears.
        const bool wasParam = a->IsParam();
        // The condition is stored without blanks at its end, while the edit keeps them, so the
        // user can type a blank and go on with the next word.
        a->SetCondition(TrimRight(Text));
        QueryChanged = true;
        item->setText(0, a->GetUserClassName());
        // The branch's caption shows its first condition.
        if (QTreeWidgetItem* branch = item->parent(); KindOf(branch) == qdt_Or)
            branch->setText(0, ObjectOf(branch)->GetUserClassName());
        ClauselInvalid->setVisible(!ConditionIsValid(*a));
        if (wasParam != a->IsParam()) {
            // A new ":?" enables the parameter preferences (and its removal
            // disables them); the edit keeps the focus and its caret.
            const int caret = S3ED_Clausel->cursorPosition();
            // Reloading the panel sets the edit's text again, which moves the caret to the end.
            // Typing inside the text would jump there without the stored position.
            WhereSelectionChanged();
            S3ED_Clausel->setCursorPosition(caret);
        }
    } else if (KindOf(item) == qdt_Visual) {
        auto* v = static_cast<TYClass_YQVisual*>(object);
        // Unlike a condition, this text is stored as typed, with blanks at its end, and the
        // caption is simply the field name followed by it.
        v->SetExtendText(Text);
        QueryChanged = true;
        item->setText(0, v->FieldName() + Text);
    }
}

// Shows the page that fits the radio buttons and the query type: the where panel, the editable
// text of user SQL, or a preview. The preview is generated on each call, so it reflects the
// conditions as they are now.
void TMethBuildObjectQuery::UpdateLowerArea()
{
    if (!SingleQuery) return;
    const bool userSQL = SingleQuery->QueryType() == yqsqt_UserSQL;
    if (S3RB_Where->isChecked()) {
        S3Lower->setCurrentIndex(0);
        return;
    }
    if (userSQL) {
        S3Lower->setCurrentIndex(2);
        return;
    }
    S3Lower->setCurrentIndex(1);
    QString text;
    // The statement is built with the preview and the execute option together. If it cannot be
    // built, the error message appears in place of the SQL, since an unfinished query is normal
    // while it is being edited.
    try {
        const TYQ_SQLFragment sql = GQGOMQuery->GetExecuteSQL(
            Database, *SingleQuery, ProjectID(), WorkQuery->QueryResultType(),
            QueryBuildSQLOption(qbusqlo_Preview) | QueryBuildSQLOption(qbusqlo_Execute));
        text = sql.Display();
    } catch (const EQuarvoError& e) {
        text = e.Message();
    }
    MEPreview->setPlainText(text);
}

// Empty when nothing or a table line is selected; the callers take that as "no field".
QString TMethBuildObjectQuery::SelectedFieldPath() const
{
    QTreeWidgetItem* item = S3TV_Fields->currentItem();
    if (!item || !item->parent()) return QString();
    return QueryFieldPath(item->parent()->text(0), item->text(0));
}

// With the automatic preview each new selection reads the field's values. Otherwise the list is
// emptied, so that values of the former field do not stand beside another one.
void TMethBuildObjectQuery::FieldSelectionChanged()
{
    if (SingleQuery && SingleQuery->PreviewTableValues()) {
        ShowValues(false);
        return;
    }
    S3BO_Werte->clear();
    OldFldList.clear();
    LastWerteHint = -1;
}

void TMethBuildObjectQuery::ShowValues(bool Focus)
{
    const QString path = SelectedFieldPath();
    // The values of this field are already listed, so the database is not asked again. An empty
    // path never counts as already shown.
    if (path == OldFldList && !path.isEmpty()) {
        if (Focus) S3BO_Werte->setFocus();
        return;
    }
    S3BO_Werte->clear();
    LastWerteHint = -1;
    // Besides avoiding a second reading, this path tells HandleDrop which field a dragged value
    // comes from, and so how to prepare it.
    OldFldList = path;
    if (path.isEmpty() || !Database || !SingleQuery) return;
    S3BO_Werte->addItems(ReadQueryValueList(*Database, *SingleQuery, path, ProjectID()));
    // The hint of a code: its long text.
    if (IQuarvoDictionary* dict = DictionaryOf(path))
        for (int i = 0; i < S3BO_Werte->count(); ++i)
            S3BO_Werte->item(i)->setToolTip(dict->SEARCH_DefaultLong(S3BO_Werte->item(i)->text(), false));
    if (Focus) S3BO_Werte->setFocus();
}

// Collects what classifyDrop needs to know about the window. The SQL text counts as a target for
// user SQL alone, since for the other types the same radio button shows the read-only preview.
TQueryDropState TMethBuildObjectQuery::DropState() const
{
    TQueryDropState s;
    s.FieldSelected = !SelectedFieldPath().isEmpty();
    s.ValueSelected = S3BO_Werte->currentItem() != nullptr;
    s.ConditionSelected = KindOf(S3TV_Where->currentItem()) == qdt_And;
    s.AltSQLChecked = SingleQuery && SingleQuery->QueryType() == yqsqt_UserSQL && S3RB_PrevSQL->isChecked();
    return s;
}

// Carries out a drop that has been classified. False means that the drop is refused and the query
// unchanged. Cases that alter the tree's objects rebuild it afterwards, which makes TargetItem and
// the dragged item invalid.
bool TMethBuildObjectQuery::HandleDrop(const QMimeData& Data, TQueryDropTarget Target,
                                       QTreeWidgetItem* TargetItem)
{
    if (!SingleQuery) return false;
    TQueryDropState state = DropState();
    QString format;
    for (const char* f : {QueryFieldPathMime, QueryTableMime, QueryValueMime, QueryNodeMime})
        if (Data.hasFormat(QString::fromLatin1(f))) format = QString::fromLatin1(f);
    if (format.isEmpty()) return false;
    const QString text = QString::fromUtf8(Data.data(format));
    QTreeWidgetItem* dragged = nullptr;
    if (format == QLatin1String(QueryNodeMime)) {
        // Finds the dragged item by comparing addresses as text. Nothing is accessed through the
        // number, so data that names no item of this tree is refused.
        for (QTreeWidgetItemIterator it(S3TV_Where); *it; ++it)
            if (QByteArray::number(qulonglong((*it)->data(0, QueryNodeObjectRole).value<quintptr>())) ==
                text.toUtf8())
                dragged = *it;
        if (!dragged) return false;
        state.DraggedKind = KindOf(dragged);
    }
    const TQueryDropAction action = classifyDrop(format, Target, state);
    if (action == qda_Refuse) return false;
    TY_Quarvo* object = ObjectOf(TargetItem);
    // Empty for any other format, so the condition cases below can only proceed with a dragged
    // field.
    const QString path = format == QLatin1String(QueryFieldPathMime) ? text : QString();
    switch (action) {
    case qda_NewBranchCondition:
    case qda_BranchCondition: {
        if (!YQ_IsValidFieldName(path)) return false;
        // A new branch is added if the action asks for one. Otherwise the drop landed on a branch,
        // which is used directly, or on a condition, whose enclosing branch is looked up.
        TYClass_YQOr* branch =
            action == qda_NewBranchCondition
                ? SingleQuery->Where()->AddOr()
                : (Target == qdt_Or
                       ? static_cast<TYClass_YQOr*>(object)
                       : static_cast<TYClass_YQOr*>(object->GetParentClass(TYClass_YQOr::QClass)));
        // The new condition has a field but no text yet. The rebuild selects it and the focus
        // moves to the edit, so the user can type the condition right away.
        TYClass_YQAnd* a = branch->AddAnd();
        a->SetFieldName(path);
        QueryChanged = true;
        RebuildWhereTree(a);
        S3ED_Clausel->setFocus();
        return true;
    }
    case qda_AddVisual:
        RebuildWhereTree(SingleQuery->Visuals()->AddVisual(path));
        QueryChanged = true;
        return true;
    case qda_AddOrder:
        RebuildWhereTree(SingleQuery->Orders()->AddOrder(path));
        QueryChanged = true;
        return true;
    case qda_AddResultField:
    case qda_AddTableResultFields: {
        TYClass_YQResultFields* results = SingleQuery->ResultFields();
        // Field names are compared without regard to case, so a field is listed once however it is
        // written.
        auto has = [results](const QString& Field) {
            for (int i = 0; i < results->Count(); ++i)
                if (results->At<TYClass_YQResultField>(i)->FieldName().compare(Field, Qt::CaseInsensitive) ==
                    0)
                    return true;
            return false;
        };
        QStringList fields;
        if (action == qda_AddResultField) {
            fields << path;
        } else {
            // A dropped table stands for all its fields. If it has three and one is listed
            // already, two are added.
            for (int t = 0; t < S3TV_Fields->topLevelItemCount(); ++t) {
                QTreeWidgetItem* table = S3TV_Fields->topLevelItem(t);
                if (QueryBracketText(table->text(0)) != text) continue;
                for (int f = 0; f < table->childCount(); ++f)
                    fields << QueryFieldPath(table->text(0), table->child(f)->text(0));
            }
        }
        TY_Quarvo* last = nullptr;
        for (const QString& f : fields)
            if (!f.isEmpty() && !has(f)) last = results->AddResultField(f);
        QueryChanged = QueryChanged || last;
        // After a single field the new entry is selected, after a whole table the list node. If
        // everything was listed already, last is null and the list node is selected as well, with
        // QueryChanged left as it was.
        RebuildWhereTree(action == qda_AddTableResultFields || !last ? static_cast<TY_Quarvo*>(results)
                                                                     : last);
        return true;
    }
    case qda_MoveNode: {
        TY_Quarvo* moved = ObjectOf(dragged);
        TY_Quarvo* list = ObjectOf(TargetItem->parent());
        // Entries move within their own list only; a visual cannot become an order this way.
        if (!list || dragged->parent() != TargetItem->parent()) return false;
        const int from = list->IndexOf(moved);
        const int to = list->IndexOf(object);
        if (from < 0 || to < 0 || from == to) return true;
        // Removing the entry shifts the ones behind it forward by one, hence the correction when
        // moving down. From 0 onto 2 the call is MoveItem(0, 1), from 2 onto 0 it is MoveItem(2,
        // 0); in both cases the entry is meant to land directly before the target.
        list->MoveItem(from, from < to ? to - 1 : to);
        QueryChanged = true;
        RebuildWhereTree(moved);
        return true;
    }
    case qda_AppendValueToCondition: {
        // The type comes from the field of the selected condition, as the value has to suit that
        // field. Without a selected condition it comes from the field whose values are listed.
        const QChar type =
            TypeLetterOf(KindOf(S3TV_Where->currentItem()) == qdt_And
                             ? static_cast<TYClass_YQAnd*>(ObjectOf(S3TV_Where->currentItem()))->FieldName()
                             : OldFldList);
        // Goes through setText, so ClauselEdited stores the result and checks it. The blank
        // separates the value from an operator typed before: "=" and a prepared value 5 give "=
        // 5".
        S3ED_Clausel->setText(S3ED_Clausel->text() + QLatin1Char(' ') + PrepareQueryDropValue(text, type));
        return true;
    }
    case qda_SetDefaultValue:
        EDDefaultValue->setText(PrepareQueryDefaultValue(text, TypeLetterOf(OldFldList)));
        return true;
    case qda_InsertFieldInSQL:
        // Blanks on both sides keep the field name from running into the words around the caret.
        MEAltSQL->insertPlainText(QLatin1Char(' ') + text + QLatin1Char(' '));
        MEAltSQL->setFocus();
        return true;
    case qda_InsertValueInSQL:
        MEAltSQL->insertPlainText(PrepareQueryDropValue(text, TypeLetterOf(OldFldList)));
        MEAltSQL->setFocus();
        return true;
    default: return false;
    }
}

// Answers the drag events of the four drop targets in one place. Other events go on to the base
// class.
bool TMethBuildObjectQuery::eventFilter(QObject* Watched, QEvent* Event)
{
    const QEvent::Type type = Event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return TQuarvoMethodForm::eventFilter(Watched, Event);
    // Drag-enter and drag-move events are derived from QDropEvent in Qt, so one cast covers the
    // three types let through above.
    auto* drop = static_cast<QDropEvent*>(Event);
    TQueryDropTarget target = qdt_None;
    QTreeWidgetItem* item = nullptr;
    if (Watched == S3TV_Where->viewport()) {
        // Only the where tree has a target item; for the edits and the SQL text it stays null.
        item = S3TV_Where->itemAt(drop->position().toPoint());
        target = KindOf(item);
    } else if (Watched == S3ED_Clausel) {
        target = qdt_Clausel;
    } else if (Watched == EDDefaultValue) {
        target = qdt_DefaultValue;
    } else if (Watched == MEAltSQL->viewport()) {
        target = qdt_AltSQL;
    }
    const QMimeData* data = drop->mimeData();
    TQueryDropState state = DropState();
    bool accepted = false;
    for (const char* f : {QueryFieldPathMime, QueryTableMime, QueryValueMime, QueryNodeMime})
        if (data && data->hasFormat(QString::fromLatin1(f))) {
            if (QLatin1String(f) == QLatin1String(QueryNodeMime))
                state.DraggedKind = KindOf(S3TV_Where->currentItem());
            // A node drag is decided at the drop, where the dragged node is known.
            accepted = QLatin1String(f) == QLatin1String(QueryNodeMime)
                           ? target != qdt_None
                           : classifyDrop(QString::fromLatin1(f), target, state) != qda_Refuse;
        }
    // While the mouse moves, the classification just sets the cursor's answer. The query is
    // changed at the drop, and HandleDrop may still refuse there. Without mime data accepted is
    // false, so the pointer is not used.
    if (type == QEvent::Drop && accepted) accepted = HandleDrop(*data, target, item);
    if (accepted)
        drop->acceptProposedAction();
    else
        drop->ignore();
    // The event ends here even if the drop was ignored. Passed on, the tree or the edit would
    // handle it once more in its own way, for example by inserting the text.
    return true;
}

void TMethBuildObjectQuery::WhereDoubleClicked(QTreeWidgetItem* Item)
{
    if (KindOf(Item) == qdt_Visual) {
        auto* v = static_cast<TYClass_YQVisual*>(ObjectOf(Item));
        v->SetSortType(TYQ_VisualSort(NextVisualSortType(v->SortType())));
        QueryChanged = true;
    } else if (KindOf(Item) == qdt_Order) {
        auto* o = static_cast<TYClass_YQOrder*>(ObjectOf(Item));
        // Switches between ascending and descending; a value other than ascending becomes
        // ascending.
        o->SetSortType(o->SortType() == yqvo_AscSort ? yqvo_DescSort : yqvo_AscSort);
        QueryChanged = true;
    }
}

// Frees the object of the selected node and builds the tree anew, since its items would still hold
// the freed address.
void TMethBuildObjectQuery::DeleteWhereNode()
{
    QTreeWidgetItem* item = S3TV_Where->currentItem();
    const TQueryDropTarget kind = KindOf(item);
    TY_Quarvo* object = ObjectOf(item);
    TY_Quarvo* parent = ObjectOf(item ? item->parent() : nullptr);
    // The root has no parent item and so cannot be deleted, whatever the button's state.
    if (!object || !parent) return;
    // The deleted object cannot be selected afterwards, so the selection moves up to its parent.
    TY_Quarvo* reselect = parent;
    if (kind == qdt_And) {
        auto* branch = static_cast<TYClass_YQOr*>(parent);
        // The parent item stands for the branch, but the conditions belong to the list inside it.
        // The other kinds hang directly below the list that owns them.
        branch->Ands()->FreeCollectionItem(object);
        // A branch that lost its last condition is removed as well. The selection then has to move
        // on to the where node, because the branch is freed too.
        if (branch->Ands()->Count() == 0) {
            SingleQuery->Where()->FreeCollectionItem(branch);
            reselect = SingleQuery->Where();
        }
    } else if (kind == qdt_Or || kind == qdt_Visual || kind == qdt_Order || kind == qdt_ResultField) {
        parent->FreeCollectionItem(object);
    } else {
        return;
    }
    QueryChanged = true;
    RebuildWhereTree(reselect);
}

// The SQL text has no change handler, so it reaches the sub-query only here. It must be called
// before the sub-query is run or step 3 is left.
void TMethBuildObjectQuery::StoreStep3Data()
{
    if (!SingleQuery) return;
    if (SingleQuery->QueryType() == yqsqt_UserSQL)
        SingleQuery->UserSQL()->SetSQL(TrimRight(MEAltSQL->toPlainText()));
    SingleQuery->SetPreviewTableValues(S3CB_AutoValues->isChecked());
}

// Runs the current sub-query alone, as it stands in the window, and lists the first objects found.
// An invalid condition or a failing statement leaves the method as an exception.
void TMethBuildObjectQuery::TestRun()
{
    if (!SingleQuery) return;
    StoreStep3Data();
    LBTestRes->clear();
    // Results of an earlier run are dropped first; otherwise they would be counted and listed
    // together with the new ones.
    WorkQuery->ClearResult();
    SingleQuery->Where()->ClearParams();
    const TYClass_ProjectParams* params = TheProjekt ? TheProjekt->GetProjectParams() : nullptr;
    // Refused before anything is sent: a second statement, a condition the
    // where clause cannot bind.
    for (int i = 0; i < SingleQuery->Where()->Count(); ++i)
        if (TYClass_YQAnds* ands = SingleQuery->Where()->OrAt(i)->Ands())
            for (int j = 0; j < ands->Count(); ++j)
                CheckCondition(*ands->AndAt(j));
    GQGOMQuery->ExecuteYOMSingleQuery(*Database, *SingleQuery, params, 0, CurrentUserUnitSystem(),
                                      usccvop_FormatValues);
    // At most 50 objects are listed, while the message gives the number inserted: for 120 objects
    // the list has 50 lines and the message says 120.
    const int shown = qMin(50, WorkQuery->ObjectCount());
    for (int i = 0; i < shown; ++i)
        LBTestRes->addItem(WorkQuery->ObjectAt(i)->GetUserClassName());
    QString text = GetResString(2406);
    text.replace(text.indexOf(QStringLiteral("%d")), 2, QString::number(SingleQuery->Inserted));
    // Searched after the first replacement, so this finds the second placeholder. A text with just
    // one is left as it is.
    const qsizetype second = text.indexOf(QStringLiteral("%d"));
    if (second >= 0) text.replace(second, 2, QStringLiteral("50"));
    ShowMessageDlg(text, GetResString(2370), mtInformation);
}

// Checks all sub-queries, not just the one edited last, and leaves with an exception at the first
// one that fails. Coming back normally means that all passed.
void TMethBuildObjectQuery::ValidateQuery()
{
    TYClass_YQSingleQueries* all = WorkQuery->SingleQueries();
    for (int q = 0; q < all->Count(); ++q) {
        TYClass_YQSingleQuery* single = all->QueryAt(q);
        if (single->QueryType() == yqsqt_UserSQL) {
            // Its statement as a run would build it: one SELECT, else 2566.
            single->CheckAlternateSQL();
            // The statement is built for its checks and then dropped; nothing is executed here.
            GQGOMQuery->GetExecuteSQL(Database, *single, ProjectID(), WorkQuery->QueryResultType(),
                                      QueryBuildSQLOption(qbusqlo_Execute));
            continue;
        }
        for (int i = 0; i < single->Where()->Count(); ++i)
            if (TYClass_YQAnds* ands = single->Where()->OrAt(i)->Ands())
                for (int j = 0; j < ands->Count(); ++j)
                    CheckCondition(*ands->AndAt(j));
    }
}

// Applies the working copy in a fixed order: rights, name, checks, execution, storing, and last
// the node. Refused rights and failed checks show a message and return false. Errors while
// executing or storing leave as exceptions, with the flags still set, so the next attempt does the
// open work again.
bool TMethBuildObjectQuery::ApplyChanges()
{
    TYOM_Elementar* node = Node();
    if (!node || !WorkQuery) return false;
    // Refused on a project or database that is read-only by now, and for a
    // user who may no longer edit the project's queries.
    if (!node->CanModifyQuery()) {
        ShowMessageDlg(GetResString(2624), GetResString(2317), mtWarning);
        return false;
    }
    StoreQueryName();
    try {
        ValidateQuery();
    } catch (const EQuarvoError& e) {
        QStringList lines{e.Message()};
        lines << e.Errors();
        ShowMessageDlg(lines.join(QLatin1Char('\n')), GetResString(2317), mtError);
        return false;
    }
    // Noted before the execution, because a successful run resets QueryChanged and the need to
    // save would be forgotten.
    if (QueryChanged) MustSave = true;
    TYClass_YQQueries* queries = WorkQuery->Queries();
    const int sort = S1_RBAsc->isChecked() ? 1 : S1_RBDes->isChecked() ? 2 : 0;
    // Sort order and kind of execution are read from the buttons only now. A difference makes the
    // present result outdated, so it must be both saved and handed to the node again.
    if (sort != queries->SortType()) {
        queries->SetSortType(TYQ_SingleQueriesSort(sort));
        WorkQuery->Executed = false;
        MustSave = NewRefresh = true;
    }
    if (S1_RBSequence->isChecked() != queries->ExecuteSequence()) {
        queries->SetExecuteSequence(S1_RBSequence->isChecked());
        WorkQuery->Executed = false;
        MustSave = NewRefresh = true;
    }
    if (NodeQuery) {
        if (QueryChanged) {
            WorkQuery->Executed = false;
            NewRefresh = true;
        }
        TYClass_ProjectParams* params = TheProjekt ? TheProjekt->GetProjectParams() : nullptr;
        try {
            QUERY_Execute(*Database, WorkQuery.get(), params, 0, CurrentUnitSystem(), usccvop_FormatValues);
        } catch (...) {
            // Brings the displayed count in line with the state after the failed run before the
            // error is passed on.
            LBDS->setText(RecordCountText());
            throw;
        }
        // Reset only if there is a result. Otherwise the flag stays set and the next attempt
        // treats the query as changed again.
        if (WorkQuery->IsExecuted()) QueryChanged = false;
    }
    LBDS->setText(RecordCountText());
    if (MainNameChanged) MustSave = true;
    if (MustSave) {
        // The definition is written from a copy first: a failed write leaves
        // the node's query and item as they were.
        auto pending = TY_Quarvo::CreateRoot<TYClass_PrjDefItem>();
        pending->SetObj_Ident(PrjDefItem->Obj_Ident());
        pending->SetObj_Desc(PrjDefItem->Obj_Desc());
        pending->SetObj_Opt(PrjDefItem->Obj_Opt());
        pending->SetObj_Owner(PrjDefItem->Obj_Owner());
        pending->SetObj_Name(WorkQuery->QueryName());
        // If NewRefresh is not set, at most the name differs. The item is then filled from the
        // node's own query and the new name put into this copy alone, which leaves the node's
        // query untouched until the write has succeeded.
        pending->InitializeQuery(NewRefresh ? WorkQuery.get() : NodeQuery);
        if (!NewRefresh) pending->Obj_Data()->SetQueryName(WorkQuery->QueryName());
        QUERY_HandleData(*Database, tecmd_update, PrjDefsPool, PrjDefItems, pending.get());
        // Stands after QUERY_HandleData on purpose: if that throws, the item keeps its old name.
        PrjDefItem->SetObj_Name(WorkQuery->QueryName());
    }
    if (NewRefresh) {
        // The execution state is remembered here and set again after AssignClass, so the node's
        // query shows the same state and count as the working copy.
        const bool executed = WorkQuery->Executed;
        const qint32 count = WorkQuery->RecCnt;
        auto assign = [&](TYClass_YQQuery& Q) {
            Q.AssignClass(WorkQuery.get());
            Q.Executed = executed;
            Q.RecCnt = count;
        };
        // A TYOMDB_ObjectQuery node exchanges its query itself and is given the assignment as a
        // callback. For any other node the query is overwritten in place, and the node then has to
        // be refreshed by hand.
        if (auto* queryNode = dynamic_cast<TYOMDB_ObjectQuery*>(node)) {
            queryNode->ReplaceQuery(assign);
        } else {
            assign(*NodeQuery);
            node->Refresh(true, false);
        }
        // Asked for again, because the node may hold another instance after the replacement and
        // the old pointer must not be used any more.
        NodeQuery = node->ObjectQueryNeeded();
        NewRefresh = false;
    } else if (MainNameChanged) {
        // Just the name has changed: the result on display stays, and only the caption of the node
        // is refreshed.
        NodeQuery->SetQueryName(WorkQuery->QueryName());
        node->TreeViewUI_RefreshNodeName();
    }
    // Reset at the very end, as the window may stay open after applying. The next call then saves
    // only what has been changed since.
    MustSave = false;
    MainNameChanged = false;
    return true;
}
