// The colour menu of the rich-text editor's colour buttons: the named
// colours of the graphic palette, then "User-defined...", which asks for a
// colour with the colour dialog.
#pragma once

#include "ui/framework/controls/Quarvo_Controls.h"

#include <QColor>

#include <functional>

// The palette of named colours as the editor sees it; the graphic basics
// install theirs. Without one the menu holds only "User-defined".
class IQuarvoNamedColors {
public:
    virtual ~IQuarvoNamedColors() = default;
    virtual int NamedColorCount() const = 0;
    virtual QString NamedColorName(int Index) const = 0;
    virtual QColor NamedColor(int Index) const = 0;
};

IQuarvoNamedColors* QuarvoNamedColors();
// Not owned; nullptr removes it.
void SetQuarvoNamedColors(IQuarvoNamedColors* Colors);

class TQuarvoColorPopup : public TQuarvoPopupMenu {
    Q_OBJECT
public:
    // Tag of the "User-defined" item (stored as its data, like the colours).
    static constexpr int UserDefinedTag = 2;

    explicit TQuarvoColorPopup(QWidget* Parent = nullptr);

    QColor Color() const { return FColor; }
    void SetColor(const QColor& Value) { FColor = Value; }

    // Raised with the chosen colour; nothing happens without a handler.
    std::function<void(TQuarvoColorPopup*, const QColor&)> OnColorChange;

    // What a click on the item does (the menu's triggered signal calls it).
    void ItemClick(QAction* Item);

private:
    QColor FColor;
    QAction* FUserDefined = nullptr;
};
