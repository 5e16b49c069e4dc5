// The owner-drawn drop-down of one styling value: a colour of a sign
// library's colour table (with an individual colour as its first item), a
// brush or pen style, a sign, a symbol, a font or a character set; every
// palette item drawn by the palette registry's DrawCell.
#pragma once

#include "graphics/basic/QuarvoGDI.h"
#include "graphics/basic/TSignStyle.h"

#include <QComboBox>
#include <QString>

class TYClass_ColorPalette;

class TQuarvoGDIComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TQuarvoGDIComboBox(QWidget* Parent = nullptr);

    TSignStyle GDIStyle() const { return FStyle; }
    void SetGDIStyle(TSignStyle Value);
    // On by default: colour lists start with the individual colour.
    bool CustomColorStyle() const { return FCustomColorStyle; }
    void SetCustomColorStyle(bool Value);
    // Item 0 of an individual-colour list is -1.
    int GDIIndex() const;
    void SetGDIIndex(int Value);
    // Colour lists only; other styles read 0 and ignore a write.
    TWinColor GDIColor() const;
    void SetGDIColor(TWinColor Value);
    QString GDIFontName() const;
    void SetGDIFontName(const QString& Value);
    QString CharSetFontName() const { return FCharSetFontName; }
    void SetCharSetFontName(const QString& Value);
    // The selected item's character set, 1 (the default set) with none.
    int CharSet() const;
    void SetCharSet(int Value);
    void SetColTab(const QString& Value);
    QString ColTab() const { return FColTab; }
    QString ActSignTable;
    QString ActSymbTable;
    TWinColor CustomColor() const { return FCustomColor; }

    // Whether the list starts with the individual colour.
    bool HasCustomColorItem() const;
    // The entries of the style as this box counts them.
    int EntryCount() const;
    void Populate();
    // Draws item Item into R (also what the closed box shows).
    void PaintItem(QPainter& Painter, const QRect& R, int Item) const;

signals:
    // The user chose an item (not sent when the colour dialog was cancelled).
    void GDISelect();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    const TYClass_ColorPalette* ShownTable() const;
    void Chosen(int Item);
    bool RunCustomColor();

    TSignStyle FStyle = sbsNone;
    bool FCustomColorStyle = true;
    TWinColor FCustomColor = 0;
    QString FColTab;
    QString FCharSetFontName = QStringLiteral("Arial");
    bool FNeedToPopulate = true;
};
