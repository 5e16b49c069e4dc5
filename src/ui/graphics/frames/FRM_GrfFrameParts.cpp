/*
 * Shared building blocks for the frames and dialogs of graphics: reading names and numbers out of
 * bracketed texts, handling the box of translation types, wrapping the table and macro dialogs as
 * callbacks, and creating child controls. The translation-type functions belong together, as the
 * number in square brackets in an item's text is the sole link between the box and the stored
 * value. Controls are created with a Qt parent, which owns and deletes them, and with an object
 * name by which they can be found.
 */
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/richtext/TYFRM_DLG_EditMakro.h"
#include "ui/graphics/basic/TQuarvoGDIComboBox.h"
#include "ui/graphics/frames/FRM_DLG_Range.h"
#include "ui/graphics/frames/FRM_DLG_SelectTable.h"

#include <QLineEdit>
#include <QSlider>

#include <cmath>

// Takes the first balanced pair, so "Curve [GR]" gives "GR". An empty result means either that
// there is no pair or that nothing stands inside it.
QString GrfBracketName(const QString& Text)
{
    QString inner;
    return ExtractFirstBalanced(Text, inner, QLatin1Char('['), QLatin1Char(']')) > 0 ? inner : QString();
}

quint16 GrfBracketClassID(const QString& Text)
{
    qint32 v = 0;
    // The range is tested before the cast, which would otherwise wrap: 70000 would turn into 4464.
    // Text that is no number, a negative one or one above 65535 gives 0, while "[ 312 ]" gives 312
    // because of the trimming.
    if (!TryIntText(GrfBracketName(Text).trimmed(), v) || v < 0 || v > 0xFFFF) return 0;
    return quint16(v);
}

// A text "Width" with the value 12 becomes "Width (12):".
QString GrfValueLabel(const QString& Text, int Value)
{
    return QStringLiteral("%1 (%2):").arg(Text).arg(Value);
}

// Turns a shown value into whole tenths, 1.23 into 12. In the default rounding mode ties go to the
// even number, so 0.25 gives 2 and 0.75 gives 8.
qint32 GrfTenths(double Shown)
{
    return qint32(std::nearbyint(Shown * 10.0));
}

void GrfFillTranslationTypes(TQuarvoCBDropDown* Box)
{
    Box->clear();
    TQuarvoTextList types;
    QuarvoTranslationTypeCatalogue().GetTypeNamesAuto(types);
    QStringList names;
    // The first type is left out of the sorting and stays on top, so index 0 keeps its meaning for
    // GrfSelectTranslationType. Types X, b, A, c end up as X, A, b, c.
    for (int i = 1; i < types.size(); ++i)
        names << types[i].Text;
    names.sort(Qt::CaseInsensitive);
    if (!types.isEmpty()) Box->addItem(types[0].Text);
    Box->addItems(names);
}

void GrfSelectTranslationType(TQuarvoCBDropDown* Box, int Number)
{
    // Index 0 is used when no item carries the number. If several did, the last would win, as the
    // loop does not stop at a match.
    int index = 0;
    for (int i = 1; i < Box->count(); ++i)
        if (ExtractEnclosedInt(Box->itemText(i), QLatin1Char('['), QLatin1Char(']')) == Number) index = i;
    Box->setCurrentIndex(index);
}

quint8 GrfChosenTranslationType(const TQuarvoCBDropDown* Box)
{
    // A negative result of the extraction becomes 0. The number must fit a byte, 0 to 255, to come
    // through the cast unchanged.
    return quint8(qMax(0, ExtractEnclosedInt(Box->currentText(), QLatin1Char('['), QLatin1Char(']'))));
}

TGrfChooseTable GrfTableChooserAt(TY_Quarvo* const* Object, quint8 PropID, qint32 DefaultImageIndex,
                                  const QString& ListLabel, const QString& Caption,
                                  std::function<QPoint()> Center)
{
    // Copies the address of the caller's pointer, not the object. The object is read when the
    // dialog opens, so a later change of the pointer is followed, but the pointer variable itself
    // must outlive the callback. Center is likewise asked at opening, when the position is
    // current.
    return [=](QString& Descriptor) {
        return ShowSelectTableDialog(*Object, PropID, DefaultImageIndex, Center(), Descriptor, ListLabel,
                                     Caption, TSelectTableOptions());
    };
}

TGrfEditMacro GrfMacroEditorAt(std::function<QPoint()> Center)
{
    return [Center](TY_Quarvo* Obj, quint8 PropID, const QString& Caption, const QString& FieldsCaption,
                    QString& Macro) {
        // Without a caption for the fields the dialog is opened in the variant that takes none,
        // instead of being passed an empty one.
        if (FieldsCaption.isEmpty())
            return EditMacroTextDlg(Obj, PropID, Caption, tedmt_makro, Macro, Center());
        return EditMacroTextDlgCaption(Obj, PropID, Caption, FieldsCaption, tedmt_makro, Macro, Center());
    };
}

TQuarvoLabel* GrfLabel(QWidget* Parent, const char* Name, const QRect& Rect, const QString& Text)
{
    auto* l = new TQuarvoLabel(Parent);
    l->setObjectName(QLatin1String(Name));
    l->setGeometry(Rect);
    l->setText(Text);
    return l;
}

// Fixes the height at 16; use the QRect overload for a label of another height.
TQuarvoLabel* GrfLabel(QWidget* Parent, const char* Name, int Left, int Top, int Width, const QString& Text)
{
    return GrfLabel(Parent, Name, QRect(Left, Top, Width, 16), Text);
}

TQuarvoCheckBox* GrfCheck(QWidget* Parent, const char* Name, const QRect& Rect, const QString& Text)
{
    auto* c = new TQuarvoCheckBox(Parent);
    c->setObjectName(QLatin1String(Name));
    c->setGeometry(Rect);
    c->setText(Text);
    return c;
}

TQuarvoCheckBox* GrfCheck(QWidget* Parent, const char* Name, int Left, int Top, int Width,
                          const QString& Text)
{
    return GrfCheck(Parent, Name, QRect(Left, Top, Width, 20), Text);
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

TQuarvoSpinEdit* GrfSpin(QWidget* Parent, const char* Name, const QRect& Rect, int Decimals, double Min,
                         double Max, double Increment, int MaxLength)
{
    auto* e = new TQuarvoSpinEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    e->setGeometry(Rect);
    // Decimals decides the kind of number: 0 gives an integer edit, 1 or more a float edit.
    e->SetSpinValueType(Decimals > 0 ? vtFloat : vtInteger);
    e->SetFloatDecimals(Decimals);
    e->SetMinValue(Min);
    e->SetMaxValue(Max);
    e->SetIncrement(Increment);
    // Zero or less leaves the permitted length of the text as the control has it.
    if (MaxLength > 0) SetSpinMaxLength(e, MaxLength);
    return e;
}

TQuarvoSpinEdit* GrfSpin(QWidget* Parent, const char* Name, int Left, int Top, int Width, int Decimals,
                         double Min, double Max, double Increment)
{
    return GrfSpin(Parent, Name, QRect(Left, Top, Width, 22), Decimals, Min, Max, Increment);
}

QLineEdit* GrfLineEdit(QWidget* Parent, const char* Name, const QRect& Rect)
{
    auto* e = new QLineEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    e->setGeometry(Rect);
    return e;
}

TQuarvoButton* GrfDotsButton(QWidget* Parent, const char* Name, int Left, int Top)
{
    auto* b = new TQuarvoButton(Parent);
    b->setObjectName(QLatin1String(Name));
    b->setGeometry(Left, Top, 24, 22);
    b->setText(QStringLiteral("..."));
    return b;
}

TQuarvoSpeedButton* GrfSpeedButton(QWidget* Parent, const char* Name, int Left, int Top, int Glyph,
                                   quint32 HintID, std::function<void()> Click)
{
    auto* b = new TQuarvoSpeedButton(Parent);
    b->setObjectName(QLatin1String(Name));
    // Click is moved into the button, so it must not be used after this line.
    b->QuarvoSetup(Left, Top, std::move(Click), Glyph, HintID, 0, 0);
    return b;
}

QSlider* GrfTrackBar(QWidget* Parent, const char* Name, int Left, int Top, int Width, int Min, int Max)
{
    auto* s = new QSlider(Qt::Horizontal, Parent);
    s->setObjectName(QLatin1String(Name));
    s->setGeometry(Left, Top, Width, 26);
    s->setRange(Min, Max);
    s->setTickPosition(QSlider::TicksBelow);
    // A tick at every 32 steps: a range of 0 to 128 shows five.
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

// textChanged also fires when code sets the text, so Changed runs while a frame fills its edits
// too. Callers that want just the user's input need GrfOnSpinEdited or a guard of their own.
// Without an inner line edit nothing is connected.
void GrfOnSpinChange(TQuarvoSpinEdit* Edit, QObject* Context, std::function<void()> Changed)
{
    if (auto* line = Edit->findChild<QLineEdit*>())
        QObject::connect(line, &QLineEdit::textChanged, Context, [Changed] { Changed(); });
}

// textEdited reports typing but not text set by code, so the edit's own ScaleValueChanged is
// connected as well. Both connections end when Context is destroyed, which must happen no later
// than the end of whatever Changed refers to.
void GrfOnSpinEdited(TQuarvoSpinEdit* Edit, QObject* Context, std::function<void()> Changed)
{
    if (auto* line = Edit->findChild<QLineEdit*>())
        QObject::connect(line, &QLineEdit::textEdited, Context, [Changed] { Changed(); });
    QObject::connect(Edit, &TQuarvoSpinEdit::ScaleValueChanged, Context, [Changed] { Changed(); });
}

TQuarvoGDIComboBox* GrfColorBox(QWidget* Parent, const char* Name, int Left, int Top, int Width)
{
    auto* box = new TQuarvoGDIComboBox(Parent);
    box->setObjectName(QLatin1String(Name));
    box->SetGDIStyle(sbsColor);
    box->setGeometry(Left, Top, Width, 22);
    return box;
}
