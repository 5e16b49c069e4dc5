/*
 * Provides the texts, the matching, the header and the dialog of a column's custom filter. A press
 * on a header button is only reported by a signal; opening something is left to whoever is
 * connected. The dialog turns its two rows into conditions and keeps them as its result once both
 * can be read. Matching takes such a filter and judges one cell at a time from its display text
 * and typed value. Dialog and matching read comparison values through the same function, so with
 * the same settings a value the dialog accepts can also be compared.
 */
#include "ui/framework/grid/TQuarvoCxFilterPopup.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTime>
#include <QVBoxLayout>

#include <cmath>

// The built-in text is read as Latin-1, so it must not hold characters outside that set.
QString QuarvoCxFilterText(quint32 AResourceID, const char* ABuiltIn)
{
    const QString text = GetResString(AResourceID);
    return text.isEmpty() ? QString::fromLatin1(ABuiltIn) : text;
}

QString QuarvoCxFilterAllText()
{
    return QStringLiteral("(") + QuarvoCxFilterText(1733, "All") + QStringLiteral(")");
}

// The resource holds the bare word; the brackets and dots are added here, so "Custom" becomes
// "(Custom...)".
QString QuarvoCxFilterCustomText()
{
    return QStringLiteral("(") + QuarvoCxFilterText(4721, "Custom") + QStringLiteral("...)");
}

QString QuarvoCxFilterOperatorText(TQuarvoCxFilterOperator AOperator)
{
    switch (AOperator) {
    case TQuarvoCxFilterOperator::Equal: return QuarvoCxFilterText(4724, "equals");
    case TQuarvoCxFilterOperator::NotEqual: return QuarvoCxFilterText(4725, "does not equal");
    case TQuarvoCxFilterOperator::Less: return QuarvoCxFilterText(4726, "is less than");
    case TQuarvoCxFilterOperator::LessEqual: return QuarvoCxFilterText(4727, "is less than or equal to");
    case TQuarvoCxFilterOperator::Greater: return QuarvoCxFilterText(4728, "is greater than");
    case TQuarvoCxFilterOperator::GreaterEqual:
        return QuarvoCxFilterText(4729, "is greater than or equal to");
    case TQuarvoCxFilterOperator::Like: return QuarvoCxFilterText(4730, "like");
    case TQuarvoCxFilterOperator::NotLike: return QuarvoCxFilterText(4731, "not like");
    case TQuarvoCxFilterOperator::Blank: return QuarvoCxFilterText(4740, "is blank");
    case TQuarvoCxFilterOperator::NotBlank: return QuarvoCxFilterText(4741, "is not blank");
    }
    // Reached only by a number that matches no case above. Without a default label a compiler can
    // warn when an operator is added but has no text here.
    return QString();
}

// ---- Matching ----------------------------------------------------------------------------------

namespace {

bool FilterComparesByValue(const TQuarvoCxEditorSettings& ASettings)
{
    return ASettings.Value != TQuarvoCxValueKind::Text;
}

// The two blank tests look at the cell alone, so the dialog neither reads nor checks the value box
// beside them.
bool OperatorTakesValue(TQuarvoCxFilterOperator AOperator)
{
    return AOperator != TQuarvoCxFilterOperator::Blank && AOperator != TQuarvoCxFilterOperator::NotBlank;
}

// The typed value of a cell as a number: dates as days since 30 December 1899.
bool CellNumber(const QVariant& AValue, double& ANumber)
{
    if (!AValue.isValid() || AValue.isNull()) return false;
    switch (AValue.typeId()) {
    case QMetaType::QDate:
        // Midnight makes the number whole: 1 January 1900 becomes 2. The number is set before the
        // validity is known, so callers may use it only when the answer is true.
        ANumber = QDateTimeToQuarvo(QDateTime(AValue.toDate(), QTime(0, 0)));
        return AValue.toDate().isValid();
    case QMetaType::QDateTime:
        ANumber = QDateTimeToQuarvo(AValue.toDateTime());
        return AValue.toDateTime().isValid();
    case QMetaType::QTime:
        // A time is a fraction of a day of 86,400,000 milliseconds, so 18:00 becomes 0.75.
        ANumber = AValue.toTime().msecsSinceStartOfDay() / 86400000.0;
        return AValue.toTime().isValid();
    default: {
        bool ok = false;
        // Other types go through the variant's own conversion; a text that is no number answers
        // false.
        ANumber = AValue.toDouble(&ok);
        return ok;
    }
    }
}

// "%" any series of characters, "_" any single one; everything else literal.
bool MatchesLike(const QString& AText, const QString& APattern)
{
    // The pattern is translated one character at a time, so "a_1%" becomes "a.1.*", while a typed
    // dot or bracket is escaped and stands for itself.
    QString expression;
    for (QChar c : APattern) {
        if (c == QLatin1Char('%'))
            expression += QStringLiteral(".*");
        else if (c == QLatin1Char('_'))
            expression += QLatin1Char('.');
        else
            expression += QRegularExpression::escape(QString(c));
    }
    // Anchoring makes the pattern cover the whole text: "abc" does not match "abcd", but "abc%"
    // does. The dot has to match line breaks as well, or "%" would stop at the first break of a
    // multi-line cell.
    const QRegularExpression re(QRegularExpression::anchoredPattern(expression),
                                QRegularExpression::CaseInsensitiveOption |
                                    QRegularExpression::DotMatchesEverythingOption);
    return re.match(AText).hasMatch();
}

bool ConditionAccepts(const TQuarvoCxCustomCondition& ACondition, const TQuarvoCxEditorSettings& ASettings,
                      const QString& ADisplay, const QVariant& AValue)
{
    using Op = TQuarvoCxFilterOperator;
    // Blank is judged by the display text, for number and date columns too, and a cell of spaces
    // counts as blank.
    const bool blank = ADisplay.trimmed().isEmpty();
    switch (ACondition.Operator) {
    case Op::Blank: return blank;
    case Op::NotBlank: return !blank;
    // A blank cell fails "like" even for the pattern "%", which would match an empty text; "not
    // like" is the exact opposite and lets it pass.
    case Op::Like: return !blank && MatchesLike(ADisplay, ACondition.Value);
    case Op::NotLike: return blank || !MatchesLike(ADisplay, ACondition.Value);
    default: break;
    }
    int order = 0;
    if (FilterComparesByValue(ASettings)) {
        double cell = 0, wanted = 0;
        // A comparison value that cannot be read accepts no cell, not even for "does not equal".
        // This has to come before the cell's own check, which would let an unreadable cell pass
        // that operator.
        if (!QuarvoCxReadFilterValue(ASettings, ACondition.Value, wanted)) return false;
        if (!CellNumber(AValue, cell)) return ACondition.Operator == Op::NotEqual;
        // Dates compare by the day when the column has no time.
        if (ASettings.Value == TQuarvoCxValueKind::Date) {
            // Both sides lose their time of day, so a cell of 45000.75 equals a wanted 45000.
            // Flooring only one side would make "equals" miss cells that carry a time.
            cell = std::floor(cell);
            wanted = std::floor(wanted);
        }
        order = cell < wanted ? -1 : (cell > wanted ? 1 : 0);
    } else {
        // Without this an empty text would sort before any other and pass "is less than".
        if (blank) return ACondition.Operator == Op::NotEqual;
        // Text is ordered by character codes and not as numbers, so "10" comes before "9" in a
        // text column.
        order = ADisplay.compare(ACondition.Value, Qt::CaseInsensitive);
    }
    switch (ACondition.Operator) {
    case Op::Equal: return order == 0;
    case Op::NotEqual: return order != 0;
    case Op::Less: return order < 0;
    case Op::LessEqual: return order <= 0;
    case Op::Greater: return order > 0;
    case Op::GreaterEqual: return order >= 0;
    // The blank and like operators have returned above, so no listed operator ends here.
    default: return false;
    }
}

}  // namespace

bool QuarvoCxReadFilterValue(const TQuarvoCxEditorSettings& ASettings, const QString& AText, double& AValue)
{
    const QString text = AText.trimmed();
    switch (ASettings.Value) {
    case TQuarvoCxValueKind::Integer:
    case TQuarvoCxValueKind::Float: {
        QString number = text;
        // Comma and dot both serve as the decimal sign: "1,5" and "1.5" give 1.5. A thousands
        // separator is not supported, as "1.234,5" turns into "1.234.5" and is refused.
        number.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        AValue = number.toDouble(&ok);
        return ok && std::isfinite(AValue);
    }
    case TQuarvoCxValueKind::Date:
    case TQuarvoCxValueKind::DateTime:
    case TQuarvoCxValueKind::Time: return !text.isEmpty() && ReadCellDateText(ASettings.VType, text, AValue);
    // Any text will do, an empty one included, and AValue is left as it was.
    case TQuarvoCxValueKind::Text: return true;
    }
    return false;
}

bool QuarvoCxCustomFilterAccepts(const TQuarvoCxCustomFilter& AFilter,
                                 const TQuarvoCxEditorSettings& ASettings, const QString& ADisplay,
                                 const QVariant& AValue)
{
    // The next line takes the first condition without looking, so a filter that has none must
    // leave here.
    if (AFilter.IsEmpty()) return true;
    bool result = ConditionAccepts(AFilter.Conditions[0], ASettings, ADisplay, AValue);
    for (int i = 1; i < AFilter.Conditions.size(); ++i) {
        const bool next = ConditionAccepts(AFilter.Conditions[i], ASettings, ADisplay, AValue);
        // Conditions are joined from left to right with the same operator. For "at least 10" and
        // "less than 20", a cell of 25 gives true, then false: AND rejects it, OR accepts it.
        result = AFilter.Or ? (result || next) : (result && next);
    }
    return result;
}

// ---- Header ------------------------------------------------------------------------------------

namespace {

// Painting and hit testing share this width, and both drop the button in a section narrower than
// twice as much, 28 pixels, to leave room for the caption.
constexpr int FilterButtonWidth = 14;

}  // namespace

TQuarvoCxHeaderView::TQuarvoCxHeaderView(QWidget* AParent) : QHeaderView(Qt::Horizontal, AParent)
{
    setObjectName(QStringLiteral("Header"));
}

void TQuarvoCxHeaderView::SetFilterButtons(bool AValue)
{
    FFilterButtons = AValue;
    // The header paints on its viewport, so that is the widget to refresh. Hit testing follows the
    // new value at once.
    viewport()->update();
}

QRect TQuarvoCxHeaderView::FilterButtonRect(int ALogicalIndex) const
{
    // An empty rectangle contains no point, so a press on a section without a button falls through
    // to the normal header handling.
    if (!FFilterButtons || ALogicalIndex < 0 || ALogicalIndex >= count() || isSectionHidden(ALogicalIndex))
        return QRect();
    // The viewport position takes scrolling into account and so fits the mouse position it is
    // compared with.
    const int left = sectionViewportPosition(ALogicalIndex);
    const int width = sectionSize(ALogicalIndex);
    if (width < 2 * FilterButtonWidth) return QRect();
    return QRect(left + width - FilterButtonWidth - 2, 2, FilterButtonWidth, height() - 4);
}

void TQuarvoCxHeaderView::paintSection(QPainter* APainter, const QRect& ARect, int ALogicalIndex) const
{
    // The base leaves the painter clipped to nothing: its state is kept apart.
    APainter->save();
    // The base goes first, so that the arrow lies on top of the section's background and caption.
    QHeaderView::paintSection(APainter, ARect, ALogicalIndex);
    APainter->restore();
    if (!FFilterButtons || ARect.width() < 2 * FilterButtonWidth) return;
    // This must stay the same area as FilterButtonRect. QRect::right() is one less than left plus
    // width, hence 1 here and 2 there: a section at 100 with width 80 puts the button at 164 in
    // both.
    const QRect button(ARect.right() - FilterButtonWidth - 1, ARect.top() + 2, FilterButtonWidth,
                       ARect.height() - 4);
    APainter->save();
    // The callback is optional, and calling an empty std::function would throw.
    const bool filtered = ColumnFiltered && ColumnFiltered(ALogicalIndex);
    // A filtered column's button stands out in the highlight colour; the
    // others are a muted text colour, visible on every header face.
    QColor colour = palette().color(QPalette::ButtonText);
    colour.setAlpha(140);
    if (filtered) colour = palette().color(QPalette::Highlight);
    const QPointF centre = QRectF(button).center();
    const QPointF arrow[3] = {centre + QPointF(-4, -2), centre + QPointF(4, -2), centre + QPointF(0, 3)};
    APainter->setRenderHint(QPainter::Antialiasing);
    APainter->setPen(Qt::NoPen);
    APainter->setBrush(colour);
    APainter->drawPolygon(arrow, 3);
    APainter->restore();
}

void TQuarvoCxHeaderView::mousePressEvent(QMouseEvent* AEvent)
{
    // Each press starts afresh, so a flag left from a release that did not arrive cannot swallow a
    // later one.
    FSwallowRelease = false;
    if (AEvent->button() == Qt::LeftButton) {
        const QPoint at = AEvent->position().toPoint();
        const int column = logicalIndexAt(at);
        // logicalIndexAt gives -1 beyond the last section.
        if (column >= 0 && FilterButtonRect(column).contains(at)) {
            AEvent->accept();
            // Directly connected slots run to their end before the next statement, so the mouse
            // state is read after them.
            emit FilterButtonClicked(column);
            // The press opened the drop-down; a release still to come must
            // not sort. One the drop-down took already is none of ours.
            FSwallowRelease = (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0;
            // The base does not see this press and so starts no sorting, moving or resizing.
            return;
        }
    }
    QHeaderView::mousePressEvent(AEvent);
}

void TQuarvoCxHeaderView::mouseReleaseEvent(QMouseEvent* AEvent)
{
    if (FSwallowRelease) {
        FSwallowRelease = false;
        AEvent->accept();
        return;
    }
    QHeaderView::mouseReleaseEvent(AEvent);
}

// ---- Custom filter dialog ----------------------------------------------------------------------

namespace {

constexpr TQuarvoCxFilterOperator FilterOperators[] = {
    TQuarvoCxFilterOperator::Equal,   TQuarvoCxFilterOperator::NotEqual,
    TQuarvoCxFilterOperator::Less,    TQuarvoCxFilterOperator::LessEqual,
    TQuarvoCxFilterOperator::Greater, TQuarvoCxFilterOperator::GreaterEqual,
    TQuarvoCxFilterOperator::Like,    TQuarvoCxFilterOperator::NotLike,
    TQuarvoCxFilterOperator::Blank,   TQuarvoCxFilterOperator::NotBlank};

// Each entry carries its operator's number as data. Number 0 is taken by the empty entry and read
// back as "no comparison", so no operator may have the number 0.
QComboBox* OperatorCombo(QWidget* AParent, const char* AName)
{
    auto* combo = new QComboBox(AParent);
    combo->setObjectName(QString::fromLatin1(AName));
    // The empty entry: no comparison in this row.
    combo->addItem(QString(), 0);
    for (TQuarvoCxFilterOperator op : FilterOperators)
        combo->addItem(QuarvoCxFilterOperatorText(op), int(op));
    return combo;
}

QComboBox* ValueCombo(QWidget* AParent, const char* AName)
{
    auto* combo = new QComboBox(AParent);
    combo->setObjectName(QString::fromLatin1(AName));
    combo->setEditable(true);
    // Text typed by the user must not join the list of column values when Enter is pressed.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumWidth(180);
    return combo;
}

void SetRow(QComboBox* AOperator, QComboBox* AValue, const TQuarvoCxCustomCondition* ACondition)
{
    // An operator missing from the list gives index -1, which selects nothing; ReadRow then treats
    // the row as empty.
    AOperator->setCurrentIndex(ACondition ? AOperator->findData(int(ACondition->Operator)) : 0);
    AValue->setEditText(ACondition ? ACondition->Value : QString());
}

}  // namespace

TDlg_QuarvoCxCustomFilter::TDlg_QuarvoCxCustomFilter(QWidget* AParent) : QDialog(AParent)
{
    setObjectName(QStringLiteral("Dlg_CustomFilter"));
    setWindowTitle(QuarvoCxFilterText(5108, "Custom Filter"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QuarvoCxFilterText(5113, "Show rows where:"), this));
    FColumn = new QLabel(this);
    FColumn->setObjectName(QStringLiteral("ColumnCaption"));
    QFont bold = FColumn->font();
    bold.setBold(true);
    FColumn->setFont(bold);
    layout->addWidget(FColumn);
    auto* grid = new QGridLayout;
    // Tab follows the order of creation: the four boxes come first, then the two radio buttons,
    // although those stand between the rows.
    FOperator1 = OperatorCombo(this, "Operator1");
    FValue1 = ValueCombo(this, "Value1");
    FOperator2 = OperatorCombo(this, "Operator2");
    FValue2 = ValueCombo(this, "Value2");
    grid->addWidget(FOperator1, 0, 0);
    grid->addWidget(FValue1, 0, 1);
    auto* join = new QHBoxLayout;
    // Both buttons have the dialog as parent, which is what makes them exclude each other.
    FAnd = new QRadioButton(QuarvoCxFilterText(5094, "AND"), this);
    FAnd->setObjectName(QStringLiteral("RBAnd"));
    FOr = new QRadioButton(QuarvoCxFilterText(5095, "OR"), this);
    FOr->setObjectName(QStringLiteral("RBOr"));
    FAnd->setChecked(true);
    join->addWidget(FAnd);
    join->addWidget(FOr);
    join->addStretch(1);
    grid->addLayout(join, 1, 0, 1, 2);
    grid->addWidget(FOperator2, 2, 0);
    grid->addWidget(FValue2, 2, 1);
    layout->addLayout(grid);
    const QString use = QuarvoCxFilterText(5110, "Use");
    auto* hint = new QLabel(use + QStringLiteral(" _ ") +
                                QuarvoCxFilterText(5111, "to represent any single character") +
                                QLatin1Char('\n') + use + QStringLiteral(" % ") +
                                QuarvoCxFilterText(5112, "to represent any series of characters"),
                            this);
    hint->setObjectName(QStringLiteral("WildcardHint"));
    layout->addWidget(hint);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QuarvoCxFilterText(1651, "OK"), this);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QuarvoCxFilterText(1652, "Cancel"), this);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] {
        // The dialog closes only after the result has been stored. Cancel leaves the result of the
        // last successful reading untouched.
        if (TryAccept()) accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TDlg_QuarvoCxCustomFilter::Prepare(const QString& AColumnCaption,
                                        const TQuarvoCxEditorSettings& ASettings, const QStringList& AValues,
                                        const TQuarvoCxCustomFilter& ACurrent)
{
    FSettings = ASettings;
    FColumn->setText(AColumnCaption);
    for (QComboBox* value : {FValue1, FValue2}) {
        value->clear();
        // Filling an empty box selects its first value and shows it in the edit field. The SetRow
        // calls below therefore have to come afterwards, and they set the text even when it is
        // empty.
        value->addItems(AValues);
    }
    const TQuarvoCxCustomCondition* first =
        ACurrent.Conditions.size() > 0 ? &ACurrent.Conditions[0] : nullptr;
    // The dialog has two rows, so a third condition would not be shown and would be lost on
    // accepting. The pointers refer into ACurrent and are used only during this call.
    const TQuarvoCxCustomCondition* second =
        ACurrent.Conditions.size() > 1 ? &ACurrent.Conditions[1] : nullptr;
    // A new filter starts with "equals" in the first row.
    TQuarvoCxCustomCondition equals;
    SetRow(FOperator1, FValue1, first ? first : &equals);
    SetRow(FOperator2, FValue2, second);
    (ACurrent.Or ? FOr : FAnd)->setChecked(true);
}

bool TDlg_QuarvoCxCustomFilter::ReadRow(QComboBox* AOperator, QComboBox* AValue, TQuarvoCxCustomFilter& AInto)
{
    const int op = AOperator->currentData().toInt();
    // An unused row is no error: it answers true and adds nothing, whatever its value box holds.
    if (op == 0) return true;
    TQuarvoCxCustomCondition condition;
    condition.Operator = TQuarvoCxFilterOperator(op);
    if (OperatorTakesValue(condition.Operator)) {
        // The text is stored as typed. Number and date reading trims it, but in a text column or
        // pattern the outer spaces count.
        condition.Value = AValue->currentText();
        double value = 0;
        const bool pattern = condition.Operator == TQuarvoCxFilterOperator::Like ||
                             condition.Operator == TQuarvoCxFilterOperator::NotLike;
        // Patterns are compared with the display text, so "1%" is allowed in a number column
        // although it is no number.
        if (!pattern && !QuarvoCxReadFilterValue(FSettings, condition.Value, value)) {
            ShowMessageDlg(QuarvoCxFilterText(5109, "Invalid value") + QStringLiteral(": ") + condition.Value,
                           windowTitle(), mtError);
            AValue->setFocus();
            return false;
        }
    }
    // When the first row is empty, the second row's condition becomes the first of the filter.
    AInto.Conditions.append(condition);
    return true;
}

bool TDlg_QuarvoCxCustomFilter::TryAccept()
{
    TQuarvoCxCustomFilter result;
    result.Or = FOr->isChecked();
    // The rows are collected in a local filter, so a bad second row leaves the earlier result
    // whole. Reading stops at the first bad row, which means one message at a time.
    if (!ReadRow(FOperator1, FValue1, result) || !ReadRow(FOperator2, FValue2, result)) return false;
    FResult = result;
    return true;
}
