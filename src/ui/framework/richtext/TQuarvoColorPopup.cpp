/*
 * Builds the colour menu once, from the palette registered at construction, and turns a click into
 * a colour for OnColorChange. Each named item carries its colour as data, so a click no longer
 * needs the palette, and installing or removing one later leaves an existing menu unchanged. The
 * last item opens the colour dialog, which starts from the colour set or chosen last.
 */
#include "ui/framework/richtext/TQuarvoColorPopup.h"

#include "core/TY_Resources.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

namespace {

IQuarvoNamedColors* gNamedColors = nullptr;

// The item's colour swatch: the rectangle the owner-drawn menu filled.
QIcon ColorPopupSwatch(const QColor& Color)
{
    QPixmap pm(18, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.fillRect(QRect(0, 0, 18, 14), Color);
    p.setPen(Qt::gray);
    // A one-pixel outline reaches one pixel past the rectangle's size, so 17 by 13 puts the frame
    // on the outermost pixels of the 18 by 14 picture.
    p.drawRect(QRect(0, 0, 17, 13));
    return QIcon(pm);
}

}  // namespace

IQuarvoNamedColors* QuarvoNamedColors()
{
    return gNamedColors;
}

void SetQuarvoNamedColors(IQuarvoNamedColors* Colors)
{
    gNamedColors = Colors;
}

TQuarvoColorPopup::TQuarvoColorPopup(QWidget* Parent) : TQuarvoPopupMenu(Parent)
{
    const QString blanks(7, u' ');
    if (IQuarvoNamedColors* colors = QuarvoNamedColors()) {
        for (int i = 0; i < colors->NamedColorCount(); ++i) {
            const QColor c = colors->NamedColor(i);
            QAction* a = addAction(ColorPopupSwatch(c), colors->NamedColorName(i) + blanks);
            a->setObjectName(QStringLiteral("PMC%1").arg(i));
            a->setData(c);
        }
    }
    FUserDefined = addAction(GetResString(1219) + QStringLiteral("...") + blanks);
    FUserDefined->setObjectName(QStringLiteral("PMCust"));
    FUserDefined->setData(UserDefinedTag);
    connect(this, &QMenu::triggered, this, &TQuarvoColorPopup::ItemClick);
}

void TQuarvoColorPopup::ItemClick(QAction* Item)
{
    if (!Item) return;
    if (Item == FUserDefined) {
        QColorDialog dlg(FColor, parentWidget());
        dlg.setOption(QColorDialog::DontUseNativeDialog);
        // Cancelling keeps the old colour and skips the handler.
        if (dlg.exec() != QDialog::Accepted) return;
        FColor = dlg.selectedColor();
    } else {
        FColor = Item->data().value<QColor>();
    }
    if (OnColorChange) OnColorChange(this, FColor);
}
