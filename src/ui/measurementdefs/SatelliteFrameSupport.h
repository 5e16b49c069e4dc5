// Small helpers the frames around a data type share: named controls in a
// form grid, text set without moving the caret, and the comparison colour.
#pragma once

#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"

#include <QColor>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QString>
#include <QStyle>
#include <QToolButton>
#include <QWidget>

namespace SatelliteFrames {

template <class W, class... Args>
W* Named(QWidget* Parent, const char* Name, Args&&... args)
{
    auto* w = new W(std::forward<Args>(args)..., Parent);
    w->setObjectName(QString::fromLatin1(Name));
    return w;
}

// A label of a resource text (with a colon when asked) in column 0 and the
// control in column 1 of the row.
inline QLabel* AddRow(QGridLayout* Grid, int Row, QWidget* Parent, const char* LabelName, quint32 Caption,
                      bool Colon, QWidget* Control)
{
    auto* label = new QLabel(Colon ? GetResStringColon(Caption) : GetResString(Caption), Parent);
    label->setObjectName(QString::fromLatin1(LabelName));
    label->setBuddy(Control);
    Grid->addWidget(label, Row, 0);
    Grid->addWidget(Control, Row, 1);
    return label;
}

// setText moves the caret even for the same text; a box being typed in keeps it.
inline void SetEditTextKeepCaret(QLineEdit* Edit, const QString& Text)
{
    if (Edit->text() != Text) Edit->setText(Text);
}
inline void SetPlainTextKeepCaret(QPlainTextEdit* Edit, const QString& Text)
{
    if (Edit->toPlainText() != Text) Edit->setPlainText(Text);
}

// The nearest measurement data type above Object (Object excluded), or null.
inline TYClass_MeasurementDataType* DataTypeAbove(const TY_Quarvo* Object)
{
    for (TY_Quarvo* p = Object ? Object->ParentQuarvo : nullptr; p; p = p->ParentQuarvo)
        if (auto* dt = QuarvoCast<TYClass_MeasurementDataType>(p)) return dt;
    return nullptr;
}

inline bool SystemEditOn()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    return config && config->ConfigSystem()->SystemEdit();
}

// A speed button of a list: its hint from the resources, a sign as its text.
inline QToolButton* SpeedButton(QWidget* Parent, const char* Name, quint32 Hint, const char* Text)
{
    auto* b = Named<QToolButton>(Parent, Name);
    b->setToolTip(GetResString(Hint));
    b->setText(QString::fromUtf8(Text));
    return b;
}

// The frame's design size, which the property dialog keeps: at least what
// its layout asks for.
inline void SetDesignSize(QWidget* Frame, int MinWidth, int MinHeight)
{
    const QSize hint = Frame->sizeHint();
    Frame->resize(qMax(MinWidth, hint.width()), qMax(MinHeight, hint.height()));
}

// The comparison colour of the frames: colour value 255 of the stored
// forms is blue-green-red, so red.
inline QColor CompareColor()
{
    return QColor(255, 0, 0);
}

// The text of the widget red while Different, else the style's.
inline void SetCompareRed(QWidget* W, bool Different)
{
    QPalette p = W->palette();
    const QPalette base = W->style() ? W->style()->standardPalette() : QPalette();
    p.setColor(QPalette::WindowText, Different ? CompareColor() : base.color(QPalette::WindowText));
    p.setColor(QPalette::Text, Different ? CompareColor() : base.color(QPalette::Text));
    W->setPalette(p);
}

inline bool IsCompareRed(const QWidget* W)
{
    return W->palette().color(QPalette::WindowText) == CompareColor();
}

}  // namespace SatelliteFrames
