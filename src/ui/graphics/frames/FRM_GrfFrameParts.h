// The parts the element-link, legend, picture and portal frames share: the
// rules that read a table-list entry back into the model, the value labels
// of the track bars, and small builders for their controls.
#pragma once

#include "core/TY_Quarvo.h"
#include "graphics/basic/QuarvoGDI.h"

#include <QString>

#include <functional>

class QRect;
class QLineEdit;
class QSlider;
class TQuarvoGDIComboBox;
class QWidget;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoCBDropDown;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpeedButton;
class TQuarvoSpinEdit;
class TY_Quarvo;

// The name between the first "[" and its matching "]", nesting counted:
// "desc [Q[1]]" is "Q[1]", "[A] x [B]" is "A"; empty without brackets (or
// when the first one never closes). The table-list entries of queries carry
// the query name so, after a description that may hold brackets of its own
// only behind it.
QString GrfBracketName(const QString& Text);
// The integer of GrfBracketName; 0 when that is no integer.
quint16 GrfBracketClassID(const QString& Text);
// The nearest object of class T at or above Object, or null.
template <class T>
T* GrfAbove(const TY_Quarvo* Object)
{
    for (const TY_Quarvo* o = Object; o; o = o->ParentQuarvo)
        if (auto* t = QuarvoCast<T>(o)) return const_cast<T*>(t);
    return nullptr;
}

// A value label: "Transparency (128):".
QString GrfValueLabel(const QString& Text, int Value);
// A typed length in millimetres as tenths, rounded half to even as the
// other frames round.
qint32 GrfTenths(double Shown);

// The translation types' names sorted, the automatic entry first; an
// entry is chosen by the number in its brackets (the automatic one is 0).
void GrfFillTranslationTypes(TQuarvoCBDropDown* Box);
void GrfSelectTranslationType(TQuarvoCBDropDown* Box, int Number);
quint8 GrfChosenTranslationType(const TQuarvoCBDropDown* Box);

// The table chooser as the frames call it (the descriptor in and out);
// true on OK. The frames hold one so that tests answer for the dialog.
using TGrfChooseTable = std::function<bool(QString& Descriptor)>;
// The program's table chooser for the object's property, centred on Center.
TGrfChooseTable GrfTableChooserAt(TY_Quarvo* const* Object, quint8 PropID, qint32 DefaultImageIndex,
                                  const QString& ListLabel, const QString& Caption,
                                  std::function<QPoint()> Center);

// The macro editor as the frames call it (object, property, caption,
// field-list title or empty, the macro in and out); true on OK. The frames
// hold one of these so that tests answer for the modal dialog.
using TGrfEditMacro = std::function<bool(TY_Quarvo* Obj, quint8 PropID, const QString& Caption,
                                         const QString& FieldsCaption, QString& Macro)>;
// The program's macro editor, plain text, macro type tedmt_makro, centred
// on Center.
TGrfEditMacro GrfMacroEditorAt(std::function<QPoint()> Center);

// Labels 16 and check boxes 20 pixels high, or in the rectangle given.
TQuarvoLabel* GrfLabel(QWidget* Parent, const char* Name, const QRect& Rect, const QString& Text);
TQuarvoLabel* GrfLabel(QWidget* Parent, const char* Name, int Left, int Top, int Width, const QString& Text);
TQuarvoCheckBox* GrfCheck(QWidget* Parent, const char* Name, const QRect& Rect, const QString& Text);
TQuarvoCheckBox* GrfCheck(QWidget* Parent, const char* Name, int Left, int Top, int Width,
                          const QString& Text);
TQuarvoRadioButton* GrfRadio(QWidget* Parent, const char* Name, int Left, int Top, int Width,
                             const QString& Text);
TQuarvoGroupBox* GrfGroup(QWidget* Parent, const char* Name, int Left, int Top, int Width, int Height,
                          const QString& Title);
// A line edit in the rectangle given.
QLineEdit* GrfLineEdit(QWidget* Parent, const char* Name, const QRect& Rect);
// The "..." button, 24 x 22, that opens a chooser beside an edit.
TQuarvoButton* GrfDotsButton(QWidget* Parent, const char* Name, int Left, int Top);
// A spin edit of floats (Decimals > 0) or integers within [Min, Max];
// MaxLength > 0 limits what can be typed.
TQuarvoSpinEdit* GrfSpin(QWidget* Parent, const char* Name, const QRect& Rect, int Decimals, double Min,
                         double Max, double Increment, int MaxLength = 0);
// The same 22 pixels high.
TQuarvoSpinEdit* GrfSpin(QWidget* Parent, const char* Name, int Left, int Top, int Width, int Decimals,
                         double Min, double Max, double Increment);
// A speed button at Left, Top with a glyph of the list and a hint from the
// string table (0: none), running Click.
TQuarvoSpeedButton* GrfSpeedButton(QWidget* Parent, const char* Name, int Left, int Top, int Glyph,
                                   quint32 HintID, std::function<void()> Click);
// A horizontal track bar with ticks every 32.
QSlider* GrfTrackBar(QWidget* Parent, const char* Name, int Left, int Top, int Width, int Min, int Max);
TQuarvoButtonEdit* GrfButtonEdit(QWidget* Parent, const char* Name, int Left, int Top, int Width);
// The program's colour box (the standard colours and a custom one).
TQuarvoGDIComboBox* GrfColorBox(QWidget* Parent, const char* Name, int Left, int Top, int Width);
// Runs Changed on every change of the spin edit's text (typed, stepped or
// set): the frames write on change, not on leaving.
void GrfOnSpinChange(TQuarvoSpinEdit* Edit, QObject* Context, std::function<void()> Changed);
// Runs Changed on a change the user makes, typed or stepped, but not when
// the frame itself sets the value while filling.
void GrfOnSpinEdited(TQuarvoSpinEdit* Edit, QObject* Context, std::function<void()> Changed);
