#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/richtext/TYFRM_DLG_EditMakro.h"

#include <QLineEdit>
#include <QPixmap>
#include <QSlider>

#include <cmath>

QString GrfBracketName(const QString& Text)
{
    QString inner;
    return ExtractFirstBalanced(Text, inner, QLatin1Char('['), QLatin1Char(']')) > 0 ? inner : QString();
}

quint16 GrfBracketClassID(const QString& Text)
{
    qint32 v = 0;
    if (!TryIntText(GrfBracketName(Text).trimmed(), v) || v < 0 || v > 0xFFFF) return 0;
    return quint16(v);
}

QString GrfValueLabel(const QString& Text, int Value)
{
    return QStringLiteral("%1 (%2):").arg(Text).arg(Value);
}

qint32 GrfTenths(double Shown)
{
    return qint32(std::nearbyint(Shown * 10.0));
}

TGrfEditMacro GrfMacroEditorAt(std::function<QPoint()> Center)
{
    return [Center](TY_Quarvo* Obj, quint8 PropID, const QString& Caption, const QString& FieldsCaption,
                    QString& Macro) {
        if (FieldsCaption.isEmpty())
            return EditMacroTextDlg(Obj, PropID, Caption, tedmt_makro, Macro, Center());
        return EditMacroTextDlgCaption(Obj, PropID, Caption, FieldsCaption, tedmt_makro, Macro, Center());
    };
}

TQuarvoLabel* GrfLabel(QWidget* Parent, const char* Name, int Left, int Top, int Width, const QString& Text)
{
    auto* l = new TQuarvoLabel(Parent);
    l->setObjectName(QLatin1String(Name));
    l->setGeometry(Left, Top, Width, 16);
    l->setText(Text);
    return l;
}

TQuarvoCheckBox* GrfCheck(QWidget* Parent, const char* Name, int Left, int Top, int Width,
                          const QString& Text)
{
    auto* c = new TQuarvoCheckBox(Parent);
    c->setObjectName(QLatin1String(Name));
    c->setGeometry(Left, Top, Width, 20);
    c->setText(Text);
    return c;
}

TQuarvoRadioButton* GrfRadio(QWidget* Parent, const char* Name, int Left, int Top, int Width,
                             const QString& Text)
{
    auto* r = new TQuarvoRadioButton(Parent);
    r->setObjectName(QLatin1String(Name));
    r->setGeometry(Left, Top, Width, 20);
    r->setText(Text);
    return r;
}

TQuarvoGroupBox* GrfGroup(QWidget* Parent, const char* Name, int Left, int Top, int Width, int Height,
                          const QString& Title)
{
    auto* g = new TQuarvoGroupBox(Parent);
    g->setObjectName(QLatin1String(Name));
    g->setGeometry(Left, Top, Width, Height);
    g->setTitle(Title);
    return g;
}

TQuarvoSpinEdit* GrfSpin(QWidget* Parent, const char* Name, int Left, int Top, int Width, int Decimals,
                         double Min, double Max, double Increment)
{
    auto* e = new TQuarvoSpinEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    e->setGeometry(Left, Top, Width, 22);
    e->SetSpinValueType(Decimals > 0 ? vtFloat : vtInteger);
    e->SetFloatDecimals(Decimals);
    e->SetMinValue(Min);
    e->SetMaxValue(Max);
    e->SetIncrement(Increment);
    return e;
}

QSlider* GrfTrackBar(QWidget* Parent, const char* Name, int Left, int Top, int Width, int Min, int Max)
{
    auto* s = new QSlider(Qt::Horizontal, Parent);
    s->setObjectName(QLatin1String(Name));
    s->setGeometry(Left, Top, Width, 26);
    s->setRange(Min, Max);
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(32);
    return s;
}

TQuarvoButtonEdit* GrfButtonEdit(QWidget* Parent, const char* Name, int Left, int Top, int Width)
{
    auto* e = new TQuarvoButtonEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    e->setGeometry(Left, Top, Width, 22);
    e->SetButtonGlyph(btglyph_3Dots);
    return e;
}

void GrfOnSpinChange(TQuarvoSpinEdit* Edit, QObject* Context, std::function<void()> Changed)
{
    if (auto* line = Edit->findChild<QLineEdit*>())
        QObject::connect(line, &QLineEdit::textChanged, Context, [Changed] { Changed(); });
}

// ---- The colour box --------------------------------------------------------------------------------

namespace {

struct TStandardColor {
    TWinColor Color;
    const char* Name;
};
// The sixteen standard colours, 0x00BBGGRR.
constexpr TStandardColor kStandardColors[] = {
    {0x000000, "Black"},  {0x000080, "Maroon"},  {0x008000, "Green"}, {0x008080, "Olive"},
    {0x800000, "Navy"},   {0x800080, "Purple"},  {0x808000, "Teal"},  {0x808080, "Gray"},
    {0xC0C0C0, "Silver"}, {0x0000FF, "Red"},     {0x00FF00, "Lime"},  {0x00FFFF, "Yellow"},
    {0xFF0000, "Blue"},   {0xFF00FF, "Fuchsia"}, {0xFFFF00, "Aqua"},  {0xFFFFFF, "White"},
};

QColor ToQColor(TWinColor C)
{
    return QColor(int(C & 0xFF), int((C >> 8) & 0xFF), int((C >> 16) & 0xFF));
}

}  // namespace

TGrfColorBox::TGrfColorBox(QWidget* Parent) : TQuarvoComboBox(Parent)
{
    setEditable(false);
    for (const TStandardColor& c : kStandardColors)
        AddColor(c.Color, QLatin1String(c.Name));
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!FSetting) emit ColorChosen();
    });
}

void TGrfColorBox::AddColor(TWinColor Color, const QString& Name)
{
    QPixmap swatch(16, 12);
    swatch.fill(ToQColor(Color));
    addItem(QIcon(swatch), Name, QVariant::fromValue<quint32>(Color));
}

TWinColor TGrfColorBox::Color() const
{
    return currentIndex() < 0 ? 0 : currentData().value<quint32>();
}

void TGrfColorBox::SetColor(TWinColor Color)
{
    FSetting = true;
    int index = findData(QVariant::fromValue<quint32>(Color));
    if (index < 0) {
        AddColor(Color, QStringLiteral("$%1").arg(Color, 6, 16, QLatin1Char('0')).toUpper());
        index = count() - 1;
    }
    setCurrentIndex(index);
    FSetting = false;
}
