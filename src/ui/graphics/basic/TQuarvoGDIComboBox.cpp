/*
 * Fills and paints a combo box whose items stand for the entries of one style: palette cells,
 * fonts or character sets. Populate rebuilds the list when a setter changes what it depends on, or
 * at the first show if that has not happened yet. Palette items hold just a number as text; the
 * open list and the closed box both draw them through PaintItem. When the list starts with the
 * custom colour, entry n sits at item n + 1, and the index, colour and paint methods all have to
 * keep that shift.
 */
#include "ui/graphics/basic/TQuarvoGDIComboBox.h"

#include "core/TY_Resources.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TGRF_UserPalettesREG.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TYClass_ColorPalette.h"
#include "ui/graphics/basic/Quarvo_GraphicWidgets.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

constexpr int kItemHeight = 18;
// The Macintosh character set is never offered.
constexpr int kMacCharSet = 77;

// Draws the rows of the open list with the box's own PaintItem, so that they match the closed
// field.
class TGDIItemDelegate : public QStyledItemDelegate {
public:
    explicit TGDIItemDelegate(TQuarvoGDIComboBox* Box) : QStyledItemDelegate(Box), FBox(Box) {}
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        Painter->save();
        // PaintItem fills its rectangle with white, and that rectangle is one pixel smaller on
        // each side, so the highlight remains visible as a frame around the row.
        if (Option.state & QStyle::State_Selected) Painter->fillRect(Option.rect, Option.palette.highlight());
        FBox->PaintItem(*Painter, Option.rect.adjusted(1, 1, -1, -1), Index.row());
        Painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(Option, Index).width(), kItemHeight);
    }

private:
    TQuarvoGDIComboBox* FBox;
};

}  // namespace

TQuarvoGDIComboBox::TQuarvoGDIComboBox(QWidget* Parent) : QComboBox(Parent)
{
    setItemDelegate(new TGDIItemDelegate(this));
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &TQuarvoGDIComboBox::Chosen);
}

bool TQuarvoGDIComboBox::HasCustomColorItem() const
{
    return FCustomColorStyle && (FStyle == sbsColor || FStyle == sbsUniqueColor);
}

// Counts the palette entries without the custom colour item. Fonts and character sets give 0, as
// Populate takes their items from elsewhere.
int TQuarvoGDIComboBox::EntryCount() const
{
    switch (FStyle) {
    case sbsBitMap:
    case sbsLine:
    case sbsVector:
    case sbsSymbol:
    case sbsColor:
    case sbsUniqueColor: return SignStyleEntryCount(FStyle, ActSignTable, ActSymbTable, FColTab);
    default: return 0;
    }
}

void TQuarvoGDIComboBox::Populate()
{
    FNeedToPopulate = false;
    // Clearing and refilling move the current index; the blocker keeps listeners from taking that
    // for a choice. The former selection is not restored, so a caller that needs it must set it
    // again.
    const QSignalBlocker block(this);
    clear();
    if (FStyle == sbsFont) {
        QStringList families = QFontDatabase::families();
        families.removeDuplicates();
        addItems(families);
    } else if (FStyle == sbsCharSet) {
        QuarvoPtr<TYClass_Font> font = TY_Quarvo::CreateRoot<TYClass_Font>();
        font->SetFontName(FCharSetFontName);
        TFontCharSetList sets;
        font->GetFontCharSets(sets);
        std::stable_sort(sets.begin(), sets.end(),
                         [](const TFontCharSetEntry& A, const TFontCharSetEntry& B) {
                             return A.ScriptName.compare(B.ScriptName, Qt::CaseInsensitive) < 0;
                         });
        // The first entry of each set number wins, and the sort has already put the names in
        // order: with "B" and "A" both numbered 0, "A" is kept and "B" skipped.
        QList<int> seen;
        for (const TFontCharSetEntry& set : sets) {
            if (set.CharSet == kMacCharSet || seen.contains(set.CharSet)) continue;
            seen << set.CharSet;
            // The set number travels as item data, where CharSet and SetCharSet look for it.
            addItem(set.ScriptName, int(set.CharSet));
        }
    } else {
        // With 16 colours and the custom item this makes 17 items, "0" to "16".
        const int count = EntryCount() + (HasCustomColorItem() ? 1 : 0);
        for (int i = 0; i < count; ++i)
            addItem(QString::number(i));
    }
}

void TQuarvoGDIComboBox::SetGDIStyle(TSignStyle Value)
{
    // Setting the same style again keeps the list and its selection, unless the list was never
    // filled.
    if (Value == FStyle && !FNeedToPopulate) return;
    FStyle = Value;
    Populate();
}

void TQuarvoGDIComboBox::SetCustomColorStyle(bool Value)
{
    if (Value == FCustomColorStyle) return;
    FCustomColorStyle = Value;
    // The custom item exists in the two colour styles only, so other lists need no rebuild.
    if (FStyle == sbsColor || FStyle == sbsUniqueColor) Populate();
}

void TQuarvoGDIComboBox::SetColTab(const QString& Value)
{
    if (Value == FColTab) return;
    FColTab = Value;
    Populate();
}

void TQuarvoGDIComboBox::SetCharSetFontName(const QString& Value)
{
    if (Value == FCharSetFontName) return;
    FCharSetFontName = Value;
    if (FStyle == sbsCharSet) Populate();
}

int TQuarvoGDIComboBox::GDIIndex() const
{
    const int item = currentIndex();
    // With the custom item, item 0 gives -1 and item 3 gives 2.
    return HasCustomColorItem() ? item - 1 : item;
}

void TQuarvoGDIComboBox::SetGDIIndex(int Value)
{
    if (FStyle == sbsFont || FStyle == sbsCharSet) return;
    if (HasCustomColorItem()) {
        // Here -1 is a valid value that selects the custom colour, while other values out of range
        // fall back to entry 0. With 16 entries, 5 selects item 6, -1 item 0 and 20 item 1.
        const int value = Value == -1 || (Value >= 0 && Value < EntryCount()) ? Value : 0;
        setCurrentIndex(value + 1);
        return;
    }
    setCurrentIndex(Value >= 0 && Value < EntryCount() ? Value : 0);
}

const TYClass_ColorPalette* TQuarvoGDIComboBox::ShownTable() const
{
    // The sign registry, when there is one, supplies the table named by FColTab. Without it only
    // sbsColor has a table, the general palette, so callers must be ready for null.
    if (const TSGN_SgnReg* signs = QuarvoSgnReg())
        return FStyle == sbsUniqueColor ? signs->GetUniqueColorTable(FColTab) : signs->GetColorTable(FColTab);
    return FStyle == sbsColor ? QuarvoColorPalette() : nullptr;
}

TWinColor TQuarvoGDIComboBox::GDIColor() const
{
    if (FStyle != sbsColor && FStyle != sbsUniqueColor) return 0;
    const TYClass_ColorPalette* table = ShownTable();
    if (HasCustomColorItem()) {
        // No selection counts as the custom colour too, which keeps -1 from reaching the table.
        if (currentIndex() <= 0) return FCustomColor;
        return table ? table->GetColor(currentIndex() - 1) : 0;
    }
    return table ? table->GetColor(currentIndex()) : 0;
}

void TQuarvoGDIComboBox::SetGDIColor(TWinColor Value)
{
    if (FStyle != sbsColor && FStyle != sbsUniqueColor) return;
    const TYClass_ColorPalette* table = ShownTable();
    const int at = table ? table->GetColorIndexByColor(Value) : -1;
    if (HasCustomColorItem()) {
        // The value is kept even if the table has it, so item 0 can show it in either case. A
        // colour at index 4 selects item 5; one the table lacks selects item 0 and is still
        // returned unchanged by GDIColor.
        FCustomColor = Value;
        setCurrentIndex(at >= 0 ? at + 1 : 0);
    } else {
        // Without a custom item, a colour that is not in the table leaves the box with no
        // selection.
        setCurrentIndex(at);
    }
    // The index may stay at 0 while the custom colour changes, and then the index alone would
    // cause no repaint.
    update();
}

QString TQuarvoGDIComboBox::GDIFontName() const
{
    return FStyle == sbsFont ? currentText() : QString();
}

void TQuarvoGDIComboBox::SetGDIFontName(const QString& Value)
{
    if (FStyle != sbsFont || Value == currentText()) return;
    const int item = findText(Value, Qt::MatchFixedString);  // ignoring case
    // A name that is not in the list leaves the selection alone.
    if (item >= 0) setCurrentIndex(item);
}

int TQuarvoGDIComboBox::CharSet() const
{
    if (currentIndex() < 0) return 1;
    return itemData(currentIndex()).toInt();
}

void TQuarvoGDIComboBox::SetCharSet(int Value)
{
    // A set the font does not list (the default set 1, say) shows no entry:
    // the first of the list would name a set the font does not use.
    setCurrentIndex(findData(Value));
}

void TQuarvoGDIComboBox::PaintItem(QPainter& Painter, const QRect& R, int Item) const
{
    // An item of -1 draws nothing, so a box without a selection shows an empty field.
    if (Item < 0 || R.width() <= 0 || R.height() <= 0) return;
    Painter.fillRect(R, Qt::white);
    if (FStyle == sbsFont || FStyle == sbsCharSet) {
        QFont font = Painter.font();
        // Each font name is shown in its own family; character sets keep the painter's font.
        if (FStyle == sbsFont) {
            font.setFamily(itemText(Item));
            font.setBold(false);
            font.setItalic(false);
        }
        Painter.setFont(font);
        Painter.setPen(Qt::black);
        Painter.drawText(R.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, itemText(Item));
        return;
    }
    int cell = Item;
    if (HasCustomColorItem()) {
        if (Item == 0) {
            // The swatch takes about a third of the width and the text starts 5 pixels past its
            // right edge: with R 90 wide from 0, it covers 1 to 28 and the text begins at 33.
            const QRect swatch(R.left() + 1, R.top() + 1, R.width() / 3 - 2, R.height() - 2);
            Painter.fillRect(swatch, WinColorToQColor(FCustomColor));
            Painter.setPen(Qt::black);
            Painter.drawText(QRect(swatch.right() + 5, R.top(), R.width(), R.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, GetResString(3042) + QStringLiteral("..."));
            return;
        }
        // Takes out the shift of the custom item, as DrawCell expects the plain entry number.
        cell = Item - 1;
    }
    QImage image(R.size(), QImage::Format_ARGB32_Premultiplied);
    {
        // The cell is drawn in the image's own coordinates, from 0,0. The DC is finished and gone
        // before the image is copied to R.
        TQuarvoImageDC dc(image);
        PaletteCellDrawer().DrawCell(dc, FStyle, ActSignTable, ActSymbTable, FColTab, cell, false,
                                     QRect(QPoint(0, 0), R.size()));
        dc.Finish();
    }
    Painter.drawImage(R.topLeft(), image);
}

void TQuarvoGDIComboBox::paintEvent(QPaintEvent* Event)
{
    Q_UNUSED(Event);
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The item text is just a number, so the style gets neither text nor icon and PaintItem fills
    // the field.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    PaintItem(painter, field, currentIndex());
}

bool TQuarvoGDIComboBox::RunCustomColor()
{
    // The dialog edits a copy, so cancelling keeps the old colour.
    TWinColor color = FCustomColor;
    if (!ExecuteColorDialog(this, color)) return false;
    FCustomColor = color;
    update();
    return true;
}

void TQuarvoGDIComboBox::Chosen(int Item)
{
    // Qt sends activated even when the current item is picked again, so the custom colour can be
    // changed repeatedly. After a cancel the box still stands on item 0; only the signal is
    // withheld.
    if (HasCustomColorItem() && Item == 0 && !RunCustomColor()) return;
    emit GDISelect();
}

void TQuarvoGDIComboBox::keyPressEvent(QKeyEvent* Event)
{
    // Opens the colour dialog from the keyboard. The key ends here even after a cancel and does
    // not reach the base class.
    if ((Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) && HasCustomColorItem() &&
        currentIndex() == 0) {
        if (RunCustomColor()) emit GDISelect();
        return;
    }
    QComboBox::keyPressEvent(Event);
}

void TQuarvoGDIComboBox::showEvent(QShowEvent* Event)
{
    // Fills the list before it is first painted. A list already filled by a setter is left alone,
    // since another Populate would lose its selection.
    if (FNeedToPopulate) Populate();
    QComboBox::showEvent(Event);
}
