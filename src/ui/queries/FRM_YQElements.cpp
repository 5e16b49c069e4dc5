/*
 * Builds the frames in which the parts of an object query are edited: conditions, display and sort
 * fields, result fields, tables and template parts. The constructors create the controls and
 * connect handlers that look up the bound object at each event, write the value into it and report
 * it through PropertyChange. FillEdits goes the other way, from object to controls, and the
 * handlers do nothing while InSetup() holds, so that filling is not taken for an edit. Conditions
 * and table names are stored even when they break the SQL rules, with a warning image, whereas the
 * destination-field list stores nothing until all its values pass.
 */
#include "ui/queries/FRM_YQElements.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dictionaries/TYClass_YQWhere.h"
#include "model/queries/object/TYClass_YQFields.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"
#include "model/queries/object/TYQ_SQLFragment.h"
#include "ui/framework/frames/QuarvoValueListEditor.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

// These eleven classes are the same ones QueryEditorFrameClasses lists at the end, so a new frame
// needs an entry in both places.
QUARVO_FRAME_IMPL(TYFRM_YQAnd)
QUARVO_FRAME_IMPL(TYFRM_YQVisual)
QUARVO_FRAME_IMPL(TYFRM_YQOrder)
QUARVO_FRAME_IMPL(TYFRM_YQResultField)
QUARVO_FRAME_IMPL(TYFRM_YQTable)
QUARVO_FRAME_IMPL(TYFRM_YQTemplateDef)
QUARVO_FRAME_IMPL(TYFRM_YQTemplateJoin)
QUARVO_FRAME_IMPL(TYFRM_YQUserSQL)
QUARVO_FRAME_IMPL(TYFRM_YQTemplateDestFields)
QUARVO_FRAME_IMPL(TYFRM_GISQueryTemplateDestFields)
QUARVO_FRAME_IMPL(TYFRM_YQTemplateWhereFields)

namespace {

// The design size the frame panel takes: what the layout needs.
void ElemFitDesign(QWidget* Frame)
{
    // Takes the larger value for each dimension: a hint of 300 x 200 gives 420 x 200. The
    // constructors call it last, because the size hint is only right once the layout holds all its
    // rows.
    Frame->resize(Frame->sizeHint().expandedTo(QSize(420, 60)));
}

// PropertyChange is given this number for all edits here except the one of IgnoreSQLError, which
// sends 305.
constexpr quint16 ChangeSubQueryPart = 306;
constexpr quint16 ChangeQuerySettings = 305;

// Drops white space at the end only: " LOC  " becomes " LOC". Text that is all blanks becomes
// empty.
QString ElemRightTrimmed(const QString& Text)
{
    qsizetype end = Text.size();
    while (end > 0 && Text.at(end - 1).isSpace())
        --end;
    return Text.left(end);
}

// Returns the widget in its own type, so that creating, naming and assigning to a member stay one
// expression.
template <class T>
T* ElemNamed(T* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

QLabel* ElemLabel(QWidget* Parent, const char* Name, const QString& Text)
{
    return ElemNamed(new QLabel(Text, Parent), Name);
}

// The validation image at the end of a text box, shown while the text
// breaks the rule of what may reach SQL there.
QAction* ElemInvalidImage(QLineEdit* Edit, const char* Name)
{
    // The action belongs to the text box and goes with it. It starts hidden; the frames switch it
    // on and off whenever they judge the text.
    QAction* image = Edit->addAction(Edit->style()->standardIcon(QStyle::SP_MessageBoxWarning),
                                     QLineEdit::TrailingPosition);
    image->setObjectName(QString::fromLatin1(Name));
    image->setVisible(false);
    return image;
}

// The condition grammar of a where clause: a parameter marker only after an
// allowed operator and at the end, anything else as the binding reads it.
bool ElemConditionIsValid(const QString& Condition)
{
    // An empty condition is valid, so a new condition shows no warning before anything is typed.
    const QString c = Condition.trimmed();
    if (c.isEmpty()) return true;
    const qsizetype marker = c.indexOf(QLatin1StringView(":?"));
    // Only the first marker is looked for; a second one lands in the remainder and makes the
    // condition invalid.
    if (marker >= 0) {
        // With "= :?" the operator is "=" and nothing follows, so the answer depends on the
        // operator alone. ":?" by itself passes because the operator is empty, while "= :? x"
        // fails on the "x".
        const QString op = c.left(marker).trimmed();
        return (op.isEmpty() || YQ_IsAllowedFinalOperator(op)) && c.mid(marker + 2).trimmed().isEmpty();
    }
    // The binding is run only for its answer, and the fragment it builds is thrown away. That way
    // the image follows the same rules as the binding itself.
    TYQ_SQLFragment fragment;
    return YQ_BindCondition(c, false, fragment);
}

// A text box whose typed text goes into the object through Store.
template <class Frame, class Store>
QLineEdit* ElemEdit(Frame* F, const char* Name, Store S)
{
    auto* edit = ElemNamed(new QLineEdit(F), Name);
    // textChanged also fires for setText, so without the InSetup test FillEdits would write back
    // into the object and report a change. The frame is the context of the connection, which ends
    // with it; Store is copied into the handler because the parameter is gone when the constructor
    // goes on.
    QObject::connect(edit, &QLineEdit::textChanged, F, [F, S](const QString& Text) {
        if (F->InSetup()) return;
        S(Text);
    });
    return edit;
}

}  // namespace

// ---- One condition -----------------------------------------------------------------------------

TYFRM_YQAnd::TYFRM_YQAnd(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QFormLayout(this);
    // Looks the object up at each event and does not keep it, because a frame can be bound to
    // another object later. The result is null when no object of this class is bound, and the
    // handlers then do nothing.
    const auto item = [this] { return QuarvoCast<TYClass_YQAnd>(GetPropertyClassObject()); };
    EDFieldName = ElemEdit(this, "EDFieldName", [this, item](const QString& Text) {
        if (auto* a = item()) {
            // The name is stored first, since SetControlStatus reads the object and not the text
            // box. An invalid name is stored too and only brings up the image.
            a->SetFieldName(Text.trimmed());
            SetControlStatus();
            RefreshClassName();
            PropertyChange(ChangeSubQueryPart);
        }
    });
    FieldInvalid = ElemInvalidImage(EDFieldName, "FieldInvalid");
    layout->addRow(ElemLabel(this, "LBFieldName", GetResStringColon(3470)), EDFieldName);
    EDCondition = ElemEdit(this, "EDCondition", [this, item](const QString& Text) {
        if (auto* a = item()) {
            // Typing or deleting ":?" here switches the parameter controls on or off, so the
            // control status has to follow each change of the condition.
            a->SetCondition(Text.trimmed());
            SetControlStatus();
            RefreshClassName();
            PropertyChange(ChangeSubQueryPart);
        }
    });
    ConditionInvalid = ElemInvalidImage(EDCondition, "ConditionInvalid");
    layout->addRow(ElemLabel(this, "LBCondition", GetResStringColon(1948)), EDCondition);

    GBParam = ElemNamed(new QGroupBox(GetResString(5924), this), "GBParam");
    auto* param = new QFormLayout(GBParam);
    CBParamRequired = ElemNamed(new QCheckBox(GetResString(5923), GBParam), "CBParamRequired");
    connect(CBParamRequired, &QCheckBox::toggled, this, [this, item](bool On) {
        if (InSetup()) return;
        if (auto* a = item()) {
            a->SetParamRequired(On);
            PropertyChange(ChangeSubQueryPart);
        }
    });
    param->addRow(CBParamRequired);
    LBDefault = ElemLabel(GBParam, "LBDefault", GetResStringColon(5925));
    EDDefaultValue = ElemNamed(new QLineEdit(GBParam), "EDDefaultValue");
    connect(EDDefaultValue, &QLineEdit::textChanged, this, [this, item](const QString& Text) {
        if (InSetup()) return;
        auto* a = item();
        if (!a) return;
        // The default is stored as typed, blanks included, unlike the field name and the
        // condition. The values already asked for are held by the enclosing where clause and not
        // by this condition, so the clause has to be found first; without one there is nothing to
        // clear.
        a->SetDefaultValue(Text);
        // A new default means the values asked before no longer apply.
        if (auto* where = static_cast<TYClass_YQWhere*>(a->GetParentClass(TYClass_YQWhere::QClass)))
            where->ClearParams();
        PropertyChange(ChangeSubQueryPart);
    });
    param->addRow(LBDefault, EDDefaultValue);
    const QString tabs = QStringLiteral("\t\t");
    LBFormat =
        ElemLabel(GBParam, "LBFormat",
                  GetResStringColon(3376) + QStringLiteral("\n\n") + GetResStringColon(3444) + tabs +
                      QStringLiteral("9.87\n") + GetResStringColon(3445) + tabs + QStringLiteral("ABcd\n") +
                      GetResStringColon(3446) + tabs + QStringLiteral("DD.MM.YYYY"));
    param->addRow(LBFormat);
    CBDistance =
        ElemNamed(new QCheckBox(GetResString(4345) + QStringLiteral(" ( + - )"), GBParam), "CBDistance");
    connect(CBDistance, &QCheckBox::toggled, this, [this, item](bool On) {
        if (InSetup()) return;
        if (auto* a = item()) {
            a->SetAddDistanceValue(On);
            // The distance box depends on this check box, so its state must be set again here.
            SetControlStatus();
            PropertyChange(ChangeSubQueryPart);
        }
    });
    EDDistance = ElemNamed(new QDoubleSpinBox(GBParam), "EDDistance");
    EDDistance->setDecimals(2);
    EDDistance->setSingleStep(100);
    // The box limits what it shows, not what is stored: a distance of 12,000,000 in the object
    // appears as 10,000,000, and the object keeps its own value until the user changes the box.
    EDDistance->setRange(0, 10000000);
    connect(EDDistance, &QDoubleSpinBox::valueChanged, this, [this, item](double Value) {
        if (InSetup()) return;
        if (auto* a = item()) {
            a->SetDistanceValue(Value);
            PropertyChange(ChangeSubQueryPart);
        }
    });
    param->addRow(CBDistance, EDDistance);
    layout->addRow(GBParam);
    ElemFitDesign(this);
}

void TYFRM_YQAnd::FillEdits()
{
    const auto* a = QuarvoCast<TYClass_YQAnd>(GetPropertyClassObject());
    if (!a) return;
    EDFieldName->setText(a->FieldName());
    EDCondition->setText(a->Condition());
    CBParamRequired->setChecked(a->ParamRequired());
    EDDefaultValue->setText(a->DefaultValue());
    CBDistance->setChecked(a->AddDistanceValue());
    EDDistance->setValue(a->DistanceValue());
    // The handlers that otherwise call this are muted while the controls are filled, so it has to
    // be called here, after the object's values are in place.
    SetControlStatus();
}

// Derives the state of the controls from the object, with one exception: the distance box also
// follows its check box. Without an object everything editable is disabled and no image is shown.
void TYFRM_YQAnd::SetControlStatus()
{
    const auto* a = QuarvoCast<TYClass_YQAnd>(GetPropertyClassObject());
    const bool enabled = a && ShowEnabled();
    // The marker counts wherever it stands, which is looser than the validity test: ":? x" enables
    // the parameter controls and shows the warning image at the same time.
    const bool param = enabled && a->Condition().contains(QLatin1StringView(":?"));
    for (QWidget* w : {static_cast<QWidget*>(CBParamRequired), static_cast<QWidget*>(LBDefault),
                       static_cast<QWidget*>(EDDefaultValue), static_cast<QWidget*>(LBFormat),
                       static_cast<QWidget*>(CBDistance)})
        w->setEnabled(param);
    EDDistance->setEnabled(param && CBDistance->isChecked());
    const QString field = a ? a->FieldName() : QString();
    // The images do not depend on whether the frame may be edited, so a faulty name or condition
    // is marked in a read-only frame too. An empty field name is not marked.
    FieldInvalid->setVisible(!field.isEmpty() && !YQ_IsValidFieldName(field));
    ConditionInvalid->setVisible(a && !ElemConditionIsValid(a->Condition()));
    EDFieldName->setEnabled(enabled);
    EDCondition->setEnabled(enabled);
}

// ---- Display field -----------------------------------------------------------------------------

TYFRM_YQVisual::TYFRM_YQVisual(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QFormLayout(this);
    const auto item = [this] { return QuarvoCast<TYClass_YQVisual>(GetPropertyClassObject()); };
    EDFieldName = ElemEdit(this, "EDFieldName", [this, item](const QString& Text) {
        if (auto* v = item()) {
            v->SetFieldName(Text.trimmed());
            RefreshClassName();
            PropertyChange(ChangeSubQueryPart);
        }
    });
    layout->addRow(ElemLabel(this, "LBFieldName", GetResStringColon(3470)), EDFieldName);
    EDExtendText = ElemEdit(this, "EDExtendText", [this, item](const QString& Text) {
        if (auto* v = item()) {
            // The text is stored with its blanks, as leading or trailing ones can be part of what
            // is displayed.
            v->SetExtendText(Text);
            PropertyChange(ChangeSubQueryPart);
        }
    });
    layout->addRow(ElemLabel(this, "LBExtendText", GetResStringColon(1958)), EDExtendText);
    auto* group = ElemNamed(new QGroupBox(GetResString(2042), this), "GBSort");
    auto* box = new QVBoxLayout(group);
    RBAsc = ElemNamed(new QRadioButton(GetResString(1959), group), "RBAsc");
    RBDesc = ElemNamed(new QRadioButton(GetResString(1960), group), "RBDesc");
    RBUn = ElemNamed(new QRadioButton(GetResString(3472), group), "RBUn");
    const struct {
        QRadioButton* Button;
        TYQ_VisualSort Sort;
    } radios[] = {{RBAsc, yqvs_AscSort}, {RBDesc, yqvs_DescSort}, {RBUn, yqvs_NoSort}};
    for (const auto& r : radios) {
        box->addWidget(r.Button);
        // The handler gets its own copy of the value, because the radios array ends with the
        // constructor.
        const TYQ_VisualSort sort = r.Sort;
        connect(r.Button, &QRadioButton::toggled, this, [this, item, sort](bool On) {
            // Changing the choice fires two signals, one for the button going off and one for the
            // button coming on. Only the second is used; otherwise the old sort order would be
            // written as well and the change reported twice.
            if (InSetup() || !On) return;
            if (auto* v = item()) {
                v->SetSortType(sort);
                RefreshClassImage();
                PropertyChange(ChangeSubQueryPart);
            }
        });
    }
    layout->addRow(group);
    ElemFitDesign(this);
}

// Puts the object's values into the controls. A sort type that is neither ascending nor descending
// checks RBUn, so that one button is always chosen.
void TYFRM_YQVisual::FillEdits()
{
    const auto* v = QuarvoCast<TYClass_YQVisual>(GetPropertyClassObject());
    if (!v) return;
    EDFieldName->setText(v->FieldName());
    EDExtendText->setText(v->ExtendText());
    (v->SortType() == yqvs_AscSort    ? RBAsc
     : v->SortType() == yqvs_DescSort ? RBDesc
                                      : RBUn)
        ->setChecked(true);
}

// ---- Sort field --------------------------------------------------------------------------------

TYFRM_YQOrder::TYFRM_YQOrder(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QFormLayout(this);
    const auto item = [this] { return QuarvoCast<TYClass_YQOrder>(GetPropertyClassObject()); };
    EDFieldName = ElemEdit(this, "EDFieldName", [this, item](const QString& Text) {
        if (auto* o = item()) {
            o->SetFieldName(Text.trimmed());
            RefreshClassName();
            PropertyChange(ChangeSubQueryPart);
        }
    });
    layout->addRow(ElemLabel(this, "LBFieldName", GetResStringColon(3470)), EDFieldName);
    auto* sort = ElemNamed(new QGroupBox(GetResString(2042), this), "GBSort");
    auto* sortBox = new QVBoxLayout(sort);
    RBAsc = ElemNamed(new QRadioButton(GetResString(1959), sort), "RBAsc");
    RBDesc = ElemNamed(new QRadioButton(GetResString(1960), sort), "RBDesc");
    sortBox->addWidget(RBAsc);
    sortBox->addWidget(RBDesc);
    // One connection covers both buttons: they exclude each other, so RBDesc changes state with
    // every change of choice, and its going off means ascending. A third button in this group
    // would break that.
    connect(RBDesc, &QRadioButton::toggled, this, [this, item](bool Desc) {
        if (InSetup()) return;
        if (auto* o = item()) {
            o->SetSortType(Desc ? yqvo_DescSort : yqvo_AscSort);
            RefreshClassImage();
            PropertyChange(ChangeSubQueryPart);
        }
    });
    layout->addRow(sort);
    auto* use = ElemNamed(new QGroupBox(GetResString(3586), this), "GBUse");
    auto* useBox = new QVBoxLayout(use);
    CBGOM = ElemNamed(new QCheckBox(GetResString(3587), use), "CBGOM");
    CBDB = ElemNamed(new QCheckBox(GetResString(3588), use), "CBDB");
    useBox->addWidget(CBGOM);
    useBox->addWidget(CBDB);
    // The two boxes are independent of each other: both, one or neither may be ticked, and each
    // writes its own flag.
    connect(CBGOM, &QCheckBox::toggled, this, [this, item](bool On) {
        if (InSetup()) return;
        if (auto* o = item()) {
            o->SetUseYOM(On);
            PropertyChange(ChangeSubQueryPart);
        }
    });
    connect(CBDB, &QCheckBox::toggled, this, [this, item](bool On) {
        if (InSetup()) return;
        if (auto* o = item()) {
            o->SetUseDB(On);
            PropertyChange(ChangeSubQueryPart);
        }
    });
    layout->addRow(use);
    ElemFitDesign(this);
}

// Any sort type other than yqvo_DescSort shows as ascending.
void TYFRM_YQOrder::FillEdits()
{
    const auto* o = QuarvoCast<TYClass_YQOrder>(GetPropertyClassObject());
    if (!o) return;
    EDFieldName->setText(o->FieldName());
    (o->SortType() == yqvo_DescSort ? RBDesc : RBAsc)->setChecked(true);
    CBGOM->setChecked(o->UseYOM());
    CBDB->setChecked(o->UseDB());
}

// ---- Result field and table --------------------------------------------------------------------

TYFRM_YQResultField::TYFRM_YQResultField(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QFormLayout(this);
    EDFieldName = ElemEdit(this, "EDFieldName", [this](const QString& Text) {
        if (auto* r = QuarvoCast<TYClass_YQResultField>(GetPropertyClassObject())) {
            r->SetFieldName(Text.trimmed());
            RefreshClassName();
            PropertyChange(ChangeSubQueryPart);
        }
    });
    layout->addRow(ElemLabel(this, "LBFieldName", GetResStringColon(3470)), EDFieldName);
    ElemFitDesign(this);
}

void TYFRM_YQResultField::FillEdits()
{
    if (const auto* r = QuarvoCast<TYClass_YQResultField>(GetPropertyClassObject()))
        EDFieldName->setText(r->FieldName());
}

TYFRM_YQTable::TYFRM_YQTable(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QFormLayout(this);
    EDName = ElemEdit(this, "EDName", [this](const QString& Text) {
        if (auto* t = QuarvoCast<TYClass_YQTable>(GetPropertyClassObject())) {
            // Leading blanks stay in the stored name, but the check below looks at the fully
            // trimmed one: " LOC " is stored as " LOC" and judged as "LOC". An empty name shows no
            // image.
            t->SetTableName(ElemRightTrimmed(Text));
            NameInvalid->setVisible(!t->TableName().trimmed().isEmpty() &&
                                    !YQ_IsValidTableName(t->TableName().trimmed()));
            RefreshClassName();
            PropertyChange(ChangeSubQueryPart);
        }
    });
    // The handler above already refers to this member. That works because no text can change
    // between the connection and this assignment.
    NameInvalid = ElemInvalidImage(EDName, "NameInvalid");
    layout->addRow(ElemLabel(this, "LBName", GetResStringColon(2051)), EDName);
    ElemFitDesign(this);
}

void TYFRM_YQTable::FillEdits()
{
    const auto* t = QuarvoCast<TYClass_YQTable>(GetPropertyClassObject());
    if (!t) return;
    EDName->setText(t->TableName());
    const QString name = t->TableName().trimmed();
    // Repeats the test of the handler, which is muted during filling; without it the image would
    // still show the state of the table bound before.
    NameInvalid->setVisible(!name.isEmpty() && !YQ_IsValidTableName(name));
}

// ---- Template ----------------------------------------------------------------------------------

TYFRM_YQTemplateDef::TYFRM_YQTemplateDef(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QFormLayout(this);
    const auto item = [this] { return QuarvoCast<TYClass_YQTemplateDef>(GetPropertyClassObject()); };
    CBDistinct = ElemNamed(new QCheckBox(this), "CBDistinct");
    auto* label = ElemLabel(this, "LB1", GetResString(3585));
    // The check box has no text of its own and stands in the label column, with the caption beside
    // it. The buddy link lets a shortcut key in the caption reach the box.
    label->setBuddy(CBDistinct);
    layout->addRow(CBDistinct, label);
    connect(CBDistinct, &QCheckBox::toggled, this, [this, item](bool On) {
        if (InSetup()) return;
        if (auto* t = item()) {
            t->SetYOMDistinct(On);
            PropertyChange(ChangeSubQueryPart);
        }
    });
    CBIgnoreSQLE = ElemNamed(new QCheckBox(GetResString(3600), this), "CBIgnoreSQLE");
    connect(CBIgnoreSQLE, &QCheckBox::toggled, this, [this, item](bool On) {
        if (InSetup()) return;
        if (auto* t = item()) {
            t->SetIgnoreSQLError(On);
            // This flag is a setting of the query and not a part of its statement, hence the other
            // change number.
            PropertyChange(ChangeQuerySettings);
        }
    });
    layout->addRow(CBIgnoreSQLE);
    ElemFitDesign(this);
}

void TYFRM_YQTemplateDef::FillEdits()
{
    const auto* t = QuarvoCast<TYClass_YQTemplateDef>(GetPropertyClassObject());
    if (!t) return;
    CBDistinct->setChecked(t->YOMDistinct());
    CBIgnoreSQLE->setChecked(t->IgnoreSQLError());
}

TYFRM_YQTemplateJoin::TYFRM_YQTemplateJoin(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    EDFrom = ElemNamed(new QPlainTextEdit(this), "EDFrom");
    layout->addWidget(EDFrom);
    connect(EDFrom, &QPlainTextEdit::textChanged, this, [this] {
        if (InSetup()) return;
        if (auto* j = QuarvoCast<TYClass_YQTemplateJoin>(GetPropertyClassObject())) {
            // The join is one line of the FROM clause.
            QString text = EDFrom->toPlainText();
            // The pair has to go first: "A\r\nB" becomes "A B", whereas replacing the two
            // characters one by one would leave two blanks. The text box keeps the user's line
            // breaks until it is filled again from the stored single line.
            text.replace(QLatin1StringView("\r\n"), QLatin1StringView(" "));
            text.replace(QLatin1Char('\n'), QLatin1Char(' '));
            text.replace(QLatin1Char('\r'), QLatin1Char(' '));
            j->SetFrom(text.trimmed());
            PropertyChange(ChangeSubQueryPart);
        }
    });
    ElemFitDesign(this);
}

void TYFRM_YQTemplateJoin::FillEdits()
{
    if (const auto* j = QuarvoCast<TYClass_YQTemplateJoin>(GetPropertyClassObject()))
        EDFrom->setPlainText(j->From());
}

TYFRM_YQUserSQL::TYFRM_YQUserSQL(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    EDSQL = ElemNamed(new QPlainTextEdit(this), "EDSQL");
    layout->addWidget(EDSQL);
    connect(EDSQL, &QPlainTextEdit::textChanged, this, [this] {
        if (InSetup()) return;
        if (auto* u = QuarvoCast<TYClass_YQUserSQL>(GetPropertyClassObject())) {
            // Only the ends are trimmed; line breaks inside the statement are kept, unlike in the
            // join.
            u->SetSQL(EDSQL->toPlainText().trimmed());
            PropertyChange(ChangeSubQueryPart);
        }
    });
    ElemFitDesign(this);
}

void TYFRM_YQUserSQL::FillEdits()
{
    if (const auto* u = QuarvoCast<TYClass_YQUserSQL>(GetPropertyClassObject()))
        EDSQL->setPlainText(u->SQL());
}

// ---- Destination fields ------------------------------------------------------------------------

namespace {

// The row keys and the property each one edits, in the editor's order.
struct TDestRow {
    const char* Key;
    // The number under which GetPVString and SetPVString reach the property.
    quint8 Ident;
};
// The order on screen is not the order of the numbers: GEOWKT is the sixth row with number 8, and
// OID the seventh with number 6. A row position must therefore never be used as a property number.
constexpr TDestRow DestRows[] = {{"PRJ_ID", 1}, {"LOCID", 2},  {"INVID", 3}, {"XCOORD", 4},
                                 {"YCOORD", 5}, {"GEOWKT", 8}, {"OID", 6},   {"EPSG", 7}};

}  // namespace

// Accepts an empty text, a name with optional dots, or an expression of sound form. A text made
// only of name characters and dots is judged as a name and never reaches the second test, so "42"
// is refused for its leading digit while "(42)" passes as an expression.
bool DestinationFieldIsValid(const QString& Text)
{
    const QString t = Text.trimmed();
    if (t.isEmpty()) return true;
    // Letters are meant in the Unicode sense, so accented letters and umlauts pass as well.
    const auto identifierChar = [](QChar C) { return C.isLetterOrNumber() || C == QLatin1Char('_'); };
    // A bare name: identifier parts joined by ".".
    if (std::all_of(t.begin(), t.end(),
                    [&](QChar C) { return identifierChar(C) || C == QLatin1Char('.'); })) {
        // "LOC.XCOORD" gives two proper parts. "LOC..X", ".X" and "X." each yield an empty part
        // and fail, as does "LOC.1X", whose second part begins with a digit.
        for (const QString& part : t.split(QLatin1Char('.')))
            if (part.isEmpty() || part.front().isDigit()) return false;
        return true;
    }
    // An expression: literals and quoted names closed, brackets balanced, and
    // nothing outside them that ends the statement or starts a comment.
    int depth = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        // Runs ahead to the closing quote of the same kind, so that brackets, semicolons and
        // comment signs inside a literal or quoted name are not counted: "';'" passes.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            for (;; ++j) {
                // The text ended before the quote was closed.
                if (j >= t.size()) return false;
                if (t.at(j) != c) continue;
                // Two single quotes in a row stand for one inside the literal: in 'it''s' the pair
                // is stepped over and the search goes on to the last quote. Doubled double quotes
                // need no such step, since the second one simply opens a new run.
                if (c == QLatin1Char('\'') && j + 1 < t.size() && t.at(j + 1) == c) {
                    ++j;
                    continue;
                }
                break;
            }
            // Moves to the closing quote; the step of the outer loop then goes past it.
            i = j;
            continue;
        }
        // Two-character signs need a look ahead: "a-b" passes, while "a--b" is refused at the
        // first of the two dashes.
        const QStringView rest = QStringView(t).mid(i);
        if (c == QLatin1Char(';') || c == QLatin1Char('#') || rest.startsWith(u"--") ||
            rest.startsWith(u"/*"))
            return false;
        if (c == QLatin1Char('(')) ++depth;
        // The depth is tested at each closing bracket and not just at the end, since ")(" would
        // come out at 0 although it is not balanced.
        if (c == QLatin1Char(')') && --depth < 0) return false;
    }
    return depth == 0;
}

const QStringList& TYFRM_YQTemplateDestFields::RowKeys()
{
    // Built on the first call and kept from then on, so the returned reference stays valid.
    static const QStringList keys = [] {
        QStringList k;
        for (const TDestRow& r : DestRows)
            k << QString::fromLatin1(r.Key);
        return k;
    }();
    return keys;
}

TYFRM_YQTemplateDestFields::TYFRM_YQTemplateDestFields(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Editor = ElemNamed(new TQuarvoValueListEditor(this), "Editor");
    Editor->SetShowButtons(false);
    Editor->SetShowDeleteImages(true);
    Editor->setShowGrid(true);
    Editor->setHorizontalHeaderItem(TQuarvoValueListEditor::colKey, new QTableWidgetItem(GetResString(3852)));
    Editor->setHorizontalHeaderItem(TQuarvoValueListEditor::colValue,
                                    new QTableWidgetItem(GetResString(3995)));
    // The delete and button columns may not exist in this editor, so they get an empty heading
    // only where the column is there.
    for (int column : {int(TQuarvoValueListEditor::colDelete), int(TQuarvoValueListEditor::colButton)})
        if (column < Editor->columnCount()) Editor->setHorizontalHeaderItem(column, new QTableWidgetItem());
    // The last column must not take the spare width, because the value column is meant to get it.
    Editor->horizontalHeader()->setStretchLastSection(false);
    Editor->horizontalHeader()->setSectionResizeMode(TQuarvoValueListEditor::colValue, QHeaderView::Stretch);
    for (const TDestRow& r : DestRows)
        Editor->AddRow(QString::fromLatin1(r.Key), QString());
    layout->addWidget(Editor);
    // Connected after the rows are added, so that building the list does not already trigger
    // StoreAll.
    connect(Editor, &QTableWidget::cellChanged, this, [this](int, int) {
        if (!InSetup()) StoreAll();
    });
    ElemFitDesign(this);
}

void TYFRM_YQTemplateDestFields::FillEdits()
{
    const TY_Quarvo* fields = QuarvoCast<TYClass_YQTemplateDestFields>(GetPropertyClassObject());
    if (!fields) return;
    // The editor counts its rows from 1, hence the shift. It relies on the constructor having
    // added the rows in the order of DestRows.
    for (int row = 0; row < int(std::size(DestRows)); ++row)
        Editor->SetValue(row + 1, fields->GetPVString(DestRows[row].Ident));
}

void TYFRM_YQTemplateDestFields::StoreAll()
{
    TY_Quarvo* fields = QuarvoCast<TYClass_YQTemplateDestFields>(GetPropertyClassObject());
    if (!fields) return;
    // A value that is no expression reaches no statement: nothing is stored
    // while one is in the list, and its row gets the focus.
    InvalidRow = -1;
    // Stops at the first invalid row, which stays in InvalidRow; -1 means that all rows passed.
    for (int row = 1; row <= Editor->rowCount() && InvalidRow < 0; ++row)
        if (!DestinationFieldIsValid(Editor->Value(row))) InvalidRow = row;
    if (InvalidRow >= 0) {
        Editor->setCurrentCell(InvalidRow, TQuarvoValueListEditor::colValue);
        Editor->setFocus();
        ShowMessageDlg(GetResString(6931) + QLatin1Char('\n') + Editor->Value(InvalidRow).trimmed(),
                       GetResString(6513), mtWarning);
        // Returns before anything is stored or reported, so the object keeps its last valid set.
        // As long as one row is invalid, editing a different row brings up the message again and
        // is not stored either.
        return;
    }
    // Every change stores all eight rows, looked up by key: the editor may
    // have reordered nothing, but a row's place is not its meaning.
    for (int row = 1; row <= Editor->rowCount(); ++row) {
        // Values are trimmed before storing, and an emptied row stores an empty text. A key that
        // is not in DestRows is skipped.
        const QString key = Editor->Key(row);
        for (const TDestRow& r : DestRows)
            if (key == QLatin1StringView(r.Key)) fields->SetPVString(r.Ident, Editor->Value(row).trimmed());
    }
    // One report covers all eight values.
    PropertyChange(ChangeSubQueryPart);
}

// Edits three text properties of whatever object is bound. There is no cast to a class here, so a
// derived frame may only be used for classes whose properties 1, 2 and 3 are these fields.
TYFRM_YQThreeFields::TYFRM_YQThreeFields(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QFormLayout(this);
    const struct {
        // Points to the frame's member, so that the loop can set each one.
        QLineEdit** Edit;
        const char* Name;
        const char* Label;
        quint8 Ident;
    } rows[] = {{&EDPRJID, "EDPRJID", " PRJ_ID:", 1},
                {&EDLOCID, "EDLOCID", " LOCID:", 2},
                {&EDINVID, "EDINVID", " INVID:", 3}};
    for (const auto& r : rows) {
        // Copied for the handler, because the rows array does not outlive the constructor.
        const quint8 ident = r.Ident;
        *r.Edit = ElemEdit(this, r.Name, [this, ident](const QString& Text) {
            if (TY_Quarvo* o = GetPropertyClassObject()) {
                o->SetPVString(ident, Text.trimmed());
                PropertyChange(ChangeSubQueryPart);
            }
        });
        layout->addRow(GetResString(3470) + QLatin1String(r.Label), *r.Edit);
    }
    ElemFitDesign(this);
}

// The numbers must match the ones in the constructor's table; otherwise a field would be shown in
// one box and stored from another.
void TYFRM_YQThreeFields::FillEdits()
{
    const TY_Quarvo* o = GetPropertyClassObject();
    if (!o) return;
    EDPRJID->setText(o->GetPVString(1));
    EDLOCID->setText(o->GetPVString(2));
    EDINVID->setText(o->GetPVString(3));
}

// ---- Registration ------------------------------------------------------------------------------

// ---- The help's illustrations --------------------------------------------------------------------

void TYFRM_YQAnd::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    // The base class comes first, and mode 0 leaves the controls as they are. The sample is set
    // under the setup guard, which mutes the handlers, so it appears in the box without being
    // written into a bound condition.
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode != 0) InSetupGuard([this] { EDCondition->setText(QStringLiteral(">=1000")); });
}

void TYFRM_YQVisual::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode == 0) return;
    // Both samples are set under one guard, so neither the text nor the sort order reaches the
    // object.
    InSetupGuard([this] {
        EDExtendText->setText(QStringLiteral("m"));
        RBAsc->setChecked(true);
    });
}

void TYFRM_YQUserSQL::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode != 0)
        InSetupGuard([this] { EDSQL->setPlainText(QStringLiteral("SELECT COUNT(xxx) AS XCOUNT FROM yyy")); });
}

std::span<const TQuarvoFrameClass* const> QueryEditorFrameClasses()
{
    // Static, because the span returned only points at the array and would dangle with a local
    // one. TYFRM_YQThreeFields is not listed, as it has no QUARVO_FRAME_IMPL entry here.
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_GISQueryTemplateDestFields::QFrameClass,
        &TYFRM_YQAnd::QFrameClass,
        &TYFRM_YQOrder::QFrameClass,
        &TYFRM_YQResultField::QFrameClass,
        &TYFRM_YQTable::QFrameClass,
        &TYFRM_YQTemplateDef::QFrameClass,
        &TYFRM_YQTemplateDestFields::QFrameClass,
        &TYFRM_YQTemplateJoin::QFrameClass,
        &TYFRM_YQTemplateWhereFields::QFrameClass,
        &TYFRM_YQUserSQL::QFrameClass,
        &TYFRM_YQVisual::QFrameClass,
    };
    return frames;
}
