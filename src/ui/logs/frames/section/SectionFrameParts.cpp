/*
 * Small helpers that create labels and buttons, format centimetre texts, trim names, wire radio
 * buttons and show an error. They share no state, and the widgets they create are owned by the
 * Parent passed in.
 */
#include "ui/logs/frames/section/SectionFrameParts.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "ui/framework/controls/Quarvo_Controls.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

namespace SectionFrameParts {

QLabel* StepLabel(QWidget* Parent, const char* Name, int Top, const QString& Number, quint32 Text)
{
    auto* l = new QLabel(Number + QLatin1Char(' ') + GetResString(Text), Parent);
    l->setObjectName(QString::fromLatin1(Name));
    l->setWordWrap(true);
    l->setGeometry(8, Top, kFrameWidth - 16, 34);
    return l;
}

QPushButton* Button(QWidget* Parent, const char* Name, const QRect& Rect, const QString& Text)
{
    auto* b = new QPushButton(Text, Parent);
    b->setObjectName(QString::fromLatin1(Name));
    b->setGeometry(Rect);
    return b;
}

QString CmText(qint32 Tenths)
{
    // Dividing by 100 turns tenths of a millimetre into centimetres: 127 gives 1.27 and the text
    // "1.3". The option keeps 1234.6 from being written with a thousands separator.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(Tenths / 100.0, 'f', 1);
}

QString RightTrimmed(QString Text)
{
    while (!Text.isEmpty() && Text.back().isSpace())
        Text.chop(1);
    return Text;
}

void OnRadio(TQuarvoRadioButton* Button, QObject* Context, std::function<void()> Checked)
{
    // A switch within a group toggles two buttons, so the one going off is dropped here. Once
    // Context is destroyed, Checked no longer runs.
    QObject::connect(Button, &QRadioButton::toggled, Context, [Checked](bool On) {
        if (On) Checked();
    });
}

void ShowErrorMessage(std::exception_ptr Error)
{
    QStringList lines;
    GetQuarvoErrorLines(Error, lines);
    ShowMessageDlg(lines.join(QLatin1Char('\n')), GetResString(2787), mtError);
}

}  // namespace SectionFrameParts
