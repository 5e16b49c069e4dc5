/*
 * Fills a 16-column grid with the printable characters of a fixed table of code ranges and offers
 * it as a dialog. The constructor does all the building; afterwards the grid's current, selected
 * cell is the only record of the choice, which SelectedChar reads and SelectChar sets. OK and a
 * double click both end in accept, so a caller reads the choice once exec has returned Accepted.
 */
#include "ui/framework/richtext/TQuarvoCharPicker.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int CharPickerColumns = 16;

// Latin-1 and Latin Extended-A, Greek, Cyrillic, punctuation, currency,
// letter-like symbols, arrows, mathematical operators, geometric shapes.
constexpr char32_t CharPickerRanges[][2] = {
    {0x21, 0x7E},     {0xA1, 0x17F},    {0x391, 0x3C9},   {0x401, 0x45F},   {0x2010, 0x2044},
    {0x20A0, 0x20BF}, {0x2100, 0x214F}, {0x2190, 0x21FF}, {0x2200, 0x22FF}, {0x25A0, 0x25FF}};

}  // namespace

TQuarvoCharPicker::TQuarvoCharPicker(QWidget* Parent) : QDialog(Parent), FGrid(new QTableWidget(this))
{
    setObjectName(QStringLiteral("CharPicker"));
    QList<char32_t> codes;
    // Both ends of a range count. isPrint drops the gaps inside them, such as the unassigned
    // U+03A2 and the soft hyphen U+00AD.
    for (const auto& r : CharPickerRanges)
        for (char32_t c = r[0]; c <= r[1]; ++c)
            if (QChar::isPrint(c)) codes << c;
    FGrid->setColumnCount(CharPickerColumns);
    // Rounded up so that a partly filled last row gets its place: 17 codes give (17 + 15) / 16 = 2
    // rows.
    FGrid->setRowCount(int((codes.size() + CharPickerColumns - 1) / CharPickerColumns));
    FGrid->horizontalHeader()->hide();
    FGrid->verticalHeader()->hide();
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    for (qsizetype i = 0; i < codes.size(); ++i) {
        auto* item = new QTableWidgetItem(QString::fromUcs4(&codes[i], 1));
        item->setTextAlignment(Qt::AlignCenter);
        item->setToolTip(QStringLiteral("U+%1").arg(uint(codes[i]), 4, 16, QLatin1Char('0')).toUpper());
        FGrid->setItem(int(i / CharPickerColumns), int(i % CharPickerColumns), item);
    }
    FGrid->horizontalHeader()->setDefaultSectionSize(28);
    FGrid->verticalHeader()->setDefaultSectionSize(28);
    connect(FGrid, &QTableWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FGrid);
    layout->addWidget(buttons);
    resize(520, 400);
}

QString TQuarvoCharPicker::SelectedChar() const
{
    const QTableWidgetItem* item = FGrid->currentItem();
    // A cell can stay current after its selection is taken away, so both are asked; the unused
    // cells of the last row have no item at all.
    return item && item->isSelected() ? item->text() : QString();
}

void TQuarvoCharPicker::SelectChar(char32_t Code)
{
    // Compares by text and stops at the first match; a character the grid lacks leaves the choice
    // as it was.
    const QString text = QString::fromUcs4(&Code, 1);
    for (int r = 0; r < FGrid->rowCount(); ++r)
        for (int c = 0; c < FGrid->columnCount(); ++c)
            if (QTableWidgetItem* item = FGrid->item(r, c); item && item->text() == text) {
                FGrid->setCurrentItem(item);
                return;
            }
}
