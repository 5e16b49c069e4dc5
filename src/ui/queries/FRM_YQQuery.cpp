/*
 * Builds the property panels in which queries, their configurations, their sub-queries and the
 * display macros are edited. The constructors create the controls and connect their signals,
 * FillEdits() copies the object into the controls, and SetControlStatus(), in the frames that have
 * it, enables what the object's state allows. An edit travels the other way: a handler looks up
 * the current object, stores the value in it and as a rule reports a code through
 * PropertyChange(). Handlers of edited values do nothing while InSetup() holds, so filling the
 * controls does not write back into the object. Two frames also pass their object, or a list
 * inside it, on to an embedded collection frame.
 */
#include "ui/queries/FRM_YQQuery.h"

#include "core/TY_QuarvoCompare.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/document/element/IQuarvoGraphic.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "model/dictionaries/TYClass_YQWhere.h"
#include "model/queries/object/TYClass_YQQueries.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQQueryHelper.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/Dlg_Compare.h"
#include "ui/framework/frames/Y3CollectionFrame.h"
#include "ui/framework/inputdialogs/TDlgInPlaceInput.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

// A frame named here also has its QFrameClass in the array of QueryLevelFrameClasses() at the end;
// keep the two lists in step when a frame is added or removed.
QUARVO_FRAME_IMPL(TYFRM_YQQuery)
QUARVO_FRAME_IMPL(TYFRM_YQConfig)
QUARVO_FRAME_IMPL(TYFRM_YQConfigYOM)
QUARVO_FRAME_IMPL(TYFRM_YQConfigSysExecute)
QUARVO_FRAME_IMPL(TYFRM_YQSingleQuery)
QUARVO_FRAME_IMPL(TYFRM_YQSingleQueryGraphicFrame)
QUARVO_FRAME_IMPL(TYFRM_YQVisuals)
QUARVO_FRAME_IMPL(TYFRM_YQFrameQueries)

namespace {

// The design size the frame panel takes: what the layout needs.
void QLFitDesign(QWidget* Frame)
{
    // The larger value wins in each direction on its own: a size hint of 300 x 200 gives a frame
    // of 420 x 200, a hint of 500 x 40 gives 500 x 60.
    Frame->resize(Frame->sizeHint().expandedTo(QSize(420, 60)));
}

// These codes go to PropertyChange() and tell the receiver what kind of edit took place, so a
// handler has to pick the one that matches its effect. Both sub-query frames send this one after a
// change of name.
constexpr quint16 ChangeQueryLevelName = 304;
// Sent for plain values such as descriptions, conditions, ID lists and the sort order.
constexpr quint16 ChangeQueryLevelSettings = 305;
// Sent after a switch between template and user SQL, and also for the display macros and for the
// and/or choice of the graphic frame's sub-query.
constexpr quint16 ChangeQueryLevelType = 306;
// The graphic runs all its frame queries again.
constexpr quint16 ChangeFrameQueriesRerun = 292;

// Removes white space at the end only; leading blanks stay. "  ab \n" becomes "  ab". The handlers
// store this result without writing it back into the edit, so a blank typed between two words is
// not taken away under the cursor.
QString QLRightTrimmed(const QString& Text)
{
    qsizetype end = Text.size();
    // The test of end comes first, so a text that is empty or all blanks stops at 0 instead of
    // reading index -1, and gives an empty string.
    while (end > 0 && Text.at(end - 1).isSpace())
        --end;
    return Text.left(end);
}

// Returns the pointer it was given with its own type, so a control can be created, named and
// assigned to a typed member in one expression.
template <class T>
T* QLNamed(T* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

// A check box whose state goes into the object through Store, reporting Code.
template <class Frame, class Store>
QCheckBox* QLCheck(Frame* F, const char* Name, const QString& Caption, quint16 Code, Store S)
{
    // The frame is the parent of the box and so deletes it. It is also the context object of the
    // connection below, which ends with the frame.
    auto* box = QLNamed(new QCheckBox(Caption, F), Name);
    QObject::connect(box, &QCheckBox::toggled, F, [F, S, Code](bool On) {
        if (F->InSetup()) return;
        // Store returns whether there was an object to write to. Without one nothing has changed,
        // and no code is reported.
        if (S(On)) F->PropertyChange(Code);
    });
    return box;
}

// The lines of a memo, each trimmed; empty lines left out.
QString QLTrimmedLines(const QString& Text)
{
    QStringList lines;
    // The expression treats "\r\n" as one break and also takes single "\n" or "\r". For example "
    // A=1 \r\n\r\n B=2" is split into three parts, the blank one is dropped, and "A=1\nB=2" is
    // returned.
    for (const QString& line : Text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
        if (!line.trimmed().isEmpty()) lines << line.trimmed();
    return lines.join(QLatin1Char('\n'));
}

// The object a comparison view shows beside this one, as its class; null
// outside comparison views.
template <class T>
const T* QLComparedWith(const TY3PropertyFrame& Frame, const TY_Quarvo* Object)
{
    // The object is tested before it is used, and the compare information is asked for only when
    // the frame shows a comparison. Callers therefore need to test only the returned pointer.
    const TY_QuarvoCompare* info =
        Object && Frame.ShowCompareFrame() ? Object->Compare_CompareInfo() : nullptr;
    return info ? QuarvoCast<T>(info->CompareClass) : nullptr;
}

// A control that differs from the compared object shows red (colour value 255).
void QLMarkDifference(QWidget* Control, bool Differs)
{
    // The empty style sheet matters as much as the red one: the same control is used for the next
    // object, and without the reset it would keep the red of an earlier difference. The call
    // replaces the whole style sheet of the control, so a style set elsewhere on the control
    // itself would be lost.
    Control->setStyleSheet(Differs ? QStringLiteral("color: rgb(255, 0, 0)") : QString());
}

// Replaces the whole list by the IDs found in the text. It runs on each change of the edit, so
// typing "12" stores first 1 and then 12.
void SetIDs(TYClass_IDList* List, const QString& Text)
{
    if (!List) return;
    // The old entries must go first, since AddID() is called for the full new set. A text without
    // any valid number thus leaves the list empty.
    List->FreeAll();
    for (quint32 id : ParseMethodKeyList(Text))
        List->AddID(id);
}

// The counterpart of SetIDs(): the IDs 3 and 5 become "3,5", which ParseMethodKeyList() reads back
// as the same two numbers. A null list gives an empty text, like a list without entries.
QString IDText(const TYClass_IDList* List)
{
    QStringList parts;
    if (List)
        for (quint32 id : List->IDs())
            parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

}  // namespace

// Reads decimal numbers separated by commas, keeping their order and any duplicates. Parts that
// are not an unsigned 32-bit number are left out without a message: "12, abc,,-1, 7" gives 12 and
// 7. This tolerance is needed because the edits call it with half-typed text.
QList<quint32> ParseMethodKeyList(const QString& Text)
{
    QList<quint32> ids;
    for (const QString& part : Text.split(QLatin1Char(','))) {
        bool ok = false;
        // toUInt() returns 0 on failure, and 0 is also a valid result, so only the ok flag can
        // tell the two apart.
        const quint32 id = part.trimmed().toUInt(&ok);
        if (ok) ids << id;
    }
    return ids;
}

// ---- The query ---------------------------------------------------------------------------------

TYFRM_YQQuery::TYFRM_YQQuery(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    // The object is looked up anew at each event and not captured, because the frame can be given
    // another object after its controls have been connected. The result can be null, so each
    // handler tests it.
    const auto query = [this] { return QuarvoCast<TYClass_YQQuery>(GetPropertyClassObject()); };
    auto* result = QLNamed(new QGroupBox(GetResString(3476), this), "GBResultType");
    auto* resultBox = new QVBoxLayout(result);
    RBResLoc = QLNamed(new QRadioButton(GetResString(2330), result), "RBResLoc");
    RBResMes = QLNamed(new QRadioButton(GetResString(6593), result), "RBResMes");
    resultBox->addWidget(RBResLoc);
    resultBox->addWidget(RBResMes);
    // The two buttons exclude each other, and toggled is sent both when a button is switched on
    // and when it is switched off. One connection therefore covers both choices: Mes is false when
    // RBResLoc has been chosen.
    connect(RBResMes, &QRadioButton::toggled, this, [this, query](bool Mes) {
        if (InSetup()) return;
        if (auto* q = query()) {
            q->SetQueryResultType(Mes ? yqqrt_mes : yqqrt_loc);
            PropertyChange(ChangeQueryLevelSettings);
        }
    });
    layout->addWidget(result);

    auto* type = QLNamed(new QGroupBox(GetResString(3485), this), "GBQueryType");
    auto* typeBox = new QVBoxLayout(type);
    RBTSys = QLNamed(new QRadioButton(GetResString(3486), type), "RBTSys");
    RBTSysTemplate = QLNamed(new QRadioButton(GetResString(3487), type), "RBTSysTemplate");
    typeBox->addWidget(RBTSys);
    typeBox->addWidget(RBTSysTemplate);
    connect(RBTSys, &QRadioButton::toggled, this, [this, query](bool Executable) {
        if (InSetup()) return;
        if (auto* q = query()) {
            q->SetQueryType(Executable ? yqyqt_SysExecute : yqyqt_SysTemplate);
            // Has to follow SetQueryType(), because SetControlStatus() reads the type back from
            // the object to decide whether the name and CBSeq can be edited.
            SetControlStatus();
            q->TreeViewUI_RefreshChildNodes(true);
            PropertyChange(ChangeQueryLevelSettings);
        }
    });
    layout->addWidget(type);

    auto* name = QLNamed(new QGroupBox(GetResString(3475), this), "GBName");
    auto* nameBox = new QVBoxLayout(name);
    EDName = QLNamed(new QLineEdit(name), "EDName");
    nameBox->addWidget(EDName);
    connect(EDName, &QLineEdit::textChanged, this, [this, query](const QString& Text) {
        if (InSetup()) return;
        if (auto* q = query()) {
            q->SetQueryName(QLRightTrimmed(Text));
            PropertyChange(ChangeQueryLevelSettings);
        }
    });
    layout->addWidget(name);

    CBAllowForeignObjects = QLCheck(this, "CBAllowForeignObjects", GetResString(1663),
                                    ChangeQueryLevelSettings, [query](bool On) {
                                        auto* q = query();
                                        if (q) q->SetAllowForeignObjects(On);
                                        return q != nullptr;
                                    });
    // This value does not belong to the query itself but to its Queries() collection; FillEdits()
    // reads it from there as well.
    CBSeq = QLCheck(this, "CBSeq", GetResString(2143), ChangeQueryLevelSettings, [query](bool On) {
        auto* q = query();
        if (q) q->Queries()->SetExecuteSequence(On);
        return q != nullptr;
    });
    CBReplaceDefQuery = QLCheck(this, "CBReplaceDefQuery", GetResString(4237), ChangeQueryLevelSettings,
                                [this, query](bool On) {
                                    auto* q = query();
                                    if (q) q->SetReplaceDefaultQuarvoQuery(On);
                                    // Called after the value has been stored, since the name field
                                    // for the replacement is enabled according to the object and
                                    // not according to the box.
                                    SetControlStatus();
                                    return q != nullptr;
                                });
    for (QCheckBox* box : {CBAllowForeignObjects, CBSeq, CBReplaceDefQuery})
        layout->addWidget(box);
    auto* rep = new QFormLayout;
    LBRepName = QLNamed(new QLabel(GetResStringColon(4238), this), "LBRepName");
    EDRepName = QLNamed(new QLineEdit(this), "EDRepName");
    connect(EDRepName, &QLineEdit::textChanged, this, [this, query](const QString& Text) {
        if (InSetup()) return;
        if (auto* q = query()) {
            // Trimmed at both ends, unlike the query name above, which keeps its leading blanks.
            q->SetDefaultQuarvoQueryName(Text.trimmed());
            PropertyChange(ChangeQueryLevelSettings);
        }
    });
    rep->addRow(LBRepName, EDRepName);
    layout->addLayout(rep);
    layout->addStretch(1);
    QLFitDesign(this);
}

// Setting the controls fires the same signals as a user's edit. The handlers ignore them only
// while InSetup() holds, so this must run in the setup state; otherwise each value would be stored
// again and reported as a change.
void TYFRM_YQQuery::FillEdits()
{
    const auto* q = QuarvoCast<TYClass_YQQuery>(GetPropertyClassObject());
    if (!q) return;
    (q->QueryResultType() == yqqrt_mes ? RBResMes : RBResLoc)->setChecked(true);
    // Any type but the executable one shows as the template.
    (q->QueryType() == yqyqt_SysExecute ? RBTSys : RBTSysTemplate)->setChecked(true);
    EDName->setText(q->QueryName());
    CBAllowForeignObjects->setChecked(q->AllowForeignObjects());
    CBSeq->setChecked(q->Queries()->ExecuteSequence());
    CBReplaceDefQuery->setChecked(q->ReplaceDefaultQuarvoQuery());
    EDRepName->setText(q->DefaultQuarvoQueryName());
    const auto* other = QLComparedWith<TYClass_YQQuery>(*this, q);
    // In a comparison view CBSeq is the only control of this frame that gets marked. Without a
    // compared object the condition is false and the mark is cleared.
    QLMarkDifference(CBSeq, other && other->Queries()->ExecuteSequence() != q->Queries()->ExecuteSequence());
    SetControlStatus();
}

// Derives what can be edited from the stored object, so it has to be called after a setter and not
// before. Example: a template query with a default replacement has EDName and CBSeq disabled but
// EDRepName enabled. Without an object, or when ShowEnabled() is false, everything set here is
// disabled.
void TYFRM_YQQuery::SetControlStatus()
{
    const auto* q = QuarvoCast<TYClass_YQQuery>(GetPropertyClassObject());
    const bool enabled = q && ShowEnabled();
    // Built on enabled, so the query is dereferenced only when it is known not to be null; replace
    // below relies on the same order.
    const bool executable = enabled && q->QueryType() == yqyqt_SysExecute;
    EDName->setEnabled(executable);
    CBSeq->setEnabled(executable);
    const bool replace = enabled && q->ReplaceDefaultQuarvoQuery();
    LBRepName->setEnabled(replace);
    EDRepName->setEnabled(replace);
    // The casts give the list one element type; radio buttons and check boxes mixed in a braced
    // list would not let the compiler deduce one.
    for (QWidget* w :
         {static_cast<QWidget*>(RBResLoc), static_cast<QWidget*>(RBResMes), static_cast<QWidget*>(RBTSys),
          static_cast<QWidget*>(RBTSysTemplate), static_cast<QWidget*>(CBAllowForeignObjects),
          static_cast<QWidget*>(CBReplaceDefQuery)})
        w->setEnabled(enabled);
}

// ---- Configuration -----------------------------------------------------------------------------

TYFRM_YQConfig::TYFRM_YQConfig(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        QLNamed(new QLabel(GetResString(3478) + QStringLiteral(" / ") + GetResStringColon(2147), this),
                "LBLocTypes"));
    EDLocTypes = QLNamed(new QPlainTextEdit(this), "EDLocTypes");
    EDLocTypes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(EDLocTypes);
    connect(EDLocTypes, &QPlainTextEdit::textChanged, this, [this] {
        if (InSetup()) return;
        if (auto* c = QuarvoCast<TYClass_YQConfig>(GetPropertyClassObject())) {
            // Only the object gets the cleaned lines. The memo keeps what was typed, including an
            // empty line just begun, until FillEdits() next writes the cleaned text into it.
            c->QueryConditions()->SetText(QLTrimmedLines(EDLocTypes->toPlainText()));
            PropertyChange(ChangeQueryLevelSettings);
        }
    });
    QLFitDesign(this);
}

void TYFRM_YQConfig::FillEdits()
{
    const auto* c = QuarvoCast<TYClass_YQConfig>(GetPropertyClassObject());
    if (!c) return;
    EDLocTypes->setPlainText(QLTrimmedLines(c->QueryConditions()->Text()));
    const auto* other = QLComparedWith<TYClass_YQConfig>(*this, c);
    // Compares the stored texts of the two objects, not the contents of the memo.
    QLMarkDifference(EDLocTypes, other && other->QueryConditions()->Text() != c->QueryConditions()->Text());
}

TYFRM_YQConfigYOM::TYFRM_YQConfigYOM(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QFormLayout(this);
    const auto config = [this] { return QuarvoCast<TYClass_YQConfigYOM>(GetPropertyClassObject()); };
    // The box has no caption of its own. It stands in the label column of the form, and its text
    // is the QLabel in the field column beside it.
    CBAllowOpenChildNodes =
        QLCheck(this, "CBAllowOpenChildNodes", QString(), ChangeQueryLevelSettings, [config](bool On) {
            auto* c = config();
            if (c) c->SetAllowOpenChildNodes(On);
            return c != nullptr;
        });
    layout->addRow(CBAllowOpenChildNodes, QLNamed(new QLabel(GetResString(5813), this), "LBG"));
    CBDetailsForChildsNodes =
        QLCheck(this, "CBDetailsForChildsNodes", QString(), ChangeQueryLevelSettings, [config](bool On) {
            auto* c = config();
            if (c) c->SetDetailsForChildsNodes(On);
            return c != nullptr;
        });
    layout->addRow(CBDetailsForChildsNodes, QLNamed(new QLabel(GetResString(5815), this), "LBD"));
    auto* methods = QLNamed(new QGroupBox(GetResString(4877), this), "GBM");
    auto* form = new QFormLayout(methods);
    EDListQ = QLNamed(new QLineEdit(methods), "EDListQ");
    EDListR = QLNamed(new QLineEdit(methods), "EDListR");
    form->addRow(QLNamed(new QLabel(GetResStringColon(1062), methods), "LBQ"), EDListQ);
    form->addRow(QLNamed(new QLabel(GetResStringColon(1091), methods), "LBR"), EDListR);
    connect(EDListQ, &QLineEdit::textChanged, this, [this, config](const QString& Text) {
        if (InSetup()) return;
        if (auto* c = config()) {
            // The edit's text is parsed straight into the list that belongs to the configuration;
            // SetIDs() accepts a null list.
            SetIDs(c->MethodListQuery(), Text);
            PropertyChange(ChangeQueryLevelSettings);
        }
    });
    connect(EDListR, &QLineEdit::textChanged, this, [this, config](const QString& Text) {
        if (InSetup()) return;
        if (auto* c = config()) {
            SetIDs(c->MethodListResultObjects(), Text);
            PropertyChange(ChangeQueryLevelSettings);
        }
    });
    layout->addRow(methods);
    QLFitDesign(this);
}

void TYFRM_YQConfigYOM::FillEdits()
{
    const auto* c = QuarvoCast<TYClass_YQConfigYOM>(GetPropertyClassObject());
    if (!c) return;
    CBAllowOpenChildNodes->setChecked(c->AllowOpenChildNodes());
    CBDetailsForChildsNodes->setChecked(c->DetailsForChildsNodes());
    // The text is rebuilt from the IDs, so parts that were typed but could not be read as numbers
    // are gone after the next fill.
    EDListQ->setText(IDText(c->MethodListQuery()));
    EDListR->setText(IDText(c->MethodListResultObjects()));
}

TYFRM_YQConfigSysExecute::TYFRM_YQConfigSysExecute(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QFormLayout(this);
    const auto config = [this] { return QuarvoCast<TYClass_YQConfigSysExecute>(GetPropertyClassObject()); };
    auto* group = QLNamed(new QGroupBox(GetResStringColon(3479), this), "GBNodeType");
    auto* box = new QVBoxLayout(group);
    // The position in this array is also the numeric value of TYQ_QueryParentNodeType that the
    // button stands for. The captions must therefore stay in the order of the enumeration; a swap
    // would store a different type from the one shown.
    const quint32 captions[] = {2324, 3481, 2084, 3482, 2385, 6681};
    for (int i = 0; i < 6; ++i) {
        auto* radio = new QRadioButton(GetResString(captions[i]), group);
        // Names count from 1 while types count from 0: the third button has i = 2, is named "RB3"
        // and stores type 2.
        radio->setObjectName(QStringLiteral("RB%1").arg(i + 1));
        box->addWidget(radio);
        RBNodeTypes << radio;
        connect(radio, &QRadioButton::toggled, this, [this, config, i](bool On) {
            // A change of choice makes two buttons send toggled, the one switched off and the one
            // switched on. Only the latter may store its index; without the test the type could be
            // set back to the old one, and each change would be reported twice.
            if (InSetup() || !On) return;
            if (auto* c = config()) {
                c->SetParentNodeType(TYQ_QueryParentNodeType(i));
                PropertyChange(ChangeQueryLevelSettings);
            }
        });
    }
    layout->addRow(group);
    EDCondition = QLNamed(new QPlainTextEdit(this), "EDCondition");
    EDCondition->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(EDCondition, &QPlainTextEdit::textChanged, this, [this, config] {
        if (InSetup()) return;
        if (auto* c = config()) {
            c->NodeConditions()->SetText(QLTrimmedLines(EDCondition->toPlainText()));
            PropertyChange(ChangeQueryLevelSettings);
        }
    });
    layout->addRow(QLNamed(new QLabel(GetResStringColon(3480), this), "LBCondition"), EDCondition);
    CBResE = QLCheck(this, "CBResE", QString(), ChangeQueryLevelSettings, [config](bool On) {
        auto* c = config();
        if (c) c->SetOnlyIfResultsExists(On);
        return c != nullptr;
    });
    layout->addRow(CBResE, QLNamed(new QLabel(GetResString(3504), this), "LBE"));
    EDSortOrder = QLNamed(new QSpinBox(this), "EDSortOrder");
    // A QSpinBox goes only up to 99 unless told otherwise, and setValue() clamps to the range.
    // Without this line FillEdits() would show an order of 250 as 99.
    EDSortOrder->setRange(0, 1000000);
    EDSortOrder->setSingleStep(1);
    connect(EDSortOrder, &QSpinBox::valueChanged, this, [this, config](int Value) {
        if (InSetup()) return;
        if (auto* c = config()) {
            c->SetOrderID(Value);
            PropertyChange(ChangeQueryLevelSettings);
        }
    });
    layout->addRow(QLNamed(new QLabel(GetResStringColon(3506), this), "LBSo"), EDSortOrder);
    QLFitDesign(this);
}

void TYFRM_YQConfigSysExecute::FillEdits()
{
    const auto* c = QuarvoCast<TYClass_YQConfigSysExecute>(GetPropertyClassObject());
    if (!c) return;
    const int type = int(c->ParentNodeType());
    // The type is used as an index into the buttons, so a value outside 0 to 5 must not reach
    // at(). In that case no button is checked here.
    if (type >= 0 && type < RBNodeTypes.size()) RBNodeTypes.at(type)->setChecked(true);
    EDCondition->setPlainText(QLTrimmedLines(c->NodeConditions()->Text()));
    CBResE->setChecked(c->OnlyIfResultsExists());
    EDSortOrder->setValue(c->OrderID());
    // Both types show red: this one and the compared one's.
    const auto* other = QLComparedWith<TYClass_YQConfigSysExecute>(*this, c);
    // -1 stands for "nothing to mark", either because there is no compared object or because both
    // types are equal.
    const int otherType =
        other && other->ParentNodeType() != c->ParentNodeType() ? int(other->ParentNodeType()) : -1;
    // Runs over all the buttons so that the ones no longer concerned lose their red. With type 1
    // here and type 3 in the compared object, the buttons at index 1 and 3 turn red and the others
    // are reset.
    for (int i = 0; i < RBNodeTypes.size(); ++i)
        QLMarkDifference(RBNodeTypes.at(i), otherType >= 0 && (i == type || i == otherType));
}

// ---- A sub-query -------------------------------------------------------------------------------

TYFRM_YQSingleQuery::TYFRM_YQSingleQuery(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QFormLayout(this);
    const auto single = [this] { return QuarvoCast<TYClass_YQSingleQuery>(GetPropertyClassObject()); };
    EDName = QLNamed(new QLineEdit(this), "EDName");
    connect(EDName, &QLineEdit::textChanged, this, [this, single](const QString& Text) {
        if (InSetup()) return;
        if (auto* s = single()) {
            s->SetQueryName(QLRightTrimmed(Text));
            // Comes after SetQueryName(), as the name has to be in the object before anything
            // derived from it is refreshed.
            RefreshClassName();
            PropertyChange(ChangeQueryLevelName);
        }
    });
    layout->addRow(QLNamed(new QLabel(GetResStringColon(2051), this), "LBName"), EDName);
    auto* type = QLNamed(new QGroupBox(GetResString(5909), this), "GBType");
    auto* typeBox = new QVBoxLayout(type);
    RBTemplate = QLNamed(new QRadioButton(GetResString(5910), type), "RBTemplate");
    RBUserSQL = QLNamed(new QRadioButton(GetResString(1949), type), "RBUserSQL");
    typeBox->addWidget(RBTemplate);
    typeBox->addWidget(RBUserSQL);
    connect(RBUserSQL, &QRadioButton::toggled, this, [this, single](bool UserSQL) {
        if (InSetup()) return;
        if (auto* s = single()) {
            s->SetQueryType(UserSQL ? yqsqt_UserSQL : yqsqt_UserTemplate);
            // Reads the type just stored: with user SQL the and/or group and the SQL button are
            // switched off, with the template they come back.
            SetControlStatus();
            s->TreeViewUI_RefreshChildNodes(true);
            PropertyChange(ChangeQueryLevelType);
        }
    });
    layout->addRow(type);
    EDDescription = QLNamed(new QPlainTextEdit(this), "EDDescription");
    connect(EDDescription, &QPlainTextEdit::textChanged, this, [this, single] {
        if (InSetup()) return;
        if (auto* s = single()) {
            s->SetQueryDescription(QLRightTrimmed(EDDescription->toPlainText()));
            PropertyChange(ChangeQueryLevelSettings);
        }
    });
    layout->addRow(QLNamed(new QLabel(GetResStringColon(3491), this), "LBDescription"), EDDescription);
    GBTree = QLNamed(new QGroupBox(GetResString(1406), this), "GBTree");
    auto* treeBox = new QVBoxLayout(GBTree);
    RBOr = QLNamed(new QRadioButton(GetResString(2401), GBTree), "RBOr");
    RBAnd = QLNamed(new QRadioButton(GetResString(2402), GBTree), "RBAnd");
    treeBox->addWidget(RBOr);
    treeBox->addWidget(RBAnd);
    connect(RBAnd, &QRadioButton::toggled, this, [this, single](bool And) {
        if (InSetup()) return;
        if (auto* s = single()) {
            s->SetAndTree(And);
            // The refresh goes to the Where() node and not to the sub-query, since the and/or
            // choice concerns the conditions below that node.
            s->Where()->TreeViewUI_RefreshChildNodes(true);
            PropertyChange(ChangeQueryLevelSettings);
        }
    });
    layout->addRow(GBTree);
    BTSQL1 = QLNamed(new QPushButton(GetResString(1951), this), "BTSQL1");
    connect(BTSQL1, &QPushButton::clicked, this, [single] {
        TYClass_YQSingleQuery* s = single();
        if (!s) return;
        // An exception must not leave a slot and run through Qt's event loop, so whatever the
        // preview throws ends here and is handed to the application's handler.
        try {
            const QStringList lines = SingleQuerySQLPreview(*s);
            const QString comment = GetResString(3467) + QStringLiteral(": ") + s->QueryName();
            // A display function registered in the UI bridge takes precedence; the built-in dialog
            // is used when none is set. Both get the same lines, title and comment.
            if (const auto& show = QuarvoUIBridge().UIOnShowProtokoll)
                show(lines, GetResString(1951), comment);
            else
                ShowProtokollDlg(lines, GetResString(1951), comment);
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    layout->addRow(BTSQL1);
    QLFitDesign(this);
}

// Builds the text for the SQL button without showing it, so it can be called without a frame. The
// SQL is generated twice, first with project true and then with false, each block under its own
// heading. The caption numbers are those of the node type group in TYFRM_YQConfigSysExecute: 3479
// for the group, 2084 and 2324 for two of its choices.
QStringList SingleQuerySQLPreview(TYClass_YQSingleQuery& Query)
{
    auto helper = TY_Quarvo::CreateRoot<TYClass_YQQueryHelper>();
    QStringList lines;
    for (const bool project : {true, false}) {
        // Two empty lines separate the blocks; the first block gets none before it.
        if (!project) lines << QString() << QString();
        const QString heading =
            GetResString(3479) + QLatin1Char(' ') + GetResString(project ? 2084 : 2324) + QLatin1Char(':');
        // The underline is as long as the heading, so it fits in any language: a heading of 14
        // characters gets 14 underscores, followed by an empty line.
        lines << heading << QString(heading.size(), QLatin1Char('_')) << QString();
        // The display form: values as their literals, nothing bound or run.
        lines << helper->GetUserTemplateSQL(nullptr, Query, project, QueryBuildSQLOption(qbusqlo_Preview))
                     .Display();
    }
    return lines;
}

void TYFRM_YQSingleQuery::FillEdits()
{
    const auto* s = QuarvoCast<TYClass_YQSingleQuery>(GetPropertyClassObject());
    if (!s) return;
    EDName->setText(s->QueryName());
    (s->QueryType() == yqsqt_UserSQL ? RBUserSQL : RBTemplate)->setChecked(true);
    EDDescription->setPlainText(s->QueryDescription());
    (s->AndTreeValue() ? RBAnd : RBOr)->setChecked(true);
    SetControlStatus();
}

// Two levels of access: the name, type and description need only an enabled frame, while the
// and/or tree and the SQL preview also need a sub-query that is not user SQL. The type buttons
// must stay in the first group, or there would be no way back from user SQL.
void TYFRM_YQSingleQuery::SetControlStatus()
{
    const auto* s = QuarvoCast<TYClass_YQSingleQuery>(GetPropertyClassObject());
    const bool enabled = s && ShowEnabled();
    const bool structured = enabled && s->QueryType() != yqsqt_UserSQL;
    for (QWidget* w : {static_cast<QWidget*>(GBTree), static_cast<QWidget*>(RBOr),
                       static_cast<QWidget*>(RBAnd), static_cast<QWidget*>(BTSQL1)})
        w->setEnabled(structured);
    for (QWidget* w : {static_cast<QWidget*>(EDName), static_cast<QWidget*>(RBTemplate),
                       static_cast<QWidget*>(RBUserSQL), static_cast<QWidget*>(EDDescription)})
        w->setEnabled(enabled);
}

// ---- A sub-query of a graphic object frame -------------------------------------------------------

namespace {

// The user entered the control: not the focus coming back when the dialog
// that the control opened closes, which would open it again.
bool QLUserEntered(const QEvent* Event)
{
    // This test has to come first, because only focus events may be cast to QFocusEvent below.
    if (Event->type() != QEvent::FocusIn) return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(Event)->reason();
    // Reaching the field with Tab or the mouse carries another reason and counts as entering. A
    // window becoming active again or a popup closing does not.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

// Climbs from the parent of the sub-query to the nearest object that is a graphic document and
// passes the old and new name to the elements in its list. Entries of another class are skipped.
// If no graphic is found on the way up, nothing happens.
void TellGraphicFrameQueryName(TYClass_YQSingleQuery& Query, const QString& OldName, const QString& NewName)
{
    for (TY_Quarvo* up = Query.ParentQuarvo; up; up = up->ParentQuarvo) {
        auto* graphic = dynamic_cast<IQuarvoGraphicDocument*>(up);
        if (!graphic) continue;
        if (const TY_Quarvo* elements = graphic->GetElementList())
            for (int i = 0; i < elements->Count(); ++i)
                if (auto* element = dynamic_cast<TYClass_GraphicElementar*>(elements->AtQuarvo(i)))
                    element->DATA_HandleFrameQueryNames(OldName, NewName, nullptr);
        // Ends at the first graphic found, whether or not it has an element list; a graphic
        // further up is not told.
        return;
    }
}

TYFRM_YQSingleQueryGraphicFrame::TYFRM_YQSingleQueryGraphicFrame(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QFormLayout(this);
    const auto single = [this] { return QuarvoCast<TYClass_YQSingleQuery>(GetPropertyClassObject()); };
    EDName = QLNamed(new TQuarvoButtonEdit(this), "EDName");
    // The text cannot be typed here. It changes through EditName(), which the button and the
    // entering of the field both open, so that each rename also goes through the name check and
    // reaches the graphic's elements.
    EDName->setReadOnly(true);
    // Sends the events of the field through eventFilter() of this frame, which is how entering it
    // is noticed.
    EDName->installEventFilter(this);
    connect(EDName, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        try {
            EditName();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    layout->addRow(QLNamed(new QLabel(GetResStringColon(2051), this), "LBName"), EDName);
    auto* type = QLNamed(new QGroupBox(GetResString(5909), this), "GBType");
    auto* typeBox = new QVBoxLayout(type);
    RBTemplate = QLNamed(new QRadioButton(GetResString(5910), type), "RBTemplate");
    RBUserSQL = QLNamed(new QRadioButton(GetResString(1949), type), "RBUserSQL");
    typeBox->addWidget(RBTemplate);
    typeBox->addWidget(RBUserSQL);
    connect(RBUserSQL, &QRadioButton::toggled, this, [this, single](bool UserSQL) {
        if (InSetup()) return;
        if (auto* s = single()) {
            s->SetQueryType(UserSQL ? yqsqt_UserSQL : yqsqt_UserTemplate);
            SetControlStatus();
            s->TreeViewUI_RefreshChildNodes(true);
            PropertyChange(ChangeQueryLevelType);
        }
    });
    layout->addRow(type);
    EDDescription = QLNamed(new QPlainTextEdit(this), "EDDescription");
    connect(EDDescription, &QPlainTextEdit::textChanged, this, [this, single] {
        if (InSetup()) return;
        if (auto* s = single()) {
            s->SetQueryDescription(QLRightTrimmed(EDDescription->toPlainText()));
            PropertyChange(ChangeQueryLevelSettings);
        }
    });
    layout->addRow(QLNamed(new QLabel(GetResStringColon(1825), this), "LBDescription"), EDDescription);
    GBTree = QLNamed(new QGroupBox(GetResString(1406), this), "GBTree");
    auto* treeBox = new QVBoxLayout(GBTree);
    RBOr = QLNamed(new QRadioButton(GetResString(2401), GBTree), "RBOr");
    RBAnd = QLNamed(new QRadioButton(GetResString(2402), GBTree), "RBAnd");
    treeBox->addWidget(RBOr);
    treeBox->addWidget(RBAnd);
    connect(RBAnd, &QRadioButton::toggled, this, [this, single](bool And) {
        if (InSetup()) return;
        if (auto* s = single()) {
            s->SetAndTree(And);
            s->Where()->TreeViewUI_RefreshChildNodes(true);
            // The graphic runs its frame queries again.
            PropertyChange(ChangeQueryLevelType);
        }
    });
    layout->addRow(GBTree);
    auto* stamp = QLNamed(new QGroupBox(GetResString(8163), this), "GBTimeStamp");
    auto* stampBox = new QVBoxLayout(stamp);
    CBDetectDT = QLNamed(new QCheckBox(GetResString(5993), stamp), "CBDetectDT");
    stampBox->addWidget(CBDetectDT);
    connect(CBDetectDT, &QCheckBox::toggled, this, [this, single](bool On) {
        if (InSetup()) return;
        if (auto* s = single()) s->SetDetectDateTimeFields(On);
    });
    layout->addRow(stamp);
    QLFitDesign(this);
}

// Watches the name field and opens its input on entry. The focus event is not swallowed: it goes
// on to the base class in either case, so the field still gets its focus normally.
bool TYFRM_YQSingleQueryGraphicFrame::eventFilter(QObject* Watched, QEvent* Event)
{
    // Entering the name opens its input, once the focus has arrived.
    if (Watched == EDName && QLUserEntered(Event) && !InSetup() && EDName->isEnabled())
        QMetaObject::invokeMethod(
            this,
            [this] {
                try {
                    EditName();
                } catch (...) {
                    QuarvoApplication::HandleException(std::current_exception());
                }
            },
            Qt::QueuedConnection);
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

// Asks for a new name and carries it through the object, the field and the graphic. Returns true
// once an input has been accepted, even if the name is the same as before, and false when there is
// no object, the frame is disabled or the input was cancelled.
bool TYFRM_YQSingleQueryGraphicFrame::EditName()
{
    auto* s = QuarvoCast<TYClass_YQSingleQuery>(GetPropertyClassObject());
    // Tested again although the caller may have checked the field, because the queued call from
    // eventFilter() runs later and the object or its state can have changed by then.
    if (!s || !ShowEnabled()) return false;
    QString name = s->QueryName();
    const QPoint at = EDName->mapToGlobal(QPoint(0, 0));
    // InputName, if set, takes the place of the dialog and gets the same start text, caption and
    // screen position. Either one puts its result into name.
    const bool ok = InputName ? InputName(name, GetResString(2051), at)
                              : InputStringDlg(name, GetResString(2051), true, 0, at);
    if (!ok) return false;
    // Kept before the setter runs, since the elements need the old name to find their references
    // to this query.
    const QString old = s->QueryName();
    s->SetQueryName(name);
    s->CheckUniqueNames();
    // From here on the name is read back from the object and the typed one is no longer used, so
    // the field and the elements get the name that stands after CheckUniqueNames().
    InSetupGuard([&] { EDName->setText(s->QueryName()); });
    // The elements are told only if the name really differs, and before PropertyChange() reports
    // the rename, so they already have the new name at that point.
    if (s->QueryName() != old) TellGraphicFrameQueryName(*s, old, s->QueryName());
    RefreshClassName();
    PropertyChange(ChangeQueryLevelName);
    return true;
}

// Follows the same rule as the other frames: the setters below fire the change signals, so the
// fill relies on InSetup(). SetControlStatus() comes last.
void TYFRM_YQSingleQueryGraphicFrame::FillEdits()
{
    const auto* s = QuarvoCast<TYClass_YQSingleQuery>(GetPropertyClassObject());
    if (!s) return;
    EDName->setText(s->QueryName());
    (s->QueryType() == yqsqt_UserSQL ? RBUserSQL : RBTemplate)->setChecked(true);
    EDDescription->setPlainText(s->QueryDescription());
    (s->AndTreeValue() ? RBAnd : RBOr)->setChecked(true);
    CBDetectDT->setChecked(s->DetectDateTimeFields());
    SetControlStatus();
}

// User SQL switches off only the and/or group here. CBDetectDT belongs to the controls that stay
// available for both types.
void TYFRM_YQSingleQueryGraphicFrame::SetControlStatus()
{
    const auto* s = QuarvoCast<TYClass_YQSingleQuery>(GetPropertyClassObject());
    const bool enabled = s && ShowEnabled();
    const bool structured = enabled && s->QueryType() != yqsqt_UserSQL;
    for (QWidget* w :
         {static_cast<QWidget*>(GBTree), static_cast<QWidget*>(RBOr), static_cast<QWidget*>(RBAnd)})
        w->setEnabled(structured);
    for (QWidget* w :
         {static_cast<QWidget*>(EDName), static_cast<QWidget*>(RBTemplate), static_cast<QWidget*>(RBUserSQL),
          static_cast<QWidget*>(EDDescription), static_cast<QWidget*>(CBDetectDT)})
        w->setEnabled(enabled);
}

// ---- Display fields --------------------------------------------------------------------------------

TYFRM_YQVisuals::TYFRM_YQVisuals(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    // Creates a label and a memo under it and returns the memo. Store is the setter for the one
    // text that differs between the two memos, so both share the same handler, trimming and change
    // code.
    const auto memo = [this, layout](quint32 Second, const char* Name, auto Store) {
        layout->addWidget(
            new QLabel(GetResString(1142) + QStringLiteral(" - ") + GetResStringColon(Second), this));
        auto* edit = QLNamed(new QPlainTextEdit(this), Name);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setMaximumHeight(70);
        layout->addWidget(edit);
        connect(edit, &QPlainTextEdit::textChanged, this, [this, edit, Store] {
            // These memos write to the enclosing sub-query and not to the frame's own property
            // object. It can be missing, so the pointer is tested before Store gets a reference to
            // it.
            if (InSetup() || !FParentQuery) return;
            Store(*FParentQuery, QLRightTrimmed(edit->toPlainText()));
            PropertyChange(ChangeQueryLevelType);
        });
        return edit;
    };
    MemoMacro = memo(2384, "MemoMacro",
                     [](TYClass_YQSingleQuery& Q, const QString& Text) { Q.SetVisualMacro(Text); });
    MemoMacroUpdate = memo(1735, "MemoMacroUpdate", [](TYClass_YQSingleQuery& Q, const QString& Text) {
        Q.SetVisualUpdateMacro(Text);
    });
    CollectionFrame = CreatePropertySubFrame(TYFRM_Collection::QFrameClass, this, this,
                                             QStringLiteral("CollectionFrame"), 0, 0);
    // The stretch factor gives the spare height to the collection; the memos are limited in height
    // above.
    layout->addWidget(CollectionFrame, 1);
    resize(420, 420);
}

// The object given here is a part of a sub-query, and that sub-query is found through
// GetParentClass(). With a null object, or one without such a parent, FParentQuery is null and the
// memos stay empty and disabled.
void TYFRM_YQVisuals::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // Set before the base class takes the object, so that a fill started from there reads the
    // macros of the new sub-query and not those of the previous one.
    FParentQuery =
        AProperty
            ? dynamic_cast<TYClass_YQSingleQuery*>(AProperty->GetParentClass(TYClass_YQSingleQuery::QClass))
            : nullptr;
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The list below the memos shows the object itself, while the memos show its parent sub-query.
    CollectionFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TYFRM_YQVisuals::FillEdits()
{
    // A missing sub-query clears the memo instead of leaving it alone, otherwise the macro of the
    // object shown before would remain visible.
    MemoMacro->setPlainText(FParentQuery ? FParentQuery->VisualMacro() : QString());
    MemoMacroUpdate->setPlainText(FParentQuery ? FParentQuery->VisualUpdateMacro() : QString());
    for (QPlainTextEdit* m : {MemoMacro, MemoMacroUpdate})
        m->setEnabled(FParentQuery && ShowEnabled());
}

// ---- The queries of a graphic object frame ---------------------------------------------------------

TYFRM_YQFrameQueries::TYFRM_YQFrameQueries(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    BTRefresh = QLNamed(new QPushButton(GetResString(5922), this), "BTRefresh");
    // The button changes nothing itself; it only reports the code, and running the queries is left
    // to the receiver.
    connect(BTRefresh, &QPushButton::clicked, this, [this] { PropertyChange(ChangeFrameQueriesRerun); });
    layout->addWidget(BTRefresh, 0, Qt::AlignLeft);
    auto* bevel = QLNamed(new QFrame(this), "Bevel1");
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    layout->addWidget(bevel);
    CollectionFrame = CreatePropertySubFrame(TYFRM_Collection::QFrameClass, this, this,
                                             QStringLiteral("CollectionFrame"), 0, 0);
    layout->addWidget(CollectionFrame, 1);
    // The same sum is used again in SetPropertyClassObject(); change both together. A button of 25
    // and a list of 300 pixels give a height of 349.
    resize(420, BTRefresh->sizeHint().height() + CollectionFrame->height() + 24);
}

void TYFRM_YQFrameQueries::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The frame takes the TYClass_YQFrameQueries object, but the collection needs the list inside
    // it. The collection is given null when there is no such object, so it does not keep the
    // previous list.
    auto* queries = QuarvoCast<TYClass_YQFrameQueries>(AProperty);
    CollectionFrame->SetPropertyClassObject(queries ? queries->Queries() : nullptr, AParentFrameHandler);
    // The frame grows with the list below the button.
    resize(width(), BTRefresh->sizeHint().height() + CollectionFrame->height() + 24);
    BTRefresh->setEnabled(ShowEnabled());
}

// ---- The help's illustrations --------------------------------------------------------------------

void TYFRM_YQQuery::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode == 0) return;
    // The guard keeps the samples in the controls: the handlers return early, so nothing is stored
    // in an object and no change is reported.
    InSetupGuard([this] {
        RBTSys->setChecked(true);
        RBResLoc->setChecked(true);
        EDName->setText(GetResString(5488) + QStringLiteral(" 1"));
    });
    // Enabled by hand, because the guarded handlers do not call SetControlStatus(), and that
    // method would disable both fields when no executable query is present.
    EDName->setEnabled(true);
    CBSeq->setEnabled(true);
    // Half as wide again, multiplied before dividing to keep whole pixels: 420 becomes 630.
    resize(width() * 3 / 2, height());
}

void TYFRM_YQConfig::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // A sample condition of one line, in the form in which the memo takes them; the guard keeps it
    // out of the configuration.
    if (HelpCtrlClassMode != 0)
        InSetupGuard([this] { EDLocTypes->setPlainText(QStringLiteral("LOCTYPE=ENISOBOR")); });
}

void TYFRM_YQConfigYOM::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode == 0) return;
    // Only the two boxes get a sample state; the ID edits are left as they are.
    InSetupGuard([this] {
        CBAllowOpenChildNodes->setChecked(true);
        CBDetailsForChildsNodes->setChecked(true);
    });
}

void TYFRM_YQSingleQuery::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode == 0) return;
    // Checking RBTemplate under the guard does not run its handler, so the enabled state of the
    // and/or group is not worked out again here.
    InSetupGuard([this] {
        EDName->setText(GetResString(3467) + QStringLiteral(" 1"));
        RBTemplate->setChecked(true);
        RBOr->setChecked(true);
    });
}

// Gives callers one place from which to get the frame classes of this area, without naming each
// class themselves.
std::span<const TQuarvoFrameClass* const> QueryLevelFrameClasses()
{
    // Static, because the returned span only points at the array and does not copy it; a local
    // array would be gone when the caller reads it. The entries point to static members and stay
    // valid as well.
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_YQConfig::QFrameClass,      &TYFRM_YQConfigSysExecute::QFrameClass,
        &TYFRM_YQConfigYOM::QFrameClass,   &TYFRM_YQQuery::QFrameClass,
        &TYFRM_YQSingleQuery::QFrameClass, &TYFRM_YQSingleQueryGraphicFrame::QFrameClass,
        &TYFRM_YQVisuals::QFrameClass,     &TYFRM_YQFrameQueries::QFrameClass,
    };
    return frames;
}
